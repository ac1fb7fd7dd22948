/*
 * Sets up a panel with one view whose board holds two pages, one visible at a time. The view's
 * init function builds both pages and a side button for each; a click goes through Btncallbacck,
 * which switches visibility, lets BtnState mark the button and set the title, and tells the page
 * that it is in front. The order in which the buttons are made counts, since their height and
 * their red dot follow from their index in m_btnArr.
 */
#include "features/activities/daily/ActiveView.h"

#include "core/Context.h"
#include "features/activities/achievements/NewAchievementView.h"
#include "features/activities/daily/ActiveAwardLayer.h"
#include "features/activities/daily/ActiveViewTags.h"
#include "features/activities/daily/DailyTasks.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "widgets/Decorations.h"

namespace activities {
namespace {

using namespace tag::daily;

constexpr int kActivityTitle = 6003149, kAchievementsTitle = 6003097;
constexpr float kPanelWidth = 830;
constexpr float kBoardWidth = 810, kBoardHeight = 520;
// The page buttons stand above the panel's own tab, which holds the strip's lowest place.
constexpr float kButtonStep = 100, kFirstButtonY = 240;
constexpr const char* kPageButton = "panel.pageButton";
constexpr float kBadgeX = 80, kBadgeY = 30;
constexpr int kSelectedZ = 1;

} // namespace

ActiveView::ActiveView(engine::Engine& engine, DailyTasks& daily) : MyPanel(engine, kPanelWidth), m_daily(daily) {
    addView({.view = "newSource/newView2.json",
             .title = daily.context.texts.getbyKey(kAchievementsTitle),
             .initFun = [this](gui::Widget& view) { initAchievementFun(view); }});
    setFocusIndex(1);
}

// Defined here, where the page classes that the header only declares are complete.
ActiveView::~ActiveView() = default;

void ActiveView::initAchievementFun(gui::Widget& view) {
    // This list has the same tag number, 3987, as the achievements page's own list, and it goes
    // before that page is added.
    view.get(kList)->removeFromParent();
    const auto board = view.get(kBoard);
    board->setSize(kBoardWidth, kBoardHeight);
    // The board is the page: none of the page's ground shows above or below it.
    fitPageTo(view, kBoardHeight);
    core::Context& context = m_daily.context;
    m_page1 = board->add<ActiveAwardLayer>(m_daily);
    createBtn(kActivityTitle, kActivityPage);
    m_page2 = board->add<NewAchievementView>(context, m_daily.player, m_daily.gifts);
    createBtn(kAchievementsTitle, kAchievementsPage);
    m_page2->setVisible(false);
    // Marks the button and sets the title without calling shown on a page. m_shownPage already
    // starts as the activity page.
    BtnState(kPageButtonTag);
    // The view and its side buttons are centred together.
    addPopView("");
}

gui::Ref<gui::Widget> ActiveView::createBtn(int titleText, int page) {
    const auto button = gui::styled(m_daily.context.engine, kPageButton).as<gui::Button>();
    get(kSideStrip)->addChild(button);
    button->setText(m_daily.context.texts.getbyKey(titleText));
    button->setName(std::to_string(page));
    button->setTag(gui::Tag{kPageButtonTag + page});
    // Uses the count before this button is added: the first stands at 240, the second at 140.
    button->setY(kFirstButtonY - kButtonStep * static_cast<float>(m_btnArr.size()));
    button->onClick([this, page] { Btncallbacck(page); });
    m_btnArr.push_back(button);
    return button;
}

// Does nothing until both pages are built. Neither page is rebuilt by a switch; they are only
// shown and hidden.
void ActiveView::Btncallbacck(int page) {
    if (!m_page1 || !m_page2) return;
    m_shownPage = page;
    m_page1->setVisible(page == kActivityPage);
    m_page2->setVisible(page == kAchievementsPage);
    BtnState(kPageButtonTag + page);
    if (page == kActivityPage) {
        m_page1->shown();
    } else {
        m_page2->shown();
    }
}

// Takes a button's tag, not a page number: 1000 for the activity page. The selected button loses
// its brightness and is raised above the other.
void ActiveView::BtnState(int tag) {
    for (const auto& button : m_btnArr) {
        const bool selected = button->tag() == tag;
        button->setBright(!selected);
        button->setZ(selected ? kSelectedZ : 0);
    }
    if (const auto view = curView())
        view->setTextOf(kTitle,
                        m_daily.context.texts.getbyKey(tag == kPageButtonTag ? kActivityTitle : kAchievementsTitle));
}

void ActiveView::updateRedSpot() {
    // In the order of m_btnArr: the first dot belongs to the activity button, the second to the
    // achievements button.
    const player::RedDot dots[]{player::kActivityChestDot, player::kAchievementDot};
    for (std::size_t index = 0; index < m_btnArr.size() && index < std::size(dots); ++index) {
        const auto badge = widgets::createRedSpot(*m_btnArr[index]);
        // From the button's lower left corner.
        const gui::Rect bounds = m_btnArr[index]->bounds();
        badge->setPosition(bounds.x + kBadgeX, bounds.y + kBadgeY);
        badge->setVisible(m_daily.player.redSpots.isLit(dots[index]));
    }
}

void ActiveView::entered() {
    MyPanel::entered();
    core::Context& context = m_daily.context;
    keep(context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    keep(m_daily.player.redSpots.updateRedSpot.connect([this] { updateRedSpot(); }));
    // The signal reports later changes only, so the dots lit by now are drawn once here.
    updateRedSpot();
    context.guide.screenReady();
}

} // namespace activities
