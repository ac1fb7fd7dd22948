/*
 * Lists the treasure boxes the player holds, shows the chosen one and opens them one at a time.
 * refresh() builds the rows from the player's items and ends in showChosen(), which draws the box
 * from m_chosen, m_prizes and m_isOpening. openBox() sets m_isOpening, plays the animation and
 * sends the request; reveal() or openFailed() must follow, since the open button and select() stay
 * blocked until one of them clears the flag.
 */
#include "features/inventory/box/BoxScreen.h"

#include <algorithm>

#include "base/Utf8.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/inventory/box/BoxTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/awardType.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace inventory {
namespace {

namespace act = engine::act;
using namespace tag::box;

constexpr auto kOpenSound = "music/music_wav/getCard.wav";
constexpr float kPrizeStep = 90, kPrizeRowStep = 120, kPrizeScale = 0.8f, kPrizeTime = 0.3f, kPrizeDelay = 0.1f;
/// Of a name under a prize, before the prize's scale. A longer name takes two lines, a size smaller, so that the
/// names of neighbours keep well apart; the lines part it between its words.
constexpr float kPrizeNameWidth = 84, kPrizeNameTop = -46, kLongNameSize = 20;
constexpr std::size_t kMostOnOneLine = 4;
constexpr int kPrizesARow = 5;

struct Prize {
    int kind;
    int templateId;
    std::int64_t count;
};

/// What a box held, as the altar shows a draw: every line but what it cost, a count of 0 being a whole one.
std::vector<Prize> prizesOf(const proto::award::AwardEntryGPB& award) {
    std::vector<Prize> prizes;
    for (const auto& line : award.awarditems()) {
        if (line.value() >= 0) prizes.push_back({line.type(), static_cast<int>(line.subvalue()), line.value()});
    }
    // The lines past kMostPrizes are dropped from the display only; the player's items aren't
    // touched here.
    if (prizes.size() > BoxScreen::kMostPrizes) prizes.resize(BoxScreen::kMostPrizes);
    return prizes;
}

// A name of up to four characters is fitted into one line of 84. A longer one gets size 20 and
// hangs from its top edge at -46, so its second line grows downwards.
void fitName(gui::Label& name) {
    const std::size_t length = base::utf8::length(name.text());
    if (length <= kMostOnOneLine) return name.setFitWidth(kPrizeNameWidth);
    engine::TextStyle style = name.style();
    style.size = kLongNameSize;
    name.setStyle(style);
    name.setSize({kPrizeNameWidth, 0});
    name.setAnchor({0.5f, 1});
    name.setY(kPrizeNameTop);
}

/// Rows of five, each centred, the first on top.
gui::Vec2 placeOf(std::size_t index, std::size_t count) {
    // With 7 prizes there are two rows: the first five stand at x -180 to 180 and y 60. Index 6 is
    // in row 1, which holds 2, so its column is 1 - 0.5 and it lands at x 45, y -60.
    const std::size_t row = index / kPrizesARow;
    const std::size_t inRow = std::min<std::size_t>(kPrizesARow, count - row * kPrizesARow);
    const float column = static_cast<float>(index % kPrizesARow) - static_cast<float>(inRow - 1) / 2;
    const float rows = static_cast<float>((count + kPrizesARow - 1) / kPrizesARow);
    return {column * kPrizeStep, ((rows - 1) / 2 - static_cast<float>(row)) * kPrizeRowStep};
}

} // namespace

BoxScreen::BoxScreen(engine::Engine& engine, core::Context& context, player::Player& player)
    : Popup(engine, "newSource/BoxView.json"), m_context(context), m_player(player) {
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    get(kOpen)->onClick([this] { openBox(); });
    refresh();
}

std::string BoxScreen::pictureOf(int itemId, bool isOpen) const {
    const tables::Item* item = m_context.tables.getItemDataByKey(itemId);
    if (!item) return {};
    // A box without an open picture keeps its closed one.
    return isOpen && !item->iconOpen.empty() ? item->openBoxPath() : item->closedBoxPath();
}

void BoxScreen::refresh() {
    const auto list = get<gui::ScrollView>(kList);
    const auto content = list->content();
    content->removeAllChildren();
    m_rows.clear();
    std::vector<std::pair<int, std::int64_t>> boxes;
    for (const auto& [itemId, count] : m_player.cards.items()) {
        const tables::Item* item = m_context.tables.getItemDataByKey(itemId);
        if (item && item->isTreasureBox() && count > 0) boxes.emplace_back(itemId, count);
    }
    // At least the height of the view, so that a short list still starts at the top: rows are
    // placed by subtracting from this height.
    const float height = std::max(list->size().height, kRowHeight * static_cast<float>(boxes.size()));
    list->setContentSize({list->size().width, height});
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const auto [itemId, count] = boxes[index];
        const auto row = gui::loadInto(*content, "newSource/BoxItem.json");
        // showChosen() compares this name with m_chosen to mark the row.
        row->setName(std::to_string(itemId));
        row->setPosition(list->size().width / 2, height - kRowHeight * (static_cast<float>(index) + 0.5f));
        row->setImageOf(kRowIcon, pictureOf(itemId, false));
        row->setTextOf(kRowName, m_context.tables.getItemDataByKey(itemId)->name);
        row->setTextOf(kRowCount, "x" + std::to_string(count));
        row->onClick([this, itemId] { select(itemId); });
        m_rows.push_back(row);
    }
    list->scrollToTop();
    get(kEmptyNote)->setVisible(boxes.empty());
    // The choice survives a rebuild while such boxes remain; otherwise the first box takes over,
    // or 0 when there is none.
    const bool isKept = std::ranges::any_of(boxes, [this](const auto& box) { return box.first == m_chosen; });
    if (!isKept) m_chosen = boxes.empty() ? 0 : boxes.front().first;
    showChosen();
}

