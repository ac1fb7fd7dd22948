/*
 * Cross-checks the catalogue: equipment, items, heroes and cards must refer to rows that exist,
 * and their skills must have a look that the battle can show. The fixture holds the shared
 * packaged tables and small expect helpers; expectTemplate does the lookup, and the tests that
 * walk whole tables reach it through lists of awards. Other tests pin sample rows, so a change in
 * how rows are expanded or read shows up as a changed value. The last two tests need no fixture,
 * as they read their own JSON or call free functions.
 */
#include "support/PackagedTables.h"
#include "tables/AnimatedFaces.h"
#include "tables/AnimationPaths.h"
#include "tables/BuffVisual.h"
#include "tables/Equipment.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/ObtainNotes.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"
#include "tables/StarUp.h"

#include <gmock/gmock.h>

#include <set>

namespace tables {
namespace {

using proto::award::ARMING;
using proto::award::GENERAL;
using proto::award::ITEM;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The helpers use EXPECT and not ASSERT, so a walk over a table goes on after a bad row and one
// run can report several of them.
class CatalogueTest : public testing::Test {
protected:
    const Equipment& piece(int id) const { return m_tables.equipDataInfo().at(id); }
    const SkillCard& card(int id) const { return m_tables.skillCardDataInfo().at(id); }

    // Items and generals have a table each. Any other kind falls to the last branch, where either
    // a piece of equipment or a skill card will do, because awards of kind ARMING cover both.
    // Silver has no template and passes whatever its id.
    void expectTemplate(AwardType type, int id) const {
        const bool exists = type == ITEM      ? m_tables.getItemDataByKey(id) != nullptr
                            : type == GENERAL ? m_tables.getGeneralDataByKey(id) != nullptr
                                              : m_tables.getArmingDataByKey(id) || m_tables.getSkillCardDataByKey(id);
        EXPECT_TRUE(exists || type == proto::award::SILVER) << "kind " << type << ", id " << id;
    }

    void expectTemplates(const std::vector<Award>& awards) const {
        for (const Award& award : awards) expectTemplate(award.type, award.subValue);
    }

    // Existing is not enough for a partner: a hero must also be open, and a card must not be one
    // reserved for NPCs.
    void expectPartners(const std::vector<Partner>& heroes, const std::vector<Partner>& cards) const {
        for (const Partner& hero : heroes) EXPECT_TRUE(m_tables.generalDataInfo().at(hero.templateId).IsOpen);
        for (const Partner& partner : cards) EXPECT_FALSE(card(partner.templateId).isNpcCard);
    }

    /// A target that only takes a buff gets no projectile, beam or effect of its own, which would end the step.
    void expectShowable(const SkillEffect& effect, const SkillPresentation& look) const {
        using Action = SkillEffect::Action;
        using Kind = SkillPresentation::Kind;
        for (const int id : effect.buffs) EXPECT_NE(m_tables.getBuffDataByKey(id), nullptr);
        // Comparing two booleans checks both directions: a summoning look on some other skill
        // fails, and so does a summoning skill without that look. The next line does the same for
        // reviving.
        EXPECT_EQ(look.skillType == Kind::Summon, effect.action == Action::Summon);
        EXPECT_EQ(look.skillType == Kind::Revive, effect.action == Action::Revive);
        if (effect.action != Action::Buff) return;
        EXPECT_EQ(look.skillType, Kind::Direct);
        EXPECT_NE(look.atkEffectType, SkillPresentation::Place::EachTarget);
    }

