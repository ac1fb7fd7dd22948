#pragma once

#include <string>

namespace core {
struct Context;
}

namespace player {

struct AwardLine;
struct Member;

/// The analytics label of an award's source.
std::string reasonOf(int awardSource);

/// Reports a line that has been applied, while the analytics switch is on.
void reportToAnalytics(core::Context& context, const Member& member, const AwardLine& line);

} // namespace player
