#pragma once

#include "core/WindowTags.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

/// The core's services on an empty scene.
class CoreTest : public support::GameTest {
protected:
    static constexpr gui::Tag kAlertOk = core::tag::kAlertOk;
    /// A code that no feature binds.
    static constexpr int kFreeCode = 987654;

    CoreTest() { launchOnEmptyScene(); }
};
