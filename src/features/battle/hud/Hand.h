#pragma once

#include <vector>

#include "features/battle/Done.h"
#include "features/battle/hud/FightSkillCard.h"

namespace battle {

/// The fan of the player's cards. One whose template is unknown is never dealt.
class Hand {
public:
    using Card = gui::Ref<FightSkillCard>;

    Hand(engine::Node& hud, const HudHost& host);

    /// The cards that have not been played.
    const std::vector<Card>& cards() const { return m_skillCardList; }
    Card find(UnitId id) const;

    /// Returns the seconds that it will take.
    float deal();
    /// Makes these cards playable, as far as the energy goes, and no others. False when none is.
    bool offer(const std::vector<UnitId>& ids);
    void updateGray();
    /// Shows a card flying to the side that it acts on and dissolving there, and closes the gap.
    void present(const Card& card, Done done);

private:
    void showCardMov();

    engine::Node& m_hud;
    const HudHost& m_host;
    gui::Ref<gui::Widget> m_panel;
    std::vector<Card> m_skillCardList;
};

} // namespace battle
