/*
 * Fills the bag's detail pane for one entry and carries out its two buttons. show() slides the
 * pane in, lets showArming() or showItem() fill m_offer, m_count and m_gold, then draws the parts
 * both kinds share. Selling hands m_offer to the page; using sends a request and sets m_use, and
 * the result arrives later in updata(), which reports back through the Actions callbacks.
 */
#include "features/inventory/bag/ItembagPageInfo.h"

#include <cmath>

#include "core/AttributeText.h"
#include "core/Context.h"
#include "core/routes/Formation.h"
#include "core/routes/Inventory.h"
#include "engine/Actions.h"
#include "features/inventory/bag/BagTags.h"
#include "formulas/Gear.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"

namespace inventory {
namespace {

namespace act = engine::act;

constexpr float kSlideTime = 0.4f, kButtonOffset = 74;
// With the pane in view, the bag's window stands this far right of the centre and the pane this far left of the
// window, so that the two, with the gap between them, are centred together.
constexpr float kWindowShift = 182.5F, kPaneBeforeWindow = 445;
constexpr int kLevelNeededText = 6003182, kClassText = 6003195;
constexpr const char* kClassNames[]{"物坦", "战士", "神射", "法坦", "法师", "牧师"};

// Types count from 1 and the array from 0, so 3 gives kClassNames[2]; a type outside 1 to 6 gives
// an empty string instead of reading past the array.
std::string className(int soldierType) {
    return soldierType >= 1 && soldierType <= 6 ? kClassNames[soldierType - 1] : "";
}

} // namespace

// The window's resting x is read before anything moves it, and both slide targets come from it:
// with a rest at 500, the window goes to 682.5 and the pane to 237.5. m_shownX is computed from
// m_windowX, so the header must keep declaring them in that order.
ItembagPageInfo::ItembagPageInfo(core::Context& context, player::Player& player, gui::Widget& bag, Actions actions)
    : m_context(context),
      m_player(player),
      m_actions(std::move(actions)),
      m_view(gui::loadInto(bag, "newSource/backpackItemInfo.json")),
      m_window(bag.get(tag::bag::kGridFrame)),
      m_windowX(m_window->position().x),
      m_shownX(m_windowX + kWindowShift - kPaneBeforeWindow) {
    hide();
    m_view->get(tag::bag::kSell)->onTap([this] {
        m_context.sound.playClick();
        m_actions.sell(m_offer);
    });
    m_view->get(tag::bag::kUse)->onTap([this] {
        m_context.sound.playClick();
        useOrCompose();
    });
}

void ItembagPageInfo::hide() {
    // A slide still running would carry on and undo the positions set below.
    m_view->stopAllActions();
    m_window->stopAllActions();
    m_view->setPosition(m_shownX - m_view->parent()->size().width, m_view->parent()->size().height / 2);
    m_window->setPosition(m_windowX, m_window->position().y);
    m_isMove = false;
}

void ItembagPageInfo::show(const BagEntry& entry) {
    // With the pane already in view, another tap only changes what it shows.
    if (!m_isMove) {
        m_view->run(act::moveTo(kSlideTime, {m_shownX, m_view->position().y}));
        m_window->run(act::moveTo(kSlideTime, {m_windowX + kWindowShift, m_window->position().y}));
    }
    m_isMove = true;
    m_itemId = entry.id;
    m_isArming = entry.isArming();
    // Clears what the last entry left: showItem() doesn't write these two lines, and may have
    // hidden the price.
    m_view->setTextOf(tag::bag::kLevelNeeded, "");
    m_view->setTextOf(tag::bag::kClass, "");
    for (const gui::Tag price : {tag::bag::kUnitPrice, tag::bag::kPriceCaption}) m_view->get(price)->setVisible(true);
    // Starts a fresh offer, so that a mark such as isCompound doesn't pass from an item to the
    // piece shown next.
    m_offer = {.templateId = entry.id, .pieceId = entry.serverId, .grade = entry.grade};
    m_isArming ? showArming(entry) : showItem(entry);

    const auto picture = m_view->get<gui::Image>(tag::bag::kPicture);
    picture->setImage(m_offer.picture);
    // A frame is added as a child on each show, so the earlier one must go or they would pile up.
    picture->removeAllChildren();
    const auto frame = widgets::getIconKuang(picture->engine(), m_offer.quality);
    picture->addChild(frame);
    if (m_offer.isCompound) widgets::addIconSuipian(*frame);
    if (m_isArming) {
        const auto piece = m_player.cards.equipment().find(entry.serverId);
        widgets::addArmingGradeIcon(*frame, piece ? piece->grade : 0);
    }
    m_offer.color = widgets::getColorForStar(m_offer.quality);
    m_view->setTextOf(tag::bag::kName, m_offer.name);
    m_view->get<gui::Label>(tag::bag::kName)->setColor(m_offer.color);
    m_view->setTextOf(tag::bag::kOwned, m_count);
    m_offer.count = m_count;
    m_offer.unitPrice = m_gold;
    m_view->setTextOf(tag::bag::kUnitPrice, m_gold);
}

void ItembagPageInfo::showArming(const BagEntry& entry) {
    const tables::Equipment* equipment = m_context.tables.equipDataInfo().find(entry.id);
    if (!equipment) return;
    m_view->setTextOf(tag::bag::kLevelNeeded,
                      m_context.texts.getbyKey(kLevelNeededText) + std::to_string(equipment->openGrade));
    if (equipment->soldiertype != 0) {
        m_view->setTextOf(tag::bag::kClass, m_context.texts.getbyKey(kClassText) + className(equipment->soldiertype));
    }
    std::string attributes;
    // Each bonus takes one line, rounded down: a flat 105 with a percent of 0.1 makes 115.5 and
    // reads 115.
    for (const tables::Bonus& bonus : formulas::getUpArmingAbilities(m_context.tables, {entry.id, entry.grade})) {
        // The value as the piece's note words it: a rebound or a crit adds points, not a share.
        const auto value = static_cast<long long>(std::floor(bonus.flat * (1 + bonus.percent)));
        attributes += core::getPrimaryText(bonus.type) + ":" + std::to_string(value) + "\n";
    }
    m_view->setTextOf(tag::bag::kAttributes, attributes);
    m_view->setTextOf(tag::bag::kDescription, equipment->note);
    m_offer.name = equipment->name;
    m_offer.picture = equipment->iconPath();
    m_offer.quality = equipment->character;
    m_isCompound = false;
    m_count = 1;
    m_gold = formulas::saleValue(m_context.tables, {entry.id, entry.grade});
    placeButtons(true, false);
}

void ItembagPageInfo::showItem(const BagEntry& entry) {
    const tables::Item* item = m_context.tables.itemDataInfo().find(entry.id);
    if (!item) return;
    m_offer.name = item->name;
    m_offer.picture = item->iconPath();
    m_offer.quality = item->quite;
    // Two separate flags: hasCompoundMark puts the mark on the picture, while isCompound makes the
    // use button compose.
    m_offer.isCompound = item->hasCompoundMark;
    m_isCompound = item->isCompound;
    m_count = m_player.cards.itemCount(entry.id);
    m_gold = item->price;
    m_view->setTextOf(tag::bag::kAttributes, item->name);
    m_view->setTextOf(tag::bag::kDescription, item->note);
    const bool usable = item->isUse || item->isCompound;
    m_view->get<gui::Button>(tag::bag::kUse)->setText(item->isCompound ? "合成" : "使用");
    for (const gui::Tag price : {tag::bag::kUnitPrice, tag::bag::kPriceCaption})
        m_view->get(price)->setVisible(item->isSell);
    placeButtons(item->isSell, usable);
}

void ItembagPageInfo::placeButtons(bool sell, bool use) {
    const auto sellButton = m_view->get(tag::bag::kSell);
    const auto useButton = m_view->get(tag::bag::kUse);
    sellButton->setVisible(sell);
    sellButton->setEnabled(sell);
    useButton->setVisible(use);
    useButton->setEnabled(use);
    // The use button keeps its place; the sell button stands in the middle, or beside the use button.
    const float middle = 0; // The pane places its children from its centre.
    // Beside a use button the sell button sits at -74; alone it sits at 0.
    sellButton->setX(use ? middle - kButtonOffset : middle);
}

// Composing sends no request from here; it opens the viewer on the equipment made from this item,
// with id 0 if the table has none.
void ItembagPageInfo::useOrCompose() {
    if (m_isCompound) {
        const tables::Equipment* target = tables::pieceMadeFrom(m_context.tables.equipDataInfo(), m_itemId);
        m_context.navigator.go(core::route::ObtainViewer{target ? target->id : 0, proto::award::ARMING});
        return;
    }
    if (m_count <= 0) return;
    proto::item::CTSUesdItem request;
    request.mutable_item()->set_type(m_itemId);
    request.mutable_item()->set_count(1);
    m_context.socket.send(proto::code::ITEM_UESD_ITEM, request);
    // The count isn't lowered yet: updata() reads the new one once the item line has been applied.
    m_use = true;
}

void ItembagPageInfo::updata(int itemId) {
    // Answers only after a use sent from this pane, then clears the mark, so that a later line for
    // the same item is passed over.
    if (!m_use || m_isArming || itemId != m_itemId) return;
    m_use = false;
    m_count = m_player.cards.itemCount(m_itemId);
    // With none left the page makes its lists again and hides this pane, so the label isn't
    // touched.
    if (m_count <= 0) return m_actions.ranOut();
    m_offer.count = m_count;
    m_view->setTextOf(tag::bag::kOwned, m_count);
    m_actions.counted(m_itemId, m_count);
}

} // namespace inventory
