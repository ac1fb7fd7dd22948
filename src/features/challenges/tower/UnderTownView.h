#pragma once

#include "gui/Root.h"

namespace challenges {

class Tower;

/// The floor tower over the city: the floors below the player with their guards, the next floor's award and the
/// tower's buttons. Floors lie 120 apart, odd ones on the right.
class UnderTownView : public gui::Root {
public:
    static constexpr float kLeft = 250, kRight = 420, kQuestionLeft = 305, kFloorHeight = 120;

    UnderTownView(engine::Engine& engine, Tower& tower);

    /// Draws it all again from the tower's state.
    void onEnterInit();
    void initBox();
    void updateMonster(int floor);
    void updateMonsteraward(int floor);
    /// Back to its spot, after the pre-battle screen.
    void backEff();

    static gui::Vec2 getSelfRolePosition(int floor);
    /// The two points of the attack towards the floor below this one.
    static std::pair<gui::Vec2, gui::Vec2> getAtkPos(int floor);

protected:
    void entered() override;

private:
    void initInfo();
    void initPointBg();
    void initSelfRole();
    void initMonster();
    void showNullRole(int floor);
    void initBtnEvent();
    void sendCTSChallenge();
    void WinEff();
    void showLoseUnderTown();
    gui::Ref<gui::Widget> createRole(std::string_view figure);
    gui::Ref<gui::Widget> root() const;
    gui::Ref<gui::Widget> selfRole() const;
    float rowY(int floor) const;

    Tower& m_tower;
    bool m_updateSelfRole = false;
};

} // namespace challenges
