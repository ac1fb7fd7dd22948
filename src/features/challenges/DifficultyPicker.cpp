/*
 * Fills in a picker view that its caller has already loaded: one function sets the rows of grades,
 * enter buttons and locks, the other the attempts line and its cooldown. Neither keeps state of
 * its own; what lasts beyond a call is the handlers on the buttons and the timer on the keeper.
 */
#include "features/challenges/DifficultyPicker.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "features/challenges/Countdown.h"
#include "features/challenges/DifficultyTags.h"
#include "gui/Gui.h"
#include "gui/Label.h"

namespace challenges::difficulty {
namespace {

using namespace difficultyTag;

constexpr int kExhaustedText = 6003065, kCountText = 6003092;

} // namespace

void showRows(gui::Widget& view, int playerGrade, std::span<const int> grades, const std::function<void(int)>& chosen) {
    for (int tier = 1; tier <= kDifficulties; ++tier) {
        const bool known = tier <= std::ssize(grades);
        // With grades {10, 20} and a player of grade 15, row 1 opens, row 2 shows 20 under a lock,
        // and rows 3 to 6 are locked with no grade written.
        const int grade = known ? grades[tier - 1] : 0;
        view.setTextOf(kFirstGrade + (tier - 1), known ? std::to_string(grade) : "");
        const bool isOpen = known && playerGrade >= grade;
        const auto enter = view.get(kFirstEnter + (tier - 1));
        const auto lock = view.get(kFirstLock + (tier - 1));
        enter->setVisible(isOpen);
        enter->setTouchable(isOpen);
        lock->setVisible(!isOpen);
        lock->setGrey(true);
        enter->onClick([chosen, tier] { chosen(tier); });
    }
}

void showAttempts(core::Context& context, gui::Widget& keeper, gui::Widget& view, int count,
                  const std::function<double()>& cooldownLeft) {
    view.setTextOf(kCount, count == 0 ? context.texts.getbyKey(kExhaustedText)
                                      : fmt::format("{}:{}", context.texts.getbyKey(kCountText), count));
    const auto cooldown = view.get<gui::Label>(kCooldown);
    // Without attempts a cooldown has nothing to wait for, so it is hidden and no timer starts.
    cooldown->setVisible(count != 0 && cooldownLeft() > 0);
    if (!cooldown->isVisible()) return;
    countDown(context, keeper, cooldown, cooldownLeft);
}

} // namespace challenges::difficulty
