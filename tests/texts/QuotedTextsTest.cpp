// The texts that the game is given word for word stand on its screens as they are written, punctuation included,
// byte for byte: a change of our own wording must leave them alone. A row names the screen, the node and the text.

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <vector>

#include "core/WindowTags.h"
#include "core/routes/Activities.h"
#include "core/routes/City.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "core/routes/Login.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "devserver/account/Holdings.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AHViewTags.h"
#include "features/auction/AuctionHouse.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/stage/StageTags.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/tower/TowerTags.h"
#include "features/challenges/worldboss/WorldBossTags.h"
#include "features/chat/ChatTags.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/overlay/OverlayTags.h"
#include "features/equipment/strengthen/ArmingStrengthenTags.h"
#include "features/equipment/worn/WornEquipmentTags.h"
#include "features/formation/weapon/HeroWeaponTags.h"
#include "features/friends/AddFriendTags.h"
#include "features/friends/ChallengeFriendsTags.h"
#include "features/friends/FriendsTags.h"
#include "features/guild/Guild.h"
#include "features/guild/create/GuildCreateTags.h"
#include "features/guild/home/GuildHomeTags.h"
#include "features/guild/list/GuildListTags.h"
#include "features/guild/list/GuildListView.h"
#include "features/guild/members/GuildMemberListView.h"
#include "features/guild/members/GuildMemberTags.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/bag/BagTags.h"
#include "features/inventory/bag/ItembagPage.h"
#include "features/inventory/store/StoreTags.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "features/mail/EmailView.h"
#include "features/mail/EmailViewTags.h"
#include "features/mail/Mail.h"
#include "features/prebattle/Prebattle.h"
#include "features/skillcards/grade/SkillUpTags.h"
#include "features/skillcards/star/SkillUpStarTags.h"
#include "gui/CursorTextField.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Awards.h"
#include "support/CardBooks.h"
#include "support/Engagements.h"
#include "support/Explorer.h"
#include "support/GameTest.h"
#include "support/HeroBooks.h"
#include "support/Screens.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"

