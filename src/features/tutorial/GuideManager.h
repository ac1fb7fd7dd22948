#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Guide.h"
#include "features/tutorial/DialogueView.h"
#include "features/tutorial/GuideOverlay.h"

namespace tables {
struct GuideStep;
}

namespace tutorial {

/// Looks for its widget and returns true once it has acted; false waits until a screen says that it is ready.
using Step = std::function<bool()>;
/// A guide's steps by their numbers. It starts at 1 and ends at the first number without a step.
using Script = std::map<int, Step>;

/// Runs the guides, one step at a time. It never polls: screens and the player's touches move it on.
class GuideManager : public core::Guide::Controller {
public:
    using Target = gui::Ref<gui::Widget>;

    GuideManager(core::Context& context, DialogueView& dialogue);
    GuideManager(const GuideManager&) = delete;
    ~GuideManager() override;

    void addGuide(int guideId, Script script) { m_guideMap[guideId] = std::move(script); }
    /// The condition of a guide that the client starts by itself. It may remember what it has chosen to teach on.
    void addCheck(int guideId, std::function<bool()> check) { m_checks[guideId] = std::move(check); }

    bool hasGuide(int guideId) const override { return m_guideMap.contains(guideId); }
    bool isOpenHelp(int guideId) const override;
    void starGuide(int guideId) override;
    void continueGuide() override;
    void finishDragStep() override;
    int curStep() const { return m_curStep; }

    // What a step can do. Each gives the step's result.

    /// Has the player tap the widget; waits when there is none. The finger is on its middle, or on its "guideSpot".
    bool createGuide(const Target& widget);
    /// The same, with the widget's own touch off first, so that only the highlight fires it. It comes back when the
    /// screens are given back to the player.
    bool createGuideSwitchedOff(const Target& widget);
    /// Has the player drag one widget onto the other; the screen ends the step when the server confirms the drop.
    bool createGuide(const Target& widget, const Target& destination);
    /// Runs another step in place of the current one.
    bool handOver(int step);
    /// The same, said to wait whatever the other step did, so that the next ready screen puts its highlight up again.
    bool handOverAndWait(int step) {
        handOver(step);
        return false;
    }
    /// Ends the running guide here: the queued one starts, or the run ends.
    bool endGuide();

private:
    bool runStep();
    void gotoNextGuide();
    const tables::GuideStep& record() const;
    void highlight(const Target& widget, const Target& destination);
    void showOverlay(const Target& widget, const Target& destination);
    void eventHandler(gui::Phase phase, const gui::Widget& shade);
    void eventMoveHandler(gui::Phase phase, const gui::Widget& shade);
    void talk(int lineId);
    void clear();
    void afterRefusal();
    void giveTouchBack();

    core::Context& m_context;
    core::Guide& m_guide;
    DialogueView& m_dialogue;
    std::map<int, Script> m_guideMap;
    std::map<int, std::function<bool()>> m_checks;
    int m_curStep = 1;
    bool m_isShowRecieveTalk = false; ///< The talk before the current step has been shown.
    bool m_isDragStep = false;
    Target m_widget;
    gui::Rect m_curRect;
    gui::Ref<GuideOverlay> m_overlay;
    std::vector<Target> m_switchedOff; ///< Targets whose own touch the guide has taken.
    base::Connection m_onLogout;
    base::Connection m_onRefusal;
    base::Connection m_onGates;
};

} // namespace tutorial