    const Tables& m_tables = support::packagedTables();
};

TEST_F(CatalogueTest, EquipmentIsExpandedForEveryClassSlotAndQuality) {
    EXPECT_EQ(m_tables.equipDataInfo().size(), 420u);
    // Ids have gaps: these three lie between ids that exist, so code must not count from one piece
    // to the next.
    for (const int id : {10007, 10070, 40025}) EXPECT_EQ(m_tables.getArmingDataByKey(id), nullptr);

    using Row = std::tuple<std::string, int, int, int, std::string, std::int64_t>;
    const std::map<int, Row> expected{{10001, {"苍穹锁甲", 1, 2, 3, "zhanshikuijia1", 1000}},
                                      {10223, {"雄鹰皮甲靴", 3, 5, 39, "gongshouxiezi3", 29000}},
                                      {10566, {"大祭司之戒", 6, 4, 95, "mushi6", 364000}},
                                      {40101, {"巨猿之剑", 0, 1, 1, "changjian2", 9000}},
                                      {40523, {"蚀日布鞋", 0, 4, 1, "fashixiezi6", 229000}}};
    // Compares whole tuples in the order name, class, slot, opening grade, picture and price, so a
    // failure shows the complete row beside the expected one.
    for (const auto& [id, row] : expected) {
        const Equipment& found = piece(id);
        EXPECT_EQ(Row(found.name, found.soldiertype, found.type, found.openGrade, found.pic, found.price), row);
    }
    EXPECT_THAT(piece(40113).primarys,
                ElementsAre(Field(&Bonus::text, "血量增加441"), Field(&Bonus::text, "魔法防御增加15")));
    EXPECT_TRUE(piece(10566).primarys.empty());
    for (const int id : {10001, 10566, 40101}) EXPECT_EQ(piece(id).note, "") << id;
}

TEST_F(CatalogueTest, RecipesLeadFromPartsToPiecesAndBack) {
    // A recipe can take loose parts, here four of item 20124 and one of item 30024, or finished
    // equipment, as in the next line, where two pieces make one.
    EXPECT_THAT(piece(10124).synthesis, ElementsAre(Award{ITEM, 20124, 4}, Award{ITEM, 30024, 1}));
    EXPECT_THAT(piece(40106).synthesis, ElementsAre(Award{ARMING, 40006, 1}, Award{ARMING, 40001, 1}));
    for (const int id : {10014, 40001}) EXPECT_TRUE(piece(id).synthesis.empty());
    EXPECT_EQ(m_tables.itemDataInfo().at(20124).name, "深渊之剑碎片");
    // Compares addresses, so the search has to return the row inside the table and not an equal
    // copy.
    EXPECT_EQ(pieceMadeFrom(m_tables.equipDataInfo(), 20124), &piece(10124));
    for (const Item& item : m_tables.itemDataInfo()) {
        // The flag must agree with the recipes in both directions: an item is compound exactly
        // when a piece is found that is made from it.
        EXPECT_EQ(pieceMadeFrom(m_tables.equipDataInfo(), item.id) != nullptr, item.isCompound) << item.id;
        EXPECT_EQ(item.hasCompoundMark, item.isCompound) << item.id;
    }
    // A record that names the mark, even as false, shows as a fragment without being composed.
    const auto items = readItems(Json::parse(R"({"items": {"key_9": {"name": "a", "note": "b", "icon": "c", "quite": 1,
        "sbType": "Debris1", "price": 1, "isCompound": false}}})",
                                             "items"),
                                 Table<Equipment>(std::vector<Equipment>{}));
    EXPECT_TRUE(items.at(9).hasCompoundMark);
    EXPECT_FALSE(items.at(9).isCompound);
}

TEST_F(CatalogueTest, RecipesAndNotesNameOnlyWhatExists) {
    for (const Equipment& equipment : m_tables.equipDataInfo()) expectTemplates(equipment.synthesis);
    for (const auto& [key, note] : m_tables.indexInfoConfig()) expectTemplate(key.first, key.second);
    for (const StarUpSteps& hero : m_tables.generalUpStarInfo()) {
        for (const StarUpStep& step : hero.steps) expectTemplate(ITEM, step.needItem.at(0).id);
    }
    // Notes are keyed by kind and id together. 10006 has a note as ARMING and none as ITEM, so the
    // id alone is not enough to look one up.
    EXPECT_EQ(*m_tables.indexInfoConfig().find(ARMING, 10006), "英雄试炼,日常活跃,商店可获得");
    EXPECT_EQ(m_tables.indexInfoConfig().find(ITEM, 10006), nullptr);
}

