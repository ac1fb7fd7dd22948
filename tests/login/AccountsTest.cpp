/*
 * Takes accounts through their whole life on the login screen: guest, registered, bound, logged
 * out, recovered and forgotten, with the prelude a newcomer sees on the way. Most tests call
 * start() to bring the client up and then work its forms by tapping. Stored texts, credentials,
 * device and web replies belong to world() and outlast a second start(), which therefore acts as a
 * restart of the same device. Results are read from the screen, from the login service and from
 * what was stored, so that a value can be followed from the form to the disk and back.
 */
#include "LoginTest.h"
#include "base/Digest.h"
#include "core/StorageText.h"
#include "core/routes/City.h"
#include "devserver/Database.h"
#include "features/login/account/FormRules.h"
#include "features/login/newcomer/PreludeView.h"
#include "features/login/scene/LoginSceneTags.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "support/Fights.h"
#include "support/Mirror.h"
#include "tables/OpeningBattle.h"

using namespace testing;
using support::holdingsOf;
using support::mirrorOf;

namespace {

using login::tag::info::kBind;
using login::tag::info::kLogInAgain;
using login::tag::scene::kServerArea;
// The text shown when a name can't be had, whether the web reply says so or the form refuses it by
// itself.
constexpr int kNameTaken = 1000060;

using AccountsTest = LoginTest;

TEST_F(AccountsTest, NewcomerTapsOnceAndIsLedAsAGuestThroughThePreludeToTheCity) {
    // At start level 0 a new account is led into the prelude. The option must be set before the
    // newcomer enters.
    server().context().options.startLevel = 0;
    start();
    tap(kEnter);
    waitUntil([&] { return static_cast<bool>(scene().as<login::PreludeView>()); });
    EXPECT_EQ(account().member().name(), "");
    EXPECT_EQ(login().service.accounts.current.uuid, std::to_string(account().id()));

    std::optional<core::route::CityEntry> entry;
    // Stands in for the city and notes how it was asked for. entry stays empty until then, which
    // the last wait relies on.
    context().navigator.standIn<core::route::City>([&](const core::route::City& city) { entry = city.needOpenUiId; });
    // The prelude appears twice, with the battle in between. Without waiting for the first one to
    // go, the next condition would be met at once and the battle not played.
    waitUntil([&] { return !scene().as<login::PreludeView>(); });
    support::playScriptUntil(*this, [&] { return static_cast<bool>(scene().as<login::PreludeView>()); });
    waitUntil([&] { return entry.has_value(); });
    EXPECT_EQ(entry, core::route::CityEntry::AfterPrelude);
}

TEST_F(AccountsTest, TheClosingLinesLeadThroughALoadingSceneOnlyAfterTheFinalBoss) {
    start();
    // Edits the loaded tables themselves, so the boss has to be put back at the end of the test.
    auto& bosses = const_cast<tables::OpeningBattle&>(context().tables.beginFightConfig()).bosses;
    ASSERT_TRUE(bosses.contains(tables::OpeningBattle::kFinalBoss)) << "the shipped battle ends on it";
    // The round with the boss comes first, as the second one removes him.
    for (const bool withBoss : {true, false}) {
        SCOPED_TRACE(withBoss);
        if (!withBoss) bosses.erase(tables::OpeningBattle::kFinalBoss);
        std::optional<core::route::City> city;
        // Registered anew in each round, so that the route is written into this round's own city.
        context().navigator.standIn<core::route::City>([&](const core::route::City& route) { city = route; });
        login().newcomer.showClosingLines({"line"});
        waitUntil([&] { return city.has_value(); });
        EXPECT_EQ(city->needOpenUiId, core::route::CityEntry::AfterPrelude);
        EXPECT_EQ(city->throughLoadingScene, withBoss);
    }
    bosses.insert(tables::OpeningBattle::kFinalBoss);
}

TEST_F(AccountsTest, ThePreludeLoadsTheBattleFirstAndTheStoryLastAndCanAskForTheRegisterRecord) {
    start();
    std::vector<std::string> expected;
    for (const char* figure : {"yadianna", "houyi", "luoshen", "yushi", "panduola",       // own
                               "diyuquan", "niutouguai", "kulou", "minghou", "luxifa"}) { // enemy, but the boss
        // The name goes into the path twice: houyi gives newSource/role/houyi/houyi.ExportJson.
        expected.push_back(fmt::format("newSource/role/{0}/{0}.ExportJson", figure));
    }
    for (const char* file :
         {"effect/bossArise/bossArise", "effect/suppereffect-ring/suppereffect-ring", "role/BOSS-zanyong/BOSS-zanyong",
          "cgEffect/cgBgMask/cgBgMask", "cgEffect/CGcc1/CGcc1", "cgEffect/CGcc2/CGcc2"}) {
        expected.push_back(fmt::format("newSource/{}.ExportJson", file));
    }
    // Checks order as well as content, so the ten figures must come first, then the files of the
    // battle, then those of the story, with nothing between or after them.
    EXPECT_THAT(login().newcomer.loadTable(), ElementsAreArray(expected));

    // Sends the register request as a side effect. It carries the role and the account but leaves
    // the key field unset.
    login().newcomer.getAward();
    const auto request = socket().sent().last<proto::member::CTSregister>(proto::code::MEMBER_REGISTER);
    EXPECT_EQ(request.role(), "600001");
    EXPECT_EQ(request.account(), login().service.accounts.current.userName);
    EXPECT_EQ(request.clientos(), "OS");
    EXPECT_FALSE(request.has_key());
}

TEST_F(AccountsTest, RestartRemembersTheAccountAndTheServerButWritesNoSecret) {
    start();
    registerAs(kUser);
    press(kServerArea);
    tapText("11 - 20区");
    tapText("爱琴海");
    wait(1);
    enterGame();
    const auto id = account().id();
    // Kept now because lastKey() gives the newest key, and the restart below brings another. Both
    // are searched for in what was stored.
    const std::string firstKey = lastKey();

    start();
    // Name and server stand on the screen before anything is typed, so they can come only from
    // what the first run stored.
    EXPECT_THAT(visibleTexts(), IsSupersetOf({kUser, "【爱琴海】"}));
    enterGame();
    EXPECT_EQ(account().id(), id);
    expectKeptSecret({kPassword, base::md5(kPassword), firstKey, lastKey()});
    // The server's own records must hold neither the password nor its MD5 sum.
    EXPECT_THAT(server().context().database.world().SerializeAsString(),
                Not(AnyOf(HasSubstr(kPassword), HasSubstr(base::md5(kPassword)))));
}

TEST_F(AccountsTest, LogoutIntoAnotherAccountLeavesNothingOfTheFirst) {
    prepareAccount({.level = 40});
    start();
    enterGame();
    const std::string guest = mirrorOf(*this);
    // A copy, since the player's list is filled again when the next account enters.
    const auto guestFunctions = player().functions.openFunList;

    login().settings.open();
    wait(1);
    press(kLogInAgain);
    tap(kConfirmOk);
    settle();
    // Logging out on purpose cuts the connection without the offer to reconnect that a lost one
    // brings.
    EXPECT_FALSE(socket().connected());
    EXPECT_FALSE(context().alerts.hasAlert());
    registerAs(kUser);
    enterGame();
    EXPECT_EQ(player().member.grade, 5);
    // Compares what the client holds with what the server has for the new account, so anything
    // left over from the guest would show as a difference.
    EXPECT_EQ(mirrorOf(*this), holdingsOf(account()));
    // A new account of grade 5 has fewer functions open than the guest of level 40; functions
    // carried over would break this.
    EXPECT_LT(player().functions.openFunList.size(), guestFunctions.size());

    logOut();
    press(kAccountArea);
    press(login::Accounts::kGuestKey);
    enterGame();
    EXPECT_EQ(mirrorOf(*this), guest);
}

TEST_F(AccountsTest, BoundGuestKeepsTheRoleOnAnotherDevice) {
    logIn({.level = 12});
    const auto id = account().id();
    login().settings.open();
    wait(1);
    press(kBind);
    submitAccount(kUser);
    EXPECT_TRUE(sees("绑定成功"));
    EXPECT_FALSE(shown(kBind));
    expectKeptSecret({kPassword});

    // With stored texts and credentials gone and another device id, nothing on this side can
    // recognise the player. The account on the server is untouched.
    world().storedTexts.texts.clear();
    world().credentials.texts.clear();
    world().device.udid = "another device";
    start();
    openTab("账号登录");
    submitAccount(kUser, "wrong1");
    EXPECT_TRUE(seesText(1000059));
    tap(kAlertOk);
    submitAccount(kUser);
    // The stored texts were cleared, so the choice of server has to come with the login's reply.
    EXPECT_TRUE(sees("【奥林匹斯】")) << "the server played on last";
    enterGame();
    EXPECT_EQ(account().id(), id);
}

TEST_F(AccountsTest, AForgottenAccountLeavesTheRoleListAndTheDeviceWithItsPassword) {
    start();
    registerAs(kUser);
    press(kAccountArea);
    ASSERT_TRUE(shown(kUser));
    // The key under which the password of this account is kept among the credentials.
    const std::string passwordKey = std::string("key") + kUser;
    ASSERT_TRUE(world().credentials.texts.contains(passwordKey));
    const std::string question = fmt::format("确定要删除账号{}?", kUser);
    login().askToForgetAccount(kUser);
    tapText("取消");
    EXPECT_FALSE(sees(question));
    EXPECT_TRUE(shown(kUser)) << "cancelled";

    login().askToForgetAccount(kUser);
    ASSERT_TRUE(sees(question));
    tapText("确定");
    EXPECT_FALSE(sees(question));
    EXPECT_FALSE(shown(kUser)) << "the open list drawn again";
    EXPECT_TRUE(shown(login::Accounts::kGuestKey));
    EXPECT_FALSE(world().credentials.texts.contains(passwordKey));

    // A restart reads the accounts back from storage, which shows that the removal was written and
    // not just made in memory.
    start();
    EXPECT_THAT(login().service.accounts.userData, Not(Contains(Key(kUser))));
}

TEST_F(AccountsTest, TheFocusedRolesButtonLeavesTheRolesAsDrawn) {
    start();
    registerAs(kUser);
    press(kAccountArea);
    // The widget is remembered to tell a list left alone from one drawn again: the same pointer
    // means untouched, another pointer a new drawing.
    const auto role = widget<gui::Widget>(kUser);
    ASSERT_TRUE(role);
    tapText("已创建角色");
    EXPECT_EQ(widget<gui::Widget>(kUser).get(), role.get());

    tapText("1 - 10区");
    EXPECT_FALSE(shown(kUser));
    tapText("已创建角色");
    ASSERT_TRUE(shown(kUser));
    EXPECT_NE(widget<gui::Widget>(kUser).get(), role.get()) << "drawn again on coming back from a server page";
}

TEST_F(AccountsTest, RecoverySaysWhetherTheAccountExists) {
    start();
    registerAs(kUser);
    openTab("找回密码");
    for (const auto& [userName, text] : {std::pair{kUser, 1000054}, {"nobody1", 1000055}}) {
        submitAccount(userName);
        EXPECT_TRUE(seesText(text)) << userName;
        tap(kAlertOk);
    }
}

TEST_F(AccountsTest, FailedRegistrationStoresNothing) {
    start();
    // The first two replies have texts of their own, and for the second it makes no difference
    // that it carries an id. A success without an id, an unexpected state and a body that isn't
    // JSON all end in the general failure text.
    const std::pair<const char*, int> replies[]{{R"({"loginState":3})", kNameTaken},
                                                {R"({"loginState":5,"uuid":9})", 6003177},
                                                {R"({"loginState":2})", kRequestFailed},
                                                {R"({"loginState":0,"uuid":null})", kRequestFailed},
                                                {"<html>", kRequestFailed}};
    for (const auto& [body, text] : replies) {
        world().http.replace("cmd=1000", body);
        registerAs(kUser);
        EXPECT_TRUE(seesText(text)) << body;
        tap(kAlertOk);
    }
    // Even the name typed must not be stored, so a failed attempt leaves no half account behind.
    expectKeptSecret({kUser});
    EXPECT_THAT(world().credentials.texts, IsEmpty());
}

TEST_F(AccountsTest, NoFormLetsAnAccountOverwriteTheGuest) {
    const auto expectRefusal = [&] {
        // Clearing the record first makes the emptiness checked below speak for this form alone:
        // the name is refused before anything is sent.
        world().http.clearRequested();
        submitAccount("default");
        EXPECT_TRUE(seesText(kNameTaken));
        EXPECT_THAT(world().http.requested(), IsEmpty());
        tap(kAlertOk);
    };
    start();
    for (const auto* tab : {"注册账号", "账号登录"}) {
        openTab(tab);
        expectRefusal();
    }
    logIn({.level = 5});
    login().settings.open();
    wait(1);
    press(kBind);
    expectRefusal();
}

TEST_F(AccountsTest, TheCurrentRecordKeepsTheIdAsItCameAndEmptyServerFieldsBeforeAChoice) {
    start();
    login::Accounts& accounts = login().service.accounts;
    // Writes the current record and reads it back from the stored text, so each call shows the
    // present state. A text that can't be parsed gives an empty value, and a missing one throws.
    const auto stored = [&] {
        accounts.writeLastLoginData();
        return core::S2T(world().storedTexts.texts.at("lastLoginData")).value_or(core::StoredValue());
    };
    accounts.server.reset();
    // Without a server the fields are still written, as empty strings.
    for (const char* field : {"severId", "severName", "serverip", "serverport", "status"}) {
        EXPECT_EQ(stored()[field], core::StoredValue("")) << field;
    }
    EXPECT_EQ(stored()["uuid"], core::StoredValue(1)) << "the guest's";

    const struct {
        const char* reply;
        core::StoredValue kept;
    } cases[]{{R"({"uuid":12345})", 12345},
              {R"({"uuid":"12345"})", "12345"},
              {R"({"uuid":"a7"})", "a7"},
              // Longer than the store keeps exactly: as a number it would read back as another account.
              {R"({"uuid":123456789012345678})", "123456789012345678"}};
    for (const auto& [reply, kept] : cases) {
        accounts.current.takeUuid(login::readObject(reply).value());
        EXPECT_EQ(stored()["uuid"], kept) << reply;
        const std::string uuid = accounts.current.uuid;
        // Loads the record just written. The id must come back as the same text, whichever form it
        // was stored in.
        accounts.getCache();
        EXPECT_EQ(accounts.current.uuid, uuid) << reply;
        EXPECT_FALSE(accounts.server) << "no server chosen is no server";
    }
}

TEST_F(AccountsTest, AServerWithoutAnIdIsListedAndPagedButNeverChosen) {
    // The entry without an id comes first in the reply, yet has to end up last in the list. The
    // reply must be replaced before start() fetches it.
    world().http.replace("cmd=1002", R"([{"ServerName":"无名","ip":"127.0.0.1","port":1,"status":3},
        {"ServerID":7,"ServerName":"雅典","ip":"127.0.0.1","port":1,"status":2}])");
    start();
    const login::Accounts& accounts = login().service.accounts;
    EXPECT_FALSE(accounts.server) << "the status would choose the one without an id";
    ASSERT_EQ(login().service.serverList.size(), 2);
    EXPECT_EQ(login().service.serverList.back().name, "无名") << "after every id";

