/*
 * Fills titled lists with sample rows so that the widgets can be looked at one page at a time. A
 * show function opens its list through openList, builds rows from made-up messages and awards, and
 * adds them singly with addItem or several to a line with addLine. The award constants are shared
 * between the gift, task and goods pages. addRowPages ties the show functions to page names,
 * wrapping them in inTheHall, and is itself handed to the PageFile object at the end.
 */
#include "../Hall.h"
#include "../Pages.h"
#include "player/Member.h"
#include "protocol/gift.pb.h"
#include "protocol/pvp.pb.h"
#include "support/Awards.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "widgets/Cards.h"
#include "widgets/MyTitleListView.h"
#include "widgets/rows/AccountRows.h"
#include "widgets/rows/ArenaRows.h"
#include "widgets/rows/ClaimRows.h"
#include "widgets/rows/GoodsRows.h"
#include "widgets/rows/HeroRows.h"

namespace gallery {
namespace {

using namespace widgets;
using support::Driver;
using support::lookAward;
namespace award = proto::award;

constexpr int kHero = 600001;
constexpr tables::Award kDiamonds{award::GOLD, 0, 50};
constexpr tables::Award kStamina{award::ATTACK_TOKEN, 0, 60};
constexpr tables::Award kStones{award::ITEM, tables::item::kTierStone, 12};
constexpr tables::Award kFragments{award::GENERAL, kHero, 5};

// Returns the inner list from scl(), not the titled view added to the scene, so callers put rows
// straight into it. Only the width varies; the height stays 570.
gui::Ref<gui::ListView> openList(Driver& driver, std::string title, float width) {
    return driver.scene()->add<MyTitleListView>(std::move(title), gui::Size{width, 570})->scl();
}

/// Lays rows side by side, a gap apart, centred, in as many lines as the list's width needs.
void addLine(gui::ListView& list, const std::vector<Row>& rows) {
    constexpr float kGap = 12;
    const float width = list.size().width;
    std::size_t first = 0;
    while (first < rows.size()) {
        // Takes as many rows as fit before placing them, since centring needs their total width.
        // With a list 900 wide and three rows of 300, used goes 300, 612, then 924 is too wide, so
        // two rows share this line and the third starts the next.
        std::size_t end = first;
        float used = 0, height = 0;
        while (end < rows.size()) {
            const gui::Rect bounds = rows[end]->boundsInParent();
            const float wider = used + (end > first ? kGap : 0) + bounds.width;
            // The first row of a line is taken even if it is wider than the list. Without that
            // exception end would stay at first and the outer loop would never finish.
            if (end > first && wider > width) break;
            used = wider;
            height = std::max(height, bounds.height);
            ++end;
        }
        const auto line = list.engine().make<gui::Panel>(gui::Size{width, height});
        // used holds gaps only between rows, so halving the rest centres them: 900 less 612 leaves
        // 144 on either side.
        float left = (width - used) / 2;
        for (std::size_t index = first; index < end; ++index) {
            const Row& row = rows[index];
            const gui::Rect bounds = row->boundsInParent();
            const gui::Vec2 middle{left + bounds.width / 2, height / 2};
            // Moves the row by the distance between its present centre and the wanted one, so the
            // result does not depend on which point of the row its position refers to. A centre at
            // (50, 20) wanted at (200, 40) shifts the position by (150, 20).
            row->setPosition(row->position() + middle - bounds.center());
            line->addChild(row);
            left += bounds.width + kGap;
        }
        list.addItem(line);
        first = end;
    }
}

void showGifts(Driver& driver) {
    const auto list = openList(driver, "礼包", 800);
    proto::gift::BoxGPB box;
    *box.mutable_award() = lookAward({kDiamonds, kStones, kFragments});
    list->addItem(createItem1(driver.context(), "竞技场排名奖励", box, {}));
    // The award stays in the message, so the second row differs from the first in title and state
    // only.
    box.set_state(1);
    list->addItem(createItem1(driver.context(), "在线奖励", box, {}));
    list->addItem(createItem11(driver.context(), {"众神的午宴", "每天中午赴宴，即可领取体力。", kClaimable}, kStamina));
}

void showTasks(Driver& driver) {
    const auto list = openList(driver, "成就", 860);
    list->addItem(
        createItem12(driver.context(), {"初露锋芒", "通关第一章的全部关卡。"}, {kDiamonds, kStones, kStamina}));
    for (const int state : {1, kClaimable, kClaimed})
        list->addItem(
            createItem13(driver.context(), {"登上奥林匹斯", "主神等级达到20级。", state}, lookAward({kDiamonds})));
    const auto chest = list->get(gui::Tag{-71});
    // No release follows the press, so the page is left with the chest held down.
    chest->injectPushDown(Driver::centreOf(chest));
}

void showRanking(Driver& driver) {
    const auto list = openList(driver, "排行榜", 580);
    for (const int place : {1, 2, 3, 4, 12345}) {
        proto::pvp::RankGPB rank;
        rank.set_rank(place);
        rank.set_name("宙斯之子");
        // The remainder keeps grade and picture id in a small range however large the place is:
        // 12345 gives grade 55 and picture 600006, where the place itself would give a negative
        // grade.
        rank.set_grade(60 - place % 10);
        rank.set_pic(kHero + place % 10);
        list->addItem(createItem4(driver.context(), rank));
    }
}

void showRecords(Driver& driver) {
    const auto list = openList(driver, "对战记录", 635);
    proto::pvp::VideoGPB record;
    record.set_oppname("冥界军团");
    record.set_oppgrade(42);
    record.set_updaterank(17);
    record.set_time(3725);
    for (const int result : {1, -1}) {
        record.set_result(result);
        // atkid is not set on this record, so the id passed beside it is the field's default and
        // equals the record's own.
        list->addItem(createItem5(driver.context(), record, record.atkid()));
    }
    proto::pvp::OpponentInfo opponent;
    opponent.set_name("冥界军团");
    opponent.set_grade(42);
    opponent.set_rank(108);
    opponent.set_fighting(25800);
    addLine(*list, {createItem6(driver.context(), &opponent), createItem6(driver.context(), nullptr)});
}

void showGoods(Driver& driver) {
    auto& context = driver.context();
    const auto list = openList(driver, "商店", 900);
    const tables::Award gear{award::ARMING, tables::tierMaterialId(1, 4, 1), 1};
    // The price travels as a second award with a negative amount: stones at 800 become 12 stones
    // plus silver of -800.
    const auto offer = [&](tables::Award goods, std::int64_t price, bool sold) {
        return createItem7(context, lookAward({goods, {award::SILVER, 0, -price}}), sold, {.gold = 5000}, {});
    };
    addLine(*list, {offer(kStones, 800, false), offer(gear, 12000, false), offer(kFragments, 3000, true)});
    // Copies the items, because the message that lookAward returns may end with this statement.
    // The indexes below need at least three items, one for each award asked for.
    const auto lines = lookAward({kDiamonds, kStones, kFragments}).awarditems();
    addLine(*list, {createItem3(context, lines[0]), createItem3(context, lines[1]), createItem3(context, lines[2])});
    const Row locked = createItem9(context, "", "精英", {0, 0, 255});
    // Refreshed before addLine measures it, so the line is laid out for the row's final content.
    refreshItem9(*locked, "2-4 独眼巨人的洞穴", false);
    addLine(*list, {createItem9(context, "1-3 橄榄林", "普通", {0, 128, 0}), locked});
}

void showAccountRows(Driver& driver) {
    auto& context = driver.context();
    const auto list = openList(driver, "服务器", 900);
    addLine(*list, {createUIserItem(context, "600002", "zeus01", "奥林匹斯的主人", true),
                    createUIserItem(context, "600003", "hera02", "", false)});
    addLine(*list,
            {createServiceItem(context, "1区 雅典", 1, false), createServiceItem(context, "2区 斯巴达", 2, true),
             createServiceItem(context, "3区 科林斯", 3, false), createServiceItem(context, "4区 底比斯", 0, false)});
}

void showHeroRows(Driver& driver) {
    auto& context = driver.context();
    const auto list = openList(driver, "英雄", 900);
    // The lookup is dereferenced unchecked, so kHero must be a key in the hero table.
    const auto& hero = *context.tables.getGeneralDataByKey(kHero);
    const auto skill = [&](int index, int level) {
        return createItem8(context, {index, hero.uniqueSkill, level, hero.skillIconPath(hero.uniqueSkillIcon)});
    };
    addLine(*list, {skill(1, 5), skill(2, 1)});
    addLine(*list, {skill(3, 0), skill(5, 0)});
}

void showHeroCards(Driver& driver) {
    auto& context = driver.context();
    const auto list = openList(driver, "英雄", 900);
    const auto card = [&](const Vitals& vitals) {
        const Row row =
            createGeneralItem(createCardTemplate(context, faceOfHeroTemplate(context.tables, kHero)), vitals);
        // Scaled before the row reaches addLine, which reads its bounds to space the cards.
        row->setScale(0.6f);
        return row;
    };
    addLine(*list, {card({100, 30}), card({45, 80, true}), card({0, 0})});
}

} // namespace

void addRowPages(Pages& pages) {
    pages["widgets-rows-gifts"] = inTheHall(showGifts);
    pages["widgets-rows-tasks"] = inTheHall(showTasks);
    pages["widgets-rows-ranking"] = inTheHall(showRanking);
    pages["widgets-rows-records"] = inTheHall(showRecords);
    pages["widgets-rows-goods"] = inTheHall(showGoods);
    pages["widgets-rows-heroes"] = inTheHall(showHeroRows);
    pages["widgets-rows-hero-cards"] = inTheHall(showHeroCards);
    pages["widgets-rows-accounts"] = inTheHall(showAccountRows);
}

const PageFile rowPages(addRowPages);

} // namespace gallery
