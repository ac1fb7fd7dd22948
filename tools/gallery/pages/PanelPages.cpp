/*
 * Registers the gallery pages for the shared widgets: tabbed panels, pagers, the carousel and the
 * tips. The show functions add a widget to the driver's scene and fill it with pictures from
 * heroPicture, while the tips are created straight from a template id. Both go through the local
 * add, which wraps the function with inTheHall before storing it.
 */
#include "../Hall.h"
#include "../Pages.h"
#include "gui/Gui.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "widgets/CardTips.h"
#include "widgets/MyPageView.h"
#include "widgets/MyPageWidget.h"
#include "widgets/MyPanel.h"
#include "widgets/MyTableView.h"
#include "widgets/RotatePanel.h"

namespace gallery {
namespace {

using support::Driver;
namespace award = proto::award;

// The first hero template. heroPicture adds an index to it, so the keys that follow must exist in
// the hero table as well.
constexpr int kHero = 600001;
constexpr int kSkillCard = 501;

gui::Ref<gui::Widget> heroPicture(Driver& driver, int index, float scale) {
    const auto picture = driver.engine().make<gui::Image>("theme/panel_parchment.png");
    picture->setSlices({24, 24, 24, 24});
    // The frame is scaled along with the portrait, so they keep their proportions: 0.9 gives 261
    // by 333, and 0.5 gives 145 by 185.
    picture->setSize(gui::Size{290, 370} * scale);
    picture->add<gui::Image>(driver.tables().getGeneralDataByKey(kHero + index)->picturePath())->setScale(scale);
    return picture;
}

// Returns the panel so that a page can go on with it, as panel-pop-view does.
gui::Ref<widgets::MyPanel> openTabs(Driver& driver) {
    const auto panel = driver.scene()->add<widgets::MyPanel>();
    const auto fill = [&driver](gui::Widget& view) { view.addChild(heroPicture(driver, 0, 0.9f)); };
    for (const auto* title : {"英雄", "手牌图鉴", "活动"})
        panel->addView({"gallery/panelView.json", "gallery/panelPopView.json", title, fill});
    // The tabs are placed after the last view is added and before one is focused, since their
    // positions depend on how many there are.
    panel->setTabPosition();
    panel->setFocusIndex(2);
    return panel;
}

void showTabView(Driver& driver) {
    const auto tabs = driver.scene()->add<widgets::MyTableView>();
    for (int count = 0; count < 4; ++count)
        tabs->addView({"gallery/tabNormal.json", "gallery/tabPress.json", "gallery/panelPopView.json"});
    tabs->setTabPosition();
    tabs->setFocusIndex(2);
}

void showPagers(Driver& driver) {
    // At half scale a picture is 145 by 185, which fits the view's height of 200 and a quarter of
    // its width, 720 / 4 = 180.
    const auto child = [&driver](int index) { return heroPicture(driver, index, 0.5f); };
    const auto pages = driver.scene()->add<widgets::MyPageView>(
        driver.context().guide,
        widgets::MyPageView::Options{.size = {720, 200}, .count = 14, .colNum = 4, .childCreateFun = child});
    const float middle = driver.engine().screenSize().center().x;
    pages->setPosition(middle, 490);
    pages->gotoPage(1);

    const auto book = driver.scene()->add<widgets::MyPageWidget>(gui::Size{300, 200});
    book->setPosition(middle, 200);
    book->setinitFun([book, child](int page) { book->addChild(child(page)); });
    // Pages count from 1, and the page number is also the hero's offset, so page 1 shows kHero + 1
    // and kHero itself is not in the book. The function and the range are set before showPage asks
    // for content.
    book->setRange(1, 6);
    book->showPage(1);
}

void showCarousel(Driver& driver) {
    const auto carousel = driver.scene()->add<widgets::RotatePanel>(380, gui::Size{760, 400});
    carousel->setPosition(driver.engine().screenSize().center().x, 320);
    // Seven heroes from kHero to kHero + 6, at full size: 370 high within the panel's 400.
    for (int index = 0; index < 7; ++index) carousel->addItem(heroPicture(driver, index, 1));
}

} // namespace

void addPanelPages(Pages& pages) {
    const auto add = [&pages](const std::string& name, std::function<void(Driver&)> show) {
        pages["widgets-" + name] = inTheHall(std::move(show));
    };
    // openTabs returns a panel, which std::function<void(Driver&)> simply drops.
    add("panel-tabs", openTabs);
    add("panel-pop-view", [](Driver& driver) { openTabs(driver)->showPopView(); });
    add("tab-view", showTabView);
    add("pagers", showPagers);
    add("carousel", showCarousel);

    // Worked out once during registration and copied into both gear pages, so the two kinds of
    // tips show the same piece.
    const int gear = tables::tierMaterialId(1, 4, 1);
    for (const auto& [name, kind, id] : {std::tuple{"currency", award::GOLD, 0},
                                         {"item", award::ITEM, tables::item::kTierStone},
                                         {"hero", award::GENERAL, kHero},
                                         {"gear", award::ARMING, gear},
                                         {"skill", award::ARMING, kSkillCard}}) {
        // Kind and id are copied into the lambda, since the table they are read from lasts only as
        // long as the loop.
        add(std::string("tips-") + name,
            [kind = kind, id = id](Driver& driver) { widgets::createNewTips(driver.context(), kind, id); });
    }
    add("tips-card-hero", [](Driver& driver) { widgets::createByGeneralTemplateId(driver.context(), kHero); });
    add("tips-card-gear", [gear](Driver& driver) { widgets::createByArmingTemplateId(driver.context(), gear); });
    add("tips-card-skill", [](Driver& driver) { widgets::createBySkillTemplateId(driver.context(), kSkillCard); });
}

const PageFile panelPages(addPanelPages);

} // namespace gallery
