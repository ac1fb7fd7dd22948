#pragma once

#include <functional>
#include <optional>

#include "base/Signal.h"

namespace core {

/// All that screens know of the tutorial. Until a Controller is set, no guide ever runs.
class Guide {
public:
    static constexpr int kFirstBattle = 10000;
    static constexpr int kFirstBoss = 10003;
    /// Neither has steps of its own: their checks steer the city.
    static constexpr int kFirstTierAdvance = 100001;
    static constexpr int kFirstSkillUp = 100003;
    static constexpr int kHeroLevelUp = 100004;
    static constexpr int kSkillCardGradeUp = 100005;
    static constexpr int kArena = 100006;
    static constexpr int kSecondHero = 100007;

    /// The tutorial's side.
    class Controller {
    public:
        virtual ~Controller() = default;
        virtual bool hasGuide(int guideId) const = 0;
        /// Whether the condition holds of a guide that the client starts by itself.
        virtual bool isOpenHelp(int /*guideId*/) const { return false; }
        virtual void starGuide(int guideId) = 0;
        virtual void continueGuide() = 0;
        virtual void finishDragStep() = 0;
    };
    void setController(Controller* controller) { m_controller = controller; }

    std::optional<int> curGuide;
    std::optional<int> nextGuide; ///< Starts when the running guide ends.
    bool isFindWidget = true;     ///< False while the current step waits for its screen.

    bool running() const { return curGuide.has_value(); }
    bool hasGuide(int guideId) const { return m_controller && m_controller->hasGuide(guideId); }
    void starGuide(int guideId);
    /// Asks the guide's condition, which may note what it is to teach on, and starts the guide when it holds and none
    /// runs. True if it did.
    bool startIfDue(int guideId);
    /// Runs the current step again.
    void continueGuide();
    /// A screen has opened or come to rest: a step that waits for it goes on.
    void screenReady();
    /// The server has confirmed a placement: a running guide moves on by a step.
    void finishDragStep();
    /// Ends the tutorial run and opens the gates.
    void releaseAll();

    /// Registers the switch of a screen's touch input for as long as the connection is kept, and sets all gates:
    /// they are closed while a guide runs, unless it waits in the open.
    base::Connection addGate(std::function<void(bool open)> setOpen);
    /// Sets every gate. Either way an open wait ends here: the guide has the screens again.
    void setgameTouch(bool open);
    /// Sets every gate as the tutorial stands: a screen that enters calls it.
    void applyGates() { m_gates(gatesOpen()); }
    /// The current step waits for what only the player can bring about, so the screens stay the player's, also those
    /// that open meanwhile, until the guide takes a widget again.
    void waitInTheOpen();
    bool waitsInTheOpen() const { return m_inTheOpen; }

private:
    bool gatesOpen() const { return !running() || m_inTheOpen; }

    Controller* m_controller = nullptr;
    base::Signal<bool> m_gates;
    bool m_inTheOpen = false;
};

} // namespace core
