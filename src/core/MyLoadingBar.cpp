/*
 * Puts a spinner over the running scene and guards it with a time-out. Showing arms the timer and
 * hiding disarms it; when it runs out, the player's level and the guide decide between hiding the
 * spinner and dropping the connection.
 */
#include "core/MyLoadingBar.h"

#include "core/Context.h"
#include "core/Layers.h"
#include "engine/Actions.h"
#include "gui/Root.h"

namespace core {
namespace {

constexpr double kTimeOut = 24;
/// Up to this level the tutorial runs.
constexpr int kLastTutorialLevel = 4;

} // namespace

void MyLoadingBar::showLoadingBar(Look look) {
    // Comes before the early return, so that a repeated call prolongs the wait of a spinner that
    // already stands.
    starOutTime();
    const auto scene = m_context.engine.runningScene();
    if (stands() || !scene) return;

    const auto root = scene->add<gui::Root>("newSource/WaitingSpinner.json");
    root->setZ(kModalZ);
    // The hidden look conceals only the picture; the layer itself is still added and counts as
    // standing.
    root->get("spinner")->setVisible(look != Look::Hidden);
    root->get("loggingIn")->setVisible(look == Look::LoggingIn);
    root->get("waiting")->setVisible(look == Look::Plain);
    root->get("ring")->run(engine::act::forever(engine::act::rotateBy(1, 180)));
    m_layer = root;
}

void MyLoadingBar::hideLoadingBar() {
    m_timeOut.disconnect();
    m_layer.remove();
}

bool MyLoadingBar::stands() const {
    return m_layer.isRunning();
}

void MyLoadingBar::starOutTime() {
    m_timeOut = m_context.engine.scheduler().after(kTimeOut, [this] { OutTimeEvent(); });
}

void MyLoadingBar::OutTimeEvent() {
    const int level = m_context.session.playerLevel;
    // Level 0 does not count as tutorial by itself: levels 1 to 4 do, and so does a running guide
    // at whatever level.
    const bool isTutorial = (level >= 1 && level <= kLastTutorialLevel) || m_context.guide.running();
    if (!isTutorial) return hideLoadingBar();
    m_timeOut.disconnect();
    // The spinner is left standing here, so the screen stays covered after the drop.
    m_context.socket.drop();
}

} // namespace core