namespace {

using support::Driver;
namespace activity = activities::tag;
namespace strengthen = equipment::tag::strengthen;

/// The node, or one below it, reads exactly so.
struct Quoted {
    gui::Key node;
    std::string_view text;
};

struct Screen {
    const char* name;
    std::function<void(Driver&)> open;
    std::vector<Quoted> texts;
};

activities::Activities& activitiesOf(Driver& driver) {
    return driver.game().feature<activities::Activities>();
}

/// Logs in at that level and goes to the screen.
template <class Route>
void logInAndGo(Driver& driver, int level, const Route& route, double seconds = 0.5) {
    driver.logIn({.level = level});
    driver.context().navigator.go(route);
    driver.wait(seconds);
}

/// Logs in at level 40 to an account so changed, turns the city to its tower and taps that button once it can,
/// right after `beforeTap`.
void tapInTower(Driver& driver, const std::function<void(devserver::state::Account&)>& edit, gui::Key button,
                const std::function<void()>& beforeTap = {}) {
    driver.logIn({.level = 40, .edit = edit});
    driver.context().navigator.go(core::route::City{core::route::CityEntry::Tower});
    driver.waitUntil([&] { return driver.offers(button); });
    driver.wait(0.3);
    if (beforeTap) beforeTap();
    driver.tap(button);
}

/// The daily list, as it opens after the login while a sign-in is due, on its first entry; three elite monsters
/// are killed in this period.
void openDailyList(Driver& driver) {
    driver.logIn({.level = 20, .signInDue = true, .edit = [](auto& account) {
                      account.mutable_activities()->set_signinmonth(202506);
                      account.mutable_activities()->set_signincount(0);
                      account.mutable_activities()->set_period(202506);
                      account.mutable_activities()->set_elitekills(3);
                  }});
    auto& feature = activitiesOf(driver);
    driver.waitUntil([&] { return feature.view() && feature.view()->selected() && feature.registration; });
    driver.frames(3);
}

/// Chooses an entry of the daily list as a player would, with the list scrolled to it.
std::function<void(Driver&)> dailyEntry(std::string_view name) {
    return [name](Driver& driver) {
        openDailyList(driver);
        const auto list = activitiesOf(driver).view()->get<gui::ScrollView>(activity::kList);
        for (const auto& row : list->content()->children()) {
            const auto label = row.as<gui::Widget>()->find<gui::Label>(activity::kRowName);
            if (label && label->text() == name) list->reveal(*row);
        }
        driver.frames(3);
        driver.tapText(name);
        driver.frames(3);
    };
}

/// The life spring is listed only at a meal time, two hours on from the start of the stand-in's clock.
void openSpring(Driver& driver) {
    openDailyList(driver);
    driver.pressBack();
    driver.world().clock.advance(std::chrono::hours(2));
    driver.context().navigator.go(core::route::Activities{.daily = true});
    auto& feature = activitiesOf(driver);
    driver.waitUntil([&] { return feature.view() && feature.view()->selected(); });
    dailyEntry("生命之泉")(driver);
}

/// The first hero wears the first weapon of its class, not yet strengthened.
void openStrengthening(Driver& driver) {
    driver.logIn({.level = 40, .edit = [&driver](devserver::state::Account& account) {
                      auto& hero = account.mutable_heroes()->at(0);
                      hero.set_grade(40);
                      const int heroClass = driver.tables().getGeneralDataByKey(hero.generalid())->soldierType;
                      const auto weapon = std::ranges::find_if(driver.tables().equipDataInfo(), [&](const auto& kind) {
                          return kind.fits(heroClass) && kind.type == 1;
                      });
                      auto& piece = *account.add_armings();
                      piece.set_id(driver.server().context().database.newId());
                      piece.set_armingid(weapon->id);
                      piece.set_type(proto::arming::ARMING_CARD);
                      piece.set_star(1);
                      piece.set_state(1);
                      hero.mutable_newarming()->set_armingid1(piece.id());
                  }});
    driver.context().navigator.go(core::route::WornEquipment{driver.account().heroes(0).id(), 1});
    driver.wait(0.5);
    driver.tap(equipment::tag::worn::kStrengthenWorn);
    driver.wait(0.5);
}

void openSummon(Driver& driver) {
    logInAndGo(driver, 20, core::route::HeroSummon{600018}, 1.5);
}

void lostOnTheFourthFloor(devserver::state::Account& account) {
    account.mutable_tower()->set_curfloor(-4);
    account.mutable_tower()->set_maxfloor(4);
}

/// A tower climbed to its fourth floor and lost there, with its reset question open.
void openTowerReset(Driver& driver) {
    tapInTower(driver, lostOnTheFourthFloor, challenges::towerTag::kReset);
}

/// The same with the day's resets spent.
void askSpentTowerReset(Driver& driver) {
    tapInTower(driver, lostOnTheFourthFloor, challenges::towerTag::kReset,
               [&driver] { driver.game().feature<challenges::Challenges>().tower.resetCount = 0; });
}

void openArenaRefresh(Driver& driver) {
    driver.logIn({.level = 40});
    driver.tap(city::tagOf(city::Building::Arena));
    driver.waitUntil([&] { return driver.offers(challenges::tag::kRefresh); });
    driver.tap(challenges::tag::kRefresh);
}

void openSettings(Driver& driver) {
    logInAndGo(driver, 30, core::route::PlayerSettings{});
}

/// The detail of the first hero in the book, who wears nothing; its first passive skill is open.
void openHeroDetail(Driver& driver) {
    support::HeroBooks books(driver);
    books.logIn(30, [](devserver::state::Account& account) {
        for (auto& hero : *account.mutable_heroes()) {
            hero.set_soldiersgrade(3);
            hero.clear_newarming();
        }
    });
    books.openDetail(0);
}

/// The board of the main skill, at its first level.
void openSkillBoard(Driver& driver) {
    openHeroDetail(driver);
    support::HeroBooks books(driver);
    driver.tap(heroes::detail::tag::kSkillsTab);
    driver.waitUntil([&] { return books.detail().restingPanel() == books.detail().skillPanel(); });
    driver.tapNode(heroes::guide::mainSkillIcon(books.heroes()));
}

void openStarUp(Driver& driver) {
    support::HeroBooks books(driver);
    books.logIn(12, [](devserver::state::Account& account) {
        for (auto& hero : *account.mutable_heroes()) hero.set_star(1);
    });
    books.openDetail(0);
    driver.tap(heroes::detail::tag::kStarUpTab);
    driver.waitUntil([&] { return books.detail().restingPanel() == books.detail().starUpPanel(); });
}

/// The grade-up of the first card of every account, at its second grade and first star.
void openCardGradeUp(Driver& driver) {
    driver.logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                      auto& card = *devserver::findArmingOfTemplate(account, 501);
                      card.set_grade(2);
                      card.set_star(1);
                  }});
    support::CardBooks books(driver);
    books.openPopup(driver.player().cards.skillCards().ofTemplate(501).front()->id);
    books.openGradeUp();
}

