/*
 * Runs the guild's home screen: its buttons pass each press on to Guild, which sends the request
 * or opens the next screen. The constructor wires the buttons, starts the cloud and fills in the
 * title, while the scaling waits for entered and is repeated on each resize. update can be called
 * again whenever the guild record changes.
 */
#include "features/guild/home/GuildHomeView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/guild/Guild.h"
#include "features/guild/home/GuildHomeTags.h"
#include "gui/Gui.h"
#include "widgets/UpView.h"

namespace guild {
namespace {

using namespace home::tag;
namespace act = engine::act;

constexpr const char* kNotOpen = "暂未开放";
constexpr gui::Vec2 kCloudStart{-1500, 227};
constexpr float kCloudEnd = 388;
constexpr float kCloudTime = 18;
constexpr int kBarZ = 100;

/// A press shrinks the button to `pressed`; the release or a cancel swells it to `swell` and lets it rest at `rest`.
void givePressFeedback(const gui::Ref<gui::Widget>& button, float pressed, float swell, float rest,
                       std::function<void()> action) {
    button->onTouch([button, pressed, swell, rest, action = std::move(action)](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::Move) return;
        // Ends the scaling still under way, so that after a quick tap the shrink does not work
        // against the swell.
        button->stopAllActions();
        if (phase == gui::Phase::PushDown) {
            button->run(act::scaleTo(0.1F, pressed));
            return;
        }
        button->run(act::sequence(act::scaleTo(0.1F, swell), act::scaleTo(0.03F, rest)));
        // The action starts with the release, without waiting for the swell to end. A cancel
        // restores the size and does nothing more.
        if (phase == gui::Phase::ReleaseUp) action();
    });
}

} // namespace

GuildHomeView::GuildHomeView(engine::Engine& engine, Guild& guild)
    : Root(engine, "newSource/GuildHomeView.json"), m_guild(guild) {
    const auto bar = add<widgets::UpView>(guild.context, guild.player);
    bar->setZ(kBarZ);
    givePressFeedback(get(kHall), 0.95F, 1.05F, 1.0F, [&guild] { guild.sendGetMemberInfo(); });
    // This button rests at 0.8 of its size, so its pressed and swollen scales lie around 0.8 and
    // not around 1.
    givePressFeedback(get(kNotice), 0.75F, 0.85F, 0.8F, [&guild] { guild.openNotice(); });
    get(kApplications)->onTap([&guild] { guild.sendGetApplyInfo(); });
    for (const gui::Tag placeholder : {kShop, kAltar, kDemonGod, kDungeon}) {
        get(placeholder)->onTap([&guild] { guild.context.toasts.create(kNotOpen); });
    }
    get(kClose)->onClick([&guild] { guild.closeHome(); });
    core::backTaps(*this, {get(kClose)});
    driftCloud();
    update();
}

void GuildHomeView::entered() {
    Root::entered();
    stretch();
}

void GuildHomeView::screenResized(gui::Size before) {
    Root::screenResized(before);
    stretch();
}

/// Only the home stretches, each way by itself.
void GuildHomeView::stretch() {
    // A screen of 1280 by 720 gives 1280 / 960 = 1.33 across and 720 / 640 = 1.125 up, so the
    // proportions may change.
    const gui::Size screen = engine().screenSize();
    get(kStage)->setScale(screen.width / kDesignWidth, screen.height / kDesignHeight);
}

// The cloud covers 1888 units in 18 seconds, then jumps back to its start and sets out again,
// without end.
void GuildHomeView::driftCloud() {
    const auto cloud = get(kCloud);
    cloud->setPosition(kCloudStart);
    cloud->run(
        act::forever(act::sequence(act::moveTo(kCloudTime, {kCloudEnd, kCloudStart.y}), act::place(kCloudStart))));
}

void GuildHomeView::update() {
    const auto& info = m_guild.guildInfo();
    // Without a record the title and the button stay as they were.
    if (!info) return;
    setTextOf(kTitle, info->guildname());
    const bool officer = m_guild.isOfficer();
    get(kApplications)->setVisible(officer);
    get(kApplications)->setTouchable(officer);
}

} // namespace guild
