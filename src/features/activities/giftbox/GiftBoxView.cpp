/*
 * Shows the waiting rewards as one scrolling list on a single-page panel. `initFun` lays out the
 * page and fills the list for the first time; once the panel has entered, each `boxesChanged` from
 * `GiftInfo` rebuilds it whole. A claim button only sends its request, so a row leaves the list
 * when the stored state has changed and the list is built again.
 */
#include "features/activities/giftbox/GiftBoxView.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/activities/daily/ActiveViewTags.h"
#include "features/activities/gifts/GiftInfo.h"
#include "gui/Gui.h"
#include "protocol/transcode.pb.h"
#include "tables/Gifts.h"
#include "tables/TextTable.h"
#include "widgets/rows/ClaimRows.h"

namespace activities {
namespace {

using namespace tag::daily;

constexpr int kTitleText = 4000707;
constexpr auto kBoardPicture = "newSource/newSource/commonUIRes/newUIres__1/BgImg_2.png";
constexpr float kBoardWidth = 787, kBoardHeight = 473;
/// The board's rim and rounded corners keep their thickness however far it stretches.
constexpr float kBoardSlice = 24;
constexpr float kPanelWidth = 800;
/// Between the board and the page's top and bottom.
constexpr float kBoardMargin = 4;

} // namespace

GiftBoxView::GiftBoxView(engine::Engine& engine, core::Context& context, GiftInfo& gifts)
    : MyPanel(engine, kPanelWidth), m_context(context), m_gifts(gifts) {
    addView({.view = "newSource/newView2.json", .initFun = [this](gui::Widget& view) { initFun(view); }});
    setFocusIndex(1);
}

void GiftBoxView::initFun(gui::Widget& view) {
    // The page is as tall as the board with a narrow margin, and the board covers its holder whole, so that no
    // bare band of the page nor rim of the holder shows round it.
    fitPageTo(view, kBoardHeight + 2 * kBoardMargin);
    const auto holder = view.get(tag::daily::kBoard);
    holder->setSize(kBoardWidth, kBoardHeight);
    const auto board = holder->add<gui::Image>(kBoardPicture);
    board->setSlices(engine::Insets::all(kBoardSlice));
    board->setSize(kBoardWidth, kBoardHeight);
    view.setTextOf(kTitle, m_context.texts.getbyKey(kTitleText));
    m_list = view.get<gui::ScrollView>(kList);
    flushAll();
}

void GiftBoxView::entered() {
    MyPanel::entered();
    keep(m_gifts.boxesChanged.connect([this] { flushAll(); }));
}

std::string GiftBoxView::describe(int type, bool hasValue, int value, const std::string* own) const {
    // The box's own text wins, even when it is empty. Otherwise the note for its type is used,
    // with the value filled in only if the box carries one; an unknown type gives an empty
    // description.
    if (own) return *own;
    const std::string* note = m_context.tables.giftBoxNoteConf().find(type);
    if (!note) return {};
    return hasValue ? base::fillText(*note, value) : *note;
}

void GiftBoxView::refreshItem(int condition, int state) {
    if (!m_list) return;
    if (const auto row = m_list->content()->find(std::to_string(condition)))
        widgets::refreshItem1(m_context, *row, state);
}

void GiftBoxView::startScro() {
    if (!m_list) return;
    auto rows = m_list->content()->children();
    const auto number = [](const engine::Ref<engine::Node>& row) {
        // A row without a name counts as 0 and so comes before positive numbers; the stable sort
        // keeps equal rows in their order. Any name that is set must start with a number, or
        // `std::stoll` throws.
        return row->name().empty() ? 0LL : std::stoll(row->name());
    };
    std::ranges::stable_sort(rows, {}, number);
    float top = m_list->contentSize().height;
    for (const auto& row : rows) {
        row->setPosition(kWidth / 2, top - kRowPitch / 2);
        top -= kRowPitch;
    }
}

void GiftBoxView::flushAll() {
    // `m_list` is set in `initFun`, so a call before that has nothing to fill.
    if (!m_list) return;
    m_list->content()->removeAllChildren();
    // The rows are gathered before any is placed, because the content height depends on their
    // count and the positions are measured down from that height.
    std::vector<gui::Ref<gui::Widget>> rows;
    if (m_gifts.powerGift && m_gifts.powerGift->state() == 0) {
        const tables::StaminaGift& gift = m_context.tables.taskCofig();
        const widgets::TaskRow stamina{
            .title = gift.title, .description = gift.vals, .state = widgets::kClaimable, .claim = [this] {
                m_context.sound.playClick();
                m_gifts.sendCTSGetStaminaAward();
            }};
        rows.push_back(widgets::createItem11(m_context, stamina, gift.gifs));
    }
    for (const proto::gift::BoxGPB& box : m_gifts.getBoxNum()) {
        // `not` is a C++ keyword, so the protobuf accessors of that field end in an underscore:
        // `has_not_()` asks whether the text is present and negates nothing.
        const std::string text =
            describe(box.type(), box.has_value(), box.value(), box.has_not_() ? &box.not_() : nullptr);
        // The id is captured by value, since `box` belongs to the temporary list from `getBoxNum`
        // and is gone by the time of a click.
        const auto row = widgets::createItem1(m_context, text, box, [this, id = box.id()] {
            m_context.sound.playClick();
            proto::gift::CTSGetBox request;
            request.set_id(id);
            m_context.socket.send(proto::code::GIFT_GET_BOX, request);
        });
        row->setName(std::to_string(box.id()));
        rows.push_back(row);
    }
    const float height = core::getScrollViewHight(m_list->size().height, static_cast<int>(rows.size()), 1, kRowPitch);
    // Rows hang from the top by their centres: with a height of 640 the first is at 560 and the
    // second at 400.
    float top = height;
    for (const auto& row : rows) {
        row->setPosition(kWidth / 2, top - kRowPitch / 2);
        m_list->content()->addChild(row);
        top -= kRowPitch;
    }
    m_list->setContentSize({kWidth, height});
    m_list->scrollToTop();
    m_context.guide.screenReady();
}

} // namespace activities
