/*
 * Finds the widgets a guide points at and answers what the rewards hold, starting from `Rewards`
 * and keeping nothing between calls. The widget lookups go through the daily panel's view and give
 * an empty target as soon as a step on the way is missing, so a caller can simply ask again later.
 * The questions about tiers read the gift store instead and work with the panel closed.
 */
#include "features/activities/ActivitiesGuide.h"

#include <algorithm>

#include "features/activities/Rewards.h"
#include "features/activities/achievements/NewAchievementView.h"
#include "features/activities/achievements/NewAchievementViewTags.h"
#include "features/activities/daily/ActiveAwardLayer.h"
#include "features/activities/daily/ActiveView.h"
#include "gui/ScrollView.h"

namespace activities::guide {

Target dailyTasksPanel(const Rewards& rewards) {
    return rewards.daily.view();
}

Target dailyTasksClose(const Rewards& rewards) {
    const auto view = rewards.daily.view();
    return view ? view->find(widgets::MyPanel::kClose) : Target{};
}

Target tierClaimButton(const Rewards& rewards) {
    const auto view = rewards.daily.view();
    // Being the page in front and existing are asked separately, so `page1()` is dereferenced only
    // when it is there.
    if (!view || view->shownPage() != ActiveView::kActivityPage || !view->page1()) return {};
    return view->page1()->claimButton();
}

Target achievementsPageButton(const Rewards& rewards) {
    const auto view = rewards.daily.view();
    // The achievements button is the second one, so fewer than two buttons give an empty target
    // instead of a read past the end.
    if (!view || view->btnArr().size() < 2) return {};
    return view->btnArr()[1];
}

Target achievementClaim(const Rewards& rewards, int taskId, int type) {
    // This has also proved the view and `page2()` present, which the next lines dereference
    // unchecked.
    if (!achievementsListed(rewards)) return {};
    const auto page = rewards.daily.view()->page2();
    const auto list = page->find<gui::ScrollView>(tag::achievements::kList);
    // Task 12 of type 3 is the row "12_3".
    const auto row = list ? list->content()->find(std::to_string(taskId) + "_" + std::to_string(type)) : Target{};
    return row ? row->find(tag::achievements::kClaim) : Target{};
}

bool achievementsListed(const Rewards& rewards) {
    const auto view = rewards.daily.view();
    return view && view->shownPage() == ActiveView::kAchievementsPage && view->page2() &&
           rewards.gifts.AchievementGift.has_value();
}

bool hasActivityTiers(const Rewards& rewards) {
    return rewards.gifts.activeGift.has_value();
}

base::Connection whenActivityTiersCome(Rewards& rewards, std::function<void()> then) {
    return rewards.gifts.activeGiftsChanged.connect(std::move(then));
}

bool hasClaimableTier(const Rewards& rewards) {
    const auto& tiers = rewards.gifts.activeGift;
    // Tiers that have not come yet count as none to claim.
    return tiers && std::ranges::any_of(*tiers, [](const proto::gift::GiftGPB& tier) {
               return tier.state() == GiftInfo::kGiftClaimable;
           });
}

} // namespace activities::guide
