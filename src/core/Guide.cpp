/*
 * Passes the screens' calls on to the tutorial's controller, if one is set, and opens or closes
 * the touch gates that screens register.
 */
#include "core/Guide.h"

namespace core {

void Guide::starGuide(int guideId) {
    if (m_controller) m_controller->starGuide(guideId);
}

bool Guide::startIfDue(int guideId) {
    // The condition is asked before running() is tested, so it is evaluated even while another
    // guide runs.
    if (!m_controller || !m_controller->isOpenHelp(guideId) || running()) return false;
    starGuide(guideId);
    return true;
}

void Guide::continueGuide() {
    if (m_controller) m_controller->continueGuide();
}

void Guide::screenReady() {
    if (!isFindWidget) continueGuide();
}

void Guide::finishDragStep() {
    if (m_controller && running()) m_controller->finishDragStep();
}

void Guide::releaseAll() {
    // Cleared before the gates open, so that screens entering later find them open too.
    curGuide = nextGuide = std::nullopt;
    isFindWidget = true;
    setgameTouch(true);
}

base::Connection Guide::addGate(std::function<void(bool)> setOpen) {
    auto gate = m_gates.connect(std::move(setOpen));
    applyGates();
    return gate;
}

void Guide::setgameTouch(bool open) {
    m_inTheOpen = false;
    m_gates(open);
}

void Guide::waitInTheOpen() {
    setgameTouch(true);
    // Set last, because setgameTouch clears the flag.
    m_inTheOpen = running();
}

} // namespace core
