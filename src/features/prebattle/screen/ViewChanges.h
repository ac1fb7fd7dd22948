#pragma once

#include <functional>
#include <string>

#include "engine/Actions.h"
#include "gui/Widget.h"
#include "widgets/Slider.h"

namespace prebattle {

/// The movements between the three views of the pre-battle screen. Each calls `next` when it is over.
class ViewChanges {
public:
    using Next = std::function<void()>;

    /// Takes the panels' places in the layout for their rest places, and puts those of views 2 and 3 out of sight.
    explicit ViewChanges(gui::Widget& screen);

    void hideOtherTeam(Next next);
    void showChangeTeam(Next next);
    void hideChangeTeam(Next next);
    void showOtherTeam(Next next);

    void hideFightTeam(Next next);
    void showChangeCard(Next next);
    void hideChangeCard(Next next);
    void showFightTeam(Next next);

private:
    void play(gui::Tag tag, const engine::Action& action);
    void fold(gui::Tag title, gui::Tag label);
    void unfold(gui::Tag title, gui::Tag label);
    using Slider = widgets::Slider;
    void hideOpposition();
    void showOpposition();

    gui::Widget& m_screen;
    Slider m_myTeam;
    Slider m_otherTeam;
    Slider m_myHeroCard;
    Slider m_mySkillCard;
    Slider m_mySkillTeam;
    Slider m_attackBtnPanel;
    Slider m_backBtnPanel;
};

} // namespace prebattle