void BoxScreen::select(int itemId) {
    // Refused while a box is opening, because the animation reads m_chosen when it sends the
    // request. The count is checked again since the row may be older than the player's items.
    if (m_isOpening || m_player.cards.itemCount(itemId) <= 0) return;
    m_chosen = itemId;
    // Goes before showChosen(), which hides the picture while m_prizes holds anything.
    clearPrizes();
    showChosen();
}

void BoxScreen::showChosen() {
    for (const auto& row : m_rows) row->get(kRowSelection)->setVisible(row->name() == std::to_string(m_chosen));
    const tables::Item* item = m_context.tables.getItemDataByKey(m_chosen);
    const bool hasBox = item != nullptr;
    const bool isShowingPrizes = !m_prizes.empty();
    for (const gui::Tag part : {kName, kPicture, kCount, kNote}) get(part)->setVisible(hasBox && !isShowingPrizes);
    get(kName)->setVisible(hasBox);
    const auto open = get<gui::Button>(kOpen);
    open->setVisible(hasBox);
    open->setEnabled(hasBox && !m_isOpening);
    if (!hasBox) return;
    setTextOf(kName, item->name);
    const auto picture = get<gui::Image>(kPicture);
    // The opening animation may have left the picture turned, scaled or open, so it goes back to
    // rest first.
    picture->stopAllActions();
    picture->setRotation(0);
    picture->setScale(1);
    picture->setImage(pictureOf(m_chosen, false));
    setTextOf(kCount, "拥有：" + std::to_string(m_player.cards.itemCount(m_chosen)));
    setTextOf(kNote, item->note);
}

void BoxScreen::openBox() {
    if (m_isOpening || m_player.cards.itemCount(m_chosen) <= 0) return;
    m_isOpening = true;
    clearPrizes();
    showChosen();
    const auto picture = get<gui::Image>(kPicture);
    const auto rattle = act::sequence(act::rotateTo(0.05f, 8), act::rotateTo(0.1f, -8), act::rotateTo(0.05f, 0));
    // Each rattle takes 0.2 s, so four of them and the 0.2 s settling put about 1 s before the
    // call that shows the open picture and sends the request.
    picture->run(act::sequence(act::repeat(rattle, 4), act::rotateTo(0.2f, 0), act::call([this, picture] {
                                   picture->setImage(pictureOf(m_chosen, true));
                                   m_context.sound.playSoundEffect(kOpenSound);
                                   proto::item::CTSUesdItem request;
                                   request.mutable_item()->set_type(m_chosen);
                                   request.mutable_item()->set_count(1);
                                   m_context.socket.send(proto::code::ITEM_UESD_ITEM, request);
                               }),
                               act::scaleTo(0.1f, 1.15f), act::scaleTo(0.1f, 1)));
}

void BoxScreen::openFailed() {
    // Cleared first, as showChosen() reads it to enable the button. That call also puts the closed
    // picture back, so the player can try again.
    m_isOpening = false;
    showChosen();
}

void BoxScreen::reveal(const proto::award::AwardEntryGPB& award) {
    m_isOpening = false;
    clearPrizes();
    const auto holder = get(kPrizes);
    const auto prizes = prizesOf(award);
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        const Prize& prize = prizes[index];
        const auto icon = carddraw::getShowCard(m_context, prize.templateId, prize.kind, prize.count);
        if (const auto name = icon->findByName(carddraw::tag::kPrizeName).as<gui::Label>()) fitName(*name);
        holder->addChild(icon);
        // Each prize grows from nothing, a tenth of a second after the one before: the third sets
        // off at 0.2 s and arrives at 0.5 s.
        icon->setScale(0);
        icon->run(act::sequence(act::delay(kPrizeDelay * static_cast<float>(index)),
                                act::parallel(act::moveTo(kPrizeTime, placeOf(index, prizes.size())),
                                              act::scaleTo(kPrizeTime, kPrizeScale))));
        m_prizes.push_back(icon);
    }
    // Comes after m_prizes is filled, so that showChosen() keeps the picture hidden while the
    // prizes are in view.
    refresh();
}

// Empties m_prizes as well as the scene, since showChosen() goes by that list and not by the
// widgets.
void BoxScreen::clearPrizes() {
    for (const auto& prize : m_prizes) prize->removeFromParent();
    m_prizes.clear();
}

} // namespace inventory