/// The star-up of the first card of every account.
void openCardStarUp(Driver& driver) {
    driver.logIn({.level = 20});
    support::CardBooks books(driver);
    books.openPopup(driver.player().cards.skillCards().ofTemplate(501).front()->id);
    books.openStarUp();
}

void openStore(Driver& driver) {
    logInAndGo(driver, 30, core::route::Store{});
}

/// The fourth stage, a boss stage that the player has left behind.
void openBossStage(Driver& driver) {
    support::Explorer explorer(driver);
    explorer.logIn(11, 6);
    explorer.enter(4);
}

/// The sweep of a stage behind the player.
void openSweep(Driver& driver) {
    support::Explorer explorer(driver);
    explorer.logIn(11, 12);
    explorer.enter(3);
    driver.waitUntil([&] { return driver.offers(campaign::tag::kSweep); });
    driver.tap(campaign::tag::kSweep);
}

/// The boss of the fourth stage asked for again with no rematch left today and that many resets.
std::function<void(Driver&)> askBossWithResets(int resets) {
    return [resets](Driver& driver) {
        openBossStage(driver);
        auto& progress = support::Explorer(driver).campaign().progress;
        progress.bossCount = 0;
        progress.resetCount = resets;
        driver.tap(campaign::tag::kBoss);
    };
}

/// The jump asked for in a tower whose record is below the tenth floor.
void openTowerJumpTooEarly(Driver& driver) {
    tapInTower(
        driver, [](devserver::state::Account& account) { account.mutable_tower()->set_maxfloor(9); },
        challenges::towerTag::kSweep);
}

/// The jump of a tower climbed to its twelfth floor, for a player of the first VIP level.
void openTowerJump(Driver& driver) {
    tapInTower(
        driver,
        [](devserver::state::Account& account) {
            account.mutable_tower()->set_maxfloor(12);
            account.mutable_member()->set_vipgrad(1);
        },
        challenges::towerTag::kSweep);
    driver.waitUntil([&] { return driver.offers(challenges::towerTag::kSweepOk); });
    driver.wait(0.3);
    // Confirmed before a floor is chosen.
    driver.tap(challenges::towerTag::kSweepOk);
}

void openTrials(Driver& driver) {
    driver.logIn({.level = 40});
    driver.context().navigator.go(core::route::City{core::route::CityEntry::Trials});
    driver.waitUntil([&] { return bool(driver.shown("HeroTrial_7")); });
    driver.wait(0.5);
}

/// The city's world-boss button as it stands before the boss has told its time.
void openCityWithWorldBoss(Driver& driver) {
    driver.logIn({.level = 45});
    city::NewsBoard& news = driver.game().feature<city::City>().news;
    news.hasWorldBoss = true;
    news.changed();
    driver.frames(3);
}

/// A resident's line in the world channel, shown over the city.
void openCityChatLine(Driver& driver) {
    driver.logIn({.level = 20});
    support::sayInWorldChat(driver, 1);
    driver.frames(3);
}

/// The world boss at five past noon, before any attack, with that button tapped.
std::function<void(Driver&)> tapAtWorldBoss(gui::Tag button) {
    return [button](Driver& driver) {
        auto& clock = driver.world().clock;
        clock.set(std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(12) +
                  std::chrono::minutes(5));
        driver.logIn({.level = 40});
        driver.waitUntil([&] { return driver.offers(city::tag::kWorldBoss); });
        driver.tap(city::tag::kWorldBoss);
        driver.waitUntil([&] { return driver.offers(button); });
        driver.tap(button);
    };
}

/// An ordinary member of the strongest guild asks to leave it.
void openGuildQuit(Driver& driver) {
    driver.logIn({.level = 20, .edit = [&driver](devserver::state::Account& account) {
                      auto& top = *driver.server().features().guilds.ranking().front();
                      auto& member = *top.add_members();
                      member.set_accountid(account.id());
                      member.set_position(proto::guild::MemberPosition_Normal);
                  }});
    driver.context().navigator.go(core::route::Guild{});
    driver.wait(1);
    driver.tap(guild::home::tag::kHall);
    driver.wait(1);
    driver.tap(guild::members::tag::kQuit);
}

