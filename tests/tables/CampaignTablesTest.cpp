/*
 * Checks the campaign tables in two ways: packaged rows are pinned to known values, and short JSON
 * snippets parsed in place show which rows the readers take and which they refuse. A refusal is a
 * TableError thrown during reading, so a bad row comes out at load and not at a later lookup. The
 * tests only read the packaged tables and share no other state, so their order does not matter.
 */
#include "support/PackagedTables.h"
#include "tables/Chapters.h"
#include "tables/DialogueTriggers.h"
#include "tables/ExplorationEvent.h"
#include "tables/StageDrops.h"
#include "tables/Talks.h"

#include <gmock/gmock.h>

#include <functional>

namespace tables {
namespace {

using support::packagedTables;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Chapters, StageAddressesAndTotalIdsConvertBothWays) {
    const Chapters& chapters = packagedTables().pveMap();
    // The total id is the first id of the chapter plus the stage number less one. Chapter 1 starts
    // at 2, so its stage 9 is 2 + 9 - 1 = 10 and chapter 2 goes on at 11. The last pair, {8, 10},
    // is one past the last stage, 73, and still converts.
    const std::pair<StageAddress, int> cases[] = {{{0, 1}, 0},  {{1, 1}, 2},  {{1, 9}, 10},
                                                  {{2, 1}, 11}, {{8, 9}, 73}, {{8, 10}, 74}};
    for (const auto& [address, totalId] : cases) {
        EXPECT_EQ(chapters.chapterStageToTotalStage(address), totalId);
        EXPECT_EQ(chapters.totalStageToChapterStage(totalId), address) << totalId;
    }
    // Around chapter 0 the conversions are no longer inverse: id 1 gives the address {0, 0}, and
    // {0, 10} gives 0 just as {0, 1} does.
    EXPECT_EQ(chapters.totalStageToChapterStage(1), (StageAddress{0, 0}));
    EXPECT_EQ(chapters.chapterStageToTotalStage({0, 10}), 0);
    // A hidden stage stands outside the running count: for chapter 3 it is 3 * 10000 = 30000. A
    // chapter that does not exist gives nullopt instead of a number.
    EXPECT_EQ(chapters.chapterStageToTotalStage({3, chapters.find(3)->hideStageId}), 30000);
    EXPECT_EQ(chapters.chapterStageToTotalStage({9, 1}), std::nullopt);
    EXPECT_EQ(chapters.lastStage(), 73);
    for (const int boss : {4, 10, 73}) EXPECT_TRUE(chapters.isBossStage(boss)) << boss;
    for (const int other : {0, 1, 3, 10000}) EXPECT_FALSE(chapters.isBossStage(other)) << other;
}

// The table made here has ids 0, 2 and 10000 but lacks 3 to 10, which chapter 1 needs as well.
// Reading the same JSON against the packaged stages must pass, which shows that the missing stages
// cause the refusal and not the record.
TEST(Chapters, AChapterWithoutItsStagesIsRefused) {
    const Json file = Json::parse(
        R"({"key_1": {"json": "a", "name": "b", "minPoint": 2, "hideStageId": 11, "portal": [0, 0]}})", "map");
    const Table<Stage> stages({{.id = 0}, {.id = 2}, {.id = 10000}});
    EXPECT_THROW(Chapters::read(file, stages), TableError);
    EXPECT_NO_THROW(Chapters::read(file, packagedTables().pveLevelInfo()));
}

// Rows that would stall a scripted battle, which has no watchdog, or make a stage collide with the one past the last.
TEST(CampaignTables, RowsThatTheGameCouldNotFollowAreRefusedAtLoad) {
    // Returns a function instead of reading at once, so that the TableError is thrown inside
    // EXPECT_THROW and not while the list of cases is being built.
    const auto chapters = [](const char* rows) {
        return [rows] { Chapters::read(Json::parse(rows, "map"), packagedTables().pveLevelInfo()); };
    };
    // Stage number 10 already has a use: {8, 10} is the address one past the last stage. A hidden
    // stage therefore has to be numbered 11 or higher.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a hidden stage below 11",
         chapters(R"({"key_1": {"json": "a", "name": "b", "minPoint": 2, "hideStageId": 10, "portal": [0, 0]}})")},
        {"a chapter after a gap",
         chapters(R"({"key_1": {"json": "a", "name": "b", "minPoint": 2, "hideStageId": 11, "portal": [0, 0]},
                      "key_3": {"json": "a", "name": "b", "minPoint": 11, "hideStageId": 11, "portal": [0, 0]}})")},
        {"an unknown drop code", [] { Json::parse(R"({"1": {"2": [["NOPE", 7]]}})", "drops").as<StageDrops>(); }},
        {"a dialogue condition without its fields",
         [] {
             Json::parse(R"({"key_2_0": [{"isNpc": true, "dialogueId": 1}]})", "conditions").as<DialogueConditions>();
         }},
    };
    for (const auto& [what, read] : cases) EXPECT_THROW(read(), TableError) << what;
}

