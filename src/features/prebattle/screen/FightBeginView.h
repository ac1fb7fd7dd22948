#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "features/prebattle/Tags.h"
#include "features/prebattle/screen/Preparation.h"
#include "features/prebattle/screen/ViewChanges.h"
#include "gui/Root.h"
#include "widgets/PlacementDrag.h"

namespace prebattle {

/// The screen before a battle: both formations face to face, and two more views in which the player changes the team
/// and the card case.
class FightBeginView : public gui::Root {
public:
    enum class View { FaceOff = 1, ChangeTeam, ChangeCards };
    static constexpr int kTabCount = 5;

    FightBeginView(engine::Engine& engine, const Preparation& preparation, std::function<void()> closeFun);

    /// Changes at the tap; `isAction` holds from then until the new view has moved in.
    View curViewType() const { return m_curViewType; }
    bool isAction() const { return m_isAction; }

    /// The tutorial's locks: only rows of this template can be dragged, and only to this cell or slot, counted from 1.
    /// The close and back buttons stay off until the next view change has ended.
    void disableTouch(int heroTemplateId, int cell);
    void enableTouch();
    void disableSkillCardTouch(int cardTemplateId, int slot);
    void enableSkillCardTouch();

private:
    using Movement = void (ViewChanges::*)(ViewChanges::Next);

    void initEvent(std::function<void()> closeFun);
    void initData();
    void enterStage();

    void showMyTeam();
    void showCardCase();
    void initGeneral();
    void showHeroes(int tab);
    void showSkillCards();
    void relightLists();
    void makeDraggable(const gui::Ref<gui::Widget>& widget, const player::HeroPtr& hero, bool isRow);
    void makeDraggable(const gui::Ref<gui::Widget>& widget, const player::ArmingPtr& card, bool isRow);

    void changeTeamFun(const gui::Sender& sender);
    void changeCardFun(const gui::Sender& sender);
    void backFun();
    void changeView(View view, Movement hide, Movement show);
    void writeTitles();
    void setEventBool(bool touchable);

    void lock(gui::Tag placed, gui::Tag list, int templateId, int place);
    void unlock(gui::Tag placed, gui::Tag list);
    void setTouchableOf(std::initializer_list<gui::Tag> tags, bool touchable);
    void setTabsTouchable(bool touchable);

    Preparation m_preparation;
    ViewChanges m_movements;
    widgets::PlacementDrag m_drag;
    View m_curViewType = View::FaceOff;
    bool m_isAction = false;
    /// Sorted once as the view opens: everyone, then each class tab's share.
    std::array<std::vector<player::HeroPtr>, kTabCount> m_heroesOfTab;
};

} // namespace prebattle
