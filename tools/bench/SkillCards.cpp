#include "features/skillcards/SkillCards.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Heroes.h"
#include "features/skillcards/book/SkillCardView.h"
#include "features/skillcards/popup/SkillCardCompoudLayer.h"
#include "support/Screens.h"

namespace bench {
namespace {

/// Two minutes, in which every animation of the city behind has been seen.
constexpr int kCopies = 3; ///< Of every playable card: more than any account holds.

/// The player holds several composed copies of every card that players may hold.
struct Collector : Player {
    Collector() { support::addEveryCard(*this, kCopies); }
    skillcards::SkillCards& cards() { return game().feature<skillcards::SkillCards>(); }
};

double bookBuild() {
    Collector collector;
    return buildTime(collector, [&] { collector.context().navigator.go(core::route::SkillCards{}); });
}

double popupBuild() {
    Collector collector;
    collector.context().navigator.go(core::route::SkillCards{});
    const player::Id first = collector.cards().heroBookInfoList.front().id;
    return buildTime(collector, [&] { collector.cards().openPopup(first); });
}

/// Frames of the open popup over the book that allocate, once all stands. The server forgets the login, so as to send
/// no news, and a frame with a message is not idle.
double idlePopupFrames() {
    Collector collector;
    collector.context().navigator.go(core::route::SkillCards{});
    collector.cards().openPopup(collector.cards().heroBookInfoList.front().id);
    return support::idleAllocations(collector, kWarmUpFrames, kIdleFrames).framesWithAny;
}

} // namespace

void measureSkillCards(Report& report) {
    report.add("building the skill-card book with every card held thrice", inFreshProcess(bookBuild), 50, " ms");
    report.add("building a card's popup over it", inFreshProcess(popupBuild), 50, " ms");
    report.add("frames of the idle card popup and book that allocate", inFreshProcess(idlePopupFrames), 0, "",
               fmt::format("in {} frames", kIdleFrames));
}

} // namespace bench
