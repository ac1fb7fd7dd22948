/*
 * Draws the level-up side of a hero: attributes now and after the next level, the experience bar,
 * and the potions that can be fed. Taps become feed requests of one shared message, either a
 * single potion or the set picked by the one-key feed. Sending changes nothing here; the new
 * numbers appear when the owner calls the refresh methods and runExpBar with updated records. The
 * tap handlers hold a hero id rather than a record and look the hero up again when tapped.
 * refreshExpBar creates the bar that runExpBar animates, so it has to come first.
 */
#include "features/heroes/detail/LevelUpPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "formulas/Attributes.h"
#include "gui/Bar.h"
#include "gui/Layout.h"
#include "player/HeroBook.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExpLadder.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "widgets/Decorations.h"

namespace heroes {
namespace {

namespace tag = detail::tag;

namespace act = engine::act;
using tables::PropertyType;

constexpr auto kBarPicture = "newSource/newSource/commonUIPro/commonUIPro_3.png";
constexpr int kAttackPhysicalText = 11000010, kAttackMagicText = 11000020, kLevelText = 5000029;
constexpr int kTopLevelText = 6003011, kAtPlayerLevelText = 6003015, kNoPotionsText = 6003125;
constexpr int kFirstPotionGuide = 10005;
constexpr engine::Color kEmptyGrey{126, 126, 126};
constexpr float kCountPlateHeight = 40, kCountPlatePadding = 20;

// The two labels of one attribute: the present value, and the same value with the gain of the next
// level behind it.
struct AttributeRow {
    gui::Tag value, next;
};

// Share of the level's experience in percent: 30 of 120 gives 25. A grade without an entry in the
// ladder counts as full, and so does a need of 0, which also keeps the division from running on
// zero.
double percentOf(const core::Context& context, int grade, std::int64_t exp) {
    const auto needed = context.tables.expDataInfo().exp(grade);
    return needed && *needed > 0 ? 100.0 * static_cast<double>(exp) / static_cast<double>(*needed) : 100.0;
}

} // namespace

LevelUpPanel::LevelUpPanel(Heroes& heroes, gui::Widget& container) : m_heroes(heroes) {
    const auto layout = gui::load(container.engine(), tag::kLevelUpLayout);
    m_panel = layout->get(tag::kSubPanel);
    // The panel is taken out of its loaded layout before it gets its new parent; m_panel holds a
    // reference across the gap.
    m_panel->removeFromParent();
    container.addChild(m_panel);
    for (int index = 0; index < std::ssize(tables::item::kExpPotions); ++index) {
        const auto* item = heroes.context.tables.getItemDataByKey(tables::item::kExpPotions[index]);
        const auto potion = m_panel->get<gui::Image>(tag::kPotions[index]);
        // A potion missing from the item table keeps the picture that the layout gave it and gets
        // no quality icon.
        if (!item) continue;
        potion->setImage(item->iconPath());
        widgets::add_Quality_Icon(*potion, item->quite - 1);
    }
}

// Redraws all three parts. Use it when the hero changes, because refreshExpBottle also binds the
// tap handlers to this hero's id.
void LevelUpPanel::initHeroStrengthenPanel(const player::PlayerGeneralCard& hero) {
    refreshHeroStrengthenPanel(hero);
    refreshExpBottle(hero);
    refreshExpBar(hero);
}

void LevelUpPanel::refreshHeroStrengthenPanel(const player::PlayerGeneralCard& hero) {
    const core::Context& context = m_heroes.context;
    const auto* kind = context.tables.generalDataInfo().find(hero.templateId);
    const auto* heroClass = kind ? context.tables.getSoldierTypeDataByKey(kind->soldierType) : nullptr;
    // A hero whose template or class is not found is treated as a magic attacker, so caption and
    // attack row still agree with each other.
    const bool isPhysical = heroClass && heroClass->isPhysical();
    m_panel->setTextOf(tag::kAttackCaption,
                       context.texts.getbyKey(isPhysical ? kAttackPhysicalText : kAttackMagicText));
    const auto state = player::heroState(m_heroes.player, hero);
    const auto attributes = formulas::getGeneralAbilities(context.tables, state);
    const auto valueOf = [&](PropertyType type) {
        const auto found = attributes.find(type);
        // An attribute absent from the computed map is shown as 0 instead of failing.
        return found == attributes.end() ? std::int64_t{0} : found->second;
    };
    // The first row follows the hero's class, physical or magic attack, and must use the same test
    // as the caption above; the other three rows are the same for every hero.
    const std::pair<PropertyType, AttributeRow> rows[]{
        {isPhysical ? proto::property::PHY_ATK : proto::property::MGC_ATK, {tag::kAttack, tag::kAttackNext}},
        {proto::property::SOLIDER, {tag::kHitPoints, tag::kHitPointsNext}},
        {proto::property::PHY_DEF, {tag::kPhysicalDefence, tag::kPhysicalDefenceNext}},
        {proto::property::MGC_DEF, {tag::kMagicDefence, tag::kMagicDefenceNext}}};
    for (const auto& [type, row] : rows) {
        const double gain = formulas::getNextGradeAddValue(context.tables, state, type);
        m_panel->setTextOf(row.value, valueOf(type));
        // The second label repeats the current value and appends the gain, not the sum: 120 with a
        // gain of 3.5 reads "120(+3.5)". The g format drops trailing zeros, so a gain of 12.0
        // reads "+12".
        m_panel->setTextOf(row.next, fmt::format("{}(+{:g})", valueOf(type), gain));
    }
    m_panel->setTextOf(tag::kHeroLevel, fmt::format("{}:LV.{}", context.texts.getbyKey(kLevelText), hero.grade));
    m_panel->setTextOf(tag::kBarLevel, fmt::format("LV.{}", hero.grade));
}

// Besides the counts this renews the tap handlers, so it must run again whenever the shown hero or
// the bag changes.
void LevelUpPanel::refreshExpBottle(const player::PlayerGeneralCard& hero) {
    const player::Player& player = m_heroes.player;
    for (int index = 0; index < std::ssize(tables::item::kExpPotions); ++index) {
        const int kind = tables::item::kExpPotions[index];
        const std::int64_t held = std::max<std::int64_t>(0, player.cards.itemCount(kind));
        const auto potion = m_panel->get(tag::kPotions[index]);
        m_panel->setTextOf(tag::kPotionCounts[index], held);
        // A potion that has run out turns grey and stops taking taps; a handler bound earlier may
        // remain on it but is not reached while touch is off.
        potion->setTint(held > 0 ? engine::Color{} : kEmptyGrey);
        potion->setTouchable(held > 0);
        if (held > 0) {
            // The id is captured by value and resolved on each tap, so the feed works on the
            // record as it is then, and a hero no longer in the book is ignored.
            potion->onClick([this, kind, id = hero.id] {
                if (const auto fed = m_heroes.player.cards.heroes().find(id)) expBottleClick(kind, *fed);
            });
        }
        const auto label = m_panel->get(tag::kPotionCounts[index]);
        const auto plate = m_panel->get(tag::kPotionCountPlates[index]);
        // Measured after the count has been written, since the width follows the text. A label 15
        // wide keeps the minimum of 40, one 50 wide gets a plate of 70.
        plate->setSize(std::max(kCountPlateHeight, label->size().width + kCountPlatePadding), kCountPlateHeight);
    }
    m_panel->get(tag::kOneKeyFeed)->onClick([this, id = hero.id] {
        if (const auto fed = m_heroes.player.cards.heroes().find(id)) sendUPExp(*fed);
    });
}

// Builds a new bar on each call and drops the old one, along with any animation running on it. At
// the top level the ladder has no entry: the text says so and the bar stands full.
void LevelUpPanel::refreshExpBar(const player::PlayerGeneralCard& hero) {
    const core::Context& context = m_heroes.context;
    expProgress.remove();
    const auto track = m_panel->get(tag::kExpTrack);
    expProgress = track->add<gui::Bar>(kBarPicture);
    // The bar is 10 smaller than its track in both directions.
    expProgress->setSize(track->size().width - 10, track->size().height - 10);
    const auto needed = context.tables.expDataInfo().exp(hero.grade);
    m_panel->setTextOf(tag::kExpText,
                       needed ? fmt::format("{}/{}", hero.exp, *needed) : context.texts.getbyKey(kTopLevelText));
    expProgress->setPercent(static_cast<float>(percentOf(context, hero.grade, needed ? hero.exp : 0)));
}

// Animates from the share before the feed to the share after it, at a pace where a whole bar takes
// a duration of 1. The text jumps to the final numbers at once; only the bar moves.
void LevelUpPanel::runExpBar(const player::PlayerGeneralCard& before, const player::PlayerGeneralCard& after) {
    const core::Context& context = m_heroes.context;
    // There is no bar until refreshExpBar has run once.
    if (!expProgress) return;
    // A feed that arrives while the bar still runs replaces that run, so two animations do not
    // pull at one bar.
    expProgress->stopAllActions();
    const auto from = static_cast<float>(percentOf(context, before.grade, before.exp));
    const auto needed = context.tables.expDataInfo().exp(after.grade);
    const auto to = static_cast<float>(percentOf(context, after.grade, needed ? after.exp : 0));
    m_panel->setTextOf(tag::kExpText,
                       needed ? fmt::format("{}/{}", after.exp, *needed) : context.texts.getbyKey(kTopLevelText));
    if (after.grade <= before.grade) {
        // Same level: 20 to 50 percent takes 0.3. The lower bound of 0 keeps the duration from
        // going negative if the share has shrunk.
        expProgress->run(act::percentFromTo(std::max(0.f, to - from) / 100, from, to));
    } else if (!needed) {
        // The top level has been reached, so the bar fills up and stays full.
        expProgress->run(act::percentFromTo((100 - from) / 100, from, 100));
    } else {
        // Fills the old level, then starts again from 0: from 80 to 30 percent takes 0.2 and then
        // 0.3. Several levels gained in one feed still show a single refill.
        expProgress->run(
            act::sequence(act::percentFromTo((100 - from) / 100, from, 100), act::percentFromTo(to / 100, 0, to)));
    }
}

// Sends a request for one potion of the tapped kind, unless the hero has no experience left to
// gain up to the player's level. At the guide step kFirstPotionGuide that check is skipped, so the
// guided tap always sends its request.
void LevelUpPanel::expBottleClick(int kind, const player::PlayerGeneralCard& hero) {
    core::Context& context = m_heroes.context;
    curSelectExpId = kind;
    const bool isGuided = context.guide.curGuide == kFirstPotionGuide;
    if (!isGuided && player::expToPlayerLevel(m_heroes.player, hero) <= 0) {
        curSelectExpId = 0;
        return context.alerts.show(context.texts.getbyKey(kAtPlayerLevelText));
    }
    proto::general::CTSGeneralUPGrade request;
    request.set_id(hero.id);
    auto& potion = *request.add_item();
    potion.set_type(curSelectExpId);
    potion.set_count(1);
    context.socket.send(proto::code::GENERAL_UPGARDE, request);
}

// Leaves the choice of kinds and counts to oneKeyPotions and sends them all in one request. The
// level is tested first, so a hero already at the player's level gets that alert even when the bag
// holds no potions.
void LevelUpPanel::sendUPExp(const player::PlayerGeneralCard& hero) {
    core::Context& context = m_heroes.context;
    if (hero.grade >= m_heroes.player.member.grade)
        return context.alerts.show(context.texts.getbyKey(kAtPlayerLevelText));
    const auto potions = player::oneKeyPotions(m_heroes.player, hero);
    if (potions.empty()) return context.toasts.create(context.texts.getbyKey(kNoPotionsText));
    proto::general::CTSGeneralUPGrade request;
    request.set_id(hero.id);
    for (const tables::ItemCount& potion : potions) {
        auto& item = *request.add_item();
        item.set_type(potion.id);
        item.set_count(static_cast<int>(potion.count));
    }
    context.socket.send(proto::code::GENERAL_UPGARDE, request);
}

} // namespace heroes
