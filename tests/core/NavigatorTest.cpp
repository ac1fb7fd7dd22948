/*
 * Checks how the navigator ties a route's type to one handler, with a log that collects errors
 * alone so that a refused binding can be told from a quiet miss.
 */
#include <gmock/gmock.h>

#include "core/Navigator.h"
#include "core/routes/Campaign.h"
#include "core/routes/Login.h"

using namespace testing;

namespace {

TEST(NavigatorTest, OneFeatureServesARouteAndOnlyATestStandsInForIt) {
    std::vector<std::string> errors;
    const base::Log log([&](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) errors.emplace_back(line);
    });
    core::Navigator navigator(log);
    std::vector<std::string> calls;

    // With no handler yet, go answers false but logs no error, as the single entry expected below
    // shows.
    EXPECT_FALSE(navigator.go(core::route::Login{}));
    navigator.on<core::route::EnterStage>([&](const auto& to) { calls.push_back(fmt::format("stage {}", to.stage)); });
    navigator.on<core::route::EnterStage>([&] { calls.emplace_back("second"); });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("core::route::EnterStage")));
    EXPECT_TRUE(navigator.go(core::route::EnterStage{.stage = 4}));

    navigator.standIn<core::route::EnterStage>([&] { calls.emplace_back("stand-in"); });
    navigator.standIn<core::route::Login>([&] { calls.emplace_back("login"); });
    navigator.go(core::route::EnterStage{});
    navigator.go(core::route::Login{});
    EXPECT_THAT(calls, ElementsAre("stage 4", "stand-in", "login"));
    EXPECT_THAT(errors, SizeIs(1));
}

} // namespace