// Item 7 is entered at four addresses, but the search gives only {1, 2} and {2, 9}: chapter 0 and
// stage 11 are left out. {1, 2} names the item twice and lists it once, in the place where it
// first appeared. ARMING 7 has the same number but is another drop, since the kind counts too.
TEST(StageDrops, ListsEachThingOnceAndFindsItOnlyOnTheMap) {
    const auto drops = Json::parse(R"({"0": {"1": [["ITEM", 7]]},
        "1": {"2": [["ITEM", 7], ["ARMING", 7], ["ITEM", 7]], "11": [["ITEM", 7]]},
        "2": {"1": [["ARMING", 7]], "9": [["ITEM", 7]]}})",
                                   "drops")
                           .as<StageDrops>();
    const Drop item{proto::award::ITEM, 7};
    EXPECT_THAT(drops.of({1, 2}), ElementsAre(item, Drop{proto::award::ARMING, 7}));
    EXPECT_THAT(drops.of({1, 3}), IsEmpty());
    EXPECT_THAT(drops.stagesDropping(item), ElementsAre(StageAddress{1, 2}, StageAddress{2, 9}));
}

// The star count must match exactly: stage 2 has two lines at 15 stars and none at 16, so a caller
// that skips past a count misses its talk.
TEST(Talks, PlayAtTheExactStarCountAndStopAtAGap) {
    const Talks& talks = packagedTables().talkConfig();
    EXPECT_THAT(talks.script(2, 15, TalkMoment::AfterAdvancing), SizeIs(2));
    EXPECT_THAT(talks.script(2, 16, TalkMoment::AfterAdvancing), IsEmpty());
    EXPECT_THAT(talks.script(2, 15, TalkMoment::AfterWinning), IsEmpty());
    EXPECT_THAT(talks.script(38, 30, TalkMoment::AfterAdvancing), SizeIs(1));
    EXPECT_THAT(talks.script(64, 30, TalkMoment::AfterAdvancing), SizeIs(10));
}

// Asks for the talk of each stage at its own star target, at both moments, and counts the hits. If
// the sum equals the size of the table, no talk is tied to another star count, where the exact
// match would keep it from being played.
TEST(Talks, EveryOneIsSetAtTheStarTargetOfItsStage) {
    const Talks& talks = packagedTables().talkConfig();
    int reachable = 0;
    for (const Stage& stage : packagedTables().pveLevelInfo()) {
        for (const auto moment : {TalkMoment::AfterAdvancing, TalkMoment::AfterWinning}) {
            reachable += !talks.script(stage.id, stage.stageamount, moment).empty();
        }
    }
    EXPECT_EQ(reachable, std::ranges::distance(talks));
}

TEST(Guide, ATalkBoxCanStandOffTheRightEdge) {
    const Guide& guide = packagedTables().newHelpDataInfo().at(10004);
    EXPECT_EQ(guide.steps.at(1).position(1136), (Point{996, 355}));
    EXPECT_EQ(guide.steps.at(2).position(1136), (Point{40, 420}));
}

TEST(ExplorationEvent, TakesThePortraitOfTheCardThatItNames) {
    EXPECT_EQ(packagedTables().pveEventConf().at(ExplorationEvent::kChest).portrait,
              "newSource/newSource/PVE/PveCard_5.png");
    const Json unknown = Json::parse(R"({"type": 1, "name": "a", "texts": "b", "pveImg": "pveNpc"})", "events");
    EXPECT_EQ(ExplorationEvent::read(unknown, packagedTables().pveEventInfo()).portrait, "");
}

// The cue leaves isNpc false, so the first record is passed over. The second and third ask for the
// same things, and the earlier one wins with dialogue 2. Step 1 has no records, and a cue without
// isSkill meets none of them; both give nullopt.
TEST(DialogueConditions, TheFirstConditionThatAStepMeetsWins) {
    const auto conditions = Json::parse(R"({"key_2_0": [
        {"isNpc": true, "isAnger": false, "isSkill": true, "roleatkNamePic": "501", "dialogueId": 1},
        {"isNpc": false, "isAnger": false, "isSkill": true, "roleatkNamePic": "501", "dialogueId": 2},
        {"isNpc": false, "isAnger": false, "isSkill": true, "roleatkNamePic": "501", "dialogueId": 3}]})",
                                        "conditions")
                                .as<DialogueConditions>();
    const StepCue card{.isSkill = true, .roleatkNamePic = "501"};
    EXPECT_EQ(conditions.dialogueFor(2, 0, card), 2);
    EXPECT_EQ(conditions.dialogueFor(2, 1, card), std::nullopt);
    EXPECT_EQ(conditions.dialogueFor(2, 0, {.roleatkNamePic = "501"}), std::nullopt);
}

} // namespace
} // namespace tables
