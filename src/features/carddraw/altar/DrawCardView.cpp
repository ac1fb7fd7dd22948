/*
 * Builds the altar from its layout, turns taps on the four books into draws, and leads the player
 * back from a result to the books. A tap passes through sendBtn, which hands the kind to the owner
 * at once or asks about the price first; drawSent and drawFailed then bracket the wait for the
 * reply. The close button's name is shared state: closeBtn, drawFailed and isDrawing all read it
 * to tell the two views apart. The price, hint, free-time and badge updates only read the player's
 * data and the tables, so they can be repeated at will.
 */
#include "features/carddraw/altar/DrawCardView.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "core/BackKey.h"
#include "core/ClockText.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "player/RedDot.h"
#include "protocol/chooseCard.pb.h"
#include "tables/CommonSettings.h"
#include "tables/Tables.h"
#include "widgets/Decorations.h"

namespace carddraw {
namespace {

namespace act = engine::act;
namespace draw = proto::chooseCard;

constexpr auto kAltarFile = "newSource/effect/UIchouka/UIchouka.ExportJson";
constexpr auto kOkPicture = "newSource/newSource/commonBtn/newBtn__1/btn_type_4.png";
constexpr auto kOkPressed = "newSource/newSource/commonBtn/newBtn__1/btn_type_4_dark.png";
constexpr auto kOkDisabled = "newSource/newSource/commonBtn/newBtn__1/btn_type_7.png";
constexpr float kOkFontSize = 26;
constexpr double kNoReplyTime = 24.5; // the spinner gives up after 24 s
constexpr int kSpendText = 6003118;
constexpr int kFreeAfterText = 6000255;
// Looked up by name, where the other widgets here are looked up by tag.
constexpr const char* kGoldPlate = "goldPlate";
constexpr int kFreeNowText = 1000201;

// `at` and `boardAt` are offsets from the screen's centre, which back() adds to it. `swing` is the
// turn of one half of the book's rocking; its sign mirrors the left books against the right ones.
struct BookPlace {
    int kind;
    gui::Tag book;
    gui::Tag board;
    gui::Vec2 at;
    gui::Vec2 boardAt;
    float swing;
};

// The order matters at the end: placeOf falls back to the last entry, so moving diamond_ten would
// change where unknown kinds land.
constexpr BookPlace kBooks[]{
    {draw::gold_one, tag::kGoldOne, tag::kGoldOneBoard, {-340, 0}, {-340, -120}, 3},
    {draw::gold_ten, tag::kGoldTen, tag::kGoldTenBoard, {-130, -125}, {-130, -260}, 4},
    {draw::diamond_one, tag::kDiamondOne, tag::kDiamondOneBoard, {340, 0}, {340, -120}, -3},
    {draw::diamond_ten, tag::kDiamondTen, tag::kDiamondTenBoard, {130, -125}, {130, -260}, -4},
};

/// An unknown kind, as that of a reply before any draw of this visit, is taken for the last book.
const BookPlace& placeOf(int kind) {
    const auto found = std::ranges::find(kBooks, kind, &BookPlace::kind);
    return found == std::end(kBooks) ? kBooks[std::size(kBooks) - 1] : *found;
}

/// A badge stands where it is put from its book's lower-left corner.
gui::Ref<gui::Widget> badgeAt(gui::Widget& book, gui::Vec2 fromCorner) {
    const auto spot = widgets::createRedSpot(book);
    // The bounds' own origin is added, so the offset still counts from the corner when the bounds
    // do not start at zero.
    const gui::Rect bounds = book.bounds();
    spot->setPosition(bounds.x + fromCorner.x, bounds.y + fromCorner.y);
    return spot;
}

} // namespace

DrawCardView::DrawCardView(engine::Engine& engine, CardDraw& owner) : Root(engine, tag::kLayout), m_owner(owner) {
    setTouchable(true);
    const auto anchor = get(tag::kAnchor);
    m_jitanArm = anchor->add<engine::Armature>(kAltarFile);
    m_jitanArm->setTag(tag::kAltar);
    m_jitanArm->setZ(-1);
    m_jitanArm->play(0);
    // Movement 0 is the resting one: when any other movement ends, the altar falls back to it. The
    // end of movement 0 itself is ignored, so it is not started again from its own event.
    m_jitanArm->onMovementEnd([this](engine::Armature::End, std::string_view) {
        if (m_jitanArm->movementIndex() != 0) m_jitanArm->play(0);
    });

    for (const BookPlace& place : kBooks) {
        const auto button = get(place.book);
        // The two turns cancel out, so the book is back at its angle after each 0.8 s and does not
        // drift however long it rocks.
        button->run(act::forever(act::sequence(act::rotateBy(0.4f, place.swing), act::rotateBy(0.4f, -place.swing))));
        button->onClick([this, kind = place.kind] { sendBtn(kind); });
    }
    get(tag::kResultDecoration)->setVisible(false);
    const auto close = get(tag::kClose);
    // Set before anything can be tapped, since every name but "0" is read as the result view.
    close->setName("0");
    close->setTouchable(true);
    close->onClick([this] { closeBtn(); });

    const auto ok = layout()->add<gui::Button>(kOkPicture, "确定");
    ok->setPressedImage(kOkPressed);
    ok->setDisabledImage(kOkDisabled);
    // The button's own style is copied and only the size changed, so the rest of its look is kept.
    engine::TextStyle okTitle = ok->textStyle();
    okTitle.size = kOkFontSize;
    ok->setTextStyle(okTitle);
    ok->setTag(tag::kOk);
    ok->setZ(10);
    ok->setVisible(false);
    ok->setTouchable(false);
    ok->onClick([this] { getItem(); });
    m_ok = ok;

    m_goldSpot = badgeAt(*get(tag::kGoldOne), {35, 65});
    m_diamondSpot = badgeAt(*get(tag::kDiamondOne), {70, 45});

    // The plate stands empty until an exchange has written the gold into it.
    get(kGoldPlate)->setVisible(false);
    // Needs m_ok, so it has to follow the making of the OK button.
    core::backTaps(*this, {get(tag::kClose), m_ok});
    updateLab();
    // Both labels and both texts must be in place before showTimeLab, which uses the labels
    // without a check.
    m_goldFreeTime = get<gui::Label>(tag::kGoldFreeTime);
    m_diamondFreeTime = get<gui::Label>(tag::kDiamondFreeTime);
    m_freeAfter = owner.context.texts.getbyKey(kFreeAfterText);
    m_freeNow = owner.context.texts.getbyKey(kFreeNowText);
    showTimeLab();
}

void DrawCardView::entered() {
    Root::entered();
    core::Context& context = m_owner.context;
    const gui::Size screen = context.engine.screenSize();
    m_ok->setPosition(screen.width / 2, 70);
    m_layoutRest = layout()->position();
    keep(context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    // The data is brought up to date first, because updateRedSpot only reads which dots are lit.
    m_owner.player.redSpots.updateRedSpotDataByDrawCard();
    updateRedSpot();
    keep(context.engine.scheduler().every(1, [this] { showTimeLab(); }));
    onExit([this] {
        // The award of a reveal cut short is applied all the same.
        m_owner.altarLeft();
        // Cleared after altarLeft, so a reveal in progress still reads as one while the owner
        // settles its award.
        m_isRevealing = false;
    });
}

// The text is written before the plate is shown, so the plate never appears empty.
void DrawCardView::showGold(std::int64_t gold) {
    setTextOf(tag::kGold, gold);
    get(kGoldPlate)->setVisible(true);
}

gui::Ref<gui::Widget> DrawCardView::book(int kind) const {
    return get(placeOf(kind).book);
}

gui::Ref<gui::Widget> DrawCardView::board(int kind) const {
    return get(placeOf(kind).board);
}

void DrawCardView::updateLab() {
    core::Context& context = m_owner.context;
    // The four price labels share one tag, so each is searched for inside its own board.
    const tables::DrawPrices& prices = context.tables.commonalityConfig().drawCard;
    get(tag::kGoldOneBoard)->setTextOf(tag::kPrice, prices.g_one);
    get(tag::kGoldTenBoard)->setTextOf(tag::kPrice, prices.g_ten);
    get(tag::kDiamondOneBoard)->setTextOf(tag::kPrice, prices.d_one);
    get(tag::kDiamondTenBoard)->setTextOf(tag::kPrice, prices.d_ten);

    // Without a record for the diamond altar the hint is written empty.
    const player::DrawRecord* diamond = m_owner.player.drawCards.ofAltar(draw::diamond_one);
    std::string hint;
    if (diamond) {
        const auto& texts = context.texts;
        const int count = diamond->count;
        if (count == 0 || count == 1) {
            hint = texts.getbyKey(6003181) + texts.getbyKey(1000097);
        } else if (count % 20 == 19) {
            hint = texts.getbyKey(6003154);
        } else {
            // For counts from 2 up the number runs from 1 to 19: a count of 5 gives 14, 18 gives 1
            // and 20 gives 19. It cannot be 0, as a remainder of 19 (19, 39 and so on) took the
            // branch above.
            hint = std::to_string(19 - count % 20) + texts.getbyKey(4000683) + texts.getbyKey(4000730) +
                   texts.getbyKey(6003155) + texts.getbyKey(6003157);
        }
    }
    setTextOf(tag::kCountHint, hint);
}

void DrawCardView::showTimeLab() {
    const player::DrawCards& draws = m_owner.player.drawCards;
    const player::DrawRecord* goldRecord = draws.ofAltar(draw::gold_one);
    const player::DrawRecord* diamondRecord = draws.ofAltar(draw::diamond_one);
    // Redrawn only when they change, so that a standing altar makes no new texts.
    const std::array<std::int64_t, 5> shown{
        goldRecord ? goldRecord->freeTime : 0, goldRecord ? goldRecord->freeCount : 0,
        diamondRecord ? diamondRecord->freeTime : 0, std::int64_t{goldRecord != nullptr},
        std::int64_t{diamondRecord != nullptr}};
    // m_shownTimes starts without a value, so the first call always draws. The last two entries
    // tell a missing record from one whose numbers are all 0.
    if (m_shownTimes == shown) return;
    m_shownTimes = shown;
    if (goldRecord) {
        if (goldRecord->freeTime > 0) {
            core::showClock(*m_goldFreeTime, true, static_cast<double>(goldRecord->freeTime), m_freeAfter);
        } else {
            // A count of -1 reads as free just as a positive one does; with no time left and a
            // count of 0 the label is emptied.
            m_goldFreeTime->replaceText(goldRecord->freeCount == -1 || goldRecord->freeCount > 0 ? m_freeNow : "");
        }
    }
    if (diamondRecord) {
        if (diamondRecord->freeTime > 0) {
            core::showClock(*m_diamondFreeTime, true, static_cast<double>(diamondRecord->freeTime), m_freeAfter);
        } else {
            // No count is looked at here: the diamond draw reads as free as soon as its time is 0.
            m_diamondFreeTime->replaceText(m_freeNow);
        }
    }
}

void DrawCardView::updateRedSpot() {
    const player::RedSpots& spots = m_owner.player.redSpots;
    m_goldSpot->setVisible(spots.isLit(player::kFreeGoldDrawDot));
    m_diamondSpot->setVisible(spots.isLit(player::kFreeDiamondDrawDot));
}

void DrawCardView::setBooksTouchable(bool touchable) {
    for (const BookPlace& place : kBooks) get(place.book)->setTouchable(touchable);
}

void DrawCardView::sendBtn(int kind) {
    // Stored before any question is asked, because the answer in askToSpend reads the kind from
    // here.
    m_owner.curType = kind;
    const tables::DrawPrices& prices = m_owner.context.tables.commonalityConfig().drawCard;
    if (kind == draw::gold_one || kind == draw::gold_ten) return m_owner.ChooseCrad(kind);
    // Gold draws go out unasked, and so does a single diamond draw while its free dot is lit. The
    // rest must be confirmed with their price.
    if (kind == draw::diamond_one && m_owner.player.redSpots.isLit(player::kFreeDiamondDrawDot))
        return m_owner.ChooseCrad(kind);
    askToSpend(kind == draw::diamond_one ? prices.d_one : prices.d_ten);
}

void DrawCardView::askToSpend(int price) {
    core::Context& context = m_owner.context;
    // A guide that waits for the draw hears when the question is gone, whether a draw went out or not. The panel
    // goes after its answer has run, so the question counts as answered first.
    const auto answered = [this] {
        m_confirm = {};
        m_owner.context.guide.screenReady();
    };
    m_confirm = context.alerts.showOkTipsView(base::fillText(context.texts.getbyKey(kSpendText), price), answered,
                                              [this, answered] {
                                                  // The draw goes out before the question counts as
                                                  // answered, so the guide is told only once
                                                  // ChooseCrad has returned.
                                                  m_owner.ChooseCrad(m_owner.curType);
                                                  answered();
                                              });
}

// Covers the open question, the wait, the reveal and the result view; the last ends only when the
// close button's name is "0" again.
bool DrawCardView::isDrawing() const {
    return m_isWaiting || m_isRevealing || m_confirm.isRunning() || get(tag::kClose)->name() != "0";
}

void DrawCardView::drawSent() {
    m_isWaiting = true;
    m_ok->setVisible(false);
    m_ok->setTouchable(false);
    // The handle is shared with drawFailed's wait for the alert, so one of the two is held at a
    // time. The flag is checked again because the wait may be over by then.
    m_drawWait = m_owner.context.engine.scheduler().after(kNoReplyTime, [this] {
        if (m_isWaiting) drawFailed();
    });
}

void DrawCardView::drawFailed() {
    m_isWaiting = false;
    m_drawWait = {};
    // In the books view OK stays hidden, and during a reveal it is not brought back from here.
    if (m_isRevealing || get(tag::kClose)->name() == "0") return;
    // The way back to the books comes once the refusal's alert has been read, not beneath it.
    m_drawWait = m_owner.context.engine.scheduler().everyFrame([this](float) {
        if (m_owner.context.alerts.hasAlert()) return;
        m_drawWait = {};
        m_ok->setVisible(true);
        m_ok->setTouchable(true);
    });
}

void DrawCardView::closeBtn() {
    const auto close = get(tag::kClose);
    if (close->name() != "0") {
        close->setName("0");
        return back();
    }
    // Reached only from the altar view. The removal stands last, so no member is touched once the
    // view has left its parent.
    m_owner.context.loader.cleanLastAsset();
    removeFromParent();
}

// Besides going back, hides OK and gives the close button its altar role again: with the name "0",
// its next tap removes the view.
void DrawCardView::getItem() {
    back();
    m_ok->setVisible(false);
    m_ok->setTouchable(false);
    const auto close = get(tag::kClose);
    close->setName("0");
    close->setVisible(true);
    close->setTouchable(true);
}

// Leaves the close button's name alone, so a caller has to set it to "0" itself, as closeBtn and
// getItem do.
void DrawCardView::back() {
    get(tag::kResultDecoration)->setVisible(false);
    get<gui::Button>(tag::kClose)->setImage(tag::kClosePicture);
    const gui::Size screen = m_owner.context.engine.screenSize();
    // On a 1280 by 720 screen the centre is (640, 360), so the gold_one book glides to (300, 360)
    // and its board to (300, 240).
    const gui::Vec2 centre{screen.width / 2, screen.height / 2};
    for (const BookPlace& place : kBooks) {
        get(place.book)->run(act::parallel(act::moveTo(0.2f, centre + place.at), act::scaleTo(0.2f, 1)));
        get(place.board)->run(act::moveTo(0.2f, centre + place.boardAt));
    }
    m_showCardpanel.remove();
    get(tag::kAnchor)->find(tag::kLightColumn).remove();
    m_showCardRoot.remove();
    m_showTendRoot.remove();
    get(tag::kAltarGroup)->run(act::moveTo(0.2f, centre));
}

} // namespace carddraw
