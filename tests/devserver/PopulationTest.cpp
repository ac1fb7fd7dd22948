#include <set>

#include "devserver/StandInTest.h"
#include "protocol/chat.pb.h"
#include "protocol/member.pb.h"
#include "tables/Avatars.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::code;
using testing::ElementsAre;
using testing::IsEmpty;

/// Written before the field numbers were given out by feature: an account with a name, campaign progress and a gift
/// owed, and its guest identity.
constexpr const char* kStateOfOld =
    "08ea07122a08e907120e08e9071209e99b85e585b8e5a89c40034880b0a5e2f53258016a0a0a0808011204080310071a0a0a05677565737410"
    "e907";

// Reads two digits per byte, so "0a41" gives the bytes 10 and 65. A digit left over at the end is
// dropped, and std::stoi throws where a pair does not begin with a hex digit.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    // Comparing at + 1 with the size keeps an empty string out of the loop; size() - 1 would wrap
    // around to a huge number.
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// Keeps the order of the residents, so comparing two results compares their order as well as their
// names.
std::vector<std::string> namesIn(Population& population) {
    std::vector<std::string> names;
    for (const auto& resident : population.residents()) {
        names.push_back(population.accountOf(resident).member().name());
    }
    return names;
}

class PopulationTest : public support::StandInTest {
protected:
    // Binds to the server of the base class, which is built in full before this member.
    Population& population = features.population;
};

TEST_F(PopulationTest, ResidentsAreWholePlayersAcrossTheLevelsWithGuildsAndLines) {
    ASSERT_EQ(population.residents().size(), Population::kResidents);
    // Both sets outlive the loop: one gathers the levels met, the other makes insert() report a
    // name met twice.
    std::set<int> levels;
    std::set<std::string> distinct;
    for (const state::Resident& resident : population.residents()) {
        const state::Account& account = population.accountOf(resident);
        SCOPED_TRACE(account.member().name());
        levels.insert(account.member().grade());
        EXPECT_TRUE(distinct.insert(account.member().name()).second);
        EXPECT_FALSE(account.member().name().empty());
        // The portrait is stored as text but keyed by number in the table; text that is no number
        // makes std::stoi throw, which fails the test too.
        EXPECT_NE(tables().headportraitCofig().all().find(std::stoi(account.member().headportrait())), nullptr);
        EXPECT_GE(account.heroes_size(), 2);
        const auto& lineup = account.lineups().at(proto::lineup::pve);
        EXPECT_FALSE(lineup.point().empty());
        EXPECT_FALSE(account.cardcases().at(proto::lineup::pve).cards().empty());
        EXPECT_GE(resident.chatlines_size(), 2);
        EXPECT_LE(resident.chatlines_size(), 4);
        if (resident.guildid() != 0) {
            EXPECT_NE(population.guild(resident.guildid()), nullptr);
        }
    }
    // Least level, greatest level and number of distinct levels together prove that no level is
    // left out. With a top level of 3, residents at 1 and 3 alone would pass the first two checks
    // but give a size of 2.
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), Population::kTopLevel);
    EXPECT_EQ(levels.size(), std::size_t{Population::kTopLevel});

    ASSERT_EQ(population.guilds().size(), Population::kGuilds);
    std::set<std::string> guildNames;
    for (const state::ResidentGuild& guild : population.guilds()) {
        SCOPED_TRACE(guild.name());
        EXPECT_TRUE(guildNames.insert(guild.name()).second);
        const auto members = population.membersOf(guild.id());
        EXPECT_GT(members.size(), 1U);
        EXPECT_EQ(population.find(guild.leaderid())->guildid(), guild.id());
    }
    // Guild id 0 stands for no guild, so it must give no members rather than the residents without
    // a guild. A player's account, in turn, is not found among the residents.
    EXPECT_THAT(population.membersOf(0), IsEmpty());
    EXPECT_EQ(population.find(logIn().id()), nullptr);
}

