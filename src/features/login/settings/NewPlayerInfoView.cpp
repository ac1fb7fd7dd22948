/*
 * Shows the player and the account on one panel and opens the pages that change them. The
 * constructor draws everything once. After entering, memberChanged redraws the player's half and
 * accountAccepted the account's half, so the pages opened from here need not call back with new
 * values. The stamina countdown stands apart: it begins when showPowerGetTime is called with the
 * seconds left.
 */
#include "features/login/settings/NewPlayerInfoView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "features/login/Login.h"
#include "features/login/account/AccountForm.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "features/login/settings/PortraitPicker.h"
#include "features/login/settings/RenamePage.h"
#include "features/login/settings/SoundSwitches.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "player/StaminaReminder.h"
#include "tables/ExpLadder.h"
#include "widgets/Decorations.h"
#include "widgets/Popup.h"
#include "widgets/TitlePlate.h"

namespace login {
namespace {

using namespace tag::info;

constexpr int kLogInAgainQuestion = 6003064;

/// None above the highest level that has a colour: the name keeps the layout's.
std::optional<engine::Color> nameColorOf(int vipGrad) {
    // The order of the tests makes the ranges: 11 and up gives no colour, 10 is pink, 0 and below
    // white, 1 to 3 yellow, 4 to 6 orange, and what is left, 7 to 9, red.
    if (vipGrad > 10) return std::nullopt;
    if (vipGrad == 10) return engine::Color{250, 72, 220};
    if (vipGrad <= 0) return engine::kWhite;
    if (vipGrad <= 3) return engine::Color{253, 243, 34};
    return vipGrad <= 6 ? engine::Color{236, 125, 44} : engine::Color{223, 53, 40};
}

} // namespace

// The layout's own name colour is read in the initialiser list, before showPlayer paints over it.
// Reading it later would pick up a VIP colour instead.
NewPlayerInfoView::NewPlayerInfoView(engine::Engine& engine, Login& login)
    : MyPanel(engine, "newSource/newPlayerInfoView.json"),
      m_login(login),
      m_layoutNameColor(get<gui::Label>(kName)->color()) {
    showPlayer();
    showAccount();
    bindButtons();
}

void NewPlayerInfoView::entered() {
    MyPanel::entered();
    keep(m_login.player.memberChanged.connect([this] { showPlayer(); }));
    keep(m_login.service.accountAccepted.connect([this] { showAccount(); }));
}

// A negative time counts as 0. The label shows zeros until the first tick writes the time left.
void NewPlayerInfoView::showPowerGetTime(int seconds) {
    m_physicalpowerTime = std::max(seconds, 0);
    setTextOf(kStaminaTime, "00:00:00");
    m_countdown = engine().scheduler().every(1, [this] {
        const player::Member& member = m_login.player.member;
        // With stamina full the tick changes neither the label nor the count, and the countdown
        // goes on from the same second once stamina is below the maximum.
        if (member.attackToken >= member.attackTokenMax) return;
        const int left = m_physicalpowerTime;
        // The parts are not padded: 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60
        // = 5, shown as "1:2:5".
        setTextOf(kStaminaTime, fmt::format("{}:{}:{}", left / 3600, left % 3600 / 60, left % 60));
        // After showing 1 the count starts again at the full time of one point, so it runs on
        // without another call.
        m_physicalpowerTime = left > 1 ? left - 1 : static_cast<int>(player::kStaminaPointTime.count());
    });
}

void NewPlayerInfoView::showPlayer() {
    const tables::Tables& tables = m_login.context.tables;
    const player::Member& member = m_login.player.member;
    const auto needed = tables.experienceDataInfo().exp(member.grade);
    setImageOf(kPortrait, widgets::getHeadPic(m_login.context, member.headPortrait));
    setTextOf("vipLevel", std::max(member.vipGrad, 0));
    setTextOf(kName, member.name);
    // The label is reused on each redraw, so the layout's colour has to be put back explicitly
    // when the grade has none.
    get<gui::Label>(kName)->setColor(nameColorOf(member.vipGrad).value_or(m_layoutNameColor));
    setTextOf(kLevel, fmt::format("LV.{}", member.grade));
    setTextOf(kExperience, m_login.player.isMax() ? "MAX" : fmt::format("{}/{}", member.exp, needed.value_or(0)));
    // A level without an entry in the experience table gets 1 of 1, a full bar, which also keeps
    // the maximum from being 0.
    get<gui::Bar>(kExperienceBar)->setProgress(needed ? member.exp : 1, needed.value_or(1));
}

// The name comes from one of three places: a fixed text in the UC mode, the SDK's account when
// there is an SDK, or else the stored user name. The bind button shows just for an account with an
// empty password on a channel without an SDK, so it goes away when a bound account brings a
// password.
void NewPlayerInfoView::showAccount() {
    const core::Channel& channel = m_login.context.channel;
    const Credentials& account = m_login.service.accounts.current;
    if (channel.sdkMode() == ChannelLogin::kUc) {
        setTextOf(kAccount, "UC玩家");
    } else {
        setTextOf(kAccount, channel.hasSdk() ? channel.sdk->getAccount() : account.userName);
    }
    get(kBind)->setVisible(account.passWord.empty() && !channel.hasSdk());
}

// The rename page gets a callback that closes this whole panel; it runs when the player presses
// the pay button without enough diamonds.
void NewPlayerInfoView::bindButtons() {
    get(kRename)->onClick([this] { add<RenamePage>(m_login, [this] { removeFromParent(); }); });
    get(kChangePortrait)->onClick([this] {
        widgets::hideTitleUnder(*curView(), *add<PortraitPicker>(m_login.context, m_login.player));
    });
    get(kAnnouncements)->onClick([this] { m_login.notice.open(); });
    get(kBind)->onClick([this] { showAccountBangding(); });
    get(kLogInAgain)->onClick([this] { backToLoginBtn(); });
    get(kVipBadge)->onClick([this] { m_login.context.navigator.go(core::route::VipPrivilege{}); });
    bindSoundSwitch(kMusic, m_login.context.sound.isOpenBgMusic(), switchMusic);
    bindSoundSwitch(kEffects, m_login.context.sound.isOpenSoundEffect(), switchSoundEffects);
}

// The button's brightness is the switch's state on screen. It is turned over first, and flip then
// receives the new value, so the picture and the sound setting stay in step. Acting on PushDown
// alone gives one flip a press.
void NewPlayerInfoView::bindSoundSwitch(gui::Tag tag, bool isOn, void (*flip)(core::Context&, bool)) {
    const auto button = get(tag);
    button->setBright(isOn);
    button->onTouch([this, button, flip](gui::Phase phase, const gui::Sender&) {
        if (phase != gui::Phase::PushDown) return;
        button->setBright(!button->isBright());
        flip(m_login.context, button->isBright());
    });
}

void NewPlayerInfoView::showAccountBangding() {
    const auto form = add<widgets::Popup>("newSource/BindAccountView.json");
    widgets::hideTitleUnder(*curView(), *form);
    form->get("close")->onClick([form] { form->removeFromParent(); });
    core::backTaps(*form, {form->get("close")});
    // Sending the form does not close it. It stays until the service reports the account as
    // accepted, and the same signal redraws the account on the panel beneath.
    form->keep(m_login.service.accountAccepted.connect([form] { form->removeFromParent(); }));
    bindNewAccountForm(m_login.context, *form, [this](const Credentials& account, const std::string& email) {
        m_login.service.bindGuest(account, email, m_login.player.member.name);
    });
}

// Asks before leaving. The callback holds the login itself and not this panel, so it does not
// depend on the panel still being there when the player answers.
void NewPlayerInfoView::backToLoginBtn() {
    core::Context& context = m_login.context;
    context.alerts.showOkTipsView(context.texts.getbyKey(kLogInAgainQuestion), {},
                                  [&login = m_login] { login.backToLoginScene(); });
}

} // namespace login
