/*
 * Reads an action's length and queries or stops its run, held weakly: an expired run counts as
 * over.
 */
#include "engine/Action.h"

#include "engine/Motion.h"

namespace engine {

double Action::duration() const {
    return m_motion->duration();
}

bool ActionHandle::isRunning() const {
    const auto run = m_run.lock();
    return run && !run->stopped;
}

void ActionHandle::stop() {
    if (const auto run = m_run.lock()) run->stopped = true;
}

} // namespace engine
