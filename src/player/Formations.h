#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace proto::arming {
class SkillCardLocGPB;
}
namespace proto::lineup {
class LineupGPB;
}

namespace player {

class Collections;

/// The formation type of the campaign; proto::lineup::LineupType has them all.
constexpr int kPveFormation = 1;

struct PlayerLineUp {
    Id id = 0;
    std::string name;
    std::string describe;
    int openNmber = 0;
    std::map<int, Id> location; ///< Heroes by cell, 1 to 9.
};

struct PlayerCardCase {
    std::map<int, Id> line; ///< Skill cards by slot, 0 to 4.
};

/// Which heroes and skill cards the player has placed, by formation type.
class Formations {
public:
    Formations(core::Context& context, const Collections& collections);

    /// A type that the server has not sent is absent.
    std::map<int, PlayerLineUp> lineUp;
    std::map<int, PlayerCardCase> cardCase;

    bool isUpStateGeneral(Id heroId, int type = kPveFormation) const;
    std::optional<Id> getUpLineGeneralId(int cell, int type) const;
    bool isUpStateSkill(Id cardId, int type = kPveFormation) const;
    std::optional<Id> getUpLineSkillid(int slot, int type) const;
    std::optional<int> getUpStateSkillIndex(Id cardId, int type) const;

    /// Owned heroes and cards, in the order of their ids.
    std::vector<HeroPtr> placedHeroes(int type = kPveFormation) const;
    std::vector<HeroPtr> benchedHeroes(int type = kPveFormation) const;
    std::vector<ArmingPtr> placedSkillCards(int type = kPveFormation) const;

    void store(const proto::lineup::LineupGPB& record);
    /// Asks for the card cases, which the login queue leaves out.
    void CTSgetCardCase();
    /// They have been stored: the bonds, and so the forces, of the placed heroes may have changed with them.
    base::Signal<> cardCaseArrived;
    /// Asks for a formation that the player has not used yet, with its card case.
    void CTSGetInitialLineup(int type);
    /// Its answer has been stored, with or without the formation; the guide hears of it next.
    base::Signal<> initialLineupArrived;

private:
    void store(const proto::arming::SkillCardLocGPB& record);

    core::Context& m_context;
    const Collections& m_collections;
};

} // namespace player
