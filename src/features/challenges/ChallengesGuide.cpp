/*
 * Finds the widgets a guide may point at, through the arena's running view or its open popup, and
 * gives an empty target when that screen is closed.
 */
#include "features/challenges/ChallengesGuide.h"

#include "features/challenges/Challenges.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/arena/ArenaView.h"
#include "gui/Search.h"
#include "gui/WhileRunning.h"
#include "widgets/MyPanel.h"

namespace challenges::guide {

Target arenaChallengeButton(const Challenges& challenges, int opponent) {
    const auto view = challenges.arena.view();
    // Opponents count from 1 but their tags run on from the first, so opponent 3 gives
    // kFirstChallenge + 2.
    return view ? view->find(tag::kFirstChallenge + (opponent - 1)) : nullptr;
}

Target arenaStoreButton(const Challenges& challenges) {
    const auto view = challenges.arena.view();
    return view ? view->find(tag::kStore) : nullptr;
}

Target rankUpOkButton(const Challenges& challenges) {
    const auto panel = gui::whileRunning(challenges.arena.rankUp);
    return panel ? panel->find(tag::kRankUpOk) : nullptr;
}

} // namespace challenges::guide
