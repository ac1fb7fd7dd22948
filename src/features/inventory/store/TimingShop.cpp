/*
 * Runs two kinds of clock against server time and reports them to the city's news. The shutting
 * time of the mysterious store is checked every frame while it is set, and the renewal times of
 * the other stores once a second. News signals are sent only when a shown value differs from the
 * last one.
 */
#include "features/inventory/store/TimingShop.h"

#include <cmath>

#include "core/ClockText.h"
#include "core/Context.h"
#include "features/city/News.h"
#include "protocol/secreStore.pb.h"

namespace inventory {

TimingShop::TimingShop(core::Context& context, city::NewsBoard& news)
    : m_context(context),
      m_news(news),
      m_redTick(context.engine.scheduler().every(1, [this] { checkRedDots(); })),
      m_onLogout(context.session.loggedOut.connect([this] { ReleaseAll(); })) {}

void TimingShop::setSecretTime(std::int64_t refreshMilliseconds) {
    // Ends any earlier countdown, so at most one runs. Times arrive in milliseconds and are cut to
    // whole seconds: 1500999 becomes 1500.
    m_timeId.disconnect();
    m_secretTime = refreshMilliseconds / 1000;
    if (refreshMilliseconds <= 0) return;
    // Connected before the first update, because that update disconnects it again if the time has
    // already passed. The other way round, the next frame would run closed a second time.
    m_timeId = m_context.engine.scheduler().everyFrame([this](float) { updateTime_Close(); });
    updateTime_Close();
}

void TimingShop::setRedTime(int storeType, std::int64_t refreshMilliseconds) {
    m_redTime[storeType] = static_cast<double>(refreshMilliseconds) / 1000;
    checkRedDots();
}

std::optional<double> TimingShop::nextRefresh() const {
    const double now = m_context.clock.serverTime();
    std::optional<double> next;
    for (const auto& [store, time] : m_redTime) {
        // Times already reached are skipped. With now at 100 and renewals at 90, 130 and 160, the
        // result is 30.
        if (time > now && (!next || time - now < *next)) next = time - now;
    }
    return next;
}

double TimingShop::left() const {
    return static_cast<double>(m_secretTime) - m_context.clock.serverTime();
}

bool TimingShop::checkHasTiming() const {
    return left() > 0;
}

bool TimingShop::checkRedTime(int storeType) const {
    const auto found = m_redTime.find(storeType);
    return found != m_redTime.end() && found->second - m_context.clock.serverTime() <= 0;
}

void TimingShop::updateTime_Close() {
    const double left = this->left();
    const bool isOpen = checkHasTiming();
    // Rounding down changes the text once a second at most: 59.9 and 59.2 both show 59, so frames
    // in between signal nothing.
    std::string time = left >= 0 ? core::numToTime(false, std::floor(left)) : "";
    if (m_news.hasTimingShop != isOpen) {
        m_news.hasTimingShop = isOpen;
        m_news.timingShopTime = std::move(time);
        m_news.changed();
    } else if (m_news.timingShopTime != time) {
        m_news.timingShopTime = std::move(time);
        m_news.clocksChanged();
    }
    if (left > 0) return;
    m_timeId.disconnect();
    // The state is reset before closed runs, so the callback already finds the store shut.
    m_secretTime = 0;
    if (closed) closed();
}

void TimingShop::checkRedDots() {
    const bool store = checkRedTime(proto::secreStore::store);
    const bool arena = checkRedTime(proto::secreStore::pvpStore);
    if (m_news.isStoreRefreshed == store && m_news.isArenaStoreRefreshed == arena) return;
    m_news.isStoreRefreshed = store;
    m_news.isArenaStoreRefreshed = arena;
    m_news.changed();
}

// The red dots are left to the next one-second check, which finds no times and puts them out.
void TimingShop::ReleaseAll() {
    m_secretTime = 0;
    m_timeId.disconnect();
    m_redTime.clear();
}

} // namespace inventory
