#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/Driver.h"

namespace support {

/// The fixture of tests that play the game. Whatever reaches the error boundary fails the test, and so does a missing
/// asset, text or tag.
class GameTest : public testing::Test, public Driver {
protected:
    GameTest() : Driver([this](std::string_view line) { onError(line); }) {}

    /// Runs something that is meant to log errors, and returns them.
    std::vector<std::string> errorsOf(const std::function<void()>& action) {
        m_expected.emplace();
        action();
        return *std::exchange(m_expected, std::nullopt);
    }

private:
    void onError(std::string_view line) {
        if (m_expected) {
            m_expected->emplace_back(line);
        } else {
            ADD_FAILURE() << line;
        }
    }

    std::optional<std::vector<std::string>> m_expected;
};

} // namespace support
