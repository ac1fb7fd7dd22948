#pragma once

#include <functional>

#include "features/campaign/stage/SidePanels.h"
#include "gui/Root.h"
#include "tables/Talks.h"

namespace city {
class LevelUps;
}
namespace prebattle {
class Prebattle;
}
namespace widgets {
class UpView;
}

namespace campaign {

class EventCard;
class Sweeps;

/// The stage screen. One step runs: advance, walk, perhaps a talk, a card, and its battle or its popup.
class PvePoints : public gui::Root {
public:
    struct Neighbours {
        prebattle::Prebattle& prebattle;
        city::LevelUps& levelUps;
        Sweeps& sweeps;
    };

    PvePoints(engine::Engine& engine, Progress& progress, Neighbours neighbours);

    /// Walks to the card that a step has turned up.
    void advanceEff();
    /// Opens the card, and then the popup with its award.
    void turnCardOver();
    /// The card has been beaten or skipped.
    void cardSettled();
    /// Brings the buttons and the stars up to date, and plays the hint for a first clearing when it is due.
    void flushAll();

protected:
    void entered() override;
    void exited() override;

private:
    enum class Step {
        Idle,
        Walking,
        Offering, ///< A detour is offered after a walk: only the way on and out are back.
        Revealing,
        CardWaits,
        Opening, ///< Until the popup shows.
    };

    // Controls
    void bindButtons();
    void setStep(Step step);
    void showControls();
    void showBossButton();
    bool maySweep() const;
    bool maySkip() const;
    void advanceEvent();
    void blackEvent();
    void showStaminaSpent(std::int64_t value);

    // Cards and talks, in PvePointsCards.cpp
    void stopWalking();
    void showCard();
    void tapCard();
    void removeCard();
    void showCardEvent(int eventId);
    void showGuideTalk(tables::TalkMoment moment, std::function<void()> onEnd = {});

    Progress& m_progress;
    core::Context& m_context;
    Neighbours m_neighbours;
    DropPanel m_drops;
    StarBoard m_starBoard;
    ProgressStrip m_strip;
    gui::Ref<widgets::UpView> m_mainUI;
    gui::Ref<EventCard> m_card;
    gui::Ref<gui::Root> m_talk;
    gui::Ref<gui::Root> m_pvetips;
    Step m_step = Step::Idle;
};

} // namespace campaign
