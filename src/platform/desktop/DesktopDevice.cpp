/*
 * Keeps the scheduled notifications in memory and writes the whole list to the store as JSON after
 * a change, so that it survives a restart. poll() hands what is due to the notifier program, then
 * moves an entry to its next time or drops it. The constructor draws the device id if the store
 * has none, and restores the list.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Digest.h"

namespace platform {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

constexpr const char* kUdidKey = "udid";
constexpr const char* kNotificationsKey = "notifications";
constexpr std::size_t kUdidBytes = 16;
constexpr std::chrono::minutes kStaleAfter{1};

} // namespace

DesktopDevice::DesktopDevice(TextStore& store, const WallClock& clock, StartProgram start)
    : m_store(store), m_clock(clock), m_start(std::move(start)), m_udid(store.read(kUdidKey).value_or("")) {
    if (m_udid.empty()) {
        m_udid = base::toHex(base::secureRandomBytes(kUdidBytes));
        m_store.write(kUdidKey, m_udid);
    }
    load();
}

void DesktopDevice::createNotification(const Notification& notification) {
    m_scheduled.push_back(
        {m_clock.now() + notification.delay, notification.repeatInterval, notification.title, notification.text});
    save();
}

void DesktopDevice::removeAllNotification() {
    m_scheduled.clear();
    save();
}

void DesktopDevice::poll() {
    const auto now = m_clock.now();
    const auto isDue = [now](const Scheduled& scheduled) { return scheduled.due <= now; };
    // Leaves early, so a frame with nothing due does not write to the store.
    if (std::ranges::none_of(m_scheduled, isDue)) return;
    for (auto& [due, interval, title, text] : m_scheduled) {
        if (due > now) continue;
        const bool repeats = interval.count() > 0;
        // A repeating entry is measured from its latest occurrence. Due 150 minutes ago with an
        // interval of 60, it is 150 % 60 = 30 minutes late: too stale to show, and its next time
        // is now - 30 + 60, half an hour ahead.
        const auto lateness = repeats ? (now - due) % interval : now - due;
        // The "--" keeps a title that begins with a dash from being read as an option.
        if (lateness < kStaleAfter) m_start({"notify-send", "--", title, text});
        if (repeats) due = now - lateness + interval;
    }
    // Repeating entries lie in the future by now, so just the one-off ones still match.
    std::erase_if(m_scheduled, isDue);
    save();
}

void DesktopDevice::load() try {
    // An absent list reads as an empty one. One damaged entry discards those read before it as
    // well.
    for (const json& entry : json::parse(m_store.read(kNotificationsKey).value_or("[]"))) {
        m_scheduled.push_back({WallClock::Time(milliseconds(entry.at("due").get<std::int64_t>())),
                               milliseconds(entry.at("interval").get<std::int64_t>()), entry.at("title"),
                               entry.at("text")});
    }
} catch (const json::exception&) {
    m_scheduled.clear(); // the next login schedules them again
}

void DesktopDevice::save() {
    json entries = json::array();
    for (const auto& [due, interval, title, text] : m_scheduled) {
        entries.push_back({{"due", due.time_since_epoch().count()},
                           {"interval", interval.count()},
                           {"title", title},
                           {"text", text}});
    }
    m_store.write(kNotificationsKey, entries.dump());
}

} // namespace platform
