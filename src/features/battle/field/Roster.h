#pragma once

#include <vector>

#include "features/battle/actors/Actor.h"

namespace battle {

/// Who is on the field, living or fallen.
class Roster {
public:
    const std::vector<engine::Ref<Actor>>& all() const { return m_cardList; }

    /// Empty when nobody fits; of several, the one who came last.
    template <class Matches>
    engine::Ref<Actor> find(Matches matches) const {
        for (auto actor = m_cardList.rbegin(); actor != m_cardList.rend(); ++actor) {
            if (matches((*actor)->data())) return *actor;
        }
        return {};
    }
    engine::Ref<Actor> getGeneralCardByID(UnitId id) const {
        return find([id](const Unit& unit) { return unit.id == id; });
    }
    engine::Ref<Actor> getGeneralCard(Camp camp, int location) const {
        return find([=](const Unit& unit) { return unit.camp == camp && unit.location == location; });
    }

    void add(const engine::Ref<Actor>& actor) { m_cardList.push_back(actor); }

private:
    std::vector<engine::Ref<Actor>> m_cardList;
};

} // namespace battle
