/*
 * Compares the award tips and the larger card windows with the records of the game's own tables.
 * At most one such window stands at a time, and while it does the create functions return nothing,
 * so the helper and the loops remove each window before they open the next. createNewTips() shows
 * its texts at once, while the card windows fade their facts in, which is why those tests wait
 * before they look for them. The loops over whole tables check sizes and places, so they also
 * cover records that nobody picked by hand.
 */
#include <cmath>
#include <set>

#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardTipsTags.h"
#include "widgets/CardTips.h"
#include "widgets/Cards.h"

namespace widgets {
namespace {

namespace award = proto::award;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHero = 600001;
constexpr int kSkillCard = 501;
// No table holds this id. createNewTips() answers it with an empty window, the creators by
// template id with no window at all.
constexpr int kUnknown = 987654;

class TipsTest : public support::GameTest {
protected:
    TipsTest() { launchOnEmptyScene(); }

    // The texts are taken while the window stands, and it is removed before the return, since the
    // next call would otherwise get no window.
    std::vector<std::string> textsOf(int kind, int id) {
        auto tips = createNewTips(context(), kind, id);
        auto texts = visibleTexts();
        tips.remove();
        return texts;
    }
};

TEST_F(TipsTest, OneWindowStandsUntilATapOrASceneChange) {
    const auto icon = scene()->add<gui::Widget>();
    icon->setSize(80, 80);
    icon->setPosition(100, 100);
    showTemplateIdTips(context(), *icon, award::SILVER);
    tapNode(icon);
    EXPECT_TRUE(sees("金币"));
    // The award tip refuses a second tip and the card window alike, so both kinds share one place.
    EXPECT_FALSE(createNewTips(context(), award::GOLD));
    EXPECT_FALSE(createByGeneralTemplateId(context(), kHero));

    // The second tap on the same spot closes the window and must not open it again through the
    // icon.
    tapAt(centreOf(icon));
    EXPECT_THAT(visibleTexts(), IsEmpty());

    tapNode(icon);
    engine().replaceScene(engine().make<engine::Scene>());
    // The new scene takes over within these frames. Were the old window still counted after that,
    // the creation below would be refused.
    frames();
    EXPECT_TRUE(createNewTips(context(), award::GOLD));
}

TEST_F(TipsTest, EachKindIsDescribedFromItsTable) {
    // Expected texts are read from the records, so a change of wording in the tables needs no
    // change here. The keys themselves must exist, as the result is dereferenced unchecked.
    const auto& item = *tables().getItemDataByKey(tables::item::kTierStone);
    EXPECT_THAT(textsOf(award::ITEM, item.id), ElementsAre(item.name, item.note));

    const auto& hero = *tables().getGeneralDataByKey(kHero);
    EXPECT_THAT(textsOf(award::GENERAL, kHero),
                ElementsAre(hero.name, testing::HasSubstr(std::to_string(hero.patch)), "特点：", hero.featureDesc));

    const auto& card = *tables().getSkillCardDataByKey(kSkillCard);
    // Both kinds lead to the same window for this id, so ARMING has to serve skill cards as well
    // as equipment.
    for (const int kind : {award::ARMING, award::SKILLCARD})
        EXPECT_THAT(textsOf(kind, kSkillCard),
                    ElementsAre(card.name, card.Stairs[0].note, "属性：", card.Stairs[1].note));

    const auto& gear = *tables().getArmingDataByKey(tables::tierMaterialId(1, 4, 1));
    // The last text is one block: the required grade, then the bonuses, each closed by a line
    // break. Its start and its end are checked against the first and the last bonus.
    EXPECT_THAT(
        textsOf(award::ARMING, gear.id).back(),
        testing::StartsWith("需求等级：" + std::to_string(gear.openGrade) + "\n" + gear.primarys[0].text + "\n"));
    EXPECT_THAT(textsOf(award::ARMING, gear.id).back(), testing::EndsWith(gear.primarys.back().text + "\n"));
}

TEST_F(TipsTest, UnknownTemplatesGiveAnEmptyWindowOrNoCard) {
    for (const int kind : {award::ITEM, award::GENERAL, award::ARMING, award::SKILLCARD, award::HONOR})
        EXPECT_THAT(textsOf(kind, kUnknown), IsEmpty()) << kind;
    // The three creators share one signature, which lets the loop hold them as function pointers.
    for (const auto open : {createByGeneralTemplateId, createByArmingTemplateId, createBySkillTemplateId})
        EXPECT_FALSE(open(context(), kUnknown));
    // A refused creation must leave no panel behind, or it would block the next window.
    EXPECT_FALSE(TipsPanel::hasPanel(engine()));
}

TEST_F(TipsTest, WindowGrowsToHoldEveryTemplatesTexts) {
    // The table is a template parameter because the three tables hold different record types, of
    // which only the id is used.
    const auto check = [this](int kind, const auto& table) {
        for (const auto& record : table) {
            gui::Ref<TipsPanel> tips = createNewTips(context(), kind, record.id);
            // Heights grow upwards, so y is the lower edge: the window must end on the screen, and
            // each shown text must end above the window's edge. A hidden label isn't measured.
            const gui::Rect window = tips->get(tag::awardTips::kBackground)->worldBounds();
            EXPECT_GE(window.y, 0) << record.id;
            for (const gui::Tag text : {tag::awardTips::kBody, tag::awardTips::kValue}) {
                const auto label = tips->get<gui::Label>(text);
                EXPECT_TRUE(!label->isShown() || label->worldBounds().y > window.y) << record.id;
            }
            tips.remove();
        }
    };
    check(award::ITEM, tables().itemDataInfo());
    check(award::ARMING, tables().equipDataInfo());
    check(award::ARMING, tables().skillCardDataInfo());
}

TEST_F(TipsTest, CardWindowShowsItsFactsAfterTheEntrance) {
    const auto& hero = *tables().getGeneralDataByKey(kHero);
    createByGeneralTemplateId(context(), kHero);
    EXPECT_FALSE(sees(hero.uniqueSkill));
    wait(1);
    EXPECT_TRUE(sees(hero.uniqueSkillTip.text(1)));
    // The card itself bears the tag -1, and a tap on it closes the window.
    tapAt(centreOf(widget(gui::Tag{-1})));
    EXPECT_FALSE(TipsPanel::hasPanel(engine()));
}

// A piece's name, bonuses and note stand in rows of 30, placed by how many lines they take in all.
TEST_F(TipsTest, AnEquipmentCardWindowPlacesItsFactsByTheirLines) {
    // Notes which of the two layouts, short and long, have been seen, so that the loop can stop
    // once it has met both.
    std::set<bool> kinds;
    for (const auto& piece : tables().equipDataInfo()) {
        auto tips = createByArmingTemplateId(context(), piece.id);
        ASSERT_TRUE(tips);
        const float bonuses = static_cast<float>(piece.primarys.size());
        // The note takes a line for every 28 begun, so 2 bonuses and a note of size 60 make 2 + 1
        // + 3 = 6 lines. Without the cast the division would drop the rest before ceil sees it.
        const float lines = bonuses + 1 + std::ceil(static_cast<float>(piece.note.size()) / 28);
        const bool isLong = lines > 7;
        kinds.insert(isLong);
        const auto facts = tips->get<gui::ScrollView>(gui::Tag{2906});
        EXPECT_EQ(facts->contentSize(), gui::Size(450, isLong ? 30 * lines : 218)) << piece.id;
        // Header tag, value tag and height of the name, the bonuses and the note. A long piece
        // with 8 lines and 3 bonuses has them at 240, 210 and 120; a short one with 3 bonuses at
        // 210, 180 and 90.
        const std::tuple<int, int, float> rows[]{
            {1011, 1012, isLong ? 30 * lines : 210},
            {1013, 1014, isLong ? 30 * (lines - 1) : 180},
            {1015, 1016, isLong ? 30 * (lines - 1 - bonuses) : 180 - 30 * bonuses}};
        for (const auto& [header, value, y] : rows) {
            EXPECT_EQ(facts->get(gui::Tag{header})->position(), gui::Vec2(0, y)) << piece.id;
            EXPECT_EQ(facts->get(gui::Tag{value})->position(), gui::Vec2(80, y)) << piece.id;
            EXPECT_EQ(facts->get<gui::Label>(gui::Tag{value})->style().outline, 0) << piece.id;
        }
        EXPECT_EQ(tips->get(gui::Tag{3161})->size(), gui::Size(engine().screenSize().width + 20, 430));
        // The card comes opaque; only its frame fades in, as the facts do.
        const auto card = tips->get(gui::Tag{-1});
        EXPECT_EQ(card->opacity(), 255);
        EXPECT_EQ(card->get(card::kFrame)->opacity(), 0);
        EXPECT_EQ(facts->get(gui::Tag{1016})->opacity(), 0);
        wait(1);
        EXPECT_EQ(card->get(card::kFrame)->opacity(), 255);
        EXPECT_EQ(facts->get(gui::Tag{1016})->opacity(), 255);
        EXPECT_TRUE(facts->get(gui::Tag{1016})->isShown()) << "shown even when empty";
        tips.remove();
        if (kinds.size() == 2) break;
    }
}

} // namespace
} // namespace widgets