TEST_F(CatalogueTest, HeroesNameOnlyWhatExistsAndEachMainSkillLooksDifferent) {
    std::set<std::string> attackEffects;
    for (const HeroTemplate& hero : m_tables.generalDataInfo()) {
        if (!hero.IsOpen) continue;
        SCOPED_TRACE(hero.id);
        for (const int weapon : hero.weapons) EXPECT_NE(m_tables.shenqiConfig().find(weapon), nullptr);
        for (const HeroBond& bond : hero.Fetters) expectPartners(bond.hreo_fetter, bond.skil_fetter);
        for (const TierAdvance& advance : hero.advances) {
            expectTemplates(advance.use);
            // Slots count from 1 but the array from 0: the piece at index 0 must be of type 1, and
            // so on up to kTierSlotCount.
            for (int slot = 1; slot <= kTierSlotCount; ++slot) EXPECT_EQ(piece(advance.equipWear[slot - 1]).type, slot);
        }
        const SkillPresentation& look = m_tables.battleEffectDataInfo().at(hero.id);
        expectShowable(hero.effect, look);
        // insert reports false when the text is already in the set, so two open heroes with the
        // same pair of attack and arrow effects fail here.
        EXPECT_TRUE(attackEffects.insert(look.atkEffect.name + look.arrowEffect).second);
    }
}

TEST_F(CatalogueTest, CardsNameOnlyWhatExistsAndNeedNoActorToBeShown) {
    for (const SkillCard& record : m_tables.skillCardDataInfo()) {
        SCOPED_TRACE(record.id);
        // Equipment and cards must not share an id. Both are awarded as ARMING, and nothing but
        // the id tells which of the two is meant.
        EXPECT_EQ(m_tables.getArmingDataByKey(record.id), nullptr);
        for (const CardBond& bond : record.Star) expectPartners(bond.hero_fetter, bond.skil_fetter);
        for (const CardGrade& grade : record.Stairs) expectTemplates(grade.upUse);
        for (const CardStarStep& step : record.upStarCost) {
            // A star step names the grade it needs. If the card has no such grade, the step stays
            // out of reach, which is accepted for NPC cards alone.
            EXPECT_TRUE(record.isNpcCard || record.grade(step.quality)) << "a star that can never be taken";
            for (const ItemCount& item : step.item) expectTemplate(ITEM, item.id);
        }
        const SkillPresentation& look = m_tables.battleEffectDataInfo().at(record.id);
        expectShowable(record.effect, look);
        // No figure on the field performs a card, so its look must not ask for one to move.
        EXPECT_EQ(look.moveType, SkillPresentation::Move::None);
        EXPECT_EQ(look.beginEffect.name + look.arrowEffect, "");
    }
}

TEST_F(CatalogueTest, CardGradesCarryTheirAmountInTheirNote) {
    EXPECT_EQ(card(502).grade(2)->note, "复活一名阵亡英雄，恢复其40%生命");
    EXPECT_TRUE(card(502).grade(0)->upUse.empty());
    EXPECT_EQ(card(502).grade(8), nullptr);

    // Grade 5 repeats the note of grade 0 but has a cost of its own, 50 of item 10001, so equal
    // notes do not mean equal grades. Asking for a grade or a star step that is not there gives
    // null, as with grade 8 of card 502 and star 6 of this one.
    const SkillCard& sheep = card(500022);
    EXPECT_EQ(sheep.grade(3)->note, "给血量最低的人3800点伤害");
    EXPECT_EQ(sheep.grade(5)->note, sheep.grade(0)->note);
    EXPECT_THAT(sheep.grade(5)->upUse, ElementsAre(Award{ITEM, 10001, 50}));
    EXPECT_THAT(sheep.starStepFrom(1)->describ, testing::EndsWith(") "));
    EXPECT_EQ(sheep.starStepFrom(6), nullptr);
    EXPECT_TRUE(m_tables.cardEffect().contains(sheep.pic));
    EXPECT_FALSE(m_tables.cardEffect().contains(card(500024).pic));
}

