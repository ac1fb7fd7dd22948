#include "features/activities/vip/VipGifts.h"

#include "core/Context.h"
#include "engine/Scene.h"
#include "features/activities/gifts/GiftInfo.h"
#include "features/activities/vip/VipPrivilegeView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"

namespace activities {

VipGifts::VipGifts(core::Context& context, player::Player& player, GiftInfo& gifts)
    : context(context), player(player), gifts(gifts) {
    m_onLogout = context.session.loggedOut.connect([this] { m_view.remove(); });
    // A new list is drawn from the stored states.
    m_onGifts = gifts.vipGiftsChanged.connect([this] {
        const auto open = view();
        if (!open) return;
        if (open->page()) open->page()->myPrivilege(open->page()->shownLevel());
        open->updateRedSpot();
    });
    // Only the gift that the page shows changes there: claimed, it shows the claimed mark; brought within reach by a
    // new VIP level, its button lights. A gift of another level waits until its level is shown.
    m_onUpdate = gifts.vipGiftUpdated.connect([this](int id, int state) {
        const auto open = view();
        if (!open) return;
        if (VipPrivilegeView* page = open->page(); page && page->shownGift() == id) {
            if (state == kClaimed) {
                page->revGift();
            } else {
                page->myPrivilege(page->shownLevel());
            }
        }
        open->updateRedSpot();
    });
}

VipGifts::~VipGifts() = default;

void VipGifts::sendGet(int giftId) {
    gifts.sendCTSFetchGift(proto::gift::vipGift, giftId);
}

void VipGifts::create() {
    m_view.remove();
    m_view = context.engine.runningScene()->add<VipHost>(context, *this);
}

engine::Ref<VipHost> VipGifts::view() const {
    return gui::whileRunning(m_view);
}

} // namespace activities
