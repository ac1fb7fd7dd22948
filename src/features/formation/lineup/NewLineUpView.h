#pragma once

#include <vector>

#include "player/Records.h"
#include "widgets/MyPanel.h"
#include "widgets/PlacementDrag.h"
#include "widgets/Slider.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace formation {

/// The formation screen outside battle: the heroes of one formation type on nine cells and its card case, each changed
/// in a mode of its own by dragging from a list. It closes only by its close button, which the back key taps once no
/// mode is open.
class NewLineUpView : public widgets::MyPanel {
public:
    enum class Mode { Overview, Heroes, Cards };
    enum Tab { kAll, kWarriors, kMages, kArchers, kPriests, kTabCount };

    NewLineUpView(engine::Engine& engine, core::Context& context, player::Player& player, int type);

    int curLineType() const { return m_type; }
    Mode mode() const { return m_isBtn; }
    /// True while a mode comes in or goes out.
    bool isAction() const { return m_isaction; }
    /// The tab shown in the hero mode.
    Tab tab() const { return m_tab; }

    /// The tutorial's lock of the close and back buttons.
    void disableTouch();
    void enableTouch();

private:
    void enterStage();
    void fullAll();
    void initHeroCard();
    void initSkillCard();
    void initHeroList();
    void initSkillList();
    void buttonCallback(Tab tab);
    void revUpdateCurHero();
    void revUpdateSkillList();
    void refAll();

    void leftBtn();
    void rightBtn();
    void backBtn();
    /// False, changing nothing, unless the overview is at rest.
    bool enterMode(Mode mode);
    /// The side that the mode leaves out goes, and then the mode's list comes.
    void moveIn(const widgets::Slider& leaving, gui::Tag ribbon, gui::Tag label, const widgets::Slider& list);
    void settle();
    void setCardTouchEnabled();
    void makeDraggable(const gui::Ref<gui::Widget>& widget, const player::HeroPtr& hero, bool isRow);
    void makeDraggable(const gui::Ref<gui::Widget>& widget, const player::ArmingPtr& card, bool isRow);

    core::Context& m_context;
    player::Player& m_player;
    int m_type;
    Mode m_isBtn = Mode::Overview;
    bool m_isaction = false;
    Tab m_tab = kAll;
    widgets::PlacementDrag m_drag;
    std::vector<gui::Ref<gui::Widget>> m_herolineupCard;
    std::vector<gui::Ref<gui::Widget>> m_skilllineupCard;
    std::vector<gui::Tag> m_openSlots;

    widgets::Slider m_heroSide;
    widgets::Slider m_cardSide;
    widgets::Slider m_heroListBox;
    widgets::Slider m_cardListBox;
    widgets::Slider m_adjustHeroes;
    widgets::Slider m_adjustCards;
    widgets::Slider m_back;
};

} // namespace formation
