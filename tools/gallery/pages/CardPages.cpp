/*
 * Registers three pages that set out card faces, figures and award icons in rows, for looking at
 * many variants side by side. Each page function builds a Shelf first, because its constructor
 * launches the driver and makes the root that everything is then put on. The widgets are built
 * from the loaded tables by hero, skill card and equipment ids, with the loop index serving both
 * as quality and as column. The PageFile object at the end hands the registering function over
 * during static initialisation.
 */
#include "../Pages.h"
#include "gui/Gui.h"
#include "tables/Equipment.h"
#include "tables/Table.h"
#include "widgets/AwardIcons.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/Figures.h"
#include "widgets/MyLabelTTFUtils.h"

namespace gallery {
namespace {

using support::Driver;
using namespace proto::award;
using namespace widgets;

// Bounds the loops, the two id arrays below and, on the card pages, the number of columns, so a
// new quality needs an id in both arrays.
constexpr int kQualities = 7;
// Both arrays are indexed by quality from 0: quality 3 takes hero 600008 and skill card 506.
constexpr int kHeroes[kQualities]{600001, 600002, 600005, 600008, 600031, 600003, 600032};
constexpr int kSkillCards[kQualities]{501, 502, 503, 506, 507, 508, 500024};

/// Lays things out in rows on the hall's backdrop.
class Shelf {
public:
    // The launch has to come first, since the root is added to the scene that it leaves behind.
    // The backdrop is the root's first child, before whatever put() adds.
    explicit Shelf(Driver& driver) {
        driver.launchOnEmptyScene();
        m_root = driver.scene()->add<gui::Root>();
        m_root->addChild(gui::styled(driver.engine(), "backdrop"));
    }

