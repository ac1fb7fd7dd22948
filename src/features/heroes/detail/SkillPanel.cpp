/*
 * Shows a hero's main skill and passive skills, and runs the board on which one of them is raised.
 * A tap on a skill opens the single shared board through showBoard, which remembers the skill in
 * m_boardSkill; the board's buttons pass it to raise, which checks level and cost and sends the
 * request. Levels are not changed here: revSTCUpSkillLev redraws panel and board from the reply
 * and the hero record handed to it. The isOneKeyUp flag links the two halves, telling the reply
 * whether a one-key raise was sent. Skills are numbered from 1, while the template's star list
 * starts at 0.
 */
#include "features/heroes/detail/SkillPanel.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "formulas/SkillLevels.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ScrollView.h"
#include "player/HeroBook.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/GuideView.h"
#include "widgets/rows/HeroRowTags.h"
#include "widgets/rows/HeroRows.h"

namespace heroes {
namespace {

namespace tag = detail::tag;
using player::PlayerGeneralCard;
namespace row = widgets::tag::heroRows;

// kRowStep sets both the height of the scroll content and the place of each row, so the two stay
// in step when it changes.
constexpr float kRowStep = 110, kRowScale = 0.9f;
constexpr engine::Color kLockedTint{219, 232, 232};
constexpr gui::Vec2 kRowEffectOffset{-25, -29}, kMainEffectOffset{-73, -93};
// A row's dot stands near its top, measured from the row's lower left; the main skill's on its icon's upper right.
constexpr gui::Vec2 kRowDotFromCorner{280, 95}, kMainDot{30, 30};
constexpr int kAtHeroLevelText = 6003166;
constexpr auto kMainSkillAtHeroLevel = "技能等级不能超过英雄等级";
constexpr auto kGoldShort = "金币不足";
constexpr auto kStonesShort = "道具不足";
constexpr auto kRaisedAllTheWay = "已升至当前最大值";
constexpr engine::Color kStonesEnough{25, 255, 0}, kStonesShortColor{255, 25, 0};

const tables::HeroTemplate& templateOf(const Heroes& heroes, const player::PlayerGeneralCard& hero) {
    return heroes.context.tables.generalDataInfo().at(hero.templateId);
}

// Text of a passive skill at the given level. The skill counts from 1, so skill 1 reads stars[0];
// at() throws for a skill that the template does not have.
std::string passiveText(const tables::HeroTemplate& kind, int skill, int level) {
    return kind.stars.at(skill - 1).getPropertyValue(level).text;
}

// Shows or hides the red dot of a widget. A widget that has no dot and needs none is left alone,
// so dots are created only once they are first lit.
void light(gui::Widget& widget, bool lit, gui::Vec2 at) {
    if (!lit && !widget.find(widgets::kRedSpot)) return;
    const auto dot = widgets::createRedSpot(widget);
    dot->setPosition(at);
    dot->setVisible(lit);
}

} // namespace

// The shown hero comes through a callback rather than an id, because the screen can page to
// another hero while this panel lives on. The board is not built here but on its first opening.
SkillPanel::SkillPanel(Heroes& heroes, gui::Widget& container, gui::Widget& screen,
                       std::function<player::Id()> shownHero)
    : m_heroes(heroes), m_screen(screen), m_shownHero(std::move(shownHero)) {
    const auto layout = gui::load(container.engine(), tag::kSkillLayout);
    m_panel = layout->get(tag::kSkillPanel);
    m_panel->removeFromParent();
    container.addChild(m_panel);
    const auto list = m_panel->get<gui::ScrollView>(tag::kPassiveList);
    // Room for the full number of passive skills, whether or not a hero's template fills all of
    // them.
    list->setContentSize({list->size().width, kRowStep * player::kPassiveSkills});
    // Icon and the area around it both open the board for the main skill.
    for (const gui::Tag opener : {tag::kMainSkillIcon, tag::kMainSkillArea})
        m_panel->get(opener)->onClick([this] { showBoard(PlayerGeneralCard::kMainSkill); });
}

// Null while the board is unbuilt or hidden, so callers can use it as the test for "a board is
// open".
gui::Ref<gui::Widget> SkillPanel::board() const {
    return ZDSkillUpBoard && ZDSkillUpBoard->isVisible() ? ZDSkillUpBoard : nullptr;
}

// Full redraw for a hero. The rows must exist before the dots are set, since updateAllRedSpot
// skips a skill without a row.
void SkillPanel::initHeroInfoPanel(const player::PlayerGeneralCard& hero) {
    const auto& kind = templateOf(m_heroes, hero);
    const int level = hero.skillLevel(PlayerGeneralCard::kMainSkill);
    m_panel->setImageOf(tag::kMainSkillIcon, tables::HeroTemplate::skillIconPath(kind.uniqueSkillIcon));
    m_panel->setTextOf(tag::kMainSkillName, kind.uniqueSkill);
    m_panel->setTextOf(tag::kMainSkillText, player::getGeneralMainSkillDescrib(m_heroes.player, hero));
    m_panel->setTextOf(tag::kMainSkillLevel, fmt::format("Lv.{}", level));
    const auto name = m_panel->get<gui::Label>(tag::kMainSkillName);
    // The level stands 8 to the right of the name, so the name has to be written first: a name at
    // x 100 that is 60 wide puts the level at 168.
    m_panel->get(tag::kMainSkillLevel)->setX(name->position().x + name->textSize().width + 8);
    RefreshBySkillList(hero);
    // Only the full redraw scrolls back to the top; RefreshBySkillList alone leaves the player's
    // place in the list.
    m_panel->get<gui::ScrollView>(tag::kPassiveList)->scrollToTop();
    updateAllRedSpot(hero);
}

// Creates a row on first use and later rewrites it in place, finding it by its tag, which is the
// skill number. Keeping the widgets means that dots and running effects attached to a row are not
// lost with it.
void SkillPanel::RefreshBySkillList(const player::PlayerGeneralCard& hero) {
    core::Context& context = m_heroes.context;
    const auto& kind = templateOf(m_heroes, hero);
    const auto content = m_panel->get<gui::ScrollView>(tag::kPassiveList)->content();
    for (int skill = 1; skill <= player::kPassiveSkills && skill <= std::ssize(kind.stars); ++skill) {
        const auto& star = kind.stars[skill - 1];
        const widgets::SkillRow values{.index = skill,
                                       .name = star.name,
                                       .level = player::passiveSkillLevel(m_heroes.player, hero, skill),
                                       .iconPath = tables::HeroTemplate::skillIconPath(star.starIcon)};
        auto rowWidget = content->childByTag(skill).as<gui::Widget>();
        if (!rowWidget) {
            rowWidget = widgets::createItem8(context, values);
            rowWidget->setTag(skill);
            rowWidget->setScale(kRowScale);
            // The middle of the row's slot, counted down from the top of the content: skill 1 lies
            // 55 below it, skill 2 lies 165 below.
            rowWidget->setPosition(content->size().width / 2,
                                   content->size().height - kRowStep * (static_cast<float>(skill) - 0.5f));
            // Raising happens on the board, so the row's own cost and upgrade parts are hidden.
            // They are hidden once, at creation.
            for (const gui::Tag hidden : {row::kSkillCost, row::kUpgrade, row::kCostIcon})
                rowWidget->get(hidden)->setVisible(false);
            content->addChild(rowWidget);
        } else {
            widgets::initItem8(context, *rowWidget, values);
        }
        const bool open = player::isPassiveSkillOpen(m_heroes.player, hero, skill);
        rowWidget->get(row::kGround)->setTint(open ? engine::Color{} : kLockedTint);
        const auto icon = rowWidget->get(row::kSkillIcon);
        icon->setName(std::to_string(skill));
        // The handler is bound for locked skills too; the touch switch on the next line is what
        // keeps them from opening the board, and a later refresh turns it on once the skill is
        // open.
        icon->onClick([this, skill] { showBoard(skill); });
        icon->setTouchable(open);
        rowWidget->setTextOf(row::kSkillText, passiveText(kind, skill, hero.skillLevel(skill)));
    }
}

// Sets the dots of the rows and of the main skill icon from the player's present state. Call it
// after RefreshBySkillList, which does not touch the dots itself.
void SkillPanel::updateAllRedSpot(const player::PlayerGeneralCard& hero) {
    const auto content = m_panel->get<gui::ScrollView>(tag::kPassiveList)->content();
    for (int skill = 1; skill <= player::kPassiveSkills; ++skill) {
        const auto rowWidget = content->childByTag(skill).as<gui::Widget>();
        if (!rowWidget) continue;
        const gui::Rect bounds = rowWidget->bounds();
        // The offset is added to the corner of the row's bounds: a corner at -150, -50 puts the
        // dot at 130, 45.
        light(*rowWidget, player::isPassiveSkillDotLit(m_heroes.player, hero, skill),
              {bounds.x + kRowDotFromCorner.x, bounds.y + kRowDotFromCorner.y});
    }
    light(*m_panel->get(tag::kMainSkillIcon), player::isMainSkillDotLit(m_heroes.player, hero), kMainDot);
}

// Builds the board once, hidden, and attached to the whole screen rather than to this panel. Later
// calls do nothing, so the handlers are bound a single time.
void SkillPanel::initZDSkillUpBoard() {
    if (ZDSkillUpBoard) return;
    ZDSkillUpBoard = gui::loadInto(m_screen, tag::kBoardLayout);
    ZDSkillUpBoard->setZ(100);
    ZDSkillUpBoard->setVisible(false);
    ZDSkillUpBoard->get(tag::kBoardClose)->onClick([this] { hideZDSkillUpBoard(); });
    core::backTaps(*ZDSkillUpBoard, {ZDSkillUpBoard->get(tag::kBoardClose)});
    // m_boardSkill is read at the tap, not when the handler is bound; that lets one pair of
    // buttons serve every skill.
    ZDSkillUpBoard->get(tag::kBoardLevelUp)->onClick([this] { raise(m_boardSkill, false); });
    ZDSkillUpBoard->get(tag::kBoardOneKey)->onClick([this] { raise(m_boardSkill, true); });
}

// Opens the board for a skill of the hero shown at this moment, and does nothing if that hero is
// not in the book.
void SkillPanel::showBoard(int skillId) {
    const auto hero = m_heroes.player.cards.heroes().find(m_shownHero());
    if (!hero) return;
    initZDSkillUpBoard();
    m_boardSkill = skillId;
    // Must come before the filling below: showBDSkillUpBoard returns at once while the board is
    // hidden.
    ZDSkillUpBoard->setVisible(true);
    // Undoes what hideZDSkillUpBoard switched off; without it a board opened a second time would
    // not react to its buttons.
    for (const gui::Key key : {gui::Key(tag::kBoardLevelUp), gui::Key(tag::kBoardOneKey), gui::Key(tag::kBoardShade)})
        ZDSkillUpBoard->get(key)->setTouchable(true);
    skillId == PlayerGeneralCard::kMainSkill ? showZDSkillUpBoard(*hero) : showBDSkillUpBoard(*hero, skillId);
    // The guide is told last, when the board is visible, touchable and filled.
    m_heroes.context.guide.screenReady();
}

// Hides the board but keeps it for the next opening. Calling it before the board was ever built is
// harmless.
void SkillPanel::hideZDSkillUpBoard() {
    if (!ZDSkillUpBoard) return;
    ZDSkillUpBoard->setVisible(false);
    for (const gui::Key key : {gui::Key(tag::kBoardLevelUp), gui::Key(tag::kBoardOneKey), gui::Key(tag::kBoardShade)})
        ZDSkillUpBoard->get(key)->setTouchable(false);
}

// Fills the board for the main skill. It dereferences the board without a test, so the board must
// have been built by then.
void SkillPanel::showZDSkillUpBoard(const player::PlayerGeneralCard& hero) {
    const auto& kind = templateOf(m_heroes, hero);
    const int level = hero.skillLevel(PlayerGeneralCard::kMainSkill);
    gui::Widget& board = *ZDSkillUpBoard;
    board.setImageOf(tag::kBoardIcon, tables::HeroTemplate::skillIconPath(kind.uniqueSkillIcon));
    board.setTextOf(tag::kBoardName, kind.uniqueSkill);
    board.get<gui::Label>(tag::kBoardName)->setColor(widgets::getColorForStar(2));
    board.setTextOf(tag::kBoardLevel, fmt::format("Lv {}", level));
    board.setTextOf(tag::kBoardText, player::getGeneralMainSkillDescrib(m_heroes.player, hero));
    if (const auto* stone = m_heroes.context.tables.getItemDataByKey(tables::item::kSkillStone))
        board.setImageOf(tag::kBoardStone, stone->iconPath());
    const auto held = m_heroes.player.cards.itemCount(tables::item::kSkillStone);
    // Held over needed: with 3 stones and a need of 5 it reads "3/5" in the colour for too few.
    // Having exactly the needed number counts as enough.
    board.setTextOf(tag::kBoardStones, fmt::format("{}/{}", held, formulas::useStone(level)));
    board.get<gui::Label>(tag::kBoardStones)
        ->setColor(held < formulas::useStone(level) ? kStonesShortColor : kStonesEnough);
    board.setTextOf(tag::kBoardGold, fmt::format("金币:{}", formulas::mainSkillCost(level)));
    const auto name = board.get<gui::Label>(tag::kBoardName);
    // Placed from the width of the name written above, with a gap of 5.
    board.get(tag::kBoardLevel)->setX(name->position().x + name->textSize().width + 5);
}

// Fills the same board for a passive skill, and leaves a hidden or unbuilt board untouched.
void SkillPanel::showBDSkillUpBoard(const player::PlayerGeneralCard& hero, int skill) {
    if (!board()) return;
    const auto& kind = templateOf(m_heroes, hero);
    const auto& star = kind.stars.at(skill - 1);
    const int level = hero.skillLevel(skill);
    gui::Widget& shown = *ZDSkillUpBoard;
    shown.setImageOf(tag::kBoardIcon, tables::HeroTemplate::skillIconPath(star.starIcon));
    shown.setTextOf(tag::kBoardName, star.name);
    // The name's colour moves up with the skill's number: skill 1 takes the colour for star 2,
    // skill 3 the one for star 4.
    shown.get<gui::Label>(tag::kBoardName)->setColor(widgets::getColorForStar(skill + 1));
    shown.setTextOf(tag::kBoardLevel, fmt::format("Lv {}", level));
    shown.setTextOf(tag::kBoardText, passiveText(kind, skill, level));
    shown.setTextOf(tag::kBoardGold, fmt::format("金币:{}", formulas::passiveSkillCost(level)));
    const auto name = shown.get<gui::Label>(tag::kBoardName);
    shown.get(tag::kBoardLevel)->setX(name->position().x + name->textSize().width + 5);
}

// Checks the raise against the local record and sends it only if nothing stands in the way; each
// refusal ends with one message. With isAuto set it asks for the one-key raise.
void SkillPanel::raise(int skillId, bool isAuto) {
    core::Context& context = m_heroes.context;
    const player::Player& player = m_heroes.player;
    const auto hero = player.cards.heroes().find(m_shownHero());
    if (!hero) return;
    const bool isMain = skillId == PlayerGeneralCard::kMainSkill;
    const auto entry = hero->skills.find(skillId);
    // A passive skill without an entry in the record is told apart from one that has a level: it
    // skips the level limit, and the cost formula is given the difference.
    const bool hasEntry = entry != hero->skills.end();
    const int level = hero->skillLevel(skillId);
    if (isMain) {
        // A main skill may not pass the hero's level: at level 20 a hero's skill of 19 can still
        // be raised, one of 20 cannot.
        if (level >= hero->grade) return context.toasts.create(kMainSkillAtHeroLevel);
        if (player.member.gold < formulas::mainSkillCost(level)) return context.toasts.create(kGoldShort);
        const int stones = formulas::useStone(level);
        // The stones are tested here only for a one-key raise whose next step needs some; a single
        // raise is sent without this test.
        if (isAuto && stones != 0 && player.cards.itemCount(tables::item::kSkillStone) < stones)
            return context.toasts.create(kStonesShort);
    } else {
        if (hasEntry && entry->second >= hero->grade)
            return context.toasts.create(context.texts.getbyKey(kAtHeroLevelText));
        // Too little gold for a passive skill opens the shortage guide instead of the short toast
        // used for the main skill.
        if (player.member.gold < formulas::passiveSkillCost(level, hasEntry))
            return widgets::showGuideView(context, widgets::Shortage::Gold, {m_heroes.detail(), m_heroes.book()});
    }
    // Kept until the reply, which reads it to decide whether to close the board. It is set after
    // the checks, so a refused tap does not change it.
    isOneKeyUp = isAuto;
    proto::general::CTSUpSkillLev request;
    request.set_id(hero->id);
    request.set_skillid(skillId);
    // The main skill's request always carries the flag, true or false; a passive one carries it
    // only for a one-key raise and otherwise leaves the field unset.
    if (isMain || isAuto) request.set_isauto(isAuto);
    context.socket.send(proto::code::GENERAL_UP_SKILL_LEV, request);
}

// Expects a hero record that already holds the new level, since the texts and rows are drawn from
// it.
void SkillPanel::revSTCUpSkillLev(const proto::general::STCUpSkillLev& reply, const player::PlayerGeneralCard& hero) {
    const bool isMain = reply.skillid() == PlayerGeneralCard::kMainSkill;
    const auto content = m_panel->get<gui::ScrollView>(tag::kPassiveList)->content();
    if (isMain) {
        playEffect(*m_panel->get(tag::kMainSkillIcon), kMainEffectOffset);
        // Written so until the panel is next drawn in full, which writes "Lv." and the level.
        m_panel->setTextOf(tag::kMainSkillLevel, fmt::format("Lv{}", reply.lev()));
        m_panel->setTextOf(tag::kMainSkillText, player::getGeneralMainSkillDescrib(m_heroes.player, hero));
        if (board()) showZDSkillUpBoard(hero);
    } else {
        // The effect hangs on the row itself. The refresh further down reuses that row, so it does
        // not cut the effect off.
        if (const auto rowWidget = content->childByTag(reply.skillid()).as<gui::Widget>())
            playEffect(*rowWidget, kRowEffectOffset);
        // The player may have closed the board or opened another skill before the reply came; the
        // board is then not overwritten with this one.
        if (board() && m_boardSkill == reply.skillid()) showBDSkillUpBoard(hero, reply.skillid());
        RefreshBySkillList(hero);
        updateAllRedSpot(hero);
    }
    // A one-key raise ends the visit to the board with a message, while a single raise leaves it
    // open for the next tap.
    if (isOneKeyUp) {
        m_heroes.context.toasts.create(kRaisedAllTheWay);
        hideZDSkillUpBoard();
    }
}

// Plays the level-up effect once over the target. It removes itself when done, so repeated raises
// do not pile up, and an effect that cannot be created is skipped.
void SkillPanel::playEffect(gui::Widget& target, gui::Vec2 offset) {
    const auto effect = widgets::createEffect(m_heroes.context, "jinengshengji", {.removeWhenDone = true});
    if (!effect) return;
    // With the anchor at 0, 0 the offset places the effect's lower left corner; the negative
    // offsets let it reach out beyond the target's own corner.
    effect->setAnchor({0, 0});
    effect->setBlend(engine::Blend::Additive);
    effect->setPosition(offset);
    target.addChild(effect, 100);
}

} // namespace heroes
