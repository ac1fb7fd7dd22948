#pragma once

#include <google/protobuf/stubs/logging.h>

#include "base/Text.h"
#include "robustness/Monkey.h"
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

    const std::uint64_t seed = static_cast<std::uint64_t>(setting("ZARNO_SEED", 1) * 100 + GetParam());
    Monkey monkey{*this, seed};

private:
    google::protobuf::LogSilencer m_silenceAboutInvalidText;
};

} // namespace robustness
