/*
 * Sets up accounts whose screens are as full as they get, opens those screens and scrolls their
 * lists. Each case in the two tables pairs a log-in, which takes a multiplier for the amount of
 * content, with a function that opens the screen; the second table has screens on which a
 * countdown runs. A test logs in with a case, calls openScreen, which throws if too little new
 * appears, and may then take longestList and move it with scrollTo. Content reaches the client
 * either by editing the account before login or by changing both sides afterwards.
 */
#include "Screens.h"

#include <set>

#include "core/routes/Activities.h"
#include "core/routes/Challenges.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "devserver/account/Grant.h"
#include "devserver/activities/Bonuses.h"
#include "devserver/guild/Guilds.h"
#include "features/chat/Chat.h"
#include "features/friends/Friends.h"
#include "features/guild/Guild.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/award.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace support {
namespace {

using Account = devserver::state::Account;

/// More than a page of mail ever holds.
constexpr int kMostMails = 100;
/// Of every playable card: more than any account holds.
constexpr int kCardCopies = 3;

void logInAt(Driver& driver, int level) {
    driver.logIn({.level = level});
}

// The multiplier is ignored here, as this content does not grow, but every log-in needs the same
// signature to fit the table.
void logInAt30(Driver& driver, int /*times*/) {
    logInAt(driver, 30);
}

void logInAt50(Driver& driver, int /*times*/) {
    logInAt(driver, 50);
}

void logInAt80(Driver& driver, int /*times*/) {
    logInAt(driver, 80);
}

/// Every hero of the catalogue, so that the book's list is as long as it can be.
void logInWithEveryHero(Driver& driver, int /*times*/) {
    // Logging in comes first, since the grant is pushed over the session that the login creates.
    logInAt(driver, 30);
    devserver::Grant grant(driver.server().context(), driver.account());
    for (const tables::HeroTemplate& hero : driver.tables().generalDataInfo()) {
        if (hero.IsOpen) grant.add(proto::award::GENERAL, 0, hero.id);
    }
    // The grant has so far changed only the server's account; the push tells the client, and the
    // frames let it take the message in.
    grant.push(driver.socket().session());
    driver.frames(3);
}

void logInWithEveryCard(Driver& driver, int times) {
    logInAt(driver, 30);
    // A multiplier of 2 gives six copies of each playable card.
    addEveryCard(driver, kCardCopies * times);
}

void logInWithFullBag(Driver& driver, int times) {
    // The bag is filled before the login, so the client reads it with the rest of the account and
    // needs no push.
    driver.logIn({.level = 30, .edit = [&](Account& account) { fillBag(driver.tables(), account, kFullBag * times); }});
}

void logInWithFullMailbox(Driver& driver, int times) {
    logInAt(driver, 30);
    deliverMails(driver, kMostMails * times);
}

void logInWithFullChat(Driver& driver, int times) {
    logInAt(driver, 30);
    // Fills the client's history exactly at a multiplier of 1; larger ones send more than it is
    // meant to hold.
    sayInWorldChat(driver, static_cast<int>(chat::Chat::kHistory) * times);
}

void logInWithFullFriendList(Driver& driver, int times) {
    logInAt(driver, 30);
    fillFriendList(driver, friends::Friends::kLimit * static_cast<std::size_t>(times));
}

void logInAsPresident(Driver& driver, int /*times*/) {
    driver.logIn({.level = 30, .edit = [&](Account& account) { makePresident(driver, account); }});
}

// Opens a route with its default values. As a plain function for each route it can stand in the
// constexpr tables; routes that need arguments use a lambda there.
template <class Route>
void go(Driver& driver) {
    driver.context().navigator.go(Route{});
}

void openGuildMembers(Driver& driver) {
    go<core::route::Guild>(driver);
    driver.wait(1);
    // The members are asked for once the guild's screen has had a second to open.
    driver.game().feature<guild::Guild>().sendGetMemberInfo();
}

// Entries are plain functions or lambdas that capture nothing, which lets the table be constexpr.
// What a case needs it takes from the driver it is given.
constexpr ScreenCase kScreens[]{
    {"hero book", logInWithEveryHero, go<core::route::Heroes>},
    {"hero detail", logInWithEveryHero,
     [](Driver& driver) {
         // Needs an owned hero, which the log-in of this case provides.
         driver.context().navigator.go(core::route::HeroDetail{driver.player().cards.ownedHeroes().front()->id});
     }},
    {"skill-card book", logInWithEveryCard, go<core::route::SkillCards>, true},
    {"formation", logInWithEveryHero, go<core::route::Formation>},
    {"bag", logInWithFullBag, go<core::route::Bag>, true},
    {"city store", logInAt30, go<core::route::Store>},
    {"equipment store", logInAt30, go<core::route::EquipmentStore>},
    {"altar", logInAt30, go<core::route::CardDraw>},
    {"daily activities", logInAt30,
     [](Driver& driver) { driver.context().navigator.go(core::route::Activities{.daily = true}); }},
    {"launch activities", logInAt30, go<core::route::Activities>},
    {"daily tasks", logInAt30, go<core::route::DailyTasks>},
    {"arena", logInAt30, go<core::route::Arena>},
    {"tower", logInAt30, go<core::route::Tower>},
    {"world boss", logInAt50,
     [](Driver& driver) { driver.context().navigator.go(core::route::WorldBoss{.askFirst = false}); }},
    {"expedition", logInAt80, go<core::route::Expedition>},
    {"mailbox", logInWithFullMailbox, go<core::route::Mailbox>, true},
    {"chat", logInWithFullChat, go<core::route::Chat>},
    {"friends", logInWithFullFriendList, go<core::route::Friends>, true},
    {"guild home", logInAsPresident, go<core::route::Guild>},
    {"guild members", logInAsPresident, openGuildMembers},
    {"auction house", [](Driver& driver, int) { logInAt(driver, 45); }, go<core::route::AuctionHouse>},
};

/// Longer than any count of frames: the countdown still ticks when the count ends.
constexpr std::int64_t kCountdownMs = 3'600'000;

std::int64_t anHourOn(Driver& driver) {
    // Reckoned from the server's virtual clock and not from real time, since that is the clock the
    // countdowns run against. With the clock at 5,000 ms the end is 3,605,000.
    return driver.server().context().now().time_since_epoch().count() + kCountdownMs;
}

/// The cooldowns of these ids (3 the arena, 4 and 8 the activity instances, 5 to 7 the hero trials), and the first
/// online gift's wait, run for an hour from the login.
void logInWaiting(Driver& driver, std::initializer_list<int> cooldowns, int level = 30) {
    // The ends are worked out inside the edit, at the time of the login. An empty list of
    // cooldowns still sets the online gift's wait.
    driver.logIn({.level = level, .edit = [&](Account& account) {
                      for (const int id : cooldowns)
                          (*account.mutable_cooldowns()->mutable_endsat())[id] = anHourOn(driver);
                      (*account.mutable_bonuses()->mutable_onlineendsat())[devserver::Bonuses::kFirstOnlineGift] =
                          anHourOn(driver);
                  }});
}

// Each log-in puts an end time an hour ahead into the account before the client reads it. The
// cases that pass no cooldowns have only the online gift's wait set here; the screens may count
// down to times of their own.
constexpr ScreenCase kCountdownScreens[]{
    {"altar",
     [](Driver& driver, int) {
         driver.logIn({.level = 30, .edit = [&](Account& account) {
                           // Both free draws are made to wait, so that neither is on offer when
                           // the altar opens.
                           account.mutable_carddraws()->set_goldfreeat(anHourOn(driver));
                           account.mutable_carddraws()->set_diamondfreeat(anHourOn(driver));
                       }});
     },
     go<core::route::CardDraw>},
    {"arena", [](Driver& driver, int) { logInWaiting(driver, {player::Cooldowns::kArena}); }, go<core::route::Arena>},
    {"hero trials",
     [](Driver& driver, int) {
         logInWaiting(driver, {5, 6, 7});
     },
     go<core::route::HeroTrials>},
    {"activity instances",
     [](Driver& driver, int) {
         logInWaiting(driver, {4, 8});
     },
     go<core::route::ActivityInstances>},
    {"online gifts", [](Driver& driver, int) { logInWaiting(driver, {}); }, go<core::route::OnlineAward>},
    {"world boss", [](Driver& driver, int) { logInWaiting(driver, {}, 50); },
     [](Driver& driver) { driver.context().navigator.go(core::route::WorldBoss{.askFirst = false}); }},
    {"limited store",
     [](Driver& driver, int) {
         driver.logIn({.level = 30, .edit = [&](Account& account) {
                           // Indexing the map creates the store's entry if the account has none
                           // yet.
                           auto& stores = *account.mutable_inventory()->mutable_stores();
                           stores[proto::secreStore::pveStore].set_refreshtime(anHourOn(driver));
                       }});
     },
     [](Driver& driver) { driver.context().navigator.go(core::route::Store{.kind = proto::secreStore::pveStore}); }},
    {"auction house", [](Driver& driver, int) { logInWaiting(driver, {}, 45); }, go<core::route::AuctionHouse>},
};

void collectLists(const engine::Ref<engine::Node>& node, std::vector<engine::Ref<gui::ScrollView>>& found) {
    // A hidden node hides its whole subtree, so lists below it are skipped even if they are
    // visible themselves.
    if (!node->isVisible()) return;
    if (const auto list = node.as<gui::ScrollView>()) found.push_back(list);
    for (const auto& child : node->children()) collectLists(child, found);
}

/// More new nodes than any animation of the city shows.
constexpr std::size_t kFewestNodes = 10;

void collectVisible(const engine::Ref<engine::Node>& node, std::set<const engine::Node*>& found) {
    if (!node->isVisible()) return;
    // The pointers serve only to tell nodes apart; openScreen compares them and never reads
    // through them, as some may be gone by then.
    found.insert(node.get());
    for (const auto& child : node->children()) collectVisible(child, found);
}

// How far the list can scroll along its own direction: content 900 high in a view of 400 gives
// 500. Content shorter than the view gives a negative length.
float hiddenLength(const gui::ScrollView& list) {
    const float across = list.contentSize().width - list.size().width;
    const float down = list.contentSize().height - list.size().height;
    return list.direction() == gui::Direction::Horizontal ? across : down;
}

} // namespace

