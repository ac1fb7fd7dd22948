/*
 * Opens the online gifts, the first top-up window and the VIP privileges on their routes, and
 * keeps the city's first top-up news in step with the player and the gift boxes. Member data and
 * box changes both end in `updateTopUpNews`. The first top-up window is held here and removed on
 * its claim, on logout and before it is opened again.
 */
#include "features/activities/Bonuses.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "engine/Scene.h"
#include "features/activities/firsttopup/ShouchongGiftView.h"
#include "features/activities/gifts/GiftInfo.h"
#include "features/city/City.h"
#include "player/Player.h"

namespace activities {

Bonuses::Bonuses(core::Context& context, player::Player& player, city::City& city, GiftInfo& gifts)
    : context(context),
      player(player),
      city(city),
      gifts(gifts),
      online(context, player, city, gifts),
      vip(context, player, gifts) {
    context.navigator.on<core::route::OnlineAward>([this](const auto&) { online.create(); });
    context.navigator.on<core::route::FirstTopUp>([this](const auto&) { openFirstTopUp(); });
    context.navigator.on<core::route::VipPrivilege>([this](const auto&) { vip.create(); });
    m_onMember = player.memberReceived.connect([this] { updateTopUpNews(); });
    m_onBoxes = gifts.boxesChanged.connect([this] { updateTopUpNews(); });
    // The first top-up's box is claimed by the top-up itself, which the window then has nothing more to say about.
    m_onClaimed = gifts.boxesClaimed.connect([this](const std::vector<std::int64_t>& ids) {
        const auto first = firstTopUpBox();
        // A claim of other boxes leaves the window open, and so does a box list without a first
        // top-up box.
        if (first && std::ranges::find(ids, first->id()) != ids.end()) m_firstTopUp.remove();
    });
    m_onLogout = context.session.loggedOut.connect([this] { m_firstTopUp.remove(); });
}

std::optional<proto::gift::BoxGPB> Bonuses::firstTopUpBox() const {
    return FirstTopUp::getGift(gifts.boxGift);
}

void Bonuses::updateTopUpNews() {
    const bool hasGift = FirstTopUp::checkHasGift(player, firstTopUpBox());
    // An unchanged answer stops here, so the listeners of `changed` are not woken for each member
    // or box update.
    if (city.news.hasFirstTopUpGift == hasGift) return;
    city.news.hasFirstTopUpGift = hasGift;
    city.news.changed();
}

void Bonuses::openFirstTopUp() {
    // A repeated route replaces the open window rather than stacking a second one on it.
    m_firstTopUp.remove();
    m_firstTopUp = context.engine.runningScene()->add<ShouchongGiftView>(context);
}

} // namespace activities
