/*
 * Tests the settings panel and the naming of a new hero: renaming, portrait, sound, gift codes,
 * stamina countdown and reminders. The settings tests begin with an account whose diamonds are
 * fixed, open the panel by its route and work it by touch. The naming tests log in a member of
 * level 0 and open the first naming over an empty scene. Both compare what the client shows or
 * holds with the test server's account, the messages sent or the notifications on the device.
 */
#include "LoginTest.h"
#include "core/routes/Login.h"
#include "devserver/login/AccountEndpoint.h"
#include "features/activities/Activities.h"
#include "features/inventory/Inventory.h"
#include "features/login/newcomer/NamingTags.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "features/login/settings/RenameTags.h"
#include "features/login/settings/SettingsTags.h"
#include "gui/Gui.h"
#include "gui/ScrollView.h"
#include "protocol/secreStore.pb.h"
#include "support/Mirror.h"
#include "support/RecordingGuides.h"
#include "widgets/Cards.h"
#include "widgets/Figures.h"
#include "widgets/MyPanel.h"

using namespace testing;
namespace code = proto::code;

namespace {

using login::tag::info::kRename;
using login::tag::rename::kRandomName;
constexpr gui::Tag kConfirmName = login::tag::rename::kConfirm;
using login::tag::rename::kPay;

class SettingsTest : public LoginTest {
protected:
    // The account is edited on the server as part of the login, so the client reads the given
    // number itself. The protocol calls the diamonds gold, and the player's getDiamond returns the
    // same amount.
    void openSettings(int diamonds) {
        logIn({.level = 5, .edit = [&](auto& account) { account.mutable_member()->set_gold(diamonds); }});
        context().navigator.go(core::route::PlayerSettings{});
        wait(1);
    }
};

TEST_F(SettingsTest, RenameBuysTheNameThatIsShown) {
    openSettings(500);
    press(kRename);
    // A text of the test's own, so that a random name that fails to replace it is noticed.
    fill("newName", "typed");
    // The stand-in's residents take names from the same table; one of theirs would be refused.
    for (int tries = 0; tries < 20; ++tries) {
        tap(kRandomName);
        if (!server().context().database.findAccountNamed(shown("newName")->shownText())) break;
    }
    // Copied before confirming, because the field may be gone once the name is bought.
    const std::string name(shown("newName")->shownText());
    EXPECT_NE(name, "typed");
    press(kConfirmName);
    press(kPay);
    EXPECT_EQ(account().member().name(), name);
    // The account began with 500 and ends with nothing, so exactly one rename was charged.
    EXPECT_EQ(player().member.getDiamond(), 0);
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
    EXPECT_FALSE(shown(kPay));
}

TEST_F(SettingsTest, RenameToNothingIsPricedAndRefusedOnlyWhenPaid) {
    using login::tag::info::kName;
    // 500 is the price and 0 falls short of it. The two show different questions, and the empty
    // name is refused only in the first case, after paying.
    for (const int diamonds : {500, 0}) {
        SCOPED_TRACE(diamonds);
        openSettings(diamonds);
        press(kRename);
        fill("newName", "");
        press(kConfirmName);
        EXPECT_FALSE(sees("昵称不能为空"));
        EXPECT_TRUE(sees(context().texts.getbyKey(diamonds >= 500 ? 6003140 : 6003141)));
        press(kPay);
        EXPECT_EQ(sees("昵称不能为空"), diamonds >= 500);
        // Paid for, the question stays; short of diamonds, the panel goes with it.
        EXPECT_EQ(static_cast<bool>(shown(kPay)), diamonds >= 500);
        EXPECT_EQ(static_cast<bool>(shown(kName)), diamonds >= 500);
        // Whichever way it ends, no rename may reach the server.
        EXPECT_EQ(socket().sent().count(code::MEMBER_UPDATETITLE), 0);
    }
}

TEST_F(SettingsTest, RenameSendsUpToEighteenBytes) {
    // The limit counts bytes, not characters. A Chinese character takes three in UTF-8: six make
    // 18 and pass, seven make 21 and fail. Seventeen letters and one such character make 20 and
    // fail too, though they are 18 characters.
    for (const auto& [name, sent] : {std::pair{"abcdefghijklmnopqr", true},
                                     {"斯诺雅典娜琼", true},
                                     {"斯诺雅典娜琼恩", false},
                                     {"abcdefghijklmnopq琼", false}}) {
        SCOPED_TRACE(name);
        openSettings(500);
        press(kRename);
        fill("newName", name);
        press(kConfirmName);
        press(kPay);
        EXPECT_EQ(sees(context().texts.getbyKey(6003175)), !sent);
        EXPECT_EQ(socket().sent().count(code::MEMBER_UPDATETITLE), sent ? 1 : 0);
    }
}

TEST_F(SettingsTest, RenameThatCannotBePaidChangesNothing) {
    // One diamond below the price, the closest amount that must be refused.
    openSettings(499);
    const std::string before = support::holdingsOf(account());
    proto::member::CTSUpdatetitle request;
    request.set_name("for free");
    // Sent straight through the socket, past the panel and its own check of the price, so that the
    // server has to refuse it.
    context().socket.send(code::MEMBER_UPDATETITLE, request);
    frames(3);
    EXPECT_TRUE(context().alerts.hasAlert());
    EXPECT_EQ(support::holdingsOf(account()), before);
}

TEST_F(SettingsTest, PortraitAndSoundSwitchOutlastARestart) {
    using login::tag::info::kChangePortrait;
    using login::tag::info::kMusic;
    openSettings(0);
    tap(kMusic);
    press(kChangePortrait);
    // The third picture in the grid. Its tag, written as text, is what the member stores as
    // portrait.
    const auto portrait = widget<gui::ScrollView>("grid")->content()->children()[2];
    const std::string chosen = std::to_string(portrait->tag());
    // Picking the portrait already worn would let the checks below pass without any change.
    ASSERT_NE(player().member.headPortrait, chosen);
    tapNode(portrait);
    press("Button_121138");
    EXPECT_FALSE(shown("grid"));

    // A new launch has to find the switch and the picture in what was stored. The account list
    // must show the picture before the player enters, and the server's answer must agree with it
    // afterwards.
    start();
    EXPECT_FALSE(context().sound.isOpenBgMusic());
    EXPECT_TRUE(context().sound.isOpenSoundEffect());
    EXPECT_EQ(login().service.accounts.currentRecord()->pic, chosen);
    enterGame();
    EXPECT_EQ(player().member.headPortrait, chosen);
}

TEST_F(SettingsTest, GiftCodePaysOnce) {
    constexpr gui::Tag kCode = login::tag::settings::kCodeField;
    constexpr gui::Tag kSend = login::tag::settings::kSendCode;
    openSettings(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        login().settings.openGiftCodeForm();
        wait(1);
        fill(kCode, devserver::AccountEndpoint::kGiftCode);
        press(kSend);
        // The player starts with none, so the total equals the gift after the first attempt and
        // must stay there after the second.
        EXPECT_EQ(player().member.getDiamond(), devserver::AccountEndpoint::kGiftDiamonds);
    }
    // Checked after the loop, so this is the message that the second attempt brought.
    EXPECT_TRUE(seesText(6003184));
}

TEST_F(SettingsTest, TheGiftCodeFormClosesByItsButtonAndByTheBackKey) {
    openSettings(0);
    for (const bool byKey : {false, true}) {
        login().settings.openGiftCodeForm();
        wait(0.5);
        ASSERT_TRUE(shown(login::tag::settings::kCodeField));
        // The panel's close button still exists behind the form. It has to lie under the backdrop
        // and take no touch, or two close buttons would compete.
        EXPECT_TRUE(widget(widgets::MyPanel::kClose)->isUnderBackdrop()) << "only the form's close shows";
        EXPECT_FALSE(offers(widgets::MyPanel::kClose));
        byKey ? pressBack() : tap(login::tag::settings::kCloseCodeForm);
        wait(0.5);
        EXPECT_FALSE(shown(login::tag::settings::kCodeField));
        EXPECT_TRUE(shown(login::tag::info::kRename)) << "the settings stay";
    }
}

TEST_F(SettingsTest, ThePagesThatCoverThePanelHideItsTitleUntilTheyGo) {
    openSettings(0);
    const auto title = shown("plate");
    // Makes sure that this plate belongs to the settings panel, by finding it under the parent of
    // the rename button.
    ASSERT_TRUE(title && title->isWithin(*shown(login::tag::info::kRename)->parent()));
    tap(login::tag::info::kChangePortrait);
    // The node was kept from before, so it can be asked while it is hidden.
    EXPECT_FALSE(title->isVisible());
    tap("Button_121139");
    EXPECT_TRUE(title->isVisible());
    tap(login::tag::info::kBind);
    EXPECT_FALSE(title->isVisible());
    pressBack();
    EXPECT_TRUE(title->isVisible());
}

TEST_F(SettingsTest, TheNameTakesTheColourOfItsVipLevelAndAboveTheTopLevelKeepsTheLayouts) {
    using login::tag::info::kName;
    openSettings(0);
    const auto name = widget<gui::Label>(kName);
    // Read from a freshly loaded layout, since the label in the open panel may already carry a VIP
    // colour.
    const engine::Color layout =
        gui::load(context().engine, "newSource/newPlayerInfoView.json")->get<gui::Label>(kName)->color();
    // The cases sit at the edges of the bands: 1 to 3, 4 to 6 and 7 to 9 share a colour, while 0
    // and 10 have their own. Level 11 lies above the table and falls back to the layout.
    const std::pair<int, engine::Color> cases[]{{0, {255, 255, 255}}, {1, {253, 243, 34}},  {3, {253, 243, 34}},
                                                {4, {236, 125, 44}},  {6, {236, 125, 44}},  {7, {223, 53, 40}},
                                                {9, {223, 53, 40}},   {10, {250, 72, 220}}, {11, layout}};
    for (const auto& [vip, colour] : cases) {
        player().member.vipGrad = vip;
        // The field is set directly, so the panel must be told of the change before its label can
        // follow.
        player().memberChanged();
        EXPECT_EQ(name->color(), colour) << "VIP " << vip;
    }
}

TEST_F(SettingsTest, StaminaCountdownRunsOnToTheNextPoint) {
    // A time below nothing, which no server should tell, counts as nothing left.
    for (const auto& [told, shownTimes] :
         {std::pair{2, std::vector{"0:0:2", "0:0:1", "0:4:0", "0:3:59"}}, {-5, std::vector{"0:0:0", "0:4:0"}}}) {
        SCOPED_TRACE(told);
        openSettings(0);
        // Empty stamina leaves points to wait for, which a full one would not.
        player().member.attackToken = 0;
        proto::member::STCResToken push;
        push.set_restime(told);
        socket().push(code::MEMBER_RESTOKEN, push);
        wait(0.5);
        for (const auto* time : shownTimes) {
            wait(1);
            EXPECT_TRUE(sees(time)) << time;
        }
    }
}

TEST_F(SettingsTest, ThePanelAsksNothingAndCountsDownWhenTheServerTellsTheNextStaminaPoint) {
    // Exactly one text may show the time, so a countdown drawn twice fails as well.
    const auto showsTime = [this](const char* time) { return std::ranges::count(visibleTexts(), time) == 1; };
    logIn({.level = 5});
    const auto most = account().member().maxattacktoken();
    context().navigator.go(core::route::PlayerSettings{});
    wait(1.5);
    EXPECT_EQ(socket().sent().count(code::MEMBER_RESTOKEN), 0);
    EXPECT_FALSE(context().spinner.stands()) << "no spinner waits for an answer";
    // A point comes back 100 s into the next one's time: the server tells it with the stamina.
    account().mutable_member()->set_attacktoken(most - 3);
    player().member.attackToken = most - 3;
    // A point takes four minutes, or 240 s. Set back by 340 s, the account has earned one point
    // and is 100 s into the next, which leaves 140 s, shown as 0:2:20.
    account().set_staminatime(server().context().now().time_since_epoch().count() - 340'000);
    wait(1.5);
    EXPECT_EQ(player().member.attackToken, most - 2);
    // A second may pass between the message and the check, so two neighbouring times are accepted.
    EXPECT_TRUE(showsTime("0:2:20") || showsTime("0:2:19"));
    // Counting down from 0:2:19 takes a little over two minutes, which the 150 allows for.
    waitUntil([&] { return showsTime("0:0:2"); }, 150);
    // Just past the end of the countdown: the next point has come and a new four minutes have
    // begun, still without a request.
    wait(2.2);
    EXPECT_TRUE(showsTime("0:4:0") || showsTime("0:3:59"));
    EXPECT_EQ(player().member.attackToken, most - 1);
    EXPECT_EQ(socket().sent().count(code::MEMBER_RESTOKEN), 0);
}

class NamingTest : public LoginTest {
protected:
    /// On an empty scene that stands for the city. Gives the guides that started.
    std::vector<int> takeAName() {
        constexpr gui::Tag kGiftHero = login::tag::naming::kGiftTouchArea;
        using login::tag::naming::kConfirm;
        using login::tag::naming::kNameField;
        // Has to stand before the naming opens, or a guide started on the way would not be
        // recorded.
        const support::RecordingGuides guides(context().guide);
        changeScene();
        context().session.cityEntered = true;
        context().navigator.go(core::route::FirstNaming{});
        press(kGiftHero);
        fill(kNameField, "two words");
        press(kConfirm);
        // A name with a space in it is stopped by the client and is not sent. The form stays open
        // for the next name.
        EXPECT_EQ(socket().sent().count(code::MEMBER_INTITLE), 0);
        fill(kNameField, "赫拉");
        tap(kConfirm);
        wait(3);
        EXPECT_EQ(player().member.name, "赫拉");
        EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
        // The recorder ends with this method, so the caller gets a copy of its list.
        return guides.started;
    }
};

TEST_F(NamingTest, NewcomerStartsTheFirstGuideOnceTheAccountIsRead) {
    prepareAccount({.level = 0});
    start();
    tap(kEnter);
    wait(3);
    EXPECT_THAT(takeAName(), ElementsAre(core::Guide::kFirstBattle));
}

TEST_F(NamingTest, ReturningMemberWithoutANameStartsItToo) {
    // The reply is changed to say that the member is not new, although the account has no name
    // yet. The naming must go by the missing name.
    socket().edit<proto::member::STCmemberLogin>(code::MEMBER_LOGIN, [](auto& reply) { reply.set_isnewmember(false); });
    logIn({.level = 0});
    EXPECT_THAT(takeAName(), ElementsAre(core::Guide::kFirstBattle));
}

TEST_F(NamingTest, TheNameAsksForTheLaunchActivitiesButNotForTheWelfareThatIsHeld) {
    socket().edit<proto::member::STCmemberLogin>(code::MEMBER_LOGIN, [](auto& reply) { reply.set_isnewmember(false); });
    logIn({.level = 0});
    auto& launch = game().feature<activities::Activities>().launch;
    // Guards the comparison below: unless the welfare is already held, an unchanged count would
    // say nothing about asking twice.
    ASSERT_TRUE(launch.seveDayInfo) << "the login queue asked for the welfare";
    // Both counts are taken after the login, which has sent requests of its own, so the checks
    // compare against them and not against zero.
    const auto welfareAsked = socket().sent().count(code::OPENSERVICE_OPENSERVERWELFARE_INFO);
    const auto ongoingAsked = socket().sent().count(code::OPENSERVICE_ISONGOING);
    takeAName();
    EXPECT_EQ(socket().sent().count(code::OPENSERVICE_OPENSERVERWELFARE_INFO), welfareAsked);
    EXPECT_EQ(socket().sent().count(code::OPENSERVICE_ISONGOING), ongoingAsked + 1);
}

TEST_F(NamingTest, TheHeroineStandsOnABattleCardAndFacesTheSameWayWhenSheAsksTheName) {
    socket().edit<proto::member::STCmemberLogin>(code::MEMBER_LOGIN, [](auto& reply) { reply.set_isnewmember(false); });
    logIn({.level = 0});
    changeScene();
    context().navigator.go(core::route::FirstNaming{});
    wait(0.5);
    // Finds the figure inside the holder it is given, so the card and the speaker are examined in
    // the same way.
    const auto figureIn = [this](gui::Tag holder) { return widget(holder)->find<engine::Armature>(widgets::kFigure); };
    const auto gift = figureIn(login::tag::naming::kGiftHolder);
    ASSERT_TRUE(gift);
    const auto card = widget(login::tag::naming::kGiftHolder)->find<gui::Widget>(widgets::card::kFrame);
    ASSERT_TRUE(card) << "she stands on a card";
    EXPECT_EQ(gift->parent().get(), card.get());
    const auto base = widget(login::tag::naming::kGiftHolder)->find<gui::Widget>(widgets::card::kBase);
    EXPECT_FALSE(base && base->isVisible()) << "a battle card has no base";
    // The holder is enlarged by the inverse of 0.65, about 1.54, which cancels a reduction to 0.65
    // inside it.
    EXPECT_FLOAT_EQ(widget(login::tag::naming::kGiftHolder)->scale().x, 1 / 0.65f);
    // The first entry of the transform is the horizontal scale, and a negative sign means
    // mirrored. It is read as a number now, since the next press leaves this page.
    const float giftFacing = gift->worldTransform().a;
    EXPECT_TRUE(gift->isPlaying());

    press(login::tag::naming::kGiftTouchArea);
    const auto speaker = figureIn(login::tag::naming::kSpeaker);
    ASSERT_TRUE(speaker);
    const float speakerFacing = speaker->worldTransform().a;
    EXPECT_LT(giftFacing, 0) << "her figure is drawn facing the other way";
    EXPECT_LT(speakerFacing, 0) << "she turns to the same side as on her card";
    const auto holder = widget(login::tag::naming::kSpeaker);
    // The mirroring comes from the holder. Together with the equal magnitudes below, this shows
    // that the figure inside adds no scaling of its own.
    EXPECT_LT(holder->scale().x, 0) << "the holder is mirrored";
    EXPECT_NEAR(std::abs(speakerFacing), std::abs(holder->worldTransform().a), 1e-4) << "at her drawn size";
}

TEST_F(NamingTest, AFinishedLoginQueueStartsTheFirstGuideOnlyOnceTheNameCanBeConfirmed) {
    socket().edit<proto::member::STCmemberLogin>(code::MEMBER_LOGIN, [](auto& reply) { reply.set_isnewmember(false); });
    logIn({.level = 0});
    const support::RecordingGuides guides(context().guide);
    changeScene();
    context().navigator.go(core::route::FirstNaming{});
    wait(0.5);
    // The end of the queue is reported by hand, first while the gift page is up and then with the
    // name field open. Just the second report may start the guide.
    player().loginQueue.finishedInCity();
    EXPECT_THAT(guides.started, IsEmpty()) << "the hero's gift is still on show";
    press(login::tag::naming::kGiftTouchArea);
    player().loginQueue.finishedInCity();
    EXPECT_THAT(guides.started, ElementsAre(core::Guide::kFirstBattle));
}

TEST_F(NamingTest, TheBackKeyWaitsForTheName) {
    socket().edit<proto::member::STCmemberLogin>(code::MEMBER_LOGIN, [](auto& reply) { reply.set_isnewmember(false); });
    logIn({.level = 0});
    // On a scene that stands for the city, whose own answer would be the question whether to quit.
    changeScene();
    bool isHeardBeneath = false;
    // Listens on the scene below, where a key press that the naming lets through would arrive.
    scene()->onBackKey([&] { isHeardBeneath = true; });
    context().navigator.go(core::route::FirstNaming{});
    for (const gui::Tag page : {login::tag::naming::kGiftTouchArea, login::tag::naming::kNameField}) {
        ASSERT_TRUE(shown(page));
        pressBack();
        EXPECT_TRUE(shown(page));
        EXPECT_FALSE(isHeardBeneath);
        // Touching the gift leads to the name field, the second page. The name field itself is not
        // pressed, as the test ends there.
        if (page == login::tag::naming::kGiftTouchArea) press(page);
    }
}

TEST_F(SettingsTest, AReminderSwitchSchedulesOrCancelsItsOwnReminderOnly) {
    using namespace std::chrono_literals;
    openSettings(0);
    // Three points missing at four minutes each give the 12 minutes expected of the reminder for
    // full stamina.
    player().member.attackToken = player().member.attackTokenMax - 3;
    login().settings.openReminders();
    // The switches start on, so this tap and the next turn two of them off. The two reminders that
    // remain are the daily evening one and the single one for full stamina.
    tap("shopRefresh");
    // An interval of 24 h marks a reminder that comes daily, and one of zero a reminder that comes
    // once.
    const auto repeats = [&](auto interval) { return Field(&platform::Notification::repeatInterval, interval); };
    tap("attackToken12");
    const auto says = [](const char* text) { return Field(&platform::Notification::text, text); };
    EXPECT_THAT(world().device.notifications,
                ElementsAre(AllOf(repeats(24h), says("众神的晚宴开席啦，你的那份体力还热着呢！")),
                            AllOf(repeats(0h), says("体力已经回满，英雄们正等你下令出发！"))));
    EXPECT_EQ(world().device.notifications.back().delay, 12min);
    tap("attackTokenMax");
    // Its second tap turns the switch on again. Its reminder comes back ahead of the other daily
    // one, while the reminder for full stamina is gone.
    tap("attackToken12");
    EXPECT_THAT(world().device.notifications,
                ElementsAre(AllOf(repeats(24h), says("正午的生命之泉涌出来了，快来领取体力！")), repeats(24h)));
}

TEST_F(SettingsTest, TheNextLoginKeepsToTheReminderSwitches) {
    openSettings(0);
    login().settings.openReminders();
    // Four taps turn off the four switches, so a reminder found after the next login would have
    // ignored its switch.
    for (const auto* key : {"attackToken12", "attackToken6", "attackTokenMax", "shopRefresh"}) tap(key);
    logInAgain();
    EXPECT_THAT(world().device.notifications, IsEmpty());
}

TEST_F(SettingsTest, TheStoreReminderComesWhenTheFirstStoreRenewsItsGoods) {
    using namespace std::chrono_literals;
    openSettings(0);
    login().settings.openReminders();
    for (const auto* key : {"attackToken12", "attackToken6", "attackTokenMax", "shopRefresh"}) tap(key);
    // Starts from an empty list, so the one reminder found later must come from the store switch.
    ASSERT_THAT(world().device.notifications, IsEmpty());
    auto& shop = game().feature<inventory::Inventory>().stores.timingShop;
    const double now = context().clock.serverTime();
    // The clock counts in seconds and the store times in milliseconds, hence the factor of 1000.
    // This store renews in ten minutes.
    shop.setRedTime(proto::secreStore::store, std::llround((now + 600) * 1000));
    // This store's time passed five seconds ago. Taking the earliest time without regard to that
    // would give a delay below zero.
    shop.setRedTime(proto::secreStore::pvpStore, std::llround((now - 5) * 1000));
    tap("shopRefresh");
    ASSERT_THAT(world().device.notifications, SizeIs(1));
    const platform::Notification& reminder = world().device.notifications.back();
    // Some time passes between reading the clock and the tap, so the delay may fall a little short
    // of 600 s but not exceed it.
    EXPECT_THAT(reminder.delay, AllOf(Gt(590s), Le(600s)));
    EXPECT_EQ(reminder.text, "商店刚进了一批新货，来晚可就被抢光了！");
    EXPECT_EQ(reminder.repeatInterval, 0ms);

    // With every store renewed already there is nothing to remind of.
    shop.setRedTime(proto::secreStore::store, std::llround((now - 5) * 1000));
    // The switch is on here. One tap turns it off and the other on again, which makes it work out
    // the reminder from the new times.
    for (int flip = 0; flip < 2; ++flip) tap("shopRefresh");
    EXPECT_THAT(world().device.notifications, IsEmpty());
}

} // namespace
