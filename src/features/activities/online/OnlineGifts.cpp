/*
 * Chooses the current and next online gift from the shared box list, sends their requests and
 * passes the wait on to the city's news board. Each change of the boxes chooses again, redraws an
 * open window, sets the red dot and registers the tick. The tick counts the cooldown down; at its
 * end it shows the gift as ready in the city and calls updateGift() to ask the server.
 * IsupdateGiftBool holds back a second request while one is pending, and logout clears the state.
 */
#include "features/activities/online/OnlineGifts.h"

#include <charconv>

#include "core/ClockText.h"
#include "core/Context.h"
#include "engine/Scene.h"
#include "features/activities/gifts/GiftInfo.h"
#include "features/activities/online/OnlineAwardView.h"
#include "features/city/City.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"

namespace activities {
namespace {

using namespace proto::gift;
namespace code = proto::code;

} // namespace

OnlineGifts::OnlineGifts(core::Context& context, player::Player& player, city::City& city, GiftInfo& gifts)
    : m_context(context), m_player(player), m_city(city), m_gifts(gifts) {
    // After the box list and every claim, push and update of its boxes.
    m_onBoxes = gifts.boxesChanged.connect([this] {
        revUpdate();
        updateRedSpotDataByOnline();
        // Comes last, so that listeners find the dot already set by the line above.
        m_player.redSpots.updateRedSpot();
    });
    m_onUpdates = gifts.boxesUpdated.connect([this] { IsupdateGiftBool = false; });
    m_onLogout = context.session.loggedOut.connect([this] { reset(); });
    // A refused request would otherwise keep the next one from ever being sent.
    m_onRefusal = context.alerts.requestRefused.connect([this](int requestCode) {
        if (requestCode == code::GIFT_UPDATA_BOX) IsupdateGiftBool = false;
    });
}

OnlineGifts::~OnlineGifts() = default;

std::optional<int> OnlineGifts::numberOf(const BoxGPB& box) {
    if (box.type() != onlineGift || !box.has_not_()) return std::nullopt;
    int number = 0;
    const std::string& text = box.not_();
    // The whole text has to be a number: "12" gives 12, while "12a" and an empty text give none.
    // The range is left to setCurAward().
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void OnlineGifts::setCurAward() {
    curItem.reset();
    nextItem.reset();
    if (m_gifts.boxGift) {
        // Seven slots for numbers 9 to 15. The extra one lets the lookup of the next gift read
        // slot 6 when the current one is 14. If two boxes share a number, the later one stays.
        std::optional<BoxGPB> byNumber[kLast - kFirst + 2];
        for (const BoxGPB& box : *m_gifts.boxGift) {
            const auto number = numberOf(box);
            if (number && *number >= kFirst && *number <= kLast + 1) byNumber[*number - kFirst] = box;
        }
        for (int number = kFirst; number <= kLast; ++number) {
            const auto& gift = byNumber[number - kFirst];
            // A missing number is passed over like a claimed one. With 9 claimed and 10 still
            // waiting, 10 becomes current and 11 next; if there is no 11, nextItem stays empty.
            if (!gift || gift->state() == kClaimed) continue;
            curItem = gift;
            nextItem = byNumber[number - kFirst + 1];
            break;
        }
    }
    const bool isPending = curItem.has_value();
    // The city is told only when the answer changes, as this runs on every choice.
    if (m_player.functions.isOnlineGiftPending != isPending) {
        m_player.functions.isOnlineGiftPending = isPending;
        m_city.news.changed();
    }
}

std::optional<int> OnlineGifts::getCurIndex() const {
    return curItem ? numberOf(*curItem) : std::nullopt;
}

std::optional<double> OnlineGifts::timeLeft() const {
    const auto number = getCurIndex();
    if (!number || !m_player.cooldowns.getCDByKye(*number)) return std::nullopt;
    // Zero or negative once the wait is over: an end at 1000 and a server time of 970 give 30, a
    // server time of 1005 gives -5.
    return m_player.cooldowns.getCDByKye(*number)->endsAt - m_context.clock.serverTime();
}

void OnlineGifts::updateGift() {
    if (!curItem) return tellCity({}, false);
    if (curItem->state() == kReady) return;
    if (curItem->state() == kClaimed) return revUpdate();
    if (IsupdateGiftBool) return;
    CTSUpdateBox request;
    // The index is present, since setCurAward() takes only boxes whose number can be read. This
    // request carries that number, while claim() sends the box's own id.
    request.set_id(*getCurIndex());
    IsupdateGiftBool = true;
    m_context.socket.send(code::GIFT_UPDATA_BOX, request);
}

void OnlineGifts::revUpdate() {
    setCurAward();
    if (const auto open = view()) {
        open->init();
        open->refreshAward();
        // Cleared here only with the window open; otherwise a box update, a refusal or logout
        // clears it.
        IsupdateGiftBool = false;
    }
}

void OnlineGifts::claim() {
    if (!curItem || curItem->state() != kReady) return;
    proto::member::CTSOnlineGift start;
    start.set_state(1);
    // Without a next gift the id is 0.
    start.set_giftid(nextItem ? numberOf(*nextItem).value_or(0) : 0);
    m_context.socket.send(code::MEMBER_CHECKONLINEGIFT, start);
    CTSGetBox request;
    request.set_id(curItem->id());
    m_context.socket.send(code::GIFT_GET_BOX, request);
}

void OnlineGifts::updateRedSpotDataByOnline() {
    setCurAward();
    m_player.redSpots.set(player::kOnlineGiftDot, curItem && curItem->state() == kReady);
    m_context.ticker.addEvent({.key = kTickerKey, .fun = [this] { return tick(); }});
}

bool OnlineGifts::tick() {
    // Holds on to one gift until its wait ends, even if the current gift changes meanwhile.
    if (!m_tickedGift) m_tickedGift = getCurIndex();
    if (!m_tickedGift) {
        // With no gift left the ring goes as well, also when the last was taken after its window closed.
        tellCity({}, false);
        return false;
    }
    const auto cooldown = m_player.cooldowns.getCDByKye(*m_tickedGift);
    // Without a cooldown the city keeps what it shows, and the tick goes on until one appears.
    if (!cooldown) return true;
    const double left = cooldown->endsAt - m_context.clock.serverTime();
    if (left > 0) {
        tellCity(core::numToTime(false, left), false);
        return true;
    }
    tellCity({}, true);
    // Lets the next tick take up whichever gift is current then. If that is the same one with its
    // wait over, updateGift() is called again, and so a refused request is repeated.
    m_tickedGift.reset();
    updateGift();
    return true;
}

void OnlineGifts::tellCity(std::string time, bool isReady) {
    city::NewsBoard& news = m_city.news;
    if (news.onlineAwardTime == time && news.isOnlineAwardReady == isReady) return;
    // Compared before the fields are overwritten. A new time alone raises the lighter
    // clocksChanged(); a change of readiness raises changed().
    const bool onlyTheClock = news.isOnlineAwardReady == isReady;
    news.onlineAwardTime = std::move(time);
    news.isOnlineAwardReady = isReady;
    if (onlyTheClock) return news.clocksChanged();
    news.changed();
}

void OnlineGifts::create() {
    m_view.remove();
    m_view = m_context.engine.runningScene()->add<OnlineAwardView>(m_context, *this);
}

engine::Ref<OnlineAwardView> OnlineGifts::view() const {
    return gui::whileRunning(m_view);
}

// Writes the city's fields directly, not through tellCity(), so no news signal is raised. With no
// gift left, the next tick ends itself.
void OnlineGifts::reset() {
    m_view.remove();
    curItem.reset();
    nextItem.reset();
    IsupdateGiftBool = false;
    m_tickedGift.reset();
    m_player.functions.isOnlineGiftPending = false;
    m_city.news.onlineAwardTime.clear();
    m_city.news.isOnlineAwardReady = false;
}

} // namespace activities
