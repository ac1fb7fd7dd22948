#pragma once

#include <functional>
#include <optional>

#include "features/battle/hud/FightSkillCard.h"
#include "features/battle/hud/SkillArrow.h"
#include "features/battle/hud/TargetHints.h"

namespace battle {

/// Turns touches on the hand into tips, aiming and plays.
class CardDrag {
public:
    using OnPlay = std::function<void(FightSkillCard& card, std::optional<int> cell)>;

    CardDrag(engine::Node& hud, const HudHost& host, TargetHints& hints, OnPlay onPlay);

    /// A card that is not `inPlayWindow` only shows its tips while it is held.
    void onSelectSkill(FightSkillCard& card, gui::Phase phase, bool inPlayWindow);
    /// Puts a lifted card back.
    void cancel();
    /// Real time passes, by which double taps are told.
    void advance(float seconds) { m_now += seconds; }

private:
    /// Puts this card back, and takes down what its drag showed.
    void cancel(FightSkillCard& card);
    void press(FightSkillCard& card);
    void move(FightSkillCard& card);
    /// The end of a touch that left the card, or a double tap.
    void drop(FightSkillCard& card);
    void play(FightSkillCard& card, std::optional<int> cell);
    void showFightCardTips(const FightSkillCard& card);

    engine::Node& m_hud;
    const HudHost& m_host;
    OnPlay m_onPlay;
    TargetHints& m_hints;
    SkillArrow m_arrow;
    gui::Ref<FightSkillCard> m_lifted;
    /// The touch under way began as the second tap of a double tap.
    bool m_isDoubleClick = false;
    float m_now = 0;
    /// The touch point seen last, on the screen.
    engine::Vec2 m_movePos;
    /// The cell that the last move of a lifted card aimed at and that accepts it.
    std::optional<int> m_targetLocation;
    gui::Ref<gui::Widget> m_tips;
};

} // namespace battle
