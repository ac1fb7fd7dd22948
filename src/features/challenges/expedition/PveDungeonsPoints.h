#pragma once

#include "gui/Root.h"

namespace engine {
class Armature;
}
namespace prebattle {
class Prebattle;
}
namespace proto::award {
class AwardEntryGPB;
}
namespace widgets {
class UpView;
}

namespace challenges {

class Expedition;

/// The expedition's screen, a scene of its own: the step reached, the enemy or the chest that waits there, and the
/// buttons to march on, begin again, shop and go back.
class PveDungeonsPoints : public gui::Root {
public:
    PveDungeonsPoints(engine::Engine& engine, Expedition& expedition, prebattle::Prebattle& prebattle);

    /// The march shakes the ground, and then the new step's card comes up.
    void advanceEff();
    /// The chest springs open, and the popup shows what it held.
    void openChest(const proto::award::AwardEntryGPB& award);
    void flushAll();

protected:
    void entered() override;

private:
    void bindButtons();
    void setButtonsShown(bool shown);
    void setButtonsTouchable(bool touchable);
    void advanceEvent();
    void askToRefresh();
    void showRules();

    // The card, in PveDungeonsCard.cpp
    void showCard();
    void showCardEff();
    void tapCard();
    void showAward(const proto::award::AwardEntryGPB& award);
    gui::Ref<gui::Widget> makeChestCard();
    gui::Ref<gui::Widget> makeEnemyCard();

    Expedition& m_expedition;
    prebattle::Prebattle& m_prebattle;
    gui::Ref<widgets::UpView> m_mainUI;
    gui::Ref<gui::Widget> m_card;
    gui::Ref<engine::Armature> m_playEff; ///< The chest's, on a chest card.
    bool m_isChest = false;
};

} // namespace challenges