    press(kServerArea);
    tapText("1 - 10区");
    ASSERT_TRUE(sees("无名"));
    tapText("无名");
    wait(1);
    EXPECT_FALSE(sees("无名")) << "the panel closes all the same";
    EXPECT_FALSE(accounts.server);

    press(kServerArea);
    tapText("1 - 10区");
    tapText("雅典");
    wait(1);
    ASSERT_TRUE(accounts.server);
    EXPECT_EQ(accounts.server->id, 7);
}

TEST_F(AccountsTest, TypedValuesCannotAddParameters) {
    logIn({.level = 5});
    login().service.redeemGiftCode("a&uuid=7 #", std::nullopt, {});
    // The typed text is percent-encoded: & becomes %26, = becomes %3D, the space %20 and # becomes
    // %23. Sent raw, the & would begin a second uuid parameter and the # would cut off the rest.
    EXPECT_THAT(world().http.requested().back(), EndsWith("cdKey=a%26uuid%3D7%20%23"));
}

// Several rows break more than one rule, so the table also fixes the order: name, then password,
// then the repeated password, then the e-mail address. A default complaint means that nothing is
// wrong.
TEST(FormRules, NameTheFirstThingThatIsWrong) {
    // Lengths are tried at their edges: a name of six characters passes while five and eleven
    // fail, and a password of six or ten passes while five fails. In the second row name and
    // password are both too short, and the name's text 1000011 is reported. The repeated password
    // must match in case too, so sixsiX fails against sixsix.
    const struct {
        login::Credentials account;
        const char* repeated;
        const char* email;
        login::Complaint complaint;
    } cases[]{
        {{"sixsix", "tententen0"}, "tententen0", "a_1@b.co.uk", {}},
        {{"five5", "x"}, "", "", 1000011},
        {{"eleven11111", "sixsix"}, "sixsix", "ab@c.de", 1000011},
        {{"sixsix", "five5"}, "", "", 1000012},
        {{"sixsix", "sixsix"}, "sixsiX", "", 1000015},
        {{"sixsix", "sixsix"}, "sixsix", "@abc.de", 1000016},
        {{"sixsix", "sixsix"}, "sixsix", "ab@cdef", 1000016},
        {{"sixsix", "sixsix"}, "sixsix", "ab@c..de", 1000016},
    };
    for (const auto& [account, repeated, email, complaint] : cases) {
        EXPECT_EQ(login::checkNewAccount(account, repeated, email), complaint) << account.userName << ' ' << email;
    }
}

} // namespace
