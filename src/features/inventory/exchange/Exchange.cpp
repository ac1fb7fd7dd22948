/*
 * Sells gold coins or stamina for diamonds in one panel, whose side m_showBool chooses. The route
 * opens the panel, its button sends a request without waiting, and the server's reply brings the
 * new count of purchases. That count is stored in the player's vip counters, from which the price,
 * the uses left and the check before buying are all read again.
 */
#include "features/inventory/exchange/Exchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Context.h"
#include "engine/Scene.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/inventory/exchange/ExchangeTags.h"
#include "gui/Gui.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExchangePrices.h"
#include "widgets/AwardIcons.h"
#include "widgets/MyPanel.h"

namespace inventory {
namespace {

using namespace proto;
namespace laid = tag::exchange;

constexpr int kBuyText = 4000686, kGoldText = 1000083, kStaminaText = 1000086;
constexpr int kFreeText = 1000201, kLeftTodayText = 4000727, kTimesText = 4000728;
// Only shown in the panel: the requests that buyEvent sends carry neither an amount nor a price.
constexpr std::int64_t kGoldAPurchase = 60000, kStaminaAPurchase = 50;

int functionOf(bool forGold) {
    return forGold ? member::BUY_SILVER : member::BUY_ATTACK_TOKEN;
}

} // namespace

Exchange::Exchange(core::Context& context, player::Player& player, carddraw::CardDraw& cardDraw)
    : m_context(context), m_player(player), m_cardDraw(cardDraw) {
    context.navigator.on<core::route::Exchange>([this](const core::route::Exchange& route) { create(route); });
    // Shared by both replies. The count is stored whichever side is showing, but the panel is
    // redrawn only if it shows the side that was bought, since flushAll draws the side of
    // m_showBool.
    const auto counted = [this](bool forGold, int count) {
        m_player.vip[functionOf(forGold)].usedCount = count;
        if (panel() && m_showBool == forGold) flushAll();
        if (forGold) showGoldOnAltar();
    };
    context.socket.bind<member::STCBuySilver>(code::MEMBER_BUY_SILVER,
                                              [counted](const auto& reply) { counted(true, reply.count()); });
    context.socket.bind<member::STCBuyAttackToken>(code::MEMBER_BUY_ATTACK_TOKEN,
                                                   [counted](const auto& reply) { counted(false, reply.count()); });
}

/// The coins bought come with the award that follows the reply: the altar is shown them once they are there.
void Exchange::showGoldOnAltar() {
    // Looks the altar up on each call, because it may have closed between the reply and the award.
    const auto show = [this] {
        if (const auto altar = m_cardDraw.altar()) altar->showGold(m_player.member.gold);
    };
    if (!m_cardDraw.altar()) return;
    show();
    // Waits for one change of the member only, then lets go. The disconnect stands last because it
    // may destroy this very handler.
    m_goldArrives = m_player.memberChanged.connect([this, show] {
        show();
        m_goldArrives.disconnect();
    });
}

engine::Ref<widgets::MyPanel> Exchange::panel() const {
    return gui::whileRunning(m_panel);
}

int Exchange::price(bool forGold) const {
    const auto found = m_player.vip.find(functionOf(forGold));
    // A missing counter is priced as the first purchase, with 0 used.
    const int used = found == m_player.vip.end() ? 0 : found->second.usedCount;
    const tables::ExchangePrices& prices = m_context.tables.exchangeData();
    return (forGold ? prices.gold : prices.stamina).price(used);
}

int Exchange::usesLeft() const {
    const auto found = m_player.vip.find(functionOf(m_showBool));
    if (found == m_player.vip.end()) return 0;
    // Counts come from outside: their difference is taken wide and kept within an int.
    const std::int64_t left = std::int64_t{found->second.maxCount} - found->second.usedCount;
    // May be negative: a top of 5 with 7 used gives -2. The clamp matters only at the extremes: a
    // top of 2147483647 with -1 used would be 2147483648, one more than an int holds.
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Exchange::create(const core::route::Exchange& route) {
    // Set before anything is drawn, since the title, flushAll and a later tap on the button all
    // read it.
    m_showBool = route.forGold;
    m_panel.remove();
    m_panel = m_context.engine.runningScene()->add<widgets::MyPanel>("newSource/newExchangeView.json");
    const auto view = m_panel->curView();
    view->setTextOf(laid::kTitle, m_context.texts.getbyKey(m_showBool ? kGoldText : kStaminaText) +
                                      m_context.texts.getbyKey(kBuyText));
    view->setTextOf(laid::kBuy, m_context.texts.getbyKey(kBuyText));
    view->get(laid::kBuy)->onTap([this] {
        m_context.sound.playClick();
        buyEvent();
    });
    flushAll();
}

void Exchange::flushAll() {
    const auto view = m_panel->curView();
    // Needs this-> because the local name hides the method. The panel must exist here: create has
    // just added it, and the reply handler checks panel() first.
    const int price = this->price(m_showBool);
    view->setTextOf(laid::kPrice, price);
    const auto yield = view->get(laid::kYield);
    // The panel is drawn again after each counted purchase; without this the icons would pile up.
    yield->removeAllChildren();
    const tables::Award gain = m_showBool ? tables::Award{award::SILVER, 0, kGoldAPurchase}
                                          : tables::Award{award::ATTACK_TOKEN, 0, kStaminaAPurchase};
    if (const auto icon = widgets::getTipsIconCard(m_context, gain, false)) yield->addChild(icon);
    const auto found = m_player.vip.find(functionOf(m_showBool));
    const int most = found == m_player.vip.end() ? 0 : found->second.maxCount;
    // A price of 0 shows the word for free in place of the count.
    view->setTextOf(laid::kUses, price == 0 ? m_context.texts.getbyKey(kFreeText)
                                            : fmt::format("{}{}({}/{})", m_context.texts.getbyKey(kLeftTodayText),
                                                          m_context.texts.getbyKey(kTimesText), usesLeft(), most));
}

void Exchange::buyEvent() {
    // Only a counter that has reached its top holds the purchase back; past it, the server has the last word.
    const auto found = m_player.vip.find(functionOf(m_showBool));
    // A missing counter also counts as used up. With a top of 5, 5 used stops here, while 6 used
    // goes on to the diamond check.
    const bool isUsedUp = found == m_player.vip.end() || found->second.usedCount == found->second.maxCount;
    // Nothing is sent and nothing is said when the diamonds fall short. Having exactly the price
    // is enough.
    if (isUsedUp || m_player.member.getDiamond() < price(m_showBool)) return;
    if (m_showBool) return m_context.socket.send(code::MEMBER_BUY_SILVER, member::CTSBuySilver());
    m_context.socket.send(code::MEMBER_BUY_ATTACK_TOKEN, member::CTSBuyAttackToken());
}

} // namespace inventory
