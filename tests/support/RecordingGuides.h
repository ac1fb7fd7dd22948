#pragma once

#include <set>
#include <vector>

#include "core/Guide.h"

namespace support {

/// Takes the tutorial's place: it has every guide, and one that starts runs for ever.
class RecordingGuides : public core::Guide::Controller {
public:
    explicit RecordingGuides(core::Guide& guide) : m_guide(guide) { guide.setController(this); }
    ~RecordingGuides() override { m_guide.setController(nullptr); }

    std::vector<int> started;
    /// The guides whose checks hold.
    std::set<int> due;
    /// How often a waiting step was asked to go on.
    int continued = 0;

private:
    bool hasGuide(int) const override { return true; }
    bool isOpenHelp(int guideId) const override { return due.contains(guideId); }
    void starGuide(int guideId) override { m_guide.curGuide = started.emplace_back(guideId); }
    void continueGuide() override { ++continued; }
    void finishDragStep() override {}

    core::Guide& m_guide;
};

} // namespace support