void openChat(Driver& driver) {
    driver.logIn({.level = 20});
    driver.tap(city::tag::kChat);
    driver.wait(0.5);
}

/// The guild channel asked for by a player without a guild.
void openChatGuildTab(Driver& driver) {
    openChat(driver);
    driver.tap(chat::tag::kGuildTab);
}

void sendEmptyChat(Driver& driver) {
    openChat(driver);
    driver.tap(chat::tag::kSend);
}

void sendBlankChat(Driver& driver) {
    openChat(driver);
    driver.widget<gui::CursorTextField>(chat::tag::kInput)->setText(" \t ");
    driver.tap(chat::tag::kSend);
}

/// A mail that still holds its gold is chosen for deleting.
void deleteMailWithAttachment(Driver& driver) {
    driver.logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                      auto& mailbox = *account.mutable_mailbox();
                      mailbox.set_isseeded(true);
                      mailbox.set_greetingday(1 << 30);
                      auto& mail = *mailbox.add_mails();
                      auto& record = *mail.mutable_record();
                      record.set_id(1);
                      record.set_tite("包裹");
                      record.set_sender("众神议会");
                      auto& line = *record.add_award();
                      line.set_type(proto::award::SILVER);
                      line.set_value(10);
                      mail.set_hasadjunct(true);
                  }});
    driver.tap(city::tagOf(city::Building::Mailbox));
    driver.wait(1);
    driver.tap(mail::tag::kDelete);
    driver.tapNode(driver.game().feature<mail::Mail>().panel()->revealRow(1));
    driver.wait(0.5);
    driver.tap(mail::tag::kConfirmDelete);
}

/// Stamina given to the first of three friends.
void giveStamina(Driver& driver) {
    driver.logIn({.level = 30});
    support::fillFriendList(driver, 3);
    driver.context().navigator.go(core::route::Friends{});
    driver.wait(1);
    driver.tap(friends::tag::kGive);
    driver.wait(0.5);
}

/// The player asks to befriend itself.
void befriendSelf(Driver& driver) {
    driver.logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_name("雅典娜"); }});
    driver.context().navigator.go(core::route::Friends{});
    driver.wait(1);
    driver.tap(friends::tag::kAdd);
    driver.wait(0.5);
    driver.widget<gui::CursorTextField>(friends::add::tag::kNameField)->setText("雅典娜");
    driver.tap(friends::add::tag::kConfirm);
}

/// The card of the first of three friends, with its delete button tapped.
void deleteFriend(Driver& driver) {
    giveStamina(driver);
    driver.tap(friends::tag::kHead);
    driver.wait(0.5);
    driver.tap(friends::challenge::tag::kDelete);
}

/// A hero with weapons of his own, before the player may use them.
void openWeaponTooEarly(Driver& driver) {
    driver.logIn({.level = 29});
    driver.context().navigator.go(core::route::HeroDetail{driver.player().cards.heroes().ofTemplate(600008).at(0)->id});
    driver.wait(0.5);
    driver.tap(heroes::detail::tag::kWeapon);
}

/// The president of the strongest guild asks to make an ordinary member a vice-president.
void askToAppoint(Driver& driver) {
    driver.logIn({.level = 30, .edit = [&driver](devserver::state::Account& account) {
                      account.mutable_member()->set_name("雅典娜");
                      support::makePresident(driver, account);
                  }});
    driver.context().navigator.go(core::route::Guild{});
    driver.wait(1);
    driver.tap(guild::home::tag::kHall);
    driver.wait(1);
    const auto& members = *driver.game().feature<guild::Guild>().memberList();
    const auto other = std::ranges::find_if(members.rows(), [](const auto& row) { return row->name() != "雅典娜"; });
    driver.tapNode((*other)->get(guild::members::tag::kBackground));
    driver.tapNode(members.clickItem()->get(guild::members::tag::kAppoint));
}

/// The guild ranking, as a player without a guild sees it.
void openGuildRanking(Driver& driver) {
    logInAndGo(driver, 20, core::route::Guild{}, 1);
}

