/*
 * Checks the cards, icons and figures drawn for heroes, equipment, skill cards and bosses. The
 * faceOf functions turn a template id or a record into an optional face; createCardTemplate draws
 * it as a large card, creatCardMov as a card with an animated figure, and refreshCardTemplate
 * redraws an existing card in place. The tests then find parts by tag and compare pictures, texts,
 * visibility and positions. Extreme numbers and unknown names are fed in as well, since faces may
 * be filled from what the server sends.
 */
#include "widgets/Cards.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/armature/Armature.h"
#include "gui/Image.h"
#include "protocol/battle.pb.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/FigureFixes.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "widgets/CardParts.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"
#include "widgets/LineupIcons.h"

namespace widgets {
namespace {

using testing::UnorderedElementsAreArray;

class CardsTest : public support::GameTest {
protected:
    CardsTest() { launchOnEmptyScene(); }

    // Uses the card without a null check, so the face must hold a value. A picture that could not
    // be found shows up as a null texture on a card that still exists.
    engine::TexturePtr pictureOn(const MaybeFace& face) {
        return createCardTemplate(context(), face)->get<gui::Image>(card::kPicture)->picture().texture;
    }
    // Puts the card on the scene because visibleTexts reads the screen, and removes it again so
    // that the next call sees only its own card.
    std::vector<std::string> textsOn(const MaybeFace& face) {
        auto card = createCardTemplate(context(), face);
        scene()->addChild(card);
        card->setPosition(300, 300);
        auto texts = visibleTexts();
        card.remove();
        return texts;
    }
};

TEST_F(CardsTest, EveryTemplateHasAPictureOfItsOwn) {
    for (const auto& hero : tables().generalDataInfo()) {
        // figureNameOf falls back to "xiaobing" for a name it does not know, so for a hero of any
        // other name this equality shows that the figure itself was found.
        EXPECT_EQ(figureNameOf(context(), hero.headPic), tables::FigureFixes::baseName(hero.headPic));
        EXPECT_TRUE(pictureOn(faceOfHeroTemplate(tables(), hero.id))) << hero.id;
    }
    for (const auto& gear : tables().equipDataInfo()) {
        EXPECT_TRUE(pictureOn(faceOfEquipment(tables(), {{.templateId = gear.id}}))) << gear.id;
    }
    for (const auto& skill : tables().skillCardDataInfo()) {
        auto face = faceOfSkillCard(tables(), skill.id, 1, 1);
        // Set before drawing, so that the picture is also required of cards with this flag on.
        face->cardSkillEffect = true;
        EXPECT_TRUE(pictureOn(face)) << skill.id;
    }
    // An unknown id gives an empty face, and an empty face gives a null card instead of an error.
    EXPECT_FALSE(createCardTemplate(context(), faceOfHeroTemplate(tables(), 987654)));
}

TEST_F(CardsTest, AnotherPlayersCardIsFramedByItsGradeWhateverGradeItsRecordHolds) {
    // Records come from other players through the server: a damaged one may hold any grade.
    const auto parts = [&](int grade) {
        proto::battle::BattleSkillCard card;
        card.set_cardid(501);
        card.set_grade(grade);
        const auto icon = lineupCardIcon(context(), card);
        return icon ? icon->childCount() : 0;
    };
    // Grade 0 draws no frame and serves as the base: a frame is exactly one more child.
    const std::size_t unframed = parts(0);
    ASSERT_GT(unframed, 0U);
    EXPECT_EQ(parts(1), unframed + 1);
    EXPECT_EQ(parts(INT_MIN), unframed);
    EXPECT_EQ(parts(-1), unframed);
    // A grade far above the range still gets one frame, while negative ones are treated like 0.
    EXPECT_EQ(parts(INT_MAX), unframed + 1);
}

TEST_F(CardsTest, EveryCardCarriesItsNameAndAHeroItsLevelAndASkillCardItsCost) {
    // The name counts the stars past the first, as the books and the hero's detail do.
    const std::string hero = tables().getGeneralDataByKey(600001)->name;
    const std::string skill = tables().getSkillCardDataByKey(501)->name;
    const auto& gear = *tables().equipDataInfo().begin();
    // Each case lists every text its card may show; the order is free, but an extra or missing
    // text fails. Star 3 is written as "+2", one less than the star, and a hero's bare template
    // reads level 1 with no suffix.
    const struct {
        MaybeFace face;
        std::vector<std::string> texts;
    } cases[]{
        {faceOfHero(tables(), {{.templateId = 600001, .grade = 37}}), {"37", hero}},
        {faceOfHero(tables(), {{.templateId = 600001, .grade = 5, .star = 3}}), {"5", hero + "+2"}},
        {faceOfHeroTemplate(tables(), 600001), {"1", hero}},
        {faceOfEquipment(tables(), {{.templateId = gear.id}}), {gear.name}},
        {faceOfSkillCard(tables(), 501, 5, 3), {"3", skill + "+2"}},
        {faceOfSkillCard(tables(), 501), {skill}},
    };
    for (const auto& [face, texts] : cases) EXPECT_THAT(textsOn(face), UnorderedElementsAreArray(texts));
    // A hero's name leaves the class badge its end of the ribbon; a card redrawn as another keeps nothing of the first.
    const auto card = createCardTemplate(context(), faceOfHeroTemplate(tables(), 600001));
    // The badge must lie more than 60 to the left of the name's position, which is why a hero's
    // name is shifted from the middle.
    EXPECT_LT(card->get("classIcon")->position().x, card->get(card::kName)->position().x - 60);
    // The same widget goes from hero to skill card, so the shift of the name has to be undone: its
    // x must be back at 0.
    refreshCardTemplate(context(), *card, *faceOfSkillCard(tables(), 501));
    EXPECT_EQ(card->get(card::kName)->shownText(), skill);
    EXPECT_EQ(card->get(card::kName)->position().x, 0);
    // This face carries no name, so the label must be cleared and not keep the skill's.
    refreshCardTemplate(context(), *card, CardFace{.pic = hero});
    EXPECT_EQ(card->get(card::kName)->shownText(), "");
}

TEST_F(CardsTest, ARibbonCarriesStarsOrANameAndIsLeftOutWithNeither) {
    const std::string hero = tables().getGeneralDataByKey(600001)->name;
    // Gives ribbon shown, name text and stars shown, in that order. The parts are fetched by tag
    // even when hidden, so both kinds of card have to keep them as children.
    const auto onRibbon = [](const gui::Ref<gui::Widget>& card) {
        const bool shown = card->get(card::kRibbon)->isVisible();
        const auto name = card->get(card::kName)->shownText();
        const bool stars = card->get(card::kStars)->isVisible();
        return std::tuple{shown, std::string(name), stars};
    };
    using Seen = std::tuple<bool, std::string, bool>;
    const auto heroFace = *faceOfHeroTemplate(tables(), 600001);
    // On the figure card a hero has stars and no name, although the face holds one; a boss has its
    // name and no stars. Without a name the boss loses the whole ribbon.
    EXPECT_EQ(onRibbon(creatCardMov(context(), heroFace)), (Seen{true, "", true}));
    EXPECT_EQ(onRibbon(creatCardMov(context(), {.pic = "duyanjurenLV3", .bossLV = 3, .name = "独眼巨人"})),
              (Seen{true, "独眼巨人", false}));
    EXPECT_EQ(onRibbon(creatCardMov(context(), {.pic = "duyanjurenLV3", .bossLV = 3})), (Seen{false, "", false}));
    // Only the ribbon and the name are compared for the large card of a hero; its stars are left
    // open.
    EXPECT_EQ(std::get<0>(onRibbon(createCardTemplate(context(), heroFace))), true);
    EXPECT_EQ(std::get<1>(onRibbon(createCardTemplate(context(), heroFace))), hero);
    EXPECT_EQ(onRibbon(createCardTemplate(context(), CardFace{.pic = "shenv", .bossLV = 3})), (Seen{false, "", false}));
}

// A plain TEST, because these lookups need neither a running game nor a scene.
TEST(CardLookups, FramesAreNumberedFromTheQualityAndBossLevelAndColoursFromTheirTables) {
    const auto large = CardParts::large();
    const auto small = CardParts::small();
    const std::string big = "newSource/newSource/newSoilderType/";
    // Qualities start at 0 and file numbers at 1, so quality 6 leads to cardDi7. Star files are
    // not shifted: 4 leads to star4.
    EXPECT_EQ(large.getCardBgResByQuality(0), big + "cardDi1.png");
    EXPECT_EQ(large.getCardBgResByQuality(6), big + "cardDi7.png");
    EXPECT_EQ(large.getCardBgResByQuality2(3), big + "generalKuang4.png");
    EXPECT_EQ(large.getCardLvBgResByQuality(1), big + "gradeDi2.png");
    EXPECT_EQ(large.getStarResByType(4), big + "newSoilderType_star4.png");
    // Boss levels 1 and 2 share the first background, and level 4 takes the third frame: the level
    // less one, but not under 1.
    EXPECT_EQ(large.getBossCardBgResByBossLV(1), big + "cardDiBoss1.png");
    EXPECT_EQ(large.getBossCardBgResByBossLV(2), big + "cardDiBoss1.png");
    EXPECT_EQ(large.getBossCardBgResByBossLV2(4), big + "generalKuangBoss3.png");
    EXPECT_EQ(large.getCardTypeBgResByType(core::CARD_TYPE_SKILL), big + "skillCardKuang.png");
    EXPECT_EQ(large.getCardTypeBgResByType(core::CARD_TYPE_EQUIP), big + "generalKuang1.png");
    EXPECT_EQ(small.getCardRibandResByQuality(2), "newSource/newSource/soilderType/newSoilderType_riband3.png");

    // Values 0, 1 and 8 are all white, so a value past the last coloured one, 7, falls back to
    // white. Stars and qualities must agree on the whole list.
    const struct {
        int value;
        engine::Color color;
    } qualities[]{{0, {255, 255, 255}}, {1, {255, 255, 255}}, {2, {68, 255, 85}},
                  {3, {0, 170, 255}},   {4, {204, 85, 255}},  {5, {255, 140, 0}},
                  {6, {250, 192, 15}},  {7, {255, 0, 0}},     {8, {255, 255, 255}}};
    for (const auto& [value, color] : qualities) {
        EXPECT_EQ(getColorForQuality(value), color) << value;
        EXPECT_EQ(getColorForStar(value), color) << value;
    }
    // An unknown soldier type gives an empty result, not a default colour, so callers have to test
    // it before use.
    EXPECT_FALSE(getColorForSoldierType(7));
    EXPECT_EQ(getColorForSoldierType(3)->color, getColorForSoldierType(5)->color);
    EXPECT_EQ(getColorForSoldierType(5)->name, "法师");
    EXPECT_EQ(getColorForSoldierType(1)->color, (engine::Color{255, 78, 0}));
}

/// The fixture fails the test if any of these asks for a file that is missing.
TEST_F(CardsTest, AnyNumbersFromTheServerFindTheirParts) {
    for (const auto type : {core::CARD_TYPE_GENERAL, core::CARD_TYPE_EQUIP, core::CARD_TYPE_SKILL}) {
        // Covers both ends of int, the values around zero and a run past the highest quality
        // tested above, so that lookups have to limit what they are given.
        for (const int number : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, INT_MAX}) {
            CardFace face{type, "yadianna", number, number, number, number};
            // A boss level above 0 leads to the boss frames and 0 to the ordinary ones; running
            // both sends each number through either set of lookups.
            for (const int bossLevel : {0, number}) {
                face.bossLV = bossLevel;
                EXPECT_TRUE(createCardTemplate(context(), face));
                // The figure is required for equipment and skill types too, since the picture name
                // decides it and not the type.
                EXPECT_TRUE(creatCardMov(context(), face)->get<engine::Armature>(kFigure));
            }
            EXPECT_TRUE(get_Hero_Icon(context(), face.pic, number, number, number));
        }
    }
}

TEST_F(CardsTest, WhatThisBuildLacksLeavesItsPlaceEmptyAndABareFigureReturnsToWaitingAfterAMovement) {
    EXPECT_FALSE(pictureOn(CardFace{.pic = "no such hero"}));
    // The holder is returned even without a figure, so callers get an empty widget, not null.
    EXPECT_EQ(creatRoleMov(context(), "no such hero")->childCount(), 0U);

    // The figure card keeps the picture and level plate of the large card's contract, hidden.
    const auto card = creatCardMov(context(), *faceOfHeroTemplate(tables(), 600001));
    // Code written for the large card can fetch these tags on the figure card as well, so the
    // parts must exist even though nothing of them is seen.
    for (const gui::Tag tag : {card::kPicture, card::kLevelPlate}) EXPECT_FALSE(card->get(tag)->isVisible());
    EXPECT_TRUE(card->find(card::kLevel));

    auto holder = creatRoleMov(context(), tables().generalDataInfo().at(600001).headPic);
    const auto figure = holder->get<engine::Armature>(kFigure);
    scene()->addChild(holder);
    figure->play(GENERAL_ANIMATION_ACT);
    // Proves that the movement really started; otherwise the last check would pass on a figure
    // that never left its waiting state.
    ASSERT_NE(figure->movementIndex(), GENERAL_ANIMATION_WAIT);
    // Long enough for the movement to run out, after which the figure must go back to waiting by
    // itself.
    wait(10);
    EXPECT_EQ(figure->movementIndex(), GENERAL_ANIMATION_WAIT);
    holder.remove();
}

TEST_F(CardsTest, PictureNamesFromTheServerStayInTheirFolder) {
    const std::string known = tables().generalDataInfo().at(600001).headPic;
    const std::string face = tables().skillCardDataInfo().at(501).pic;
    // A level suffix such as "LV2" is cut off before the lookup, so graded names share one figure.
    EXPECT_EQ(figureNameOf(context(), known + "LV2"), known);
    // Each prefix turns a known name into one that must no longer match. The figure then falls
    // back to "xiaobing", while the pictures of heroes and skill cards stay empty.
    for (const std::string prefix : {"../role/", "./", "/", "..\\", "no such "}) {
        EXPECT_EQ(figureNameOf(context(), prefix + known), "xiaobing") << prefix;
        EXPECT_FALSE(pictureOn(CardFace{.pic = prefix + known})) << prefix;
        EXPECT_FALSE(pictureOn(CardFace{core::CARD_TYPE_SKILL, prefix + face})) << prefix;
        EXPECT_EQ(getHeadPic(context(), prefix + "2"), getHeadPic(context(), "")) << prefix;
    }
}

} // namespace
} // namespace widgets
