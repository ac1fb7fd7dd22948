#pragma once

#include <functional>
#include <vector>

#include "core/Context.h"
#include "gui/Root.h"
#include "tables/Guide.h"

namespace campaign {

/// A conversation over the stage screen. It takes every touch, and each tap brings the next bubble.
class StageTalk : public gui::Root {
public:
    /// `steps` is not empty.
    StageTalk(engine::Engine& engine, core::Context& context, std::vector<tables::GuideStep> steps,
              std::function<void()> onEnd);

private:
    void nextTalk();

    core::Context& m_context;
    std::vector<tables::GuideStep> m_steps;
    std::size_t m_curStep = 0;
    std::function<void()> m_onEnd;
};

} // namespace campaign