    // Centres the thing in its column: column 0 of 7 sits at 1/14 of the root's width and column 3
    // at exactly half. The column count is given per call, so one shelf can hold rows with
    // different grids, while y is used as it comes.
    void put(const gui::Ref<engine::Node>& thing, int column, int columns, float y, float scale = 1) {
        thing->setPosition(m_root->size().width * (static_cast<float>(column) + 0.5f) / static_cast<float>(columns), y);
        thing->setScale(scale);
        m_root->addChild(thing);
    }

private:
    gui::Ref<gui::Root> m_root;
};

// Takes the first piece in table order whose character field equals the quality. The table must
// hold such a piece, as the result is dereferenced at once.
int equipmentOf(const tables::Tables& tables, int quality) {
    return std::ranges::find(tables.equipDataInfo(), quality, &tables::Equipment::character)->id;
}

void largeCards(Driver& driver) {
    Shelf shelf(driver);
    const tables::Tables& tables = driver.tables();
    for (int quality = 0; quality < kQualities; ++quality) {
        // Copied by value, so the quality and grade set next change this face alone and not the
        // one it came from.
        CardFace hero = *faceOfHeroTemplate(tables, kHeroes[quality]);
        hero.quality = quality;
        // Spreads the grades from 1 at quality 0 to 79 at quality 6, which shows one-digit and
        // two-digit numbers.
        hero.grade = 1 + 13 * quality;
        // Skill cards and equipment are asked for with quality + 1, so they run from 1 to 7 while
        // the hero face runs from 0 to 6.
        CardFace skill = *faceOfSkillCard(tables, kSkillCards[quality], quality + 1, 1);
        skill.cardSkillEffect = true;
        const player::PlayerEquipmentCard piece{{.templateId = equipmentOf(tables, quality + 1)}};
        float y = 530;
        // The explicit MaybeFace gives the braced list a single element type, which the loop
        // needs. The equipment face is passed on without being dereferenced, unlike the other two.
        for (const MaybeFace& face : {MaybeFace(hero), MaybeFace(skill), faceOfEquipment(tables, piece)}) {
            // The exchange hands over the present y and then lowers it by 210, so the three faces
            // of a column land at 530, 320 and 110.
            shelf.put(createCardTemplate(driver.context(), face), quality, kQualities, std::exchange(y, y - 210),
                      0.44f);
        }
    }
    driver.wait(0.3);
}

void figureCards(Driver& driver) {
    Shelf shelf(driver);
    core::Context& context = driver.context();
    for (int quality = 0; quality < kQualities; ++quality) {
        CardFace hero = *faceOfHeroTemplate(driver.tables(), kHeroes[quality]);
        hero.quality = quality;
        // The same hero is drawn twice, at 530 without the last flag and at 335 with it, so the
        // two forms can be compared in one column.
        shelf.put(creatCardMov(context, hero), quality, kQualities, 530);
        shelf.put(creatCardMov(context, hero, true), quality, kQualities, 335);
    }
    // Monsters carry their names on the ribbon; the last one has none, and no ribbon.
    for (int boss = 2; boss <= 4; ++boss) {
        const CardFace monster{.pic = "duyanjurenLV3", .bossLV = boss, .name = boss < 4 ? "独眼巨人" : ""};
        shelf.put(creatCardMov(context, monster), boss - 2, kQualities, 125);
    }
    // The bottom row is shared out by hand: monsters in columns 0 to 2, then this card, the
    // player, a role figure and the event card in 3 to 6. Card templates are scaled to 0.44 here
    // as on the large cards page, while the figures keep scale 1.
    shelf.put(createCardTemplate(context, CardFace{.pic = "shenv", .bossLV = 3, .name = "蛇女"}), 3, kQualities, 125,
              0.44f);
    CardFace player = faceOfPlayer(4);
    player.name = "沃德里奥";
    shelf.put(createCardTemplate(context, player), 4, kQualities, 125, 0.44f);
    shelf.put(creatRoleMov(context, "xiaobing"), 5, kQualities, 125);
    shelf.put(createEventCard(context.engine, ""), 6, kQualities, 125, 0.6f);
}

void icons(Driver& driver) {
    constexpr int kColumns = 9;
    Shelf shelf(driver);
    core::Context& context = driver.context();
    const int gear = equipmentOf(driver.tables(), 5);
    // Eighteen entries fill exactly two rows of nine. A nineteenth would start a third row at y
    // 270, on top of the hero icons at 260.
    const tables::Award awards[]{{GOLD, 0, 50},         {SILVER, 0, 120000}, {MERIT, 0, 7},
                                 {ATTACK_TOKEN, 0, 6},  {EXP, 0, 30},        {SILVER_DRAW_CARD, 0, 1},
                                 {SPAR, 0, 12},         {INTEGRAL, 0, 90},   {GENERAL, 600005, 0},
                                 {GENERAL, 600032, 25}, {ARMING, gear, 1},   {ARMING, 507, 0},
                                 {ARMING, 501, 4},      {ITEM, 1, 3},        {ITEM, 10003, 20},
                                 {ITEM, 30021, 2},      {SKILLCARD, 506, 1}, {ARTIFACT, 1, 1}};
    for (int index = 0; const auto& award : awards) {
        const auto [row, column] = std::div(index++, kColumns);
        // The rows come out at 570 and 420, and the labels, 62 lower, at 508 and 358.
        const float y = 570 - 150 * static_cast<float>(row);
        shelf.put(getTipsIconCard(context, award), column, kColumns, y);
        const auto label = textAddShadow(context.engine, getLooKAwardLabel(context, award), 16, engine::kWhite);
        label->setSize({104, 0});
        shelf.put(label, column, kColumns, y - 62);
    }
    for (int quality = 0; quality < kQualities; ++quality) {
        const auto pic = faceOfHeroTemplate(driver.tables(), kHeroes[quality])->pic;
        // Seven hero icons take columns 0 to 6 of the nine, which leaves 7 and 8 for the decorated
        // piece and the portrait below. The grade follows the same steps as on the large cards, 1
        // to 79.
        shelf.put(get_Hero_Icon(context, pic, quality + 1, 13 * quality + 1, quality), quality, kColumns, 260);
    }
    const auto piece = getLooKAwardIcon(context, {ARMING, gear, 1});
    // The grade mark and the red spot are both put on the one icon, to show how they look
    // together.
    addArmingGradeIcon(*piece, 12);
    createRedSpot(*piece);
    shelf.put(piece, 7, kColumns, 260);
    const auto head = getHeadPicImg(context, "600003");
    createSquarEffect(context, *head);
    shelf.put(head, 8, kColumns, 260);
    // The text samples are too wide for ninths, so this row uses a grid of three, with centres at
    // 1/6, 1/2 and 5/6 of the width.
    shelf.put(textAddOutline(context.engine, "描边的文字", 30, {255, 239, 223}, {2, {121, 68, 28}}), 0, 3, 110);
    shelf.put(textAddShadow(context.engine, "带影子的文字", 30, engine::kWhite), 1, 3, 110);
    shelf.put(textAddOutlineAndShadow(context.engine, "描边又带影子", 30, {255, 217, 102}, {2}, {4}), 2, 3, 110);
    driver.wait(0.4);
}

} // namespace

void addCardPages(Pages& pages) {
    pages["widgets-cards"] = largeCards;
    pages["widgets-figure-cards"] = figureCards;
    pages["widgets-icons"] = icons;
}

// Nothing else in these pages calls addCardPages; without this object the three names would not be
// registered. Being const at namespace scope, it is private to its source file.
const PageFile cardPages(addCardPages);

} // namespace gallery
