/*
 * Opens the settings panel, the gift code form and the reminders page, and handles the server's
 * messages on renaming and stamina time. A rename reply updates the player first and then tells
 * the listeners, which redraws the panel and closes the rename page. The reminder switches live in
 * the device's key-value store; each change is stored and the whole set of notifications is then
 * rebuilt from the store.
 */
#include "features/login/settings/Settings.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/StorageText.h"
#include "core/routes/Login.h"
#include "features/login/Login.h"
#include "features/login/account/AccountForm.h"
#include "features/login/settings/NewPlayerInfoView.h"
#include "features/login/settings/SettingsTags.h"
#include "gui/Gui.h"
#include "platform/DeviceServices.h"
#include "platform/KeyValueStore.h"
#include "player/Player.h"
#include "player/StaminaReminder.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/Popup.h"

namespace login {
namespace {

using namespace tag::settings;

constexpr int kCodePlaceholderText = 6003110;
constexpr float kKeyboardLift = 200;

// A reminder's switch is named by its key in the store.
constexpr const char* kNoonMeal = "attackToken12";
// The 6 stands for 18 o'clock: this key switches the reminder set at 18h.
constexpr const char* kEveningMeal = "attackToken6";
constexpr const char* kFullStamina = "attackTokenMax";
constexpr const char* kStoreRefresh = "shopRefresh";
constexpr const char* kReminders[] = {kNoonMeal, kEveningMeal, kFullStamina, kStoreRefresh};

} // namespace

Settings::Settings(Login& login) : m_login(login) {
    core::Context& context = login.context;
    context.navigator.on<core::route::PlayerSettings>([this] { open(); });
    // The new name must be in place before memberChanged, since its listeners read it from the
    // member. The renamed signal comes last, once the role summary is stored too.
    context.socket.bind<proto::member::STCUpdatetitle>(proto::code::MEMBER_UPDATETITLE, [this](const auto& reply) {
        m_login.player.member.name = reply.name();
        m_login.player.memberChanged();
        m_login.storeRoleSummary(Login::Summary::Name);
        renamed();
    });
    context.socket.bind<proto::member::STCResToken>(proto::code::MEMBER_RESTOKEN, [this](const auto& push) {
        // The time is passed on just while the panel is on screen; a push that comes without it is
        // dropped.
        if (m_panel.isRunning()) m_panel->showPowerGetTime(push.restime());
    });
    // A login sets the reminder of the next meal in place of all others: a player who has chosen keeps the choice.
    m_onSynchronised = login.player.loginQueue.finishedBeforeCity.connect([this] {
        const auto isChosen = [this](const char* key) {
            return !m_login.context.platform.store.getString(key).empty();
        };
        // One stored key is enough to count as a choice, and the rebuild then covers the four
        // reminders, with the untouched ones on. With no key stored the login's own reminder stays
        // as it is.
        if (std::ranges::any_of(kReminders, isChosen)) scheduleReminders();
    });
}

// An earlier panel is taken away first, so opening twice does not stack two of them.
void Settings::open() {
    m_panel.remove();
    // The countdown to the next stamina point starts when the server next tells it; the panel does not ask.
    m_panel = m_login.context.engine.runningScene()->add<NewPlayerInfoView>(m_login);
}

void Settings::openGiftCodeForm() {
    core::Context& context = m_login.context;
    const auto form = context.engine.runningScene()->add<widgets::Popup>("newSource/redemptionCodeView.json");
    const auto field = setUpField(context, *form, kCodeField, kCodePlaceholderText, kKeyboardLift);
    form->layout()->onTap([form] { form->removeFromParent(); });
    form->get(kCloseCodeForm)->onClick([form] { form->removeFromParent(); });
    core::backTaps(*form, {form->get(kCloseCodeForm)});
    // The form closes whatever was typed, and an empty field then ends it without a request. The
    // handler holds the field itself, so its text can still be read after the removal.
    form->get(kSendCode)->onClick([this, form, field] {
        form->removeFromParent();
        if (field->text().empty()) return;
        m_login.redeemGiftCode(field->text(), core::MyLoadingBar::Look::Plain);
    });
}

void Settings::openReminders() {
    platform::KeyValueStore& store = m_login.context.platform.store;
    const auto page = m_login.context.engine.runningScene()->add<widgets::Popup>("newSource/pushMsgView.json");
    page->get(kCloseReminders)->onClick([page] { page->removeFromParent(); });
    core::backTaps(*page, {page->get(kCloseReminders)});
    // Each key serves twice, as the name of the switch in the layout and as the name of its value
    // in the store, so renaming one breaks the other.
    for (const char* key : kReminders) {
        const auto toggle = page->get(key);
        toggle->setBright(isSwitchedOn(key));
        toggle->onClick([this, &store, toggle, key] {
            toggle->setBright(!toggle->isBright());
            // The new state has to be stored before the rebuild, because scheduleReminders reads
            // the store and not the buttons.
            store.setString(key, T2S(core::StoredValue().set("open", toggle->isBright())));
            scheduleReminders();
        });
    }
}

// A value that does not parse to a table counts as on; otherwise its "open" flag decides.
bool Settings::isSwitchedOn(const char* key) const {
    const auto stored = core::S2T(m_login.context.platform.store.getString(key));
    return !stored || (*stored)["open"].flag();
}

/// The device can only drop all notifications at once, so every switch sets them all anew.
void Settings::scheduleReminders() {
    using namespace std::chrono_literals;
    core::Context& context = m_login.context;
    context.platform.device.removeAllNotification();
    if (isSwitchedOn(kNoonMeal)) player::addMealReminder(context, 12h);
    if (isSwitchedOn(kEveningMeal)) player::addMealReminder(context, 18h);
    if (isSwitchedOn(kFullStamina)) player::addFullStaminaReminder(context, m_login.player.member);
    // The store's reminder is added by whoever listens to this signal. It is emitted after the
    // removal above, or the new reminder would be dropped with the old ones.
    if (isSwitchedOn(kStoreRefresh)) storeReminderWanted();
}

} // namespace login