TEST_F(PopulationTest, TheSeedMakesItAndTheStateFileKeepsIt) {
    // Taken as a copy, to be compared with the names of two other servers further down.
    const auto made = namesIn(population);
    support::Loopback sameSeed(tables(), log);
    EXPECT_EQ(sameSeed.server.features().population.residents()[0].chatlines(0),
              population.residents()[0].chatlines(0));
    // Looks up by a name from the first server in the database of the second, so it depends on
    // both having drawn the same name for the eighth resident.
    EXPECT_EQ(sameSeed.server.context().database.findAccountNamed(made[7])->member().grade(),
              population.accountOf(population.residents()[7]).member().grade());

    support::Loopback otherSeed(tables(), log, {.seed = 99});
    Population& other = otherSeed.server.features().population;
    // The names must differ before the load, or their equality after it would prove nothing. Once
    // loaded, the saved residents replace those that seed 99 had made.
    EXPECT_NE(namesIn(other), made);
    ASSERT_TRUE(otherSeed.server.context().database.load(context.database.save()));
    EXPECT_EQ(namesIn(other), made);
}

TEST_F(PopulationTest, AStateFromBeforeTheBlocksLoadsAndGainsResidentsWithNewIds) {
    ASSERT_TRUE(context.database.load(fromHex(kStateOfOld)));
    const state::Account* account = context.database.findAccountNamed("雅典娜");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->furtheststage(), 3);
    EXPECT_EQ(account->campaign().stages().at(1).star(), 3);
    EXPECT_EQ(account->campaign().stages().at(1).progress(), 7);
    EXPECT_TRUE(account->isgiftowed());
    EXPECT_EQ(context.database.world().identities(0).accountid(), 1001);

    // The old state holds no residents, so they are made for it, with ids clear of the stored
    // account 1001. That account must also stay at the same address, since the pointer was taken
    // before the residents were read.
    EXPECT_GT(population.residents()[0].accountid(), 1002);
    EXPECT_EQ(context.database.findAccount(1001), account);
}

// refusalIn throws when there is no error report, so a name that was accepted would fail the test
// as well.
TEST_F(PopulationTest, APlayerCannotTakeTheNameOfAResident) {
    logIn(0);
    proto::member::CTSIntitle naming;
    naming.set_name(population.accountOf(population.residents()[3]).member().name());
    EXPECT_EQ(refusalIn(request(MEMBER_INTITLE, naming)), proto::error::NAME_CANT_USE);
}

TEST_F(PopulationTest, AFreshAccountDrawsAgainWhenItsNameIsHeld) {
    // The same draws would give the same name, and a private line to it would reach the first.
    base::Random first(5);
    base::Random second(5);
    const std::string held = createAccount(context, 30, first).member().name();
    const state::Account& fresh = createAccount(context, 30, second);
    EXPECT_NE(fresh.member().name(), held);
    // Compares addresses: the new name must lead to this very account and not to another one of
    // the same name.
    EXPECT_EQ(context.database.findAccountNamed(fresh.member().name()), &fresh);
}

/// Another client's connection, logged in to an account of its own.
struct OtherClient {
    // The login waits for the body because it needs both members: the open session and the id of
    // the new account.
    OtherClient(support::Loopback& loopback, int level)
        : session(loopback.server.accept()), account(createAccount(loopback.server.context(), level)) {
        session->logIn(account.id());
    }

    std::vector<int> codes() {
        std::vector<int> codes;
        for (const auto& frame : session->takeDue()) codes.push_back(frame.code);
        return codes;
    }

    // Tests reset this pointer to disconnect the client. The account belongs to the database and
    // can still be read afterwards.
    std::shared_ptr<Session> session;
    state::Account& account;
};

TEST_F(PopulationTest, PushesReachEveryConnectionOfALoggedInAccountAndNoOther) {
    OtherClient first(loopback, 5);
    OtherClient second(loopback, 5);
    // A second connection to the first account, so one push has two places to go.
    auto again = loopback.server.accept();
    again->logIn(first.account.id());

    EXPECT_TRUE(context.sessions.push(first.account.id(), SEND_WORLD_NOTICE, proto::chat::STCWorldNotice()));
    EXPECT_THAT(first.codes(), ElementsAre(SEND_WORLD_NOTICE));
    EXPECT_EQ(again->takeDue().size(), 1U);
    EXPECT_THAT(second.codes(), IsEmpty());

    const auto resident = population.residents()[0].accountid();
    // A resident has an account but no session, so push() reports false and the resident does not
    // count as online.
    EXPECT_FALSE(context.sessions.push(resident, SEND_WORLD_NOTICE, proto::chat::STCWorldNotice()));
    EXPECT_FALSE(context.sessions.isOnline(resident));
    // The account has two connections, and both are dropped before it is expected to be offline.
    again.reset();
    first.session.reset();
    EXPECT_FALSE(context.sessions.isOnline(first.account.id()));
    EXPECT_TRUE(context.sessions.isOnline(second.account.id()));
}

