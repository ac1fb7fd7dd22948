/*
 * Follows references that run between tables: awards and drops must name templates that exist, and
 * chains of dialogue lines must come to an end. MissingTemplates reduces the various rows to drops
 * and gathers the ids that lead nowhere, while chainEnds follows nextId through a table of lines.
 * Both work on the shared packaged tables and change nothing in them.
 */
#include "support/PackagedTables.h"
#include "tables/Activity.h"
#include "tables/ActivityInstances.h"
#include "tables/BattleDialogue.h"
#include "tables/DialogueTriggers.h"
#include "tables/Gifts.h"
#include "tables/Guide.h"
#include "tables/HeroTemplate.h"
#include "tables/SignInMonth.h"
#include "tables/StageDrops.h"
#include "tables/StoryLine.h"

#include <gmock/gmock.h>

namespace tables {
namespace {

using support::packagedTables;

/// Gathers the awards and drops that name no template.
class MissingTemplates {
public:
    // The other overloads end up here: a SignInDay passes on its award, which becomes a Drop of
    // the award's type and subValue.
    void check(const Drop& drop) {
        if (!exists(drop)) m_ids.push_back(drop.id);
    }
    void check(const Award& award) { check(Drop{award.type, award.subValue}); }
    void check(const InstanceDifficulty& difficulty) { check(difficulty.drops); }
    void check(const SignInDay& day) { check(day.award); }
    void check(const ActivityRow& row) { check(row.item); }

    // Takes lists of anything that has a check of its own, nested lists included, so a new kind of
    // row needs just one more overload.
    template <typename T>
    void check(const std::vector<T>& list) {
        for (const T& entry : list) check(entry);
    }

    const std::vector<int>& ids() const { return m_ids; }

private:
    static bool exists(const Drop& drop) {
        const Tables& tables = packagedTables();
        switch (drop.type) {
            case proto::award::GENERAL:
                // A general must be open as well as present, so an award of a hero who is not live
                // counts as missing.
                return tables.getGeneralDataByKey(drop.id) && tables.getGeneralDataByKey(drop.id)->IsOpen;
            case proto::award::ARMING:
                return tables.getArmingDataByKey(drop.id) || tables.getSkillCardDataByKey(drop.id);
            case proto::award::ITEM: return tables.getItemDataByKey(drop.id) != nullptr;
            // Other kinds, such as silver, have no template to look for and pass.
            default: return true;
        }
    }

    std::vector<int> m_ids;
};

template <typename Line>
bool chainEnds(const Table<Line>& lines, int id) {
    for (std::size_t step = 0; step < lines.size() && lines.find(id); ++step) id = lines.at(id).nextId;
    return id == 0;
}

TEST(ScriptReferences, EveryAwardAndDropHasATemplate) {
    const Tables& tables = packagedTables();
    // One collector serves all the tables, so a failure lists the missing ids together, though not
    // the table that each came from.
    MissingTemplates missing;
    for (const Stage& stage : tables.pveLevelInfo()) missing.check(stage.throughAwards);
    for (const auto& [address, drops] : tables.pveDrop()) missing.check(drops);
    for (const SignInMonth& month : tables.registrationConfig()) missing.check(month.days);
    for (const Activity& activity : tables.huodongConfig()) missing.check(activity.rows);
    for (const ActivityRewardLevel& level : tables.activeLevelReward()) missing.check(level.groups);
    missing.check(tables.activeConfig().left);
    missing.check(tables.activeConfig().right);
    missing.check(tables.shouchongGiftCof().awards);
    EXPECT_THAT(missing.ids(), testing::IsEmpty());
}

TEST(ScriptReferences, EveryDialogueChainExistsAndEnds) {
    const auto& story = packagedTables().dialogueDataInfo();
    const auto& battle = packagedTables().fightDialogueDataInfo();
    EXPECT_TRUE(chainEnds(story, StoryLine::kOpening));
    // Starting from every line, and not just from those that something refers to, also covers
    // lines that nothing leads to.
    for (const StoryLine& line : story) EXPECT_TRUE(chainEnds(story, line.id)) << line.id;
    for (const BattleDialogue& line : battle) EXPECT_TRUE(chainEnds(battle, line.id)) << line.id;
    // Opening triggers start chains of battle lines, whereas the talks of a guide step further
    // down belong to the story table. The same id may exist in both, so the right table matters.
    for (const OpeningTrigger& trigger : packagedTables().pveDialogueConfDataInfo()) {
        EXPECT_TRUE(chainEnds(battle, trigger.dialogue)) << trigger.id;
    }
    for (const Guide& guide : packagedTables().newHelpDataInfo()) {
        for (const auto& [number, step] : guide.steps) {
            EXPECT_TRUE(chainEnds(story, step.recieveTalkId) && chainEnds(story, step.completeTalkId)) << guide.id;
        }
    }
}

} // namespace
} // namespace tables