void fillBag(const tables::Tables& tables, devserver::state::Account& account, int pieces) {
    // Every item of the tables, 99 of each, whatever the number of pieces.
    for (const tables::Item& item : tables.itemDataInfo()) (*account.mutable_items())[item.id] = 99;
    std::vector<int> templates;
    for (const tables::Equipment& piece : tables.equipDataInfo()) templates.push_back(piece.id);
    for (int index = 0; index < pieces; ++index) {
        auto& piece = *account.add_armings();
        piece.set_id(100000 + index);
        // The templates repeat in turn. With three of them, piece 4 takes the second template,
        // with id 100004 and grade 4; piece 25 is back at grade 5. There has to be at least one
        // template if any pieces are asked for.
        piece.set_armingid(templates[static_cast<std::size_t>(index) % templates.size()]);
        piece.set_grade(index % 20);
        piece.set_star(1);
        piece.set_type(1);
    }
}

void addEveryCard(Driver& driver, int copies) {
    // Ids begin at 900001, because the counter is raised before use. A second call for the same
    // account would give out the same ids again.
    std::int64_t id = 900000;
    for (const tables::SkillCard& kind : driver.tables().skillCardDataInfo()) {
        // Cards of this kind are not for players and would not belong in a hand or a book.
        if (kind.isNpcCard) continue;
        for (int copy = 0; copy < copies; ++copy) {
            auto& card = *driver.account().add_armings();
            card.set_id(++id);
            card.set_armingid(kind.id);
            card.set_type(proto::arming::SKILL_CARD);
            card.set_grade(3);
            card.set_star(2);
            card.set_patch(kind.patch);
            // The same record goes straight into the client's cards. No message is sent, so both
            // sides have to be changed together here to stay equal.
            driver.player().cards.createArmingFromService(card);
        }
    }
}

