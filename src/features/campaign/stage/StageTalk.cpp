#include "features/campaign/stage/StageTalk.h"

#include "core/BackKey.h"
#include "widgets/GuideTalk.h"

namespace campaign {

StageTalk::StageTalk(engine::Engine& engine, core::Context& context, std::vector<tables::GuideStep> steps,
                     std::function<void()> onEnd)
    : Root(engine), m_context(context), m_steps(std::move(steps)), m_onEnd(std::move(onEnd)) {
    setName("talk");
    onTap([this] { nextTalk(); });
    // Only a tap after the last bubble leads back to the stage, so the key waits for it.
    core::backTaps(*this, {});
    nextTalk();
}

void StageTalk::nextTalk() {
    removeAllChildren();
    if (m_curStep < m_steps.size()) return addChild(widgets::createGuideTalk(m_context, m_steps[m_curStep++]));
    removeFromParent();
    if (m_onEnd) m_onEnd();
}

} // namespace campaign