TEST_F(PopulationTest, APrivateLineGoesToBothEndsOnlyWhileThePartnerIsLoggedIn) {
    const std::string me = logIn(10).member().name();
    OtherClient partner(loopback, 10);
    proto::chat::CTSChatMessage line;
    line.set_channel(proto::chat::PRIVATE_CHAT);
    line.set_msg("你好");
    line.set_target(partner.account.member().name());

    const auto mine = request(CHAT_CHAT_MESSAGE, line).last<proto::chat::STCChatMessage>(CHAT_CHAT_MESSAGE);
    EXPECT_EQ(mine.from(), me);
    EXPECT_EQ(mine.msg(), "你好");
    const auto theirs = partner.session->takeDue();
    ASSERT_EQ(theirs.size(), 1U);
    // Both ends get the same bytes, so the partner's copy carries the sender's name and text
    // exactly as the sender's own does.
    EXPECT_EQ(theirs[0].payload, mine.SerializeAsString());

    // Writing to oneself is refused with the same error as writing to a name that nobody holds.
    for (const std::string& target : {me, std::string("无人")}) {
        line.set_target(target);
        EXPECT_EQ(refusalIn(request(CHAT_CHAT_MESSAGE, line)), proto::error::CHAT_NOT_FIND_MEMBER) << target;
    }
    // Only the session goes; the account and its name remain, which shows that being logged in is
    // what counts.
    partner.session.reset();
    line.set_target(partner.account.member().name());
    EXPECT_EQ(refusalIn(request(CHAT_CHAT_MESSAGE, line)), proto::error::CHAT_NOT_FIND_MEMBER);
}

TEST_F(PopulationTest, AResidentAnswersAndTheWorldHearsEveryoneOnceInThirtySeconds) {
    const std::string me = logIn(10).member().name();
    OtherClient listener(loopback, 10);
    const auto& resident = population.residents()[0];
    const std::string residentName = population.accountOf(resident).member().name();
    proto::chat::CTSChatMessage line;
    line.set_channel(proto::chat::PRIVATE_CHAT);
    line.set_msg("你好");
    line.set_target(residentName);
    // Only the sender's own line comes back at once. The wait below clears the received frames
    // first, so what it returns holds the answer and not this echo.
    EXPECT_EQ(request(CHAT_CHAT_MESSAGE, line).count(CHAT_CHAT_MESSAGE), 1);
    const auto answer = wait(std::chrono::seconds(2)).last<proto::chat::STCChatMessage>(CHAT_CHAT_MESSAGE);
    EXPECT_EQ(answer.from(), residentName);
    EXPECT_THAT(resident.chatlines(), testing::Contains(answer.msg()));
    EXPECT_THAT(listener.session->takeDue(), IsEmpty());

    // Follows the private line after only two seconds and is accepted, so private lines do not
    // start the interval of the world channel.
    line.set_channel(proto::chat::WORLD);
    line.set_target("");
    line.set_msg("大家好");
    EXPECT_EQ(request(CHAT_CHAT_MESSAGE, line).last<proto::chat::STCChatMessage>(CHAT_CHAT_MESSAGE).from(), me);
    EXPECT_EQ(listener.session->takeDue().size(), 1U);
    wait(std::chrono::seconds(29));
    // Refused at 29 seconds and accepted at 30: the refused attempt does not start the interval
    // anew.
    EXPECT_EQ(refusalIn(request(CHAT_CHAT_MESSAGE, line)), proto::error::CHAT_INTERVAL_SHORT);
    wait(std::chrono::seconds(1));
    EXPECT_EQ(request(CHAT_CHAT_MESSAGE, line).count(CHAT_CHAT_MESSAGE), 1);
    // Sent right after a world line, yet the refusal names the lacking guild and not the interval.
    line.set_channel(proto::chat::GUILD);
    EXPECT_EQ(refusalIn(request(CHAT_CHAT_MESSAGE, line)), proto::error::GUILD_NOTFOUND_YOURGUILD);
}

} // namespace
} // namespace devserver
