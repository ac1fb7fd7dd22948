#pragma once

#include "gui/Root.h"
#include "player/Records.h"

namespace skillcards {

class SkillCards;

/// The star-up of a skill card, over its popup: every enhancement, the next one's costs and its button.
class SkillUpStarView : public gui::Root {
public:
    SkillUpStarView(engine::Engine& engine, SkillCards& cards, player::Id cardId);

    /// Redraws the enhancements, the costs and the button from the record.
    void showInfo();
    void backEventBtn();
    /// Where the popup plays the effect of a star-up.
    gui::Ref<gui::Widget> starUpButton() const;

protected:
    void entered() override;

private:
    void showEffects(const player::PlayerSkillCard& card);
    /// False when the card falls short of something.
    bool showCosts(const player::PlayerSkillCard& card);
    void upStarEvent();

    SkillCards& m_cards;
    player::Id m_cardId;
};

} // namespace skillcards
