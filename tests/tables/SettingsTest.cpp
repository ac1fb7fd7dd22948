/*
 * Holds the packaged tables to what the game expects of them and pins the lookups built on them
 * with worked values. Apart from one test, which lays a temporary folder over the packaged files,
 * the tests read packagedTables(), so a change to the data can fail them as well as a change to
 * the code. Texts and names are swept whole; the lookups are tried around the points where their
 * answer changes.
 */
#include "base/Text.h"
#include "base/Utf8.h"
#include "protocol/error.pb.h"
#include "support/PackagedTables.h"
#include "support/TemporaryFolder.h"
#include "tables/ArenaSettings.h"
#include "tables/Avatars.h"
#include "tables/CommonSettings.h"
#include "tables/ExchangePrices.h"
#include "tables/RandomNames.h"
#include "tables/SystemConfig.h"
#include "tables/TextTable.h"
#include "tables/VipLadder.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace tables {
namespace {

using support::packagedTables;
using testing::ElementsAre;

TEST(Texts, EveryServerErrorHasAText) {
    for (int type = proto::error::ExceptionType_MIN; type <= proto::error::ExceptionType_MAX; ++type) {
        // The enum may have gaps between MIN and MAX, so the check runs both ways: a valid number
        // needs a text, a gap must have none.
        ASSERT_EQ(packagedTables().exceptionDataInfo().text(type).empty(), !proto::error::ExceptionType_IsValid(type))
            << type;
    }
}

TEST(Texts, FormatsTakeAsManyValuesAsTheirReadersGive) {
    const std::map<int, std::size_t> valueCounts{{4000731, 1}, {4000735, 1}, {4000736, 1}, {5000086, 1}, {6002015, 1},
                                                 {6003005, 3}, {6003006, 1}, {6003077, 1}, {6003118, 1}, {6003120, 2},
                                                 {6003122, 2}, {6003126, 1}, {6003127, 2}, {6003150, 2}, {6003169, 2},
                                                 {6003170, 1}, {6003186, 1}, {6003188, 1}};
    for (const auto& [id, text] : packagedTables().languageDataInfo()) {
        // Four marks are offered, one more than the largest count listed, so a text that wants an
        // extra value gives a higher count. An id without a row above must take none.
        const std::string filled = base::fillText(text, "@", "@", "@", "@");
        const auto taken = static_cast<std::size_t>(std::ranges::count(filled, '@'));
        EXPECT_EQ(taken, valueCounts.contains(id) ? valueCounts.at(id) : 0) << id;
    }
}

TEST(RandomNames, EveryPartIsAShortNameWithoutBlanksAndListedOnce) {
    const RandomNames& names = packagedTables().randomNameDataInfo();
    for (const TextPool* pool : {&names.familyName, &names.firstName}) {
        EXPECT_GT(pool->texts.size(), 1000u);
        std::set<std::string> seen;
        for (const std::string& part : pool->texts) {
            EXPECT_THAT(base::utf8::length(part), testing::AllOf(testing::Ge(1u), testing::Le(3u))) << part;
            EXPECT_EQ(part.find_first_of(" \t"), std::string::npos) << part;
            // The ideographic space is three bytes long, so it is searched for whole;
            // find_first_of would match its single bytes inside other characters.
            EXPECT_EQ(part.find("\u3000"), std::string::npos) << part;
            EXPECT_TRUE(seen.insert(part).second) << part << " twice";
        }
    }
}

TEST(RandomNames, EveryNameFitsBothNamingFields) {
    // The longest of each pool added together bounds every composed name without trying the pairs:
    // two parts of three characters at three bytes each come to 9 + 9 = 18. The pools must not be
    // empty, since std::ranges::max needs an element.
    const auto longest = [](const TextPool& pool, auto measure) {
        return std::ranges::max(pool.texts | std::views::transform(measure));
    };
    const auto bytes = [](const std::string& text) { return text.size(); };
    const auto characters = [](const std::string& text) { return base::utf8::length(text); };
    const RandomNames& names = packagedTables().randomNameDataInfo();
    // The rename page takes at most 18 bytes; the first-naming field counts 16 characters.
    EXPECT_LE(longest(names.familyName, bytes) + longest(names.firstName, bytes), 18u);
    EXPECT_LE(longest(names.familyName, characters) + longest(names.firstName, characters), 16u);

    base::Random random(1);
    EXPECT_EQ((RandomNames{{{"斯诺"}}, {{"琼"}}}.compose(random)), "斯诺琼");
}

TEST(SystemConfig, ChannelAndEditionPickLabelAndLogo) {
    // A copy, because quelvaris is changed below and other tests read the packaged tables too.
    SystemConfig config = packagedTables().systemConfig();
    EXPECT_EQ(config.channelLabel(0), config.canal);
    EXPECT_EQ(config.channelLabel(3), "dangle");
    EXPECT_EQ(config.channelLabel(6), "360");
    EXPECT_EQ(config.channelLabel(7), config.canal);
    config.quelvaris = "2";
    EXPECT_EQ(config.logo(), "newSource/newSource/login/logo2.png");
    config.quelvaris = "4";
    EXPECT_EQ(config.logo(), std::nullopt);
}

TEST(SystemConfig, ADownloadedOneCountsOnlyWhenRequestsCanBeBuiltFromIt) {
    const auto serverAfterUpdate = [](std::string_view fields) {
        const support::TemporaryFolder downloads;
        downloads.write("systemConfig.json", fmt::format(R"({{"verson": "2", "gameId": "1", "canal": "c", "svn": "",
            "gameName": "zarno", "quelvaris": "1", "channelPassword": "", {}}})",
                                                         fields));
        base::SearchPath roots = base::package::config();
        roots.prepend(downloads.path());
        return Tables(roots, base::Log([](auto, auto) {})).systemConfig().server().url;
    };
    EXPECT_EQ(serverAfterUpdate(R"("cur": 7, "servers": {"key_7": {"url": "http://a/", "urlbak": "http://b/"}})"),
              "http://a/");
    // In turn: cur points to a server that is not listed, urlbak lacks its closing slash, urlbak
    // is absent. Each time the packaged server stands.
    for (const char* broken : {R"("cur": 8, "servers": {"key_7": {"url": "http://a/", "urlbak": "http://b/"}})",
                               R"("cur": 7, "servers": {"key_7": {"url": "http://a/", "urlbak": "http://b"}})",
                               R"("cur": 7, "servers": {"key_7": {"url": "http://a/"}})"}) {
        EXPECT_EQ(serverAfterUpdate(broken), "http://127.0.0.1:18080/") << broken;
    }
}

TEST(Avatars, AValueFromAnotherPlayerCannotLeaveThePictureFolder) {
    // Lower-case letters, digits, _ and - can pass into the file name; the empty value and those
    // with a capital, slash, backslash or dot end at yasewang. 600004 has a name of its own, found
    // also behind a leading zero.
    const std::pair<const char*, std::string> cases[] = {
        {"600004", "panduola"}, {"abc_d-1", "abc_d-1"},   {"600007", "600007"},
        {"", "yasewang"},       {"houyiLV3", "yasewang"}, {"/../x", "yasewang"},
        {"a\\b", "yasewang"},   {"a.b", "yasewang"},      {"0600004", "panduola"}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(packagedTables().headportraitCofig().getHeadPic(value),
                  "newSource/newSource/upViewsrc/pic_" + name + ".png");
    }
}

TEST(VipLadder, MeritIsPaidLevelByLevel) {
    // Standing before, merit added, standing after. Level 1 costs 100 and level 2 another 500, so
    // 599 leaves 499 on level 1 and 600 reaches level 2 exactly. At level 10 further merit just
    // adds up. A loss can take the merit below zero but leaves the level.
    const std::tuple<VipStanding, int, VipStanding> cases[] = {
        {{0, 0}, 99, {0, 99}},    {{0, 0}, 100, {1, 0}},       {{0, 0}, 599, {1, 499}}, {{0, 0}, 600, {2, 0}},
        {{8, 0}, 75000, {10, 0}}, {{0, 0}, 154600, {10, 500}}, {{10, 1}, 5, {10, 6}},   {{3, 10}, -30, {3, -20}}};
    for (const auto& [before, merit, after] : cases) {
        EXPECT_EQ(packagedTables().vipPrivilege().addMerit(before, merit), after) << merit;
    }
}

TEST(ExchangePrices, PurchasesBeyondTheLadderCostItsHighestStep) {
    const auto& [stamina, gold] = packagedTables().exchangeData();
    EXPECT_THAT((std::array{stamina.price(0), stamina.price(8), stamina.price(29)}), ElementsAre(50, 400, 1000));
    EXPECT_THAT((std::array{gold.price(-1), gold.price(7), gold.price(11)}), ElementsAre(10, 80, 100));
}

TEST(CommonSettings, ThePlayerLevelOpensCardTiersAndSpeedSteps) {
    const CommonSettings& settings = packagedTables().commonalityConfig();
    EXPECT_EQ(settings.getUpGrad(1), 10);
    EXPECT_EQ(settings.getUpGrad(6), 60);
    for (const int tier : {0, 7}) EXPECT_EQ(settings.getUpGrad(tier), std::nullopt);

    // Level, current step, next step. Step 2 opens at level 10 and step 3 at 25; past the last
    // open step a press returns to 1, so step 2 leads to 1 at level 24.
    const std::array<int, 3> presses[] = {{9, 1, 1}, {10, 1, 2}, {24, 2, 1}, {25, 2, 3}, {25, 3, 1}};
    for (const auto& [level, step, next] : presses) EXPECT_EQ(settings.nextSpeedStep(step, level), next) << level;
}

TEST(ArenaSettings, RanksFallIntoBandsAndResetsGetDearer) {
    const ArenaSettings& arena = packagedTables().arenaConfig();
    for (const auto& [rank, points] : {std::pair{1, 500}, {10, 350}, {11, 300}, {99999, 50}}) {
        EXPECT_EQ(arena.bandOf(rank)->awards.at(0).value, points) << rank;
    }
    for (const int rank : {0, 100000}) EXPECT_EQ(arena.bandOf(rank), nullptr);

    // VIP level, resets left, price. One reset left costs 20 at level 0 but 100 at level 3, so the
    // price hangs on both numbers.
    const std::array<int, 3> resets[] = {{0, 1, 20}, {3, 1, 100}, {10, 11, 20}, {10, 1, 0}, {0, 5, 0}};
    for (const auto& [vip, left, price] : resets) EXPECT_EQ(arena.resetPrice(vip, left), price) << vip << ' ' << left;
}

} // namespace
} // namespace tables
