#pragma once

namespace core {

struct Context;

/// Starts the first scene of a run: the channel's splash where it has one, then the version check.
void enterLogoScene(Context& context);

} // namespace core
