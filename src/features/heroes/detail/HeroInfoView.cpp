/*
 * Runs the hero detail: it shows one of the player's heroes, lets the player page through the
 * summoned ones, and swaps the information panel for the level-up, skill, star-up or bond panel.
 * setUp stores the widgets and wires the buttons, then initFun fills everything from the card that
 * hero() finds for m_heroID; paging changes the id and runs initFun again. The other panels are
 * built when first opened and refilled from then on. Panel changes go through switchTo, which
 * keeps curPanel and isActionEventHandler in step with the animation. hero() can be null, so entry
 * points test it before calling helpers that dereference it.
 */
#include "features/heroes/detail/HeroInfoView.h"

#include <fmt/format.h>

#include "core/AttributeText.h"
#include "core/Context.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/HeroesGuide.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/LevelUpPanel.h"
#include "features/heroes/detail/SkillPanel.h"
#include "features/heroes/detail/StarUpPanel.h"
#include "formulas/Attributes.h"
#include "formulas/Bonds.h"
#include "gui/Bar.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ScrollView.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "protocol/general.pb.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/TierTable.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/Figures.h"
#include "widgets/rows/FormationRows.h"

namespace heroes {
namespace {

namespace tag = detail::tag;

namespace act = engine::act;
using proto::property::PropertyType;

constexpr auto kPageButton = "newSource/newSource/commonBtn/nextPageBtn.png";
constexpr auto kWeaponFrameOwned = "newSource/newSource/commonResIcon/newArming/quality/6.png";
constexpr auto kWeaponFrameNone = "newSource/newSource/commonResIcon/newArming/quality/1.png";
constexpr auto kFigureGround = "figureGround";
constexpr gui::Vec2 kStarEffectAt{170, 55};
constexpr float kFigureScale = 1.4f;
constexpr float kViewWidth = 920;
using guide::kGroupOutOfView;
using guide::kPanelOutOfView;
// Panels overshoot their place by this much, both when they leave and when they arrive.
constexpr float kLift = 20;
// Leaving and arriving take 0.05 + 0.2 each, so a full switch lasts 0.5.
constexpr float kLiftTime = 0.05f, kDropTime = 0.2f;
// Compared with the player's own grade, not the hero's. The toast in weaponTapped spells out the
// same 30, so the two must change together.
constexpr int kWeaponLevel = 30;
constexpr float kWeaponScale = 0.7f, kWeaponPressedScale = 0.6f;
constexpr engine::Color kActiveBond{0, 255, 0};
constexpr engine::Color kInactiveBond = engine::Color::rgb(0x5a3418);
constexpr float kBondNameSize = 20, kBondNameStep = 150, kBondRowStep = 25;
// Three lines of a note take 3 * 22 * 1.1 = 72.6, which fits within the step of 80.
constexpr float kBondNoteSize = 22, kBondNoteStep = 80, kBondNoteLineHeight = 1.1f;
constexpr gui::Size kBondNoteArea{295, 80};

engine::TextStyle bondStyle(bool active, float size) {
    return {.size = size, .color = active ? kActiveBond : kInactiveBond};
}

} // namespace

// The paging order is taken once, here, so it stays as it was when the view opened. The page
// buttons come after addView because they hang beside a widget of the loaded layout.
HeroInfoView::HeroInfoView(engine::Engine& engine, Heroes& heroes, player::Id heroId)
    : MyPanel(engine), m_heroes(heroes), m_heroID(heroId), generalMap(player::summonedIds(heroes.heroBookInfoList)) {
    // curIndex stays empty for a hero who is not among the summoned ones; page() then does
    // nothing, while the hero can still be shown.
    if (const auto found = std::ranges::find(generalMap, heroId); found != generalMap.end())
        curIndex = static_cast<int>(found - generalMap.begin());
    addView({.view = tag::kInfoLayout, .initFun = [this](gui::Widget& view) { setUp(view); }});
    setFocusIndex(1);
    addPageButtons();
}

// Defined here, where the panel types are complete, because a std::unique_ptr needs the full type
// to delete its object.
HeroInfoView::~HeroInfoView() = default;

// The gate is added before the guide hears that the screen is ready, so it is in place for
// whatever the guide starts then.
void HeroInfoView::entered() {
    MyPanel::entered();
    keep(m_heroes.context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    m_heroes.context.guide.screenReady();
}

// Searches the player's cards at each call, so callers see the card as it is now. The pointer does
// not own the card and is null when no card has the id; don't keep it across a change of the
// cards.
const player::PlayerGeneralCard* HeroInfoView::hero() const {
    return m_heroes.player.cards.heroes().find(m_heroID).get();
}

// m_view and the panels have to be stored before initFun at the end, which reads them. This
// handles the wiring once; handlers read m_heroID when they run, so paging needs no new ones.
void HeroInfoView::setUp(gui::Widget& view) {
    m_view = &view;
    for (const gui::Tag button : {tag::kSkillsTab, tag::kStarUpTab, tag::kBack, tag::kLevelUpTab})
        view.get(button)->onClick([this, button] { eventHandler(button); });
    view.get(tag::kAdvance)->onClick([this] {
        m_heroes.context.engine.input().blockTouches(0.2f);
        m_heroes.context.navigator.go(core::route::HeroTierUp{m_heroID});
    });
    view.get(tag::kBondsButton)->setTouchable(true);
    view.get(tag::kBondsButton)->onClick([this] { FetterEvent(); });
    const auto weapon = view.get<gui::Button>(tag::kWeapon);
    weapon->setGives(false);
    // The scale follows the press at each touch phase, 0.6 while held and 0.7 otherwise, and the
    // tap counts on release. The raw pointer avoids a reference from the button's own handler back
    // to the button.
    weapon->onTouch([this, button = weapon.get()](gui::Phase phase, const gui::Sender&) {
        button->setScale(button->isPressed() ? kWeaponPressedScale : kWeaponScale);
        if (phase == gui::Phase::ReleaseUp) weaponTapped();
    });
    normalBtnPanel = view.get(tag::kTabs);
    backBtnPanel = view.get(tag::kBackGroup);
    m_heroInfoPanel = view.get(tag::kInfoPanel);
    curPanel = m_heroInfoPanel;
    initFun();
}

// Both buttons use one picture, mirrored for the previous hero by a scale of -1. They hang on the
// parent of the panels, so they stay put while panels switch.
void HeroInfoView::addPageButtons() {
    const auto holder = get(tag::kPanels)->parent();
    for (const int step : {-1, 1}) {
        const auto button = holder->add<gui::Button>(kPageButton);
        button->setName(step < 0 ? "previousHero" : "nextHero");
        button->setScaleX(static_cast<float>(step));
        // With a button 60 wide, the two stand at x = -430 and 430, flush with the edges of the
        // 920 wide view.
        button->setPosition(step * (kViewWidth - button->size().width) / 2, 0);
        button->onTap([this, step] { page(step); });
        // The drift is toward the middle: +10 for the left button, -10 for the right. The second
        // half undoes the first, so the endless loop never creeps away.
        const float inward = -10.f * static_cast<float>(step);
        button->run(act::forever(act::sequence(act::parallel(act::moveBy(1, {inward, 0}), act::fadeOut(1)),
                                               act::parallel(act::moveBy(1, {-inward, 0}), act::fadeIn(1)))));
    }
}

// Wraps at both ends. Adding count before the second remainder handles C++'s negative remainders:
// with 5 heroes, stepping back from 0 gives -1, then 4, and stepping on from 4 gives 0. The open
// panel stays open and is refilled.
void HeroInfoView::page(int step) {
    if (!curIndex || generalMap.empty()) return;
    const int count = std::ssize(generalMap);
    curIndex = ((*curIndex + step) % count + count) % count;
    m_heroID = generalMap[*curIndex];
    initFun();
}

// The full refresh, for a new hero or a raised star. Its test of m_view and hero() covers the
// private fillers called below, several of which dereference hero() unchecked. Panels not yet
// opened are skipped, since they are filled when built.
void HeroInfoView::initFun() {
    if (!m_view || !hero()) return;
    initAdvanceButton();
    initHeroDetailedInfoPanel();
    initRight();
    if (m_skills) m_skills->initHeroInfoPanel(*hero());
    if (m_levelUp) m_levelUp->initHeroStrengthenPanel(*hero());
    if (m_bondPanel) initHeroInfoFetterthenPanel();
    if (m_starUp) m_starUp->initHeroInfoUpStarhenPanel(*hero());
    updateRedSpot();
    initWeaponButton();
    initArmings();
}

// At the highest soldiersGrade in the table the button turns dull, ignores touches and reads MAX.
void HeroInfoView::initAdvanceButton() {
    const auto button = m_view->get<gui::Button>(tag::kAdvance);
    const bool isAtTop = hero()->soldiersGrade >= m_heroes.context.tables.generalUpQuarityDataInfo().max();
    button->setBright(!isAtTop);
    button->setTouchable(!isAtTop);
    button->setText(isAtTop ? "MAX" : "进 阶");
}

void HeroInfoView::initRight() {
    const core::Context& context = m_heroes.context;
    const player::PlayerGeneralCard& shown = *hero();
    const auto& kind = context.tables.generalDataInfo().at(shown.templateId);
    m_view->setTextOf(tag::kLevel, fmt::format("LV.{}", shown.grade));
    m_view->setTextOf(tag::kName, widgets::titleOf(kind.name, shown.star));
    updateFightForce();
    const auto bar = m_view->get<gui::Bar>(tag::kFragmentBar);
    // At star 0 the bar shows progress towards the fragments needed: 12 of 30 gives 100 * 12 / 30
    // = 40, and 45 of 30 is capped at 100. Multiplying first matters in whole numbers, and a need
    // of 0 gives 0 instead of a division by zero.
    if (shown.star != 0) {
        m_view->setTextOf(tag::kFragments, shown.patch);
        bar->setPercent(0);
    } else {
        m_view->setTextOf(tag::kFragments, fmt::format("{}/{}", shown.patch, kind.patch));
        bar->setPercent(kind.patch > 0 ? std::min(100, 100 * shown.patch / kind.patch) : 0);
    }
    // The background pictures are numbered one above the colour id: 2 picks heroBg3.png.
    const int colorId = context.tables.getGeneralUpQuarityDataInfoColorId(shown.soldiersGrade);
    m_view->setImageOf(kFigureGround, fmt::format("newSource/newSource/publicSource/heroBg{}.png", colorId + 1));
    addFigure(shown);
}

// Empties the holder first so that figures don't pile up when paging. Without a face the holder
// stays empty; without an armature the card is shown but does not react to taps.
void HeroInfoView::addFigure(const player::PlayerGeneralCard& shown) {
    core::Context& context = m_heroes.context;
    const auto holder = m_view->get(tag::kFigureHolder);
    holder->removeAllChildren();
    const auto face = widgets::faceOfHero(context.tables, shown);
    if (!face) return;
    const auto card = widgets::creatCardMov(context, *face, true);
    // The tag by which showLevelUp finds the figure again.
    card->setTag(tag::kFigure);
    card->setPosition(holder->size().width / 2, holder->size().height / 2);
    card->setScale(kFigureScale);
    holder->addChild(card);
    const auto figure = card->find<engine::Armature>(widgets::kFigure);
    if (!figure) return;
    figure->play(widgets::GENERAL_ANIMATION_WAIT);
    // Returns to the waiting movement after whatever has just ended, so waiting repeats and a
    // tapped move leads back to it. The pointer is raw because the figure itself holds this
    // callback.
    figure->onMovementEnd(
        [figure = figure.get()](auto, std::string_view) { figure->play(widgets::GENERAL_ANIMATION_WAIT); });
    card->setTouchable(true);
    card->onTap([this, figure] {
        constexpr int kMoves[]{widgets::GENERAL_ANIMATION_ACT, widgets::GENERAL_ANIMATION_HURT,
                               widgets::GENERAL_ANIMATION_MAG};
        // The bounds are the first and last index of kMoves and must follow its length.
        figure->play(kMoves[m_heroes.context.random.between(0, 2)]);
    });
}

void HeroInfoView::updateFightForce() {
    if (!m_view || !hero()) return;
    m_view->setTextOf(tag::kFightingForce,
                      fmt::format("战斗力:{}", player::getGeneralfFightingForce(m_heroes.player, *hero())));
}

// Gives one flag per bond, in the order of kind.Fetters, so callers can use one index for both.
// The list ends at the first bond with an empty note. A hero outside the formation has every flag
// false, even where the company meets the bond: with two noted bonds of which just the second is
// met, a placed hero gets false, true.
std::vector<bool> HeroInfoView::activeBonds() const {
    const player::Player& player = m_heroes.player;
    const auto& kind = m_heroes.context.tables.generalDataInfo().at(hero()->templateId);
    const bool isPlaced = player.formations.isUpStateGeneral(m_heroID);
    const auto company = player::company(player);
    std::vector<bool> active;
    for (const tables::HeroBond& bond : kind.Fetters) {
        if (bond.note.empty()) break;
        active.push_back(isPlaced && formulas::isMet(bond, company));
    }
    return active;
}

// Fills the introduction, the bond names and the attribute text. The names are removed first, as
// this runs again for each hero and after each change of his attributes.
void HeroInfoView::initHeroDetailedInfoPanel() {
    const core::Context& context = m_heroes.context;
    const player::PlayerGeneralCard& shown = *hero();
    const auto& kind = context.tables.generalDataInfo().at(shown.templateId);
    const auto content = m_heroInfoPanel->get(tag::kInfoContent);
    content->setTextOf(tag::kIntroduction, kind.note);

    const auto names = content->get(tag::kBondNames);
    names->removeAllChildren();
    const auto active = activeBonds();
    for (int index = 0; index < std::ssize(active); ++index) {
        const auto label = names->add<gui::Label>(kind.Fetters[index].name(), bondStyle(active[index], kBondNameSize));
        label->setAnchor({0, 0.5f});
        // Names fill two columns row by row, downward from the top. Index 3 lands in column 1 of
        // the second row: x = 150, y = height - 50 + 8.
        label->setPosition(static_cast<float>(index % 2) * kBondNameStep,
                           names->size().height - kBondRowStep * static_cast<float>(index / 2 + 1) + 8);
        label->setTouchable(true);
        label->onClick([this] { FetterEvent(); });
    }

    const auto* heroClass = context.tables.getSoldierTypeDataByKey(kind.soldierType);
    const auto attributes = formulas::getGeneralAbilities(context.tables, player::heroState(m_heroes.player, shown));
    // The order here is the order on screen. The second line shows the attack that suits the
    // hero's class, and magic attack also when the class has no table row.
    const PropertyType lines[]{
        proto::property::SOLIDER,
        heroClass && heroClass->isPhysical() ? proto::property::PHY_ATK : proto::property::MGC_ATK,
        proto::property::PHY_DEF,
        proto::property::MGC_DEF,
        proto::property::REBOUND_FACTOR,
        proto::property::CRIT_FACTOR,
        proto::property::PARRY_FACTOR};
    std::string text;
    for (const PropertyType line : lines) {
        const auto found = attributes.find(line);
        // An attribute that is absent is written as 0, so the text keeps its seven lines for each
        // hero.
        text += fmt::format("{} : {}\n", core::getPrimaryText(line), found == attributes.end() ? 0 : found->second);
    }
    content->setTextOf(tag::kAttributes, text);
}

// Needs m_bondPanel, so initFun calls it after testing for the panel and FetterEvent after loading
// it.
void HeroInfoView::initHeroInfoFetterthenPanel() {
    const auto& kind = m_heroes.context.tables.generalDataInfo().at(hero()->templateId);
    const auto list = m_bondPanel->get<gui::ScrollView>(tag::kBondList);
    const auto content = list->content();
    content->removeAllChildren();
    const auto active = activeBonds();
    // The content is at least as tall as the list, so that few notes still start at the top: in a
    // list 300 high, 3 notes keep 300 and 5 notes take 400.
    const float height = std::max(list->size().height, kBondNoteStep * static_cast<float>(active.size()));
    list->setContentSize({list->size().width, height});
    for (int index = 0; index < std::ssize(active); ++index) {
        // Three lines of a long note keep clear of the next one, 80 below.
        engine::TextStyle style = bondStyle(active[index], kBondNoteSize);
        style.lineHeight = kBondNoteLineHeight;
        const auto label = content->add<gui::Label>(kind.Fetters[index].note, style);
        label->setSize(kBondNoteArea.width, 0);
        label->setAnchor({0, 1});
        label->setPosition(0, height - kBondNoteStep * static_cast<float>(index));
    }
    // The list may still be scrolled from the hero shown before.
    list->scrollToTop();
}

// Looks at the hero's first weapon alone. Without one, or without its row in the table, the button
// is hidden; owning a weapon for this hero changes just the frame.
void HeroInfoView::initWeaponButton() {
    const core::Context& context = m_heroes.context;
    const auto& kind = context.tables.generalDataInfo().at(hero()->templateId);
    const auto button = m_view->get<gui::Button>(tag::kWeapon);
    const auto* weapon = kind.weapons.empty() ? nullptr : context.tables.shenqiConfig().find(kind.weapons.front());
    button->setVisible(weapon != nullptr);
    button->setTouchable(weapon != nullptr);
    if (!weapon) return;
    button->setImage(weapon->iconPath());
    button->setPressedImage(weapon->iconPath());
    const bool owns = !m_heroes.player.weapons.getAllWeaponByheroTemplateID(kind.id).empty();
    // Each call adds a frame, so the one from the last call has to go.
    button->removeAllChildren();
    // The button's own space starts at its centre.
    button->add<gui::Image>(owns ? kWeaponFrameOwned : kWeaponFrameNone);
}

// The player's grade is checked before ownership, so a player of grade 29 gets the level message
// whether or not the weapon is owned. From 30 on, a missing weapon gets its own message.
void HeroInfoView::weaponTapped() {
    core::Context& context = m_heroes.context;
    if (m_heroes.player.member.grade < kWeaponLevel) return context.toasts.create("30级开启神器功能");
    const int templateId = hero()->templateId;
    if (m_heroes.player.weapons.getAllWeaponByheroTemplateID(templateId).empty())
        return context.toasts.create("没有该英雄神器");
    context.navigator.go(core::route::HeroWeapon{templateId});
}

// The lighter refresh after a gain in level or skill. Unlike initFun it does not rebuild the
// figure, whose holder would be emptied along with a level-up effect still playing there.
void HeroInfoView::refreshHeroProp() {
    if (!m_view || !hero()) return;
    initHeroDetailedInfoPanel();
    if (m_levelUp) m_levelUp->refreshHeroStrengthenPanel(*hero());
    updateFightForce();
    m_view->setTextOf(tag::kLevel, fmt::format("LV.{}", hero()->grade));
}

void HeroInfoView::refreshExpBottle() {
    if (m_levelUp && hero()) m_levelUp->refreshExpBottle(*hero());
}

// The argument is the card as it was before the gain, compared with the present one. It is dropped
// if another hero has been paged in meanwhile. The effect needs a higher grade, but the experience
// bar runs for any gain.
void HeroInfoView::showLevelUp(const player::PlayerGeneralCard& before) {
    if (!m_view || !hero() || before.id != m_heroID) return;
    if (hero()->grade > before.grade) {
        if (const auto figure = m_view->get(tag::kFigureHolder)->childByTag(tag::kFigure)) {
            if (const auto effect = widgets::createEffect(m_heroes.context, "shengJi", {.removeWhenDone = true})) {
                effect->setScale(1.5f);
                effect->setBlend(engine::Blend::Additive);
                effect->setPosition(figure->position());
                // Added beside the figure, not inside it, where the figure's scale of 1.4 would
                // enlarge the effect too.
                figure->parent()->addChild(effect);
            }
        }
    }
    if (m_levelUp) m_levelUp->runExpBar(before, *hero());
    // Makes the next tap on the star-up tab build that panel anew.
    needUpdateUpstarBoard = true;
    refreshHeroProp();
}

void HeroInfoView::updateRedSpot() {
    if (!m_view || !hero()) return;
    const player::Player& player = m_heroes.player;
    const player::PlayerGeneralCard& shown = *hero();
    // A button with nothing to mark and no dot yet is left alone, so no dot is made merely to be
    // hidden.
    const auto light = [&](gui::Tag button, bool lit) {
        const auto widget = m_view->get(button);
        if (!lit && !widget->find(widgets::kRedSpot)) return;
        const auto dot = widgets::createRedSpot(*widget);
        // Set 12 in from the upper right corner, measured from the centre: a button of 100 by 60
        // has its dot at (38, 18).
        dot->setPosition(widget->size().width / 2 - 12, widget->size().height / 2 - 12);
        dot->setVisible(lit);
    };
    light(tag::kSkillsTab, player::hasSkillDot(player, shown));
    light(tag::kStarUpTab, player::isHeroCanUpStar(player, shown));
    if (m_skills) m_skills->updateAllRedSpot(shown);
    // One dot stands for two things to do: advancing the tier, or making gear for it.
    light(tag::kAdvance, player::canAdvanceTier(player, shown) || player::canMakeTierGear(player, shown));
}

gui::Ref<gui::Widget> HeroInfoView::skillPanel() const {
    return m_skills ? m_skills->root() : nullptr;
}

gui::Ref<gui::Widget> HeroInfoView::skillBoard() const {
    return m_skills ? m_skills->board() : nullptr;
}

void HeroInfoView::hideSkillBoard() {
    if (m_skills) m_skills->hideZDSkillUpBoard();
}

gui::Ref<gui::Widget> HeroInfoView::starUpPanel() const {
    return m_starUp ? m_starUp->root() : nullptr;
}

// The effect is added to the view itself, because initFun below empties the figure's holder. The
// full refresh is needed as the star also changes the title and the fragment display.
void HeroInfoView::starRaised() {
    if (!m_view || !hero()) return;
    if (const auto effect = widgets::createEffect(m_heroes.context, "jinHua_shaoGuang", {.removeWhenDone = true})) {
        effect->setScale(1.5f);
        effect->setBlend(engine::Blend::Additive);
        effect->setPosition(kStarEffectAt);
        addChild(effect, 50);
    }
    if (m_starUp) m_starUp->showStarReached();
    initFun();
}

// A reply for another hero leaves the skill panel alone, yet the attributes of the shown hero are
// still recalculated.
void HeroInfoView::skillLevelled(const proto::general::STCUpSkillLev& reply) {
    if (!m_view || !hero()) return;
    if (m_skills && reply.id() == m_heroID) m_skills->revSTCUpSkillLev(reply, *hero());
    refreshHeroProp();
}

gui::Ref<gui::Widget> HeroInfoView::levelUpPanel() const {
    return m_levelUp ? m_levelUp->root() : nullptr;
}

// Null while a switch is running, so a caller does not get a panel that is still moving.
gui::Ref<gui::Widget> HeroInfoView::restingPanel() const {
    return isActionEventHandler ? nullptr : curPanel;
}

// Records the panel without moving anything. For the information panel it also brings back the
// level-up tab, which opening another panel had hidden.
void HeroInfoView::setShownPanel(gui::Ref<gui::Widget> panel) {
    curPanel = std::move(panel);
    if (curPanel != m_heroInfoPanel) return;
    const auto levelUpTab = m_view->get(tag::kLevelUpTab);
    levelUpTab->setVisible(true);
    levelUpTab->setTouchable(true);
}

// Opens the panel of the tapped tab; a tag that matches none of the tests ends at the level-up
// panel. Each branch builds its panel below the view on first use, stops if it is already shown,
// hides the level-up tab and starts the switch.
void HeroInfoView::eventHandler(gui::Tag button) {
    const auto levelUpTab = m_view->get(tag::kLevelUpTab);
    if (button == tag::kBack) return backToInfo();
    if (button == tag::kStarUpTab) {
        // A level gained since the panel was built makes it out of date, so it is dropped and
        // built again just below. Its root leaves the parent first, since resetting the pointer
        // alone need not take it off the screen.
        if (m_starUp && std::exchange(needUpdateUpstarBoard, false) && curPanel != m_starUp->root()) {
            m_starUp->root()->removeFromParent();
            m_starUp.reset();
        }
        if (!m_starUp) {
            m_starUp = std::make_unique<StarUpPanel>(m_heroes, *get(tag::kPanels));
            m_starUp->root()->setPosition(0, kPanelOutOfView);
            m_starUp->initHeroInfoUpStarhenPanel(*hero());
        }
        if (curPanel == m_starUp->root()) return;
        levelUpTab->setVisible(false);
        levelUpTab->setTouchable(false);
        return switchTo(m_starUp->root(), {});
    }
    if (button == tag::kSkillsTab) {
        if (!m_skills) {
            // The panel gets a function for the hero's id instead of the id, so it follows the
            // view when the player pages.
            m_skills = std::make_unique<SkillPanel>(m_heroes, *get(tag::kPanels), *this, [this] { return m_heroID; });
            m_skills->root()->setPosition(0, kPanelOutOfView);
            m_skills->initHeroInfoPanel(*hero());
        }
        if (curPanel == m_skills->root()) return;
        levelUpTab->setVisible(false);
        levelUpTab->setTouchable(false);
        // The guide is told once the panel has settled, when its widgets are at their final
        // places.
        return switchTo(m_skills->root(), [this] { m_heroes.context.guide.screenReady(); });
    }
    if (!m_levelUp) {
        m_levelUp = std::make_unique<LevelUpPanel>(m_heroes, *get(tag::kPanels));
        m_levelUp->root()->setPosition(0, kPanelOutOfView);
        m_levelUp->initHeroStrengthenPanel(*hero());
    }
    if (curPanel == m_levelUp->root()) return;
    levelUpTab->setVisible(false);
    levelUpTab->setTouchable(false);
    switchTo(m_levelUp->root(), [this] { m_heroes.context.guide.screenReady(); });
}

// Opens the bond panel, from the bonds button or from any bond name. It is loaded and filled on
// the first call; later heroes reach it through initFun.
void HeroInfoView::FetterEvent() {
    if (!m_bondPanel) {
        const auto layout = gui::load(engine(), tag::kBondLayout);
        m_bondPanel = layout->get(tag::kSubPanel);
        // Taken out of its loaded layout before it joins the other panels, as a widget has one
        // parent at a time; m_bondPanel keeps it alive in between.
        m_bondPanel->removeFromParent();
        get(tag::kPanels)->addChild(m_bondPanel);
        m_bondPanel->setPosition(0, kPanelOutOfView);
        initHeroInfoFetterthenPanel();
    }
    if (curPanel == m_bondPanel) return;
    const auto levelUpTab = m_view->get(tag::kLevelUpTab);
    levelUpTab->setVisible(false);
    levelUpTab->setTouchable(false);
    switchTo(m_bondPanel, {});
}

// Ignored during a switch and when the information panel is already up. The level-up tab returns
// after the panel has settled, not at the start.
void HeroInfoView::backToInfo() {
    if (isActionEventHandler || !curPanel || curPanel == m_heroInfoPanel) return;
    switchTo(m_heroInfoPanel, [this, levelUpTab = m_view->get(tag::kLevelUpTab)] {
        levelUpTab->setVisible(true);
        levelUpTab->setTouchable(true);
    });
}

// curPanel changes at once, so the tests for an already shown panel see the target during the
// animation. The old panel leaves before the new one rises, and done hangs on the last panel
// alone, so it runs once. It clears isActionEventHandler before calling settled, which may then
// ask for the resting panel.
void HeroInfoView::switchTo(gui::Ref<gui::Widget> target, std::function<void()> settled) {
    const auto from = curPanel;
    curPanel = target;
    isActionEventHandler = true;
    const auto done = [this, settled = std::move(settled)] {
        isActionEventHandler = false;
        base::notify(settled);
    };
    if (target == m_heroInfoPanel) {
        // On the way back the back button vanishes at once, without an animation.
        backBtnPanel->stopAllActions();
        backBtnPanel->setPosition(0, kGroupOutOfView);
        return dropOut(*from, kPanelOutOfView, [this, done] {
            riseIn(*normalBtnPanel, kGroupOutOfView, {});
            riseIn(*m_heroInfoPanel, kPanelOutOfView, done);
        });
    }
    // The tabs drop and the back button rises just when the information panel is left. Between two
    // other panels the back button is already up.
    if (from == m_heroInfoPanel) dropOut(*normalBtnPanel, kGroupOutOfView, {});
    dropOut(*from, kPanelOutOfView, [this, target, done, wasInfo = from == m_heroInfoPanel] {
        if (wasInfo) riseIn(*backBtnPanel, kGroupOutOfView, {});
        riseIn(*target, kPanelOutOfView, done);
    });
}

// Lifts the panel to 20, then lets it fall to restY. Stopping earlier actions keeps two moves from
// pulling at one panel, and also cancels the done of the one stopped. An empty done is allowed.
void HeroInfoView::dropOut(gui::Widget& panel, float restY, std::function<void()> done) {
    panel.stopAllActions();
    panel.run(act::sequence(act::moveTo(kLiftTime, {0, kLift}), act::moveTo(kDropTime, {0, restY}),
                            act::call([done = std::move(done)] { base::notify(done); })));
}

// The reverse of dropOut: starts at fromY wherever the panel was left, overshoots to 20 and
// settles at 0.
void HeroInfoView::riseIn(gui::Widget& panel, float fromY, std::function<void()> done) {
    panel.stopAllActions();
    panel.setPosition(0, fromY);
    panel.run(act::sequence(act::moveTo(kDropTime, {0, kLift}), act::moveTo(kLiftTime, {0, 0}),
                            act::call([done = std::move(done)] { base::notify(done); })));
}

} // namespace heroes
