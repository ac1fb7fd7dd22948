/*
 * Opens stores on request and keeps the server's last list of each, keyed by store type. Requests
 * go out over the socket and nothing is changed until the reply comes back: a list goes to the
 * clocks, then into m_lists, then to the panel if it shows that store, while a purchase is counted
 * in the stored list before the panel hears of it. A sale of useless items has no reply of its own
 * here; m_sale marks it as pending until an item award arrives or the player gives up.
 */
#include "features/inventory/store/Stores.h"

#include <limits>

#include "core/Context.h"
#include "engine/Scene.h"
#include "features/inventory/store/ShopView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/AwardToasts.h"

namespace inventory {
namespace {

using namespace proto::secreStore;

constexpr auto kTradeSound = "music/music_wav/goumaishangping.wav";

} // namespace

// timingShop is declared first and so is built before m_context; it must take the context from the
// parameter, not from the member.
Stores::Stores(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::NewsBoard& news)
    : timingShop(context, news), m_context(context), m_player(player), m_toasts(toasts) {
    context.navigator.on<core::route::Store>([this](const core::route::Store& route) { create(route); });
    context.navigator.on<core::route::EquipmentStore>([this] { create({.kind = armingStore}); });
    context.navigator.on<core::route::ExplorationStore>([this] { create({.kind = pveStore}); });
    context.socket.bind<STCGetSecreStore>(proto::code::SECRE_STORE_GET_SECRE_STORE,
                                          [this](const auto& reply) { revSecreStore(reply); });
    // A renewal is answered with the same message as a plain request for the list, so both replies
    // share one handler.
    context.socket.bind<STCGetSecreStore>(proto::code::SECRE_STORE_REFRESH,
                                          [this](const auto& reply) { revSecreStore(reply); });
    context.socket.bind<STCTrade>(proto::code::SECRE_STORE_TRADE, [this](const auto& reply) { buySecreStore(reply); });
    m_onLine = player.awards.lineApplied.connect([this](const player::AwardLine& line) { lineApplied(line); });
    // The lists belong to the player who was logged in; without this the next one would be shown
    // the previous one's goods and purchase counts.
    m_onLogout = context.session.loggedOut.connect([this] {
        m_lists.clear();
        m_sale = false;
    });
    // Nothing can be bought until the player has logged in again; the buy window goes with the panel.
    m_onConnectionLost = context.session.connectionLost.connect([this] { m_panel.remove(); });
    // Only the panel of pveStore goes when its time is up; a panel of another store that happens
    // to be open stays.
    timingShop.closed = [this] {
        if (const auto panel = this->panel(); panel && panel->shoptype() == pveStore) panel->removeFromParent();
    };
}

engine::Ref<ShopView> Stores::panel() const {
    return gui::whileRunning(m_panel);
}

const STCGetSecreStore* Stores::productData(int type) const {
    const auto found = m_lists.find(type);
    return found == m_lists.end() ? nullptr : &found->second;
}

// Replaces whatever store was open, so there is one panel at most. A sale still pending from the
// old panel is dropped, or its award would clear the sell view of the new one.
void Stores::create(const core::route::Store& route) {
    m_panel.remove();
    m_sale = false;
    m_panel = m_context.engine.runningScene()->add<ShopView>(m_context, m_player, *this, route);
    m_panel->setFocusIndex(1);
    // Only these two kinds offer the sale on opening. It has to follow the reset of m_sale and the
    // assignment of m_panel above.
    if (route.kind == store || route.kind == armingStore) m_panel->saleUselessView();
}

void Stores::initFun(int type) {
    CTSGetSecreStore request;
    request.set_type(type);
    m_context.socket.send(proto::code::SECRE_STORE_GET_SECRE_STORE, request);
}

void Stores::trade(int type, std::int64_t instanceId) {
    CTSTrade request;
    request.set_id(instanceId);
    request.set_type(type);
    m_context.socket.send(proto::code::SECRE_STORE_TRADE, request);
}

void Stores::renew(int type) {
    CTSRefresh request;
    request.set_type(type);
    m_context.socket.send(proto::code::SECRE_STORE_REFRESH, request);
}

// Sends all stacks in one request, each pair being an item's type and its count. The items are not
// taken from the player here; lineApplied later closes the sell view.
void Stores::sellUseless(const std::vector<std::pair<int, std::int64_t>>& stacks) {
    proto::item::CTSSellItem request;
    for (const auto& [id, count] : stacks) {
        auto& stack = *request.add_items();
        stack.set_type(id);
        stack.set_count(static_cast<int>(count));
    }
    m_context.socket.send(proto::code::ITEM_SELL_ITEM, request);
    m_toasts.isSellItem = true;
    m_context.sound.playSoundEffect(kTradeSound);
    m_sale = true;
}

void Stores::saleGivenUp() {
    m_sale = false;
    m_toasts.isSellItem = false;
}

// The clock is set first, the list stored next and the panel told last, so productData already
// returns the new list when listArrived runs. A list for a store that is not on show is only kept
// for later.
void Stores::revSecreStore(const STCGetSecreStore& reply) {
    if (reply.type() == pveStore) {
        timingShop.setSecretTime(reply.refreshtime());
    } else {
        timingShop.setRedTime(reply.type(), reply.refreshtime());
    }
    m_lists[reply.type()] = reply;
    if (const auto panel = this->panel(); panel && panel->shoptype() == reply.type()) panel->listArrived();
}

void Stores::buySecreStore(const STCTrade& reply) {
    // The purchase counts in the open panel's store; the reply's own `type` is not read.
    const auto panel = this->panel();
    // Without an open panel there is no store type to look up, so no list is touched and only the
    // sound is played.
    const auto found = panel ? m_lists.find(panel->shoptype()) : m_lists.end();
    if (found != m_lists.end()) {
        for (StoreItemInfo& goods : *found->second.mutable_items()) {
            // The bound keeps the counter from overflowing: at the type's largest value it stays
            // where it is.
            if (goods.instanceid() == reply.id() &&
                goods.buytimes() < std::numeric_limits<decltype(goods.buytimes())>::max())
                goods.set_buytimes(goods.buytimes() + 1);
        }
    }
    if (panel) panel->traded();
    m_context.sound.playSoundEffect(kTradeSound);
}

// Takes the first item line with a value other than 0 as the sign that the pending sale went
// through. m_sale is cleared before the panel is called, so of an award with three item lines the
// first clears the sell view and the other two return early.
void Stores::lineApplied(const player::AwardLine& line) {
    const auto panel = this->panel();
    if (line.type != proto::award::ITEM || line.value == 0 || !m_sale || !panel) return;
    m_sale = false;
    panel->saleUselessViewClear();
}

} // namespace inventory
