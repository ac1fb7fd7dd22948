#pragma once

#include "devserver/state.pb.h"
#include "protocol/award.pb.h"
#include "tables/Award.h"

namespace devserver {

struct Context;
class Session;

/// The one way to give and to charge. Each call changes the account at once, as the client will change its mirror, and
/// adds to an award block that must reach the client exactly once: by `push`, or in a reply by `take`.
///
///     Grant(context, session.account()).charge(GOLD, 50).push(session);
class Grant {
public:
    /// Blocks of this type are applied without floating texts.
    static constexpr int kSilent = 35;

    Grant(Context& context, state::Account& account) : m_context(context), m_account(account) {}

    /// Of a hero or a skill card, `value` counts fragments, and 0 is a whole one. Experience that raises the player's
    /// level brings stamina with it, which `push` and `take` send as a silent block of its own after this one.
    Grant& add(tables::AwardType kind, std::int64_t value, int templateId = 0);
    Grant& add(const tables::Award& award) { return add(award.type, award.value, award.subValue); }
    /// Takes a currency or items; refuses the request when the account is short of them.
    Grant& charge(tables::AwardType kind, std::int64_t amount, int templateId = 0);
    /// Takes unworn pieces of equipment of that template, in the order of the account, and names them in the line.
    Grant& takePieces(int templateId, std::int64_t count);

    /// Both also push the functions that a level-up has opened, and the time to the next stamina point when the
    /// stamina has moved.
    void push(Session& session, int type = 0, int source = 0);
    proto::award::AwardEntryGPB take(Session& session, int type = 0);

private:
    bool movesStamina() const;
    void pushLevelStamina(Session& session);
    proto::award::AwardEntryGPB takeEntry(Session& session, int type);
    void addToMember(tables::AwardType kind, std::int64_t value);
    int addHero(int templateId, int fragments);
    int addSkillCard(int templateId, int fragments);
    proto::arming::ArmingGPB& newArming(int templateId, proto::arming::ArmingType type);
    std::int64_t held(tables::AwardType kind, int templateId) const;

    Context& m_context;
    state::Account& m_account;
    proto::award::AwardEntryGPB m_entry;
    std::vector<int> m_openedFunctions;
    std::int64_t m_levelStamina = 0;
};

/// Adds a line to an award that is shown before anything is given.
void addShownLine(proto::award::LookAwardEntryGPB& entry, tables::AwardType kind, std::int64_t value,
                  int templateId = 0);

} // namespace devserver
