/*
 * Builds the inventory's parts from shared references and schedules a device notification for the
 * stores' next refresh whenever the login settings signal that one is wanted.
 */
#include "features/inventory/Inventory.h"

#include <chrono>
#include <cmath>

#include "core/Context.h"
#include "features/city/City.h"
#include "features/login/Login.h"
#include "platform/DeviceServices.h"
#include "tables/Tables.h"
#include "tables/TextTable.h"

namespace inventory {

namespace {

constexpr int kStoreRefreshText = 1004;

} // namespace

// The signal is connected last, after the stores its handler reads have been built; the handler
// keeps a reference to the context, which must outlive the connection.
Inventory::Inventory(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::City& city,
                     login::Login& login, carddraw::CardDraw& cardDraw)
    : bag(context, player, toasts),
      stores(context, player, toasts, city.news),
      exchange(context, player, cardDraw),
      boxes(context, player, city),
      m_onReminders(login.settings.storeReminderWanted.connect([this, &context] { remindOfStoreRefresh(context); })) {}

void Inventory::remindOfStoreRefresh(core::Context& context) {
    const auto seconds = stores.timingShop.nextRefresh();
    // Without a known next refresh nothing is scheduled.
    if (!seconds) return;
    const std::string* text = context.tables.pushMsgConfig().find(kStoreRefreshText);
    // Seconds become whole milliseconds, so 1.5 gives 1500.
    context.platform.device.createNotification({.delay = std::chrono::milliseconds(std::llround(*seconds * 1000)),
                                                .ticker = "商店刷新",
                                                .title = "商店上新",
                                                .text = text ? *text : std::string()});
}

} // namespace inventory
