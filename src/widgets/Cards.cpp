/*
 * Builds cards in two forms out of a CardFace, the plain data of what a card shows. The faceOf
 * functions fill one from the tables and a record, and give nothing for an unknown template.
 * createCardTemplate loads the large card, lets refreshCardTemplate fill it and then adds the
 * class badge and the skill effect. refreshCardTemplate can also be run again on a card that
 * stands. creatCardMov makes the small card with an animated figure and shares the helpers for
 * frames and stars.
 */
#include "widgets/Cards.h"

#include "core/Context.h"
#include "engine/Assets.h"
#include "gui/Gui.h"
#include "player/SkillCardBook.h"
#include "tables/AnimatedFaces.h"
#include "tables/Equipment.h"
#include "tables/FigureFixes.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "widgets/CardParts.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/Figures.h"
#include "widgets/rows/FormationRows.h"

namespace widgets {
namespace {

using namespace card;
using core::CARD_TYPE_EQUIP;
using core::CARD_TYPE_SKILL;

constexpr int kLastClassWithOwnIcon = 4;
constexpr int kSkillEffectZ = 900;
// Gear and skill pictures sit two points lower than a hero's.
constexpr engine::Vec2 kFigurePicture{0, 0};
constexpr engine::Vec2 kItemPicture{0, -2};
// A hero's class badge keeps the left end of the ribbon, and the name the rest of it, clear of the card's border.
constexpr engine::Vec2 kBadgeBesideName{-98, -150};
constexpr engine::Vec2 kNameBesideBadge{22, -146};
constexpr float kNameBesideBadgeWidth = 156;
constexpr engine::Vec2 kNameAlone{0, -146};
constexpr float kNameAloneWidth = 230;

// Asked both where the badge is set and where the name is laid out. The two must agree, or the
// name would run over the badge.
bool hasClassBadge(const CardFace& face) {
    return face.cardType == core::CARD_TYPE_GENERAL && face.soldierType.has_value();
}

std::string picturePathOf(core::Context& context, const CardFace& face) {
    if (face.cardType != CARD_TYPE_EQUIP && face.cardType != CARD_TYPE_SKILL)
        return figurePicturePath(context, face.pic);
    // A temporary table row with just the picture set is enough to borrow the table's own rule for
    // paths.
    const std::string path = face.cardType == CARD_TYPE_SKILL ? tables::SkillCard{.pic = face.pic}.facePath()
                                                              : tables::Equipment{.pic = face.pic}.picturePath();
    // The name is checked before the assets are asked, and a picture that is missing gives an
    // empty path.
    return base::isPlainName(face.pic) && context.engine.assets().exists(path) ? path : "";
}

void showFrames(gui::Widget& card, const CardParts& parts, int qualityIndex, int bossLV) {
    // Levels 0 and 1 are ordinary cards; boss pictures begin at 2. The ribbon follows the quality
    // in either case.
    const bool isBoss = bossLV > 1;
    card.setImageOf(kBase, isBoss ? parts.getBossCardBgResByBossLV(bossLV) : parts.getCardBgResByQuality(qualityIndex));
    card.setImageOf(kFrame,
                    isBoss ? parts.getBossCardBgResByBossLV2(bossLV) : parts.getCardBgResByQuality2(qualityIndex));
    card.setImageOf(kRibbon, parts.getCardRibandResByQuality(qualityIndex));
}

void showStars(gui::Widget& card, const CardParts& parts, int stars) {
    // The picture is set even for zero stars, where CardParts falls back to one star, so this
    // visibility is what keeps a card without stars from showing one.
    card.get(kStars)->setVisible(stars > 0);
    card.setImageOf(kStars, parts.getStarResByType(stars));
}

} // namespace

MaybeFace faceOfHeroTemplate(const tables::Tables& tables, int templateId) {
    const auto* hero = tables.getGeneralDataByKey(templateId);
    if (!hero) return std::nullopt;
    return CardFace{
        .pic = hero->headPic, .soldierType = hero->soldierType, .starType = hero->initstar, .name = hero->name};
}

// Starts from the template's face and replaces what the player's own hero changes. The star goes
// into the title, while starType stays the template's.
MaybeFace faceOfHero(const tables::Tables& tables, const player::PlayerGeneralCard& hero) {
    MaybeFace face = faceOfHeroTemplate(tables, hero.templateId);
    if (!face) return face;
    face->grade = hero.grade;
    face->name = titleOf(face->name, hero.star);
    // Quality comes from soldiersGrade through the table and not from grade, which is the number
    // on the level plate.
    face->quality = tables.getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade);
    return face;
}

MaybeFace faceOfEquipment(const tables::Tables& tables, const player::PlayerEquipmentCard& piece) {
    const auto* gear = tables.getArmingDataByKey(piece.templateId);
    if (!gear) return std::nullopt;
    return CardFace{.cardType = CARD_TYPE_EQUIP,
                    .pic = gear->pic,
                    .grade = piece.grade,
                    .quality = gear->character,
                    .name = gear->name};
}

MaybeFace faceOfSkillCard(const tables::Tables& tables, int templateId, int grade, int star) {
    const auto* skill = tables.getSkillCardDataByKey(templateId);
    if (!skill) return std::nullopt;
    // Two fields carry something else than for a hero: grade holds the number from
    // getSkillUsePowerNum, shown as the energy, and quality holds the card's grade.
    return CardFace{.cardType = CARD_TYPE_SKILL,
                    .pic = skill->pic,
                    .starType = skill->initstar,
                    .grade = player::getSkillUsePowerNum(grade, star),
                    .quality = grade,
                    .name = player::skillCardName(*skill, star)};
}