TEST_F(CatalogueTest, ACardAcceptsOnlyCellsOfItsSideThatMeetItsRule) {
    using Cell = SkillCard::Cell;
    // Own empty, dead and living cell, then the opposing ones.
    const std::map<int, std::string> accepted{{501, ".....x"},    {502, ".x...."},    {508, "x....."},
                                              {500022, "...xxx"}, {500031, "....xx"}, {500036, "xxxxxx"}};
    // Builds six marks in the order of the expected strings, with the own side first. Card 502,
    // whose note speaks of reviving a fallen hero, gives .x.... because it accepts its own dead
    // cell and no other. Card 500036 gives xxxxxx and accepts any cell.
    for (const auto& [id, expected] : accepted) {
        std::string cells;
        for (const bool isOwnSide : {true, false}) {
            for (const Cell cell : {Cell::Empty, Cell::Dead, Cell::Living}) {
                cells += card(id).accepts(cell, isOwnSide) ? 'x' : '.';
            }
        }
        EXPECT_EQ(cells, expected) << id;
    }
}

TEST_F(CatalogueTest, PresentationsKeepBlendingOffsetsAndPreloadOrder) {
    const SkillPresentation& melee = m_tables.battleEffectDataInfo().at(presentation::kPlainMelee);
    EXPECT_TRUE(melee.atkEffect.additive);
    EXPECT_FALSE(melee.hurtEffect.additive);
    EXPECT_EQ(melee.hurtEffect.offset, (Point{-25, 15}));
    // ElementsAre compares the order as well as the names, so this also fixes the order in which
    // effects are preloaded.
    EXPECT_THAT(m_tables.battleEffectDataInfo().at(presentation::kPlainBow).effectNames(),
                ElementsAre("pugong-gongjianhit", "pugong-gongjiancast", "pugong-gongjianfly"));
}

// Each case leaves out or spoils one field that the others make necessary: moveType 2 without an
// atkEffect, hurtDt without hurtCont, or skillType 6 where 5 is the highest. Comparing part of the
// message proves that the record was refused for that field and not for some other reason.
TEST(SkillPresentation, ARecordThatWouldStallTheBattleIsRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("skillType": 1, "moveType": 1)", "needs a hurtEffect"},
        {R"("skillType": 2, "moveType": 1, "hurtEffect": "h")", "needs an arrowEffect"},
        {R"("skillType": 1, "moveType": 2, "hurtEffect": "h")", "needs an atkEffect"},
        {R"("skillType": 1, "moveType": 1, "hurtEffect": "h", "atkEffect": "a")", "atkEffectType"},
        {R"("skillType": 1, "moveType": 3, "hurtEffect": "h", "movePos": 0)", "movePos"},
        {R"("skillType": 1, "moveType": 1, "hurtEffect": "h", "hurtDt": 0.1)", "hurtCont"},
        {R"("skillType": 6, "moveType": 1, "hurtEffect": "h")", "from 1 to 5"},
        {R"("skillType": 1, "moveType": 7, "hurtEffect": "h")", "from 1 to 6"}};
    for (const auto& [fields, problem] : cases) {
        const Json json = Json::parse(R"({"addE": 0, )" + fields + "}", "effect");
        EXPECT_THAT([&] { SkillPresentation::read(json); }, ThrowsMessage<TableError>(HasSubstr(problem)));
    }
}

TEST(AnimationPaths, ANameFromOutsideStaysInItsFolderOrGivesNoPath) {
    EXPECT_EQ(particlePath("jineng/ef_zhongdu"), "newSource/particle/jineng/ef_zhongdu.plist");
    for (const char* name : {"", "..", "../kulou", "role/kulou", "/kulou"}) {
        // These five functions take a bare name, so even role/kulou, which stays below the folder,
        // gives no path.
        for (const auto path : {effectPath, rolePath, cardEffectPath, buffPath, mapBuildingPath})
            EXPECT_EQ(path(name), "") << name;
    }
    // particlePath does allow subfolders, as jineng/ef_zhongdu above shows, so role/kulou is not
    // in this list. A step upwards is refused even in the middle of the name.
    for (const char* name : {"", "..", "jineng/../../kulou", "/kulou"}) EXPECT_EQ(particlePath(name), "") << name;
}

} // namespace
} // namespace tables