void deliverMails(Driver& driver, int mails) {
    for (int mail = 0; mail < mails; ++mail) {
        // Delivered through the server's mail feature, as mail in the game is, so the client
        // learns of it in the usual way.
        driver.server().features().mail.deliver(driver.account(),
                                                {"来自远方的信", "赫尔墨斯", "一路平安\\n;下次见", {}, 0});
    }
    // Gives the client time to hear of the mails before a test opens the mailbox.
    driver.wait(3);
}

namespace {

// Sends lines to this account alone, in the name of the first resident, and returns that name so
// that a caller can find the conversation. The population must have a resident.
std::string say(Driver& driver, int channel, int lines) {
    auto& population = driver.server().features().population;
    std::string speaker = population.accountOf(population.residents()[0]).member().name();
    for (int line = 0; line < lines; ++line) {
        proto::chat::STCChatMessage message;
        message.set_channel(channel);
        message.set_from(speaker);
        message.set_headportrait(1);
        message.set_msg("今天的竞技场太难了[8]，对面全是满星英雄[9]，我连输了五把");
        // Pushed directly to the account's session, without a second client that would have to log
        // in and speak.
        driver.server().context().sessions.push(driver.account().id(), proto::code::CHAT_CHAT_MESSAGE, message);
    }
    driver.wait(1);
    return speaker;
}

} // namespace

void sayInWorldChat(Driver& driver, int lines) {
    say(driver, proto::chat::WORLD, lines);
}

std::string sayPrivately(Driver& driver, int lines) {
    return say(driver, proto::chat::PRIVATE_CHAT, lines);
}