CardFace faceOfPlayer(int pictureNumber) {
    constexpr const char* kFigures[]{"yasewang", "yushi", "panduola", "saite"};
    // Picture numbers count from 1: 3 gives "panduola", while 0 or 5 falls back to the first
    // figure.
    const bool isKnown = pictureNumber >= 1 && pictureNumber <= std::ssize(kFigures);
    return {.cardType = core::CARD_TYPE_PLAYER, .pic = kFigures[isKnown ? pictureNumber - 1 : 0]};
}

gui::Ref<gui::Widget> createCardTemplate(core::Context& context, const MaybeFace& face) {
    // Takes an empty face, so the result of a faceOf function can be passed straight in.
    if (!face) return {};
    const auto card = gui::load(context.engine, "newSource/GeneralItemNew.json");
    refreshCardTemplate(context, *card, *face);
    if (hasClassBadge(*face)) {
        // Classes above 4 borrow the badge of class 4, and those below 1 the badge of class 1.
        const int heroClass = std::clamp(*face->soldierType, 1, kLastClassWithOwnIcon);
        card->setImageOf("classIcon", context.tables.getSoldierTypeDataByKey(heroClass)->badgePath());
        if (!face->name.empty()) card->get("classIcon")->setPosition(kBadgeBesideName);
    }
    if (face->cardType == CARD_TYPE_SKILL && face->cardSkillEffect && context.tables.cardEffect().contains(face->pic)) {
        if (const auto effect = createSkillCardEffect(context, face->pic)) {
            // Drawn above the picture's other children, and as a child of the picture it moves
            // with it.
            effect->setZ(kSkillEffectZ);
            card->get(kPicture)->addChild(effect);
        }
    }
    return card;
}

// Leaves the class icon and the skill effect alone, as createCardTemplate sets them; a face of
// another class or skill needs a new card.
void refreshCardTemplate(core::Context& context, gui::Widget& card, const CardFace& face) {
    const bool isSkill = face.cardType == CARD_TYPE_SKILL;
    const bool isGear = face.cardType == CARD_TYPE_EQUIP;
    // Skill qualities count from 1 and the others from 0, while CardParts expects 0: a skill of
    // quality 3 becomes index 2. Quality 0 stays 0 and looks like 1.
    const int qualityIndex = isSkill && face.quality > 0 ? face.quality - 1 : face.quality;
    const auto parts = CardParts::large();

    card.setImageOf(kPicture, picturePathOf(context, face));
    card.get(kPicture)->setPosition(isGear || isSkill ? kItemPicture : kFigurePicture);
    // Pictures are mirrored unless the face asks otherwise.
    card.get<gui::Image>(kPicture)->setFlippedX(!face.unmirrored);
    card.setImageOf("qualityOverlay", isGear ? qualityFramePath(face.quality) : "");
    showFrames(card, parts, qualityIndex, face.bossLV);
    // Must follow showFrames, which has just set the frame by quality. A boss keeps its boss
    // frame.
    if (isSkill && face.bossLV <= 1) card.setImageOf(kFrame, parts.getCardTypeBgResByType(face.cardType));
    showStars(card, parts, isGear ? 0 : face.starType);

    card.setImageOf(kLevelPlate, parts.getCardLvBgResByQuality(qualityIndex));
    // Gear has no level plate, and a skill card loses it when its energy is 0.
    card.get(kLevelPlate)->setVisible(!isGear && !(isSkill && face.grade == 0));
    // The number goes into one of two labels and the other is emptied, so a card refreshed with
    // another type keeps no old number.
    card.setTextOf(kLevel, isSkill ? "" : std::to_string(face.grade));
    card.setTextOf(kEnergy, isSkill ? std::to_string(std::max(face.grade, 0)) : "");
    const bool isBesideBadge = hasClassBadge(face) && !face.name.empty();
    const auto name = card.get<gui::Label>(kName);
    name->setText(face.name);
    name->setPosition(isBesideBadge ? kNameBesideBadge : kNameAlone);
    // Beside a badge the name has 156 to fit into instead of 230.
    name->setFitWidth(isBesideBadge ? kNameBesideBadgeWidth : kNameAloneWidth);
    // A ribbon with nothing to carry is left out rather than shown empty.
    card.get(kRibbon)->setVisible(!face.name.empty() || hasClassBadge(face));
}

gui::Ref<gui::Widget> creatCardMov(core::Context& context, const CardFace& face, bool isFightCard) {
    const auto card = gui::load(context.engine, "newSource/cardMovItem.json");
    const auto parts = CardParts::small();
    showFrames(*card, parts, face.quality, face.bossLV);
    const int stars = face.cardType == CARD_TYPE_EQUIP || face.cardType == CARD_TYPE_SKILL ? 0 : face.starType;
    showStars(*card, parts, stars);
    // In a fight the base is hidden and the frame stays, since it carries the figure.
    card->get(kBase)->setVisible(!isFightCard);
    // The ribbon carries the stars, or else the name; with neither it is left out.
    card->setTextOf(kName, stars > 0 ? "" : face.name);
    card->get(kRibbon)->setVisible(stars > 0 || !face.name.empty());

    // A figure this build lacks leaves the frame empty.
    if (!hasFigure(context, face.pic)) return card;
    const auto figure = createFigure(context, face.pic);
    // Each figure has its own offset, looked up by its figure name and not by the picture's name.
    const auto [x, y] = context.tables.figureFixes().generalPoint(figureNameOf(context, face.pic));
    figure->setPosition(x, y);
    // The offset counts from the frame, as the figure is the frame's child.
    card->get(kFrame)->addChild(figure);
    return card;
}

} // namespace widgets
