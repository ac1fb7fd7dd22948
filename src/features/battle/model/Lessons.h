#pragma once

#include <algorithm>
#include <array>

#include "core/Guide.h"

namespace battle {

/// The card that a guided battle teaches, and what is said about it. Its offers wait for the player without a limit.
struct Lesson {
    int guide;
    int cardId;
    int talkId;
    bool aimsAtEnemy; ///< At the first one; otherwise at the first cell of the player's side.
};

/// Null unless the guide that runs leads a battle.
inline const Lesson* lessonOf(const core::Guide& guide) {
    static constexpr std::array kLessons{Lesson{core::Guide::kFirstBattle, 501, 16, true},
                                         Lesson{core::Guide::kFirstBoss, 508, 15, false}};
    const auto lesson = std::ranges::find(kLessons, guide.curGuide.value_or(0), &Lesson::guide);
    return lesson == kLessons.end() ? nullptr : &*lesson;
}

} // namespace battle