void fillFriendList(Driver& driver, std::size_t friends) {
    const auto& residents = driver.server().features().population.residents();
    // Spreads the friends over the whole population: for 30 friends of 100 residents the step is
    // 3, which takes residents 0, 3, 6 and so on up to 87. When more friends are wanted than there
    // are residents, the step is 1 and the loop stops at the last resident. The number of friends
    // must not be zero, since it divides.
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(residents.size()) / friends);
    auto& list = *driver.account().mutable_friends();
    // The list is rebuilt from nothing, so friends that the account had before do not add to the
    // count.
    list.Clear();
    list.set_isseeded(true);
    list.set_strencount(10);
    for (std::size_t index = 0; index < friends && index * step < static_cast<std::size_t>(residents.size()); ++index) {
        auto& entry = *list.add_friends();
        entry.set_accountid(residents[static_cast<int>(index * step)].accountid());
        // One friend in three, beginning with the first, gets strength 1, so the list shows both
        // kinds of row.
        entry.set_strength(index % 3 == 0 ? 1 : 0);
    }
}

void makePresident(Driver& driver, devserver::state::Account& account) {
    auto& server = driver.server();
    // The first guild of the ranking is taken over; there must be one.
    auto& top = *server.features().guilds.ranking().front();
    top.set_level(devserver::Guilds::kTopLevel);
    // Everyone is made an ordinary member before the account joins, which leaves it as the only
    // president.
    for (auto& member : *top.mutable_members()) member.set_position(proto::guild::MemberPosition_Normal);
    auto& self = *top.add_members();
    self.set_accountid(account.id());
    self.set_position(proto::guild::MemberPosition_President);
    for (const auto& resident : server.features().population.residents()) {
        // The account is already in, so its place is counted and the others fill only what is
        // left. The check stands before each addition and keeps the guild within its cap.
        if (top.members_size() >= devserver::Guilds::capOf(top)) break;
        // Whoever is in a guild is passed over. That covers the members this guild already has, so
        // nobody is added twice.
        if (devserver::guildOfMember(server.context().database.world(), resident.accountid())) continue;
        top.add_members()->set_accountid(resident.accountid());
    }
}

std::span<const ScreenCase> screenCases() {
    // The table is static, so the span stays valid for as long as the process runs.
    return kScreens;
}

std::span<const ScreenCase> countdownCases() {
    return kCountdownScreens;
}

void logInWithOnlineGiftWaiting(Driver& driver) {
    logInWaiting(driver, {});
}

void openScreen(Driver& driver, const ScreenCase& screen) {
    // Remembers what is visible beforehand, since the screen is judged by what it adds and not by
    // what it is called.
    std::set<const engine::Node*> before;
    collectVisible(driver.scene(), before);
    screen.open(driver);
    driver.wait(1);
    std::set<const engine::Node*> after;
    collectVisible(driver.scene(), after);
    // Only nodes that were not visible before remain, so the city behind the screen does not
    // count.
    std::erase_if(after, [&](const engine::Node* node) { return before.contains(node); });
    // Ten new nodes still count as animation; the eleventh makes it a screen.
    if (after.size() <= kFewestNodes) throw base::Failure(fmt::format("the {} does not open", screen.name));
}

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of by
// its bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

// Gives the visible list with the most to scroll. Lists that fit their view are left out, so the
// result is empty when nothing can scroll; of two equally long ones, the first found is kept.
engine::Ref<gui::ScrollView> longestList(Driver& driver) {
    std::vector<engine::Ref<gui::ScrollView>> lists;
    collectLists(driver.scene(), lists);
    engine::Ref<gui::ScrollView> longest;
    for (const auto& list : lists) {
        if (hiddenLength(*list) > 0 && (!longest || hiddenLength(*list) > hiddenLength(*longest))) longest = list;
    }
    return longest;
}

// Moves the list back and forth as the frame number grows, one sweep from start to end and the
// next one back. The position depends on the frame alone, so runs repeat exactly. The frames per
// sweep must be positive.
void scrollTo(gui::ScrollView& list, int frame, int framesPerSweep) {
    const float phase = static_cast<float>(frame % (2 * framesPerSweep)) / static_cast<float>(framesPerSweep);
    // The phase runs from 0 up to 2 and is folded at 1. With 60 frames per sweep, frame 30 gives
    // 0.5, frame 60 gives 1, frame 90 gives 0.5 again and frame 120 starts over at 0.
    const float share = phase <= 1 ? phase : 2 - phase;
    const float hidden = hiddenLength(list);
    if (list.direction() == gui::Direction::Horizontal) {
        // Offsets go negative as the content moves towards its end: half of 500 hidden is -250.
        // The other axis keeps its offset.
        list.setOffset({-hidden * share, list.offset().y});
    } else {
        list.setOffset({list.offset().x, -hidden * share});
    }
}

} // namespace support