void searchWithoutName(Driver& driver) {
    openGuildRanking(driver);
    driver.tap(guild::list::tag::kSearch);
}

void foundWithoutName(Driver& driver) {
    openGuildRanking(driver);
    driver.tap(guild::list::tag::kCreate);
    driver.wait(0.5);
    driver.tap(guild::create::tag::kConfirm);
}

/// A player without a guild applies to the first guild of the ranking.
void applyToGuild(Driver& driver) {
    openGuildRanking(driver);
    const auto& rows = driver.game().feature<guild::Guild>().list()->rows();
    driver.tapNode(rows.front()->get(guild::list::tag::kJoin));
    driver.wait(0.5);
}

/// A part of equipment, chosen in the bag.
void openEquipmentPart(Driver& driver) {
    const auto parts = std::ranges::find_if(driver.tables().itemDataInfo(), &tables::Item::isCompound);
    const int part = parts->id;
    driver.logIn({.level = 20, .edit = [part](devserver::state::Account& account) {
                      account.mutable_items()->clear();
                      (*account.mutable_items())[part] = 1;
                  }});
    driver.context().navigator.go(core::route::Bag{});
    driver.frames(3);
    auto& bag = *driver.game().feature<inventory::Inventory>().bag.page();
    driver.tapNode(bag.revealCell(part)->find(std::to_string(part)));
    driver.wait(0.5);
}

/// The first slot of the sell page, tapped to list a card.
void openAuctionListing(Driver& driver) {
    driver.logIn({.level = 45, .edit = [](devserver::state::Account& account) {
                      auto& card = *account.add_armings();
                      card.set_id(77001);
                      card.set_armingid(502);
                      card.set_type(proto::arming::SKILL_CARD);
                      card.set_grade(5);
                      card.set_star(2);
                  }});
    driver.context().navigator.go(core::route::AuctionHouse{});
    driver.wait(1);
    const auto view = driver.game().feature<auction::AuctionHouse>().view();
    driver.tapNode(view->get(auction::tag::kSellTab));
    driver.wait(1);
    driver.tapAt(Driver::centreOf(view->slotCard(1)));
    driver.wait(0.5);
}

/// The buy page of an auction house that holds no listing.
void openEmptyAuction(Driver& driver) {
    driver.logIn({.level = 45});
    driver.server().features().auctionHouse.house().clear_listings();
    driver.context().navigator.go(core::route::AuctionHouse{});
    driver.wait(1);
}

/// A won battle whose equipment was lost to a full bag.
void openResultWithLostEquipment(Driver& driver) {
    driver.logIn({.level = 15});
    support::openPrebattle(driver);
    auto& prebattle = support::prebattleOf(driver);
    prebattle.closeFun();
    prebattle.receiveResult(support::awardOf({{proto::award::ARMING, 1, 0}}));
    prebattle.showResult(true);
    driver.wait(0.2);
}

/// The weapons of Bacchus, who owns three; the first shown is worn by nobody.
void openWeapons(Driver& driver) {
    logInAndGo(driver, 30, core::route::HeroWeapon{600008});
}

/// The second chapter's map, with the portal of its hidden stage open for a little over an hour.
void openChapterMap(Driver& driver) {
    support::Explorer explorer(driver);
    explorer.logIn(11, 12);
    const auto now = static_cast<std::int64_t>(driver.context().clock.serverTime() * 1000);
    explorer.campaign().progress.hideStageInfo = {{2, now + 3'725'600, false}};
    explorer.openMap();
}

/// A notice of the system's own and a player's rise to the third VIP level, told to the city.
void openCityNotices(Driver& driver) {
    driver.logIn({.level = 20});
    for (const auto& [type, name, id] : {std::tuple{1, "今晚维护", 0}, {4, "赫拉", 3}}) {
        proto::chat::STCWorldNotice notice;
        notice.set_type(type);
        notice.set_name(name);
        notice.set_id(id);
        driver.socket().session().push(proto::code::SEND_WORLD_NOTICE, notice);
    }
    driver.wait(3);
}

/// The question of a confirm panel.
constexpr gui::Tag kQuestion{3991};

