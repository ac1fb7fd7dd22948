#pragma once

#include <string>
#include <vector>

#include "gui/Root.h"
#include "player/Records.h"
#include "tables/Award.h"

namespace skillcards {

class SkillCards;
class SkillCardCompoudLayer;

/// The grade-up of a skill card, over its popup. It covers everything below it.
class SkillUpStairsView : public gui::Root {
public:
    SkillUpStairsView(engine::Engine& engine, SkillCards& cards, player::Id cardId);

    /// Draws the card's grade and the next one, with the costs.
    void showInfo();
    /// After the record has taken the new grade: the effect across both popups, then the redraw.
    void gradeRaised(SkillCardCompoudLayer& popup);
    void backEventBtn();

    gui::Ref<gui::Widget> upGradeButton() const;

protected:
    void entered() override;

private:
    void upStarEvent();
    void isIndSyn();
    /// Draws the costs; false when one is short.
    bool showCosts(const std::vector<tables::Award>& cost);

    SkillCards& m_cards;
    player::Id m_cardId;
    std::string m_buttonTitle;
};

} // namespace skillcards
