#pragma once

#include "devserver/state.pb.h"
#include "protocol/pve.pb.h"
#include "tables/Chapters.h"
#include "tables/Tables.h"

namespace devserver {

struct Context;

/// One account's way through one stage, for the length of a request. Cards earn stars; once the stars are complete
/// the boss appears, and beating it clears the stage. A cleared stage can be explored for ever.
class StageRun {
public:
    using Card = proto::pve::PVEEVENTTYPE;

    /// Refuses a stage that does not exist or that the account may not enter.
    StageRun(Context& context, state::Account& account, tables::StageAddress address);

    const tables::StageAddress address;
    const tables::Stage& stage;
    state::StageRecord& record;

    bool isTutorial() const { return stage.id == tables::Chapters::kTutorialStage; }
    bool isHidden() const;
    bool isExpired() const;
    bool isPass() const;
    int star() const { return isPass() ? stage.stageamount : record.star(); }
    /// The level of the players that the stage is made for.
    int level() const;

    Card card() const { return static_cast<Card>(record.card()); }
    bool hasMonster() const;
    bool hasTreasure() const { return card() == proto::pve::ITEMBOX || card() == proto::pve::RANDOMEVENT; }
    /// What the waiting card is worth, and how much of that the stage still lacks.
    int cardWorth() const;
    int eventStar() const;

    /// Takes a step and turns up its card. A hidden stage that it finds is open from then on.
    void explore();
    /// Books the waiting card as beaten or turned over.
    void resolveCard();

    /// Adds `stageNInfo`, or on a hidden stage `stageHInfo`.
    template <class Reply>
    void report(Reply& reply) const {
        if (isHidden()) {
            describe(*reply.mutable_stagehinfo());
            reply.mutable_stagehinfo()->set_expiretime(record.expiretime());
        } else {
            describe(*reply.mutable_stageninfo());
        }
    }

    template <class Info>
    void describe(Info& info) const {
        info.set_chapterid(address.chapter);
        info.set_stageid(address.stage);
        info.set_ispass(isPass());
        info.set_star(star());
        info.set_progress(record.progress());
    }

private:
    Card drawCard() const;
    int hiddenStageId() const;

    Context& m_context;
    state::Account& m_account;
};

/// The level of the players that an ordinary stage is made for; also for the id after the last.
int levelOfStage(const tables::Tables& tables, int totalId);

} // namespace devserver
