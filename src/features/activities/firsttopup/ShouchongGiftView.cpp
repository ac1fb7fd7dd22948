/*
 * Fills a popup with a row of award icons taken from the first top-up table, and works out from
 * the player's record and the box list whether that popup is worth offering.
 */
#include "features/activities/firsttopup/ShouchongGiftView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/activities/firsttopup/FirstTopUpTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/Gifts.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Effects.h"

namespace activities {

using namespace firsttopup::tag;

ShouchongGiftView::ShouchongGiftView(engine::Engine& engine, core::Context& context) : Popup(engine, kLayout) {
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    const auto holder = get(kRewards);
    float x = 0;
    bool isFirst = true;
    // An award without an icon takes no place: `x` and `isFirst` move on only after an icon is
    // made. Three icons stand at 0, 90 and 180, and the fireworks go to the first one drawn, even
    // if it is the second award.
    for (const tables::Award& award : context.tables.shouchongGiftCof().awards) {
        const auto icon = widgets::getTipsIconCard(context, award);
        if (!icon) continue;
        icon->setPosition(x, 0);
        holder->addChild(icon);
        if (std::exchange(isFirst, false)) {
            if (const auto fireworks = widgets::createEffect(context, kFireworks)) icon->addChild(fireworks, 10);
        }
        x += kIconStep;
    }
}

std::optional<proto::gift::BoxGPB> FirstTopUp::getGift(const std::optional<std::vector<proto::gift::BoxGPB>>& boxes) {
    if (!boxes) return std::nullopt;
    for (const auto& box : *boxes) {
        if (box.type() == proto::gift::vipFirstGift) return box;
    }
    return std::nullopt;
}

bool FirstTopUp::checkHasGift(const player::Player& player, const std::optional<proto::gift::BoxGPB>& box) {
    // With `merit` and `vipGrad` both 0 the box is not looked at; otherwise a missing box means
    // no.
    if (player.member.merit == 0 && player.member.vipGrad == 0) return true;
    return box && box->state() == kUnclaimed;
}

} // namespace activities