const std::vector<Screen> kScreens{
    {"DailyList", openDailyList, {{activity::kTitle, "活动列表"}, {activity::kSignInCount, "本月已签到0次"}}},
    {"GiftCode",
     dailyEntry("礼包兑换"),
     {{"codeCaption", "你有兑换码么？\n来兑换各种道具吧!"},
      {"codePrompt", "请输入你获得的兑换码:"},
      {activity::kCodeField, "输入兑换码"},
      {activity::kCodeClaim, "领取"}}},
    {"VipDailyGift",
     dailyEntry("VIP每日特惠"),
     {{"listPriceCaption", "原价:"},
      {"priceCaption", "现价:"},
      {activity::kVipGiftNote, "仅限vip0以上玩家购买"},
      {activity::kVipGiftBuy, "购买"}}},
    {"LimitedStage", dailyEntry("限时副本"), {{activity::kPage, "击杀精英怪5次(3/5)"}}},
    {"GrowthFund", dailyEntry("成长基金"), {{activity::kBuyFund, "购买"}}},
    {"LifeSpring",
     openSpring,
     {{"mealHours", "每日中午12:00:00-14:00:00可领取体力\n每日下午18:00:00-20:00:00可领取体力 "},
      {activity::kSpringClaim, "领取"}}},
    {"Strengthening", openStrengthening, {{strengthen::kNextLevel, "下一等级:"}, {strengthen::kLevel, "强化等级:0"}}},
    // The captions of the hero's specialty, introduction and main skill.
    {"Summon", openSummon, {{gui::Tag{3748}, "特长:"}, {gui::Tag{3749}, "人物介绍:"}, {gui::Tag{3750}, "技能介绍:"}}},
    {"TowerReset", openTowerReset, {{"awardlab", "下一层掉落"}, {kQuestion, "您还有2重置机会\n本次免费"}}},
    {"TowerResetSpent", askSpentTowerReset, {{core::tag::kToast, "今天的重置次数已经使用完了,明天再来吧"}}},
    {"ArenaRefresh", openArenaRefresh, {{kQuestion, "消耗10钻石换一批玩家挑战？"}}},
    {"Settings", openSettings, {{login::tag::info::kBind, "绑定账号"}}},
    {"HeroDetail",
     openHeroDetail,
     {{heroes::detail::tag::kAdvance, "进 阶"},
      {"equip1", "武器"},
      {"equip2", "盔甲"},
      {"equip3", "披风"},
      {"equip4", "戒指"},
      {"equip5", "鞋子"},
      {"equip6", "头冠"}}},
    {"WeaponTooEarly", openWeaponTooEarly, {{core::tag::kToast, "30级开启神器功能"}}},
    {"SkillBoard", openSkillBoard, {{heroes::detail::tag::kBoardGold, "金币:51"}}},
    {"HeroStarUp", openStarUp, {{heroes::detail::tag::kStarBonuses, "(强化1激活)"}}},
    {"CardGradeUp",
     openCardGradeUp,
     {{skillcards::grade::tag::kEffect, "对一名敌人造成700点伤害,使用消耗2能量点"},
      {skillcards::grade::tag::kNextEffect, "对一名敌人造成1300点伤害,使用消耗3能量点"}}},
    {"CardStarUp",
     openCardStarUp,
     {{skillcards::star::tag::kCosts, "需求品阶:"}, {skillcards::star::tag::kCosts, "需求金币:"}}},
    {"EquipmentPart", openEquipmentPart, {{inventory::tag::bag::kUse, "合成"}}},
    {"AuctionEmpty", openEmptyAuction, {{"emptyNote", "未找到卡牌"}}},
    {"AuctionListing", openAuctionListing, {{auction::listing::tag::kTitle, "选择拍卖物品"}}},
    {"BattleResult",
     openResultWithLostEquipment,
     {{core::tag::kToast, "你背包已满装备丢失，请尽快腾出空间，防止损失"}}},
    {"Store", openStore, {{inventory::tag::store::kStoreTimeCaption, "刷新时间:"}}},
    {"ChapterMap", openChapterMap, {{gui::Tag{3714}, "第二章 蛇腹之谷"}, {"map_2", "剩余时间:1时2分5秒"}}},
    {"Weapons",
     openWeapons,
     {{formation::tag::weapon::kLevel, "当前等级:1"},
      {formation::tag::weapon::kWear, "装备"},
      {formation::tag::weapon::kUpgradeNote, "每次升级获得50点经验,以升级武器等级"}}},
    {"Sweep", openSweep, {{"sweepNote", "扫荡只能获得装备和装备碎片"}}},
    {"BossStage", openBossStage, {{"bosslab", "剩余次数:3"}}},
    {"BossReset", askBossWithResets(2), {{kQuestion, "当前关卡还剩2次重置机会\n消耗50钻石重置"}}},
    {"BossNoReset", askBossWithResets(0), {{core::tag::kToast, "今日重置机会已经用完了"}}},
    {"TowerJumpTooEarly", openTowerJumpTooEarly, {{core::tag::kToast, "该功能达到10层后下一轮解锁"}}},
    {"TowerJump",
     openTowerJump,
     {{challenges::towerTag::kSweepTitle, "当前最高记录:12"}, {core::tag::kToast, "请选择您所要去的层"}}},
    // A card for each trial: its name, days and drops.
    {"Trials",
     openTrials,
     {{"HeroTrial_5", "每日开放"},
      {"HeroTrial_5", "掉落戒指碎片和合成卷轴"},
      {"HeroTrial_6", "神之墓地"},
      {"HeroTrial_6", "每周二、四、六、日，00:00开启"},
      {"HeroTrial_6", "随机掉落手牌碎片"},
      {"HeroTrial_7", "魔法禁区"},
      {"HeroTrial_7", "每周一、三、五、日，00:00开启"},
      {"HeroTrial_7", "随机掉落英雄碎片"}}},
    {"CityWorldBoss", openCityWithWorldBoss, {{city::tag::kWorldBossTime, "30：00"}}},
    {"CityNotices",
     openCityNotices,
     {{"worldNotices", "恭喜"},
      {"worldNotices", "成为VIP3，从此笑傲神界，再无敌手。"},
      {"worldNotices", "系统公告:今晚维护"}}},
    {"CityChatLine", openCityChatLine, {{"channelLab", "世界"}}},
    {"WorldBossBoost", tapAtWorldBoss(challenges::bossTag::kDiamondBoost), {{kQuestion, "消耗20钻石提升10%攻击？"}}},
    {"WorldBossGoldBoost", tapAtWorldBoss(challenges::bossTag::kGoldBoost), {{kQuestion, "消耗50000金币提升攻击？"}}},
    {"WorldBossClear",
     tapAtWorldBoss(challenges::bossTag::kClearCooldown),
     {{core::tag::kToast, "不需要清除冷却时间"}}},
    {"GuildQuit", openGuildQuit, {{kQuestion, "是否确定退出公会？"}}},
    {"GuildAppoint", askToAppoint, {{kQuestion, "是否任命该成员为副会长？"}}},
    {"GuildSearch", searchWithoutName, {{core::tag::kToast, "请输入要搜索的公会名称"}}},
    {"GuildFound", foundWithoutName, {{core::tag::kToast, "请输入要创建公会的名字"}}},
    {"GuildApply", applyToGuild, {{guild::list::tag::kRows, "取消申请"}}},
    {"ChatGuildTab", openChatGuildTab, {{core::tag::kToast, "请先加入公会"}}},
    {"ChatEmpty", sendEmptyChat, {{core::tag::kToast, "请输入聊天内容"}}},
    {"ChatBlank", sendBlankChat, {{core::tag::kToast, "聊天内容不能为空"}}},
    {"MailDelete", deleteMailWithAttachment, {{core::tag::kToast, "请先领取邮件中的附件"}}},
    {"FriendGift", giveStamina, {{friends::tag::kRows, "已赠送"}}},
    {"FriendOfSelf", befriendSelf, {{core::tag::kToast, "不能添加自己为好友"}}},
    {"FriendDelete", deleteFriend, {{kQuestion, "确定要删除好友"}}},
};

class QuotedTextsTest : public support::GameTest, public testing::WithParamInterface<Screen> {};

TEST_P(QuotedTextsTest, StandAsTheyAreWritten) {
    GetParam().open(*this);
    for (std::size_t row = 0; row < GetParam().texts.size(); ++row) {
        const Quoted& quoted = GetParam().texts[row];
        SCOPED_TRACE("row " + std::to_string(row + 1) + ": " + std::string(quoted.text));
        const auto node = shown(quoted.node);
        ASSERT_TRUE(node);
        std::vector<std::string_view> texts;
        node->visit([&](engine::Node& each) {
            if (!each.shownText().empty()) texts.push_back(each.shownText());
        });
        EXPECT_THAT(texts, testing::Contains(quoted.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, QuotedTextsTest, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
