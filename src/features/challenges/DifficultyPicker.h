#pragma once

#include <functional>
#include <span>

namespace core {
struct Context;
}
namespace gui {
class Widget;
}

/// The difficulty picker that the activity instances and the hero trials share (its widgets: DifficultyTags.h).
namespace challenges::difficulty {

/// Row `tier` (from 1) opens at the player grade `grades[tier - 1]`; a row beyond them stays locked. A tap on an open
/// row calls `chosen` with its tier.
void showRows(gui::Widget& view, int playerGrade, std::span<const int> grades, const std::function<void(int)>& chosen);
/// The attempts left and, while there are some, the cooldown counting down until it is over. Its timer lives as long
/// as `keeper`.
void showAttempts(core::Context& context, gui::Widget& keeper, gui::Widget& view, int count,
                  const std::function<double()>& cooldownLeft);

} // namespace challenges::difficulty
