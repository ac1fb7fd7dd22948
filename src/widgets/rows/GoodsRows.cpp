/*
 * Fills the rows for award lines, shop offers and places where an item is found. Protocol lines
 * are turned into tables::Award first, and the type of that award then decides which table gives
 * the name and which picture is shown. The refresh functions change a row that already stands;
 * createItem7 also uses its own for an offer that is sold from the start, while createItem9 leaves
 * the open or locked look to refreshItem9.
 */
#include "widgets/rows/GoodsRows.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Context.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "player/Member.h"
#include "protocol/lookAward.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"
#include "widgets/Writing.h"
#include "widgets/rows/GoodsRowTags.h"

namespace widgets {
namespace {

using namespace tag::goodsRows;

namespace award = proto::award;

constexpr float kCountPadding = 12;

// A kind of award that is named by a text rather than by a record in a table.
struct NamedKind {
    int kind;
    int textId;
    /// The bare picture beside the amount on a line of a chest or a result; without one the kind's own icon stands
    /// there.
    const char* linePicture = nullptr;
};
constexpr std::array<NamedKind, 5> kNamedKinds{{
    {award::GOLD, 1000023, "newSource/newSource/PVE/Diamond.png"},
    {award::SILVER, 1000083, "newSource/newSource/PVE/Gold.png"},
    {award::MERIT, 1000084, "newSource/newSource/PVE/Merit.png"},
    {award::SILVER_DRAW_CARD, 1000090, "newSource/newSource/commonResIcon/commonResIcon_Lottery_120.png"},
    {award::ATTACK_TOKEN, 1000086, "newSource/newSource/PVE/commonResIcon_tili_80.png"},
}};

template <class Record>
std::string nameOf(const Record* record) {
    // A missing record gives an empty name, so callers can pass the result of a lookup straight
    // in.
    return record ? record->name : "";
}

// An empty result means that the line has no name to write, and createItem3 then chooses another
// icon and writes no text.
std::string nameOfLine(const core::Context& context, const tables::Award& line) {
    if (line.type == award::ITEM) return nameOf(context.tables.getItemDataByKey(line.subValue));
    const auto named = std::ranges::find(kNamedKinds, static_cast<int>(line.type), &NamedKind::kind);
    return named == kNamedKinds.end() ? "" : context.texts.getbyKey(named->textId);
}

void showGoodsName(const tables::Tables& tables, gui::Widget& row, const tables::Award& goods) {
    const int id = goods.subValue;
    // The type picks the table for the id: heroes for GENERAL, items for anything but ARMING. An
    // ARMING id is sought among the equipment first and then among the skill cards, so an id found
    // in both is shown as equipment. Only equipment gets a colour of its own.
    if (goods.type == award::GENERAL) {
        write(row, kGoodsName, nameOf(tables.getGeneralDataByKey(id)));
    } else if (goods.type != award::ARMING) {
        write(row, kGoodsName, nameOf(tables.getItemDataByKey(id)));
    } else if (const auto* piece = tables.getArmingDataByKey(id)) {
        write(row, kGoodsName, piece->name, getColorForStar(piece->character));
    } else {
        write(row, kGoodsName, nameOf(tables.getSkillCardDataByKey(id)));
    }
}

void showGoods(core::Context& context, gui::Widget& row, const tables::Award& goods) {
    row.get(kGoodsIcon)->addChild(getLooKAwardIcon(context, goods));
    // The width is taken after the text is written, because the plate has to fit this very count:
    // a text 40 wide gives a plate of 52.
    const float countWidth = write(row, kGoodsCount, "x" + std::to_string(goods.value))->size().width;
    const auto plate = row.get(kGoodsCountPlate);
    plate->setSize(countWidth + kCountPadding, plate->size().height);
    showGoodsName(context.tables, row, goods);
}

void showPrice(core::Context& context, gui::Widget& row, const tables::Award& price, const player::Member& buyer) {
    row.get(kPriceIcon)->addChild(getLooKAwardIcon(context, price));
    // A price may arrive as a negative change, so -300 is shown as 300. The lowest 64-bit value
    // has no positive counterpart, and the clamp raises it by one before abs.
    const auto amount = std::abs(std::max(price.value, -std::numeric_limits<std::int64_t>::max()));
    const auto label = write(row, kPrice, std::to_string(amount));
    // Having exactly the amount is enough: the price stays in its usual colour.
    if (amount > buyer.getConsumptionResources(price.type)) label->setColor(kRowBad);
}

} // namespace

Row createItem3(core::Context& context, const award::LookAwardItemGPB& line) {
    const Row row = gui::load(context.engine, "newSource/RewardItem.json");
    const tables::Award prize = toAward(line);
    const std::string name = nameOfLine(context, prize);
    if (name.empty()) {
        row->get(kLineIcon)->addChild(getTipsIconCard(context, prize, false));
    } else {
        // The second search is for the picture, not the name. A named item from the item table has
        // no entry here and gets its award icon instead.
        const auto named = std::ranges::find(kNamedKinds, static_cast<int>(prize.type), &NamedKind::kind);
        if (named != kNamedKinds.end() && named->linePicture) {
            row->get(kLineIcon)->addChild(context.engine.make<gui::Image>(named->linePicture));
        } else {
            row->get(kLineIcon)->addChild(getLooKAwardIcon(context, prize, true));
        }
        // The amount follows the name without a space between them.
        row->setTextOf(kLineText, name + std::to_string(line.value()));
    }
    return row;
}

Row createItem7(core::Context& context, const award::LookAwardEntryGPB& offer, bool sold, const player::Member& buyer,
                RowHandler tap) {
    const Row row = gui::load(context.engine, "newSource/shopItem.json");
    // Goods and price need a line each. With fewer the bare layout is returned, without a tap
    // handler or a sold mark.
    if (offer.awarditems_size() < 2) return row;
    const int goodsLine = offer.awarditems(0).subvalue() != 0 ? 0 : 1;
    showGoods(context, *row, toAward(offer.awarditems(goodsLine)));
    showPrice(context, *row, toAward(offer.awarditems(1 - goodsLine)), buyer);
    row->get(kGoodsIcon)->onTap(std::move(tap));
    // The handler stays wired, but a sold icon takes no touch.
    if (sold) refreshItem7(*row, false);
    return row;
}

// Works in one direction: it can't return a row to unsold. A caller that still wants taps on sold
// goods passes true.
void refreshItem7(gui::Widget& row, bool touchable) {
    row.get(kSoldMark)->setVisible(true);
    row.get(kGoodsIcon)->setGrey(true);
    row.get(kGoodsIcon)->setTouchable(touchable);
}

Row createItem9(core::Context& context, std::string place, std::string kind, gui::Color kindColor) {
    const Row row = gui::load(context.engine, "newSource/indexItem.json");
    row->setTextOf(kPlaceName, std::move(place));
    write(*row, kPlaceKind, std::move(kind), kindColor);
    return row;
}

void refreshItem9(gui::Widget& row, std::string place, bool open) {
    // White is set explicitly so that a place that has opened loses the red of its locked state.
    write(row, kPlaceName, std::move(place), open ? engine::kWhite : kRowBad);
    row.get(kPlaceOpen)->setVisible(open);
    row.get(kPlaceLocked)->setVisible(!open);
}

} // namespace widgets
