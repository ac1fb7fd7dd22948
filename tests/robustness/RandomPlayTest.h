#pragma once

#include <google/protobuf/stubs/logging.h>

#include "base/Text.h"
#include "core/routes/Campaign.h"
#include "core/routes/City.h"
#include "robustness/Monkey.h"
#include "support/Engagements.h"
#include "support/Fights.h"
#include "support/GameTest.h"

namespace robustness {

/// Random play from an account of the level that is the parameter. ZARNO_SEED picks another game, ZARNO_INPUTS another
/// length.
class RandomPlayTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { logIn({.level = GetParam()}); }

    static std::int64_t setting(const char* name, std::int64_t fallback) {
        const char* value = std::getenv(name);
        return base::parseInteger(value ? value : "").value_or(fallback);
    }

    /// Logs in to a fresh account, and now and then goes on to a place that the monkey would take long to find.
    void setOut() {
        logIn({.level = GetParam()});
        const int roll = random.between(1, 10);
        if (roll <= 3) joinBattle();
        if (roll == 4) support::openPrebattle(*this);
        if (roll >= 7) context().navigator.go(core::route::EnterStage{1, 1});
    }

    const std::uint64_t seed = static_cast<std::uint64_t>(setting("ZARNO_SEED", 1) * 100 + GetParam());
    base::Random random{seed};
    Monkey monkey{*this, random.next()};

private:
    void joinBattle() {
        battle::Setup setup = support::seededBattle(*this, random.next());
        setup.onQuit = [this] { context().navigator.go(core::route::City{}); };
        setup.onFinish = [leave = setup.onQuit](bool) { leave(); };
        support::startBattle(*this, std::move(setup));
    }

    google::protobuf::LogSilencer m_silenceAboutInvalidText;
};

} // namespace robustness
