/*
 * Drives the popup that shows a hero's weapons one at a time, with layers over the main panel for
 * upgrading or rerolling the skill and the properties. Taps turn into Armory requests and change
 * no record here except the list of property locks; the panel is redrawn when Armory's change
 * signal or the player's loss signal arrives. What is drawn comes from the player's records,
 * looked up afresh by weapon id through current() and weapon(). A layer is filled before openLayer
 * shows it and turns the main controls off, and clickBack undoes both and drops the choice made
 * there.
 */
#include "features/formation/weapon/HeroWeapon.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/AttributeText.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/formation/weapon/Armory.h"
#include "features/formation/weapon/HeroWeaponTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Effects.h"

namespace formation {
namespace {

namespace act = engine::act;
using namespace tag::weapon;
using player::PlayerHeroWeapon;

// Time for the strip to glide a whole step; a release uses the share of it that matches the
// distance left.
constexpr float kSnapTime = 0.3f;
constexpr float kCostScale = 0.65f;
/// A cost's count stands under its icon, clear of the frame.
constexpr float kCountBelow = 40;
// Distance between the centres of neighbouring costs, before centring the row in its holder.
constexpr float kCostStep = 70;
constexpr float kPropertyColumn = 160;
constexpr float kPropertyRow = 30;
constexpr int kGridColumns = 3;
// The least number of frames a grid draws, so a hero with two weapons still gets four full rows of
// three, ten of the frames empty.
constexpr int kGridFrames = 12;
// Centre to centre. With frames 120 wide this leaves a gap of 10.
constexpr float kFrameStep = 130;
constexpr float kFrameSize = 120;
/// Where a skill board holds its picture, and the wash plays over it.
constexpr gui::Vec2 kSkillPicturePlace{0, 60};
constexpr float kChooseScale = 0.71f;
// Tint for a weapon in a grid that the current action cannot take.
constexpr gui::Color kDarkened{150, 150, 150};
constexpr gui::Color kShort{255, 80, 64};
constexpr const char* kFramePicture = "newSource/newSource/commonUIRes/newUIres__1/BgImg_3.png";
constexpr const char* kCurrentMark = "newSource/newSource/publicSource/img_14.png";
constexpr const char* kLockFrame = "newSource/newSource/heroWeapon/lockFrame.png";
constexpr const char* kLock = "newSource/newSource/heroWeapon/lock.png";
constexpr const char* kUnknown = "newSource/newSource/heroWeapon/wenhao.png";
// How far under its property a rolled value stands. Rows of properties are 42 apart, so three of
// them end 84 below the first and the block of rolls starts beneath them.
constexpr float kWashRowsBelow = 120;
constexpr gui::Color kCovered{110, 240, 100};
constexpr const char* kChooseEffect = "newSource/effect/UI_daojuxuanzhong/ui_daojuxuanzhong.ExportJson";

// Gives an empty string for a name it refuses. The dot is refused as well, so a name must come
// without its extension: "a1" becomes "newSource/newSource/generalSkill/a1.png", while "a1.png"
// gives nothing.
std::string skillPicture(const std::string& pic) {
    // The name comes from the server: it may not lead out of the pictures' folder.
    if (pic.empty() || pic.find_first_of("/\\.") != std::string::npos) return {};
    return "newSource/newSource/generalSkill/" + pic + ".png";
}

std::string backgroundOf(int soldierType) {
    switch (soldierType) {
        case 2: return "newSource/newSource/heroWeapon/bg_archer.png";
        case 3: return "newSource/newSource/heroWeapon/bg_mage.png";
        default: return "newSource/newSource/heroWeapon/bg_warrior.png";
    }
}

// The level is passed apart from the skill because a rolled skill is titled with the level the
// weapon already has.
std::string skillTitle(const PlayerHeroWeapon::Skill& skill, int level) {
    return fmt::format("{} Lv{}", skill.name, level);
}

// The text is set before the label is returned, so a caller may measure its width at once, as the
// property upgrade layer does to place the next value.
gui::Ref<gui::Label> label(engine::Engine& engine, std::string_view style, std::string text) {
    const auto made = gui::styled(engine, style).as<gui::Label>();
    made->setText(std::move(text));
    return made;
}

} // namespace

// The list of ids is taken before the body runs, since the strip, the starting index and the first
// drawing all read it. Buttons of the layers start without touch, and openLayer gives it to them.
HeroWeapon::HeroWeapon(engine::Engine& engine, core::Context& context, player::Player& player, Armory& armory,
                       int heroTemplateId)
    : Popup(engine, "newSource/heroWeapon.json"),
      m_context(context),
      m_player(player),
      m_armory(armory),
      m_heroTemplateId(heroTemplateId),
      m_curWeaponList(player.weapons.getAllWeaponByheroTemplateID(heroTemplateId)) {
    get(kBack)->setTouchable(false);
    get(kConfirmSkillUpgrade)->setVisible(false);
    get(kConfirmSkillUpgrade)->setTouchable(false);
    // The grids scroll only while their layer is open: the click that opens the layer unlocks them
    // and clickBack locks them again.
    get<gui::ScrollView>(kSkillUpgradeGrid)->setLocked(true);

    get(kClose)->onClick([this] { removeFromParent(); });
    get(kBack)->onClick([this] { clickBack(); });
    // From a page of the weapon back to its main page first, then out.
    core::backTaps(*this, {get(kBack), get(kClose)});
    get(kWear)->onClick([this] { clickEquipOn(); });
    sendOnClick(kUpgrade, &Armory::upgrade);
    get(kOpenSkillUpgrade)->onClick([this] { clickSkillLvUp(); });
    get(kConfirmSkillUpgrade)->onClick([this] { clickSureSkillLvUp(); });
    get(kPrevious)->onClick([this] {
        // The ends do not wrap round. Both arrows check the range here because showWeapon takes
        // the index as given.
        if (m_index > 0) showWeapon(m_index - 1);
    });
    get(kNext)->onClick([this] {
        if (m_index + 1 < std::ssize(m_curWeaponList)) showWeapon(m_index + 1);
    });
    get(kSwipeArea)->onTouch([this](gui::Phase phase, const gui::Sender&) { touchWeaponEvent(phase); });
    holdToShow(kHelp, kHelpText);
    holdToShow(kSkillUpgradeHelp, kSkillUpgradeHelpText);
    // These belong to layers that start closed. Whatever is added here must also be in the button
    // lists given to openLayer and closeLayer, or it stays dead or stays live after closing.
    for (const gui::Tag button :
         {kReplaceProperties, kWashProperties, kReplaceSkill, kWashSkill, kConfirmPropertyUpgrade})
        get(button)->setTouchable(false);
    get<gui::ScrollView>(kSkillWashGrid)->setLocked(true);
    get(kOpenPropertyWash)->onClick([this] { clickPropertyWash(); });
    get(kWashProperties)->onClick([this] { clickWashWeaponProperty(); });
    sendOnClick(kReplaceProperties, &Armory::replaceProperties);
    get(kOpenSkillWash)->onClick([this] { clickSkillWash(); });
    get(kWashSkill)->onClick([this] { clickWashSkill(); });
    get(kReplaceSkill)->onClick([this] { replaceWashSkill(); });
    get(kOpenPropertyUpgrade)->onClick([this] { openPropertyLvUpLayer(); });
    sendOnClick(kConfirmPropertyUpgrade, &Armory::upgradeProperties);

    // Without a table row for the hero, the background and the name stay as the layout has them.
    if (const auto* hero = context.tables.getGeneralDataByKey(heroTemplateId)) {
        get<gui::Image>(kBackground)->setImage(backgroundOf(hero->soldierType));
        setTextOf(kHeroName, hero->name);
    }
    updateWeaponSpriteLayer();
    // Opens on the weapon that a hero of this template wears. An artifactId of 0 means none is
    // worn; if several such heroes wear one from the list, the last found wins, and if none does
    // the index stays 0. This must come before updateByCurWeapon, which draws by the index.
    for (const auto& hero : m_player.cards.heroes().ofTemplate(heroTemplateId)) {
        const auto worn = std::ranges::find(m_curWeaponList, hero->artifactId);
        if (hero->artifactId != 0 && worn != m_curWeaponList.end()) m_index = worn - m_curWeaponList.begin();
    }
    updateByCurWeapon();
    onEnter([this] { enterStage(); });
}

// Binds a request that needs nothing but the weapon's id. The weapon is looked up at the tap, not
// at the binding, so the same button serves whichever weapon is shown then, and a tap with none
// shown sends nothing.
void HeroWeapon::sendOnClick(gui::Tag button, void (Armory::*request)(player::Id)) {
    get(button)->onClick([this, &armory = m_armory, request] {
        if (const auto* shown = current()) (armory.*request)(shown->id);
    });
}

// The loss signal is followed besides Armory's own, because a weapon can leave the list without
// any request from this popup.
void HeroWeapon::enterStage() {
    keep(m_armory.changed.connect([this](player::Id id, Armory::Change change) { afterChange(id, change); }));
    keep(m_player.weapons.lost.connect([this](player::Id) { afterLoss(); }));
}

// The index is signed and compared with the signed size, so an empty list gives no weapon instead
// of a read past its end.
std::optional<player::Id> HeroWeapon::currentWeapon() const {
    if (m_index < 0 || m_index >= std::ssize(m_curWeaponList)) return std::nullopt;
    return m_curWeaponList[m_index];
}

// The pointer leads into the player's own list, so it holds only until that list changes. Keep the
// id and ask again instead of storing the pointer; an id whose record has gone gives null.
const PlayerHeroWeapon* HeroWeapon::weapon(std::optional<player::Id> id) const {
    if (!id) return nullptr;
    const auto& weapons = m_player.weapons.heroWeaponList;
    const auto found = std::ranges::find(weapons, *id, &PlayerHeroWeapon::id);
    return found == weapons.end() ? nullptr : &*found;
}

// The same four layers that clickBack closes. A new layer has to be added in both places.
bool HeroWeapon::isSubLayerOpen() const {
    return std::ranges::any_of(
        std::initializer_list<gui::Tag>{kSkillUpgradeLayer, kPropertyWashLayer, kSkillWashLayer, kPropertyUpgradeLayer},
        [this](gui::Tag layer) { return get(layer)->isVisible(); });
}

// Redraws the whole main panel from the record. With no current weapon it returns and leaves the
// panel as it was.
void HeroWeapon::updateByCurWeapon() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    get<gui::Image>(kIcon)->setImage(player::HeroWeapons::getWeaponIconByID(shown->templateId));
    setTextOf(kName, shown->weaponName);
    setTextOf(kLevel, fmt::format("当前等级:{}", shown->artifactLevel));
    setTextOf(kExp, fmt::format("{}/{}", shown->artifactEXP, shown->maxEXP));
    // The check keeps a weapon with a maximum of 0 from dividing by zero. With 50 of 200 the bar
    // stands at 25.
    get<gui::Bar>(kExpBar)->setPercent(shown->maxEXP > 0 ? 100.f * shown->artifactEXP / shown->maxEXP : 0);
    get<gui::Image>(kSkillPicture)->setImage(skillPicture(shown->skill.pic));
    setTextOf(kSkillName, skillTitle(shown->skill, shown->skillLevel));
    setTextOf(kSkillText, shown->skill.description);
    drawProperties();
    setTextOf(kUpgradeNote, fmt::format("每次升级获得{}点经验,以升级武器等级", shown->upgradeGetEXP));
    drawUpgradeCosts();

    // A worn weapon has its button disabled and relabelled here; setMainLayerBtnEnable leaves that
    // button alone for the same reason.
    const bool isWorn = m_player.weapons.getIsWeaponEquipOn(shown->id);
    const auto wear = get<gui::Button>(kWear);
    wear->setEnabled(!isWorn);
    wear->setBright(!isWorn);
    wear->setText(isWorn ? "已装备" : "装备");
}

void HeroWeapon::drawProperties() {
    const auto holder = get(kProperties);
    holder->removeAllChildren();
    const auto& properties = current()->properties;
    for (std::size_t line = 0; line < properties.size(); ++line) {
        const auto& property = properties[line];
        const auto text =
            label(engine(), "text.body",
                  fmt::format("{}+{}", core::getPrimaryText(property.propertyType), property.valueNormal));
        text->setAnchor({0, 0.5f});
        text->setPosition((line % 2) * kPropertyColumn + 8,
                          holder->size().height - kPropertyRow * (line / 2 + 0.5f) - 6);
        holder->addChild(text);
    }
}

void HeroWeapon::drawUpgradeCosts() {
    const auto holder = get(kUpgradeCosts);
    holder->removeAllChildren();
    // These references are to the icons just removed. drawCosts fills the list again, and
    // setMainLayerBtnEnable must not go on switching widgets that are no longer shown.
    m_itemTouch.clear();
    drawCosts(*holder, current()->upgradeConsume, holder->size().height / 2 + 6, false);
}

bool HeroWeapon::drawCosts(gui::Widget& holder, const std::vector<PlayerHeroWeapon::Cost>& costs, float y,
                           bool countsAll) {
    // Starts true, so an empty list of costs counts as covered. The loop goes on after the first
    // shortage because every cost still has to be drawn.
    bool isCovered = true;
    // Centres the row: three costs in a holder 300 wide start at 150 - 70 = 80 and stand at 80,
    // 150 and 220. The signed size keeps the subtraction from wrapping when there are no costs.
    const float left = holder.size().width / 2 - kCostStep * (std::ssize(costs) - 1) / 2;
    for (std::size_t index = 0; index < costs.size(); ++index) {
        const auto& cost = costs[index];
        const tables::Award award{static_cast<tables::AwardType>(cost.type), static_cast<int>(cost.sbValue), 0};
        const auto icon = widgets::getTipsIconCard(m_context, award);
        icon->setScale(kCostScale);
        icon->setPosition(left + kCostStep * index, y);
        holder.addChild(icon);
        const auto target = icon->children().empty() ? nullptr : icon->children().front().as<gui::Widget>();
        // The touchable part is the icon's first child. It is noted for the main panel alone,
        // whose controls go dead under a layer; the icons on the upgrade layer must stay out of
        // this list.
        if (target && !countsAll) m_itemTouch.push_back(target);
        const std::int64_t held = m_player.cards.itemCount(static_cast<int>(cost.sbValue));
        const bool covers = held >= cost.value;
        isCovered &= covers;
        icon->setGrey(!covers);
        // Holding 7 of 5 needed, the main panel writes no count, while the upgrade layer writes a
        // green "7/5". Holding 3 of 5, both write a red "3/5" under a grey icon.
        if (covers && !countsAll) continue;
        const auto count = label(engine(), "text.small", fmt::format("{}/{}", held, cost.value));
        count->setColor(covers ? kCovered : kShort);
        count->setPosition(icon->position().x, icon->position().y - kCountBelow);
        holder.addChild(count);
    }
    return isCovered;
}

// Each slot is 332 wide and its picture stands in the middle, at 166, 498 and so on. The place
// depends on the index in the list, so an id without a record leaves a gap and the later pictures
// still match the index that a swipe works out.
void HeroWeapon::updateWeaponSpriteLayer() {
    const auto strip = get(kStrip);
    strip->removeAllChildren();
    strip->setPosition(0, 0);
    for (std::size_t index = 0; index < m_curWeaponList.size(); ++index) {
        const auto* shown = weapon(m_curWeaponList[index]);
        if (!shown) continue;
        const auto picture = m_context.engine.make<gui::Image>();
        picture->setImage(player::HeroWeapons::getWeaponPicByID(shown->templateId));
        picture->setAnchor({0.5f, 0});
        picture->setPosition(kStripStep / 2 + kStripStep * index, 0);
        strip->addChild(picture);
    }
}

void HeroWeapon::touchWeaponEvent(gui::Phase phase) {
    const auto area = get(kSwipeArea);
    const auto strip = get(kStrip);
    // The strip moves left from 0, so its far end is negative: three weapons allow -664 to 0, and
    // one weapon or none allows no movement.
    const float last = -kStripStep * std::max<float>(0, std::ssize(m_curWeaponList) - 1);
    if (phase == gui::Phase::PushDown) {
        m_weaponMoveBeginPosX = strip->position().x;
    } else if (phase == gui::Phase::Move) {
        // Measured from where the strip stood at the press, so it follows the finger without a
        // jump. From -332, a finger going from 200 to 150 gives -382.
        const float offset = m_weaponMoveBeginPosX + (area->touchPoint().x - area->touchStart().x);
        strip->setPosition(std::clamp(offset, last, 0.f), 0);
    } else {
        // Any phase other than press and move ends the drag here and snaps to the nearer slot. At
        // 400 past the start, the rest is 68, under half of 332, so it goes back to index 1. At
        // 600 the rest is 268, so it goes on to index 2, with 64 left to travel. The clamp during
        // the move keeps the result inside the list.
        const float past = -strip->position().x;
        const float rest = std::fmod(past, kStripStep);
        const int before = static_cast<int>(past / kStripStep);
        const bool isBack = rest < kStripStep / 2;
        const int index = isBack ? before : before + 1;
        const float distance = isBack ? rest : kStripStep - rest;
        // The index changes at once but the panel is redrawn when the glide ends. In between,
        // current() already means the new weapon while the old one's text is still up, which is
        // why the main controls are off until then.
        m_index = index;
        // The swipe area is among the controls switched off, so no second drag can pull at the
        // strip while it glides.
        setMainLayerBtnEnable(false);
        // The time is in proportion to the distance, so the strip glides at one speed: a whole
        // step would take 0.3, and 64 of 332 takes about 0.06.
        strip->run(
            act::sequence(act::moveTo(distance / kStripStep * kSnapTime, {-kStripStep * index, 0}), act::call([this] {
                              setMainLayerBtnEnable(true);
                              updateByCurWeapon();
                          })));
    }
}

void HeroWeapon::showWeapon(int index) {
    m_index = index;
    updateByCurWeapon();
}

// Used both under an open layer and during the strip's glide. A new control on the main panel
// belongs in this list, or it will answer in both cases.
void HeroWeapon::setMainLayerBtnEnable(bool enabled) {
    for (const gui::Tag control : {kClose, kOpenSkillUpgrade, kOpenSkillWash, kOpenPropertyUpgrade, kOpenPropertyWash,
                                   kUpgrade, kPrevious, kNext, kHelp, kSwipeArea}) {
        get(control)->setTouchable(enabled);
    }
    for (const auto& target : m_itemTouch) target->setTouchable(enabled);
    const auto* shown = current();
    // A worn weapon's button is skipped so that turning the controls back on does not make it
    // touchable again.
    if (!shown || !m_player.weapons.getIsWeaponEquipOn(shown->id)) get(kWear)->setTouchable(enabled);
}

// Nothing is drawn here: the button changes when the reply arrives as Change::Worn.
void HeroWeapon::clickEquipOn() {
    if (const auto* shown = current()) m_armory.equip(shown->id, m_heroTemplateId);
}

void HeroWeapon::clickSkillLvUp() {
    if (!current()) return;
    updateSkillLvUpLayer();
    openLayer(kSkillUpgradeLayer, {kConfirmSkillUpgrade});
    get(kConfirmSkillUpgrade)->setVisible(true);
    get<gui::ScrollView>(kSkillUpgradeGrid)->setLocked(false);
}

// Shared by the four layers. The caller fills the layer first and names the buttons that work on
// it; closeLayer must be given the same ones.
void HeroWeapon::openLayer(gui::Tag layer, std::initializer_list<gui::Tag> buttons) {
    setMainLayerBtnEnable(false);
    get(layer)->setVisible(true);
    // One way out at a time: the close, which the layer switches off, gives way to the back arrow.
    get(kClose)->setVisible(false);
    get(kBack)->setVisible(true);
    get(kBack)->setTouchable(true);
    for (const gui::Tag button : buttons) get(button)->setTouchable(true);
}

void HeroWeapon::closeLayer(gui::Tag layer, std::initializer_list<gui::Tag> buttons) {
    get(layer)->setVisible(false);
    for (const gui::Tag button : buttons) get(button)->setTouchable(false);
    get(kBack)->setVisible(false);
    get(kBack)->setTouchable(false);
    get(kClose)->setVisible(true);
    setMainLayerBtnEnable(true);
}

void HeroWeapon::updateSkillLvUpLayer() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    get<gui::Image>(kCurrentSkill)->setImage(skillPicture(shown->skill.pic));
    get<gui::Image>(kConsumedSkill)->setImage(skillPicture(shown->skill.pic));
    setTextOf(kSkillNow, skillTitle(shown->skill, shown->skillLevel));
    setTextOf(kSkillAfter, skillTitle(shown->skill, shown->skillLevel + 1));
    // No choice, or a choice whose record has gone, gives null, and the slot for the consumed
    // weapon is then hidden.
    const PlayerHeroWeapon* chosen = weapon(m_consumed);
    const auto slot = get<gui::Image>(kConsumedWeapon);
    slot->removeAllChildren();
    slot->setVisible(chosen != nullptr);
    if (chosen) {
        const auto icon = m_context.engine.make<gui::Image>();
        icon->setImage(player::HeroWeapons::getWeaponIconByID(chosen->templateId));
        slot->addChild(icon);
    }

    fillGrid(
        kSkillUpgradeGrid, m_consumed,
        [&](const PlayerHeroWeapon& candidate) {
            // A twin is another weapon with the same skill at the same skill level, and one that
            // nobody wears, since it is used up.
            return candidate.id != shown->id && candidate.skill.id == shown->skill.id &&
                   candidate.skillLevel == shown->skillLevel && !m_player.weapons.getIsWeaponEquipOn(candidate.id);
        },
        [this](player::Id id) { clickLvUpSkillUseWeapon(id); });
}

// Rebuilds the grid from nothing on each call. The test is used only during the call, so it may
// capture by reference; the action is copied into the click handlers and outlives the call, so
// what it captures must outlive it too.
void HeroWeapon::fillGrid(gui::Tag tag, std::optional<player::Id> chosen,
                          const std::function<bool(const PlayerHeroWeapon&)>& canChoose,
                          const std::function<void(player::Id)>& choose) {
    const PlayerHeroWeapon* shown = current();
    const auto grid = get<gui::ScrollView>(tag);
    const int frames = std::max<int>(kGridFrames, std::ssize(m_curWeaponList));
    // Rounds up: 12 frames make 4 rows, and 13 make 5, which need a height of 650.
    const int rows = (frames + kGridColumns - 1) / kGridColumns;
    // Never lower than the view itself. Rows are measured down from this height because y grows
    // upwards, so the first row sits at the top.
    const float height = std::max(grid->size().height, rows * kFrameStep);
    grid->content()->removeAllChildren();
    grid->setContentSize({grid->size().width, height});
    const auto ring = m_context.engine.make<engine::Armature>(kChooseEffect);
    ring->play(0);
    ring->setScale(kChooseScale);
    ring->setVisible(false);
    ring->setZ(1);
    for (int index = 0; index < frames; ++index) {
        const auto frame = m_context.engine.make<gui::Image>();
        frame->setImage(kFramePicture);
        frame->setSize(kFrameSize, kFrameSize);
        // Column from the remainder, row from the quotient. Index 4 is column 1 of row 1: x is 195
        // and y is 195 below the top.
        frame->setPosition(kFrameStep * (index % kGridColumns + 0.5f),
                           height - kFrameStep * (index / kGridColumns + 0.5f));
        grid->content()->addChild(frame);
        const PlayerHeroWeapon* candidate =
            index < std::ssize(m_curWeaponList) ? weapon(m_curWeaponList[index]) : nullptr;
        // An empty frame is left where the list has run out or an id has no record. It takes no
        // click.
        if (!candidate) continue;
        frame->setName(std::to_string(candidate->id));
        const auto icon = m_context.engine.make<gui::Image>();
        icon->setImage(player::HeroWeapons::getWeaponIconByID(candidate->templateId));
        frame->addChild(icon);
        if (shown && candidate->id == shown->id) {
            const auto mark = m_context.engine.make<gui::Image>();
            mark->setImage(kCurrentMark);
            mark->setPosition(kFrameSize / 2 - 16, kFrameSize / 2 - 16);
            frame->addChild(mark);
        }
        if (!canChoose(*candidate)) {
            icon->setTint(kDarkened);
            continue;
        }
        frame->onClick([choose, id = candidate->id] { choose(id); });
        // An empty choice equals no id, so the ring then stays hidden.
        if (chosen == candidate->id) {
            ring->setPosition(frame->position());
            ring->setVisible(true);
        }
    }
    // The ring is a single one for the whole grid, added to the content and not to a frame,
    // because its position is in the content's coordinates.
    grid->content()->addChild(ring);
}

// Redraws the layer so the ring and the slot of the consumed weapon follow the choice. Nothing is
// sent before the confirm.
void HeroWeapon::clickLvUpSkillUseWeapon(player::Id id) {
    m_consumed = id;
    updateSkillLvUpLayer();
}

void HeroWeapon::clickSureSkillLvUp() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    // Covers both no choice yet and a chosen weapon that has since gone. It also has to come
    // before the choice is dereferenced below.
    if (!weapon(m_consumed)) return m_context.toasts.create("请选择升级消耗的武器");
    m_armory.upgradeSkill(shown->id, *m_consumed);
}

// Closes whichever layer is open and clears what was chosen on it, so it opens fresh next time.
// Besides the back arrow, the reply to a replacement of properties ends here.
void HeroWeapon::clickBack() {
    if (get(kSkillUpgradeLayer)->isVisible()) {
        closeLayer(kSkillUpgradeLayer, {kConfirmSkillUpgrade});
        get(kConfirmSkillUpgrade)->setVisible(false);
        const auto grid = get<gui::ScrollView>(kSkillUpgradeGrid);
        grid->content()->removeAllChildren();
        grid->setLocked(true);
        // Forgotten on leaving, so that a twin picked earlier is not consumed by a confirm after
        // the layer is opened for another weapon.
        m_consumed.reset();
    }
    if (get(kPropertyWashLayer)->isVisible()) {
        closeLayer(kPropertyWashLayer, {kReplaceProperties, kWashProperties});
        // The locks are kept in the player's record, not in this popup, so they have to be cleared
        // there or they would still be set when the layer opens again.
        if (auto* shown = editable(currentWeapon())) shown->lockPeoperty.clear();
    }
    if (get(kSkillWashLayer)->isVisible()) {
        closeLayer(kSkillWashLayer, {kReplaceSkill, kWashSkill});
        const auto grid = get<gui::ScrollView>(kSkillWashGrid);
        grid->content()->removeAllChildren();
        grid->setLocked(true);
        m_washed.reset();
    }
    if (get(kPropertyUpgradeLayer)->isVisible()) {
        closeLayer(kPropertyUpgradeLayer, {kConfirmPropertyUpgrade});
        get(kPropertyUpgradeLines)->removeAllChildren();
    }
}

/// Each reply redraws what its record shows: the main panel, the layer that it answers, or both.
void HeroWeapon::afterChange(player::Id id, Armory::Change change) {
    using Change = Armory::Change;
    // A reply can come after its layer was closed. A hidden layer needs no drawing, as it is
    // filled again when it opens.
    const auto redraw = [this](gui::Tag layer, void (HeroWeapon::*draw)()) {
        if (get(layer)->isVisible()) (this->*draw)();
    };
    switch (change) {
        case Change::Worn:
        case Change::Level: return updateByCurWeapon();
        // The twin has left the list, so the list, the choices and the panel all need the same
        // refresh as after any loss.
        case Change::SkillLevel: return afterLoss();
        case Change::PropertiesRolled: return redraw(kPropertyWashLayer, &HeroWeapon::updatePropertyWashLayer);
        // The layer is redrawn before clickBack, which hides it and clears the locks.
        case Change::PropertiesReplaced:
            redraw(kPropertyWashLayer, &HeroWeapon::updatePropertyWashLayer);
            updateByCurWeapon();
            return clickBack();
        // The order matters: the redraw empties the board of the rolled skill, so an effect added
        // before it would be removed at once.
        case Change::SkillRolled: redraw(kSkillWashLayer, &HeroWeapon::updateSkillWashLayer); return washSkillEffect();
        case Change::SkillReplaced:
            redraw(kSkillWashLayer, &HeroWeapon::updateSkillWashLayer);
            // The grid on the wash layer lets any of the hero's weapons be picked, so the one
            // answered for need not be the one on the main panel.
            if (currentWeapon() == id) updateByCurWeapon();
            return;
        case Change::PropertiesRaised:
            updateByCurWeapon();
            return redraw(kPropertyUpgradeLayer, &HeroWeapon::updatePropertyLvUpLayer);
    }
}

void HeroWeapon::afterLoss() {
    // The list comes first, then the choices, then the drawing. A choice left on a vanished weapon
    // would otherwise still be held when the layers are drawn.
    takeList();
    if (m_consumed && !weapon(m_consumed)) m_consumed.reset();
    if (m_washed && !weapon(m_washed)) m_washed.reset();
    if (get(kSkillUpgradeLayer)->isVisible()) updateSkillLvUpLayer();
    if (get(kSkillWashLayer)->isVisible()) updateSkillWashLayer();
    updateByCurWeapon();
}

void HeroWeapon::takeList() {
    auto list = m_player.weapons.getAllWeaponByheroTemplateID(m_heroTemplateId);
    // Only a weapon that has left rebuilds the strip; any other reply leaves it on the picture swiped to.
    const bool hasLeft = std::ranges::any_of(
        m_curWeaponList, [&list](player::Id id) { return std::ranges::find(list, id) == list.end(); });
    if (!hasLeft) return;
    // The shown weapon is noted by id before the list is replaced, then found again. With ids 11,
    // 12 and 13 and the last one shown, losing 11 moves the index from 2 to 1 and the same weapon
    // stays on the panel.
    const auto noted = currentWeapon();
    m_curWeaponList = std::move(list);
    updateWeaponSpriteLayer();
    if (!noted) return;
    if (const auto found = std::ranges::find(m_curWeaponList, *noted); found != m_curWeaponList.end())
        m_index = found - m_curWeaponList.begin();
}

void HeroWeapon::holdToShow(gui::Tag button, gui::Tag shown) {
    get(button)->onTouch([this, shown](gui::Phase phase, const gui::Sender&) {
        get(shown)->setVisible(phase == gui::Phase::PushDown || phase == gui::Phase::Move);
    });
}

// Refining

PlayerHeroWeapon* HeroWeapon::editable(std::optional<player::Id> id) {
    // The same lookup as weapon(), but for writing. This popup uses it to change the property
    // locks and nothing else in the record.
    if (!id) return nullptr;
    auto& weapons = m_player.weapons.heroWeaponList;
    const auto found = std::ranges::find(weapons, *id, &PlayerHeroWeapon::id);
    return found == weapons.end() ? nullptr : &*found;
}

void HeroWeapon::clickPropertyWash() {
    if (!current()) return;
    updatePropertyWashLayer();
    openLayer(kPropertyWashLayer, {kReplaceProperties, kWashProperties});
}

void HeroWeapon::updatePropertyWashLayer() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    const auto holder = get(kPropertyWashLines);
    holder->removeAllChildren();
    const float top = holder->size().height - kPropertyRow / 2;
    for (std::size_t line = 0; line < shown->properties.size(); ++line) {
        const auto& property = shown->properties[line];
        // The second column starts 2 * 160 / 1.6 = 200 to the right, so x is 24 or 224. Rows are
        // 30 * 1.4 = 42 apart.
        const float x = (line % 2) * 2 * kPropertyColumn / 1.6f + 24;
        const float y = top - kPropertyRow * 1.4f * (line / 2);
        const auto frame = m_context.engine.make<gui::Image>();
        frame->setImage(kLockFrame);
        frame->setName(std::to_string(property.id));
        frame->setPosition(x, y);
        // The property's id is copied, since the reference leads into the record and the click
        // comes later.
        frame->onClick([this, id = property.id] { clickLockProperty(id); });
        if (std::ranges::count(shown->lockPeoperty, property.id) > 0) {
            const auto lock = m_context.engine.make<gui::Image>();
            lock->setImage(kLock);
            frame->addChild(lock);
        }
        holder->addChild(frame);
        const auto text =
            label(engine(), "text.body",
                  fmt::format("{}+{}", core::getPrimaryText(property.propertyType), property.valueNormal));
        text->setAnchor({0, 0.5f});
        text->setPosition(x + 26, y);
        holder->addChild(text);
        // A type below 1 means no roll is waiting for this property, so nothing is written under
        // it.
        if (property.newType < 1) continue;
        const auto rolled = label(engine(), "text.gain",
                                  fmt::format("{}+{}", core::getPrimaryText(property.newType), property.newValue));
        rolled->setAnchor({0, 0.5f});
        rolled->setPosition(x + 26, y - kWashRowsBelow);
        holder->addChild(rolled);
    }
}

// Toggles the lock in the record. The change stays local until a wash sends the locks along with
// the request.
void HeroWeapon::clickLockProperty(player::Id propertyId) {
    PlayerHeroWeapon* shown = editable(currentWeapon());
    if (!shown) return;
    auto& locks = shown->lockPeoperty;
    if (const auto found = std::ranges::find(locks, propertyId); found != locks.end()) {
        locks.erase(found);
    } else {
        locks.push_back(propertyId);
    }
    updatePropertyWashLayer();
}

void HeroWeapon::clickWashWeaponProperty() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    const auto& costs = m_player.weapons.washPropertyCostDiamond;
    // The price goes by how many properties are locked: with two locks the row under key 2 is
    // read. A missing or empty row shows 0.
    const auto row = costs.find(static_cast<int>(shown->lockPeoperty.size()));
    const std::int64_t price = row == costs.end() || row->second.empty() ? 0 : row->second.front().value;
    m_context.alerts.showOkTipsView(
        fmt::format("消耗{}钻石洗练属性？", price), {},
        [this, id = shown->id, locks = shown->lockPeoperty] { m_armory.washProperties(id, locks); });
}

void HeroWeapon::clickSkillWash() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    // Starts with the weapon on the main panel; the grid can then move the choice to another
    // without changing the main panel.
    m_washed = shown->id;
    updateSkillWashLayer();
    openLayer(kSkillWashLayer, {kReplaceSkill, kWashSkill});
    get<gui::ScrollView>(kSkillWashGrid)->setLocked(false);
}

void HeroWeapon::updateSkillWashLayer() {
    const PlayerHeroWeapon* chosen = weapon(m_washed);
    const auto icon = get<gui::Image>(kWashedWeapon);
    icon->setVisible(chosen != nullptr);
    get(kWashedSkill)->removeAllChildren();
    get(kRolledSkill)->removeAllChildren();
    if (chosen) {
        icon->setImage(player::HeroWeapons::getWeaponIconByID(chosen->templateId));
        drawSkillBoard(kWashedSkill, skillPicture(chosen->skill.pic), skillTitle(chosen->skill, chosen->skillLevel),
                       chosen->skill.description);
        if (chosen->newSkill.id > 0) {
            drawSkillBoard(kRolledSkill, skillPicture(chosen->newSkill.pic),
                           skillTitle(chosen->newSkill, chosen->skillLevel), chosen->newSkill.description);
        } else {
            // An empty title makes drawSkillBoard stop after the picture, so an unrolled skill
            // shows just the unknown mark.
            drawSkillBoard(kRolledSkill, kUnknown, {}, {});
        }
    }
    fillGrid(
        kSkillWashGrid, m_washed, [](const PlayerHeroWeapon&) { return true; },
        [this](player::Id id) {
            m_washed = id;
            updateSkillWashLayer();
        });
}

// Adds to the board without clearing it; updateSkillWashLayer empties both boards first, or the
// pictures would pile up.
void HeroWeapon::drawSkillBoard(gui::Tag tag, const std::string& pic, const std::string& title,
                                const std::string& text) {
    const auto board = get(tag);
    const auto picture = m_context.engine.make<gui::Image>();
    picture->setImage(pic);
    picture->setSize(64, 64);
    picture->setPosition(kSkillPicturePlace);
    board->addChild(picture);
    if (title.empty()) return;
    const auto name = label(engine(), "weapon.skillName", title);
    name->setPosition(0, 10);
    board->addChild(name);
    const auto description = label(engine(), "weapon.skillText", text);
    description->setSize(140, 90);
    description->setAnchor({0.5f, 1});
    description->setPosition(0, -6);
    board->addChild(description);
}

void HeroWeapon::washSkillEffect() {
    // The reply may come after the layer was left, when there is no visible board to play over.
    if (!get(kSkillWashLayer)->isVisible()) return;
    const auto effect = widgets::createEffect(m_context, "jinengshengji", {.removeWhenDone = true});
    if (!effect) return;
    effect->setBlend(engine::Blend::Additive);
    effect->setScale(0.27f, 0.9f);
    effect->setPosition(kSkillPicturePlace);
    get(kRolledSkill)->addChild(effect);
}

void HeroWeapon::clickWashSkill() {
    if (!weapon(m_washed)) return;
    // The id is copied when the question is asked, so agreeing washes the weapon that was chosen
    // at that moment.
    m_context.alerts.showOkTipsView(fmt::format("消耗{}钻石洗练技能？", m_player.weapons.washSkillCostDiamond), {},
                                    [this, id = *m_washed] { m_armory.washSkill(id); });
}

void HeroWeapon::replaceWashSkill() {
    const PlayerHeroWeapon* chosen = weapon(m_washed);
    // An id of -1 means no roll is there to take the skill's place, so no request is sent.
    if (!chosen || chosen->newSkill.id == -1) return;
    m_armory.replaceSkill(chosen->id);
}

void HeroWeapon::openPropertyLvUpLayer() {
    if (!current()) return;
    // Drawn while hidden, so the confirm keeps its last look; it takes touches whatever the costs, and the server
    // answers for what is short.
    updatePropertyLvUpLayer();
    openLayer(kPropertyUpgradeLayer, {kConfirmPropertyUpgrade});
}

void HeroWeapon::updatePropertyLvUpLayer() {
    const PlayerHeroWeapon* shown = current();
    if (!shown) return;
    const auto holder = get(kPropertyUpgradeLines);
    holder->removeAllChildren();
    const float top = holder->size().height - kPropertyRow;
    for (std::size_t line = 0; line < shown->properties.size(); ++line) {
        const auto& property = shown->properties[line];
        std::string text = fmt::format("{}+{}", core::getPrimaryText(property.propertyType), property.valueNormal);
        const auto written = label(engine(), "text.body", std::move(text));
        written->setAnchor({0, 0.5f});
        written->setPosition((line % 2) * 200 + 10, top - kPropertyRow * 1.5f * (line / 2));
        holder->addChild(written);
        // Nothing is written for a property whose next grade does not raise it. From 120 to 150 it
        // adds " → 150".
        if (property.nextGradeValue - property.valueNormal <= 0) continue;
        const auto next = label(engine(), "text.gain", fmt::format(" → {}", property.nextGradeValue));
        next->setAnchor({0, 0.5f});
        // Starts where the current value's text ends, so the two read as one line however long the
        // name is.
        next->setPosition(written->position().x + written->size().width, written->position().y);
        holder->addChild(next);
    }
    // The costs share the holder with the lines, so the clearing above removes them too. Counts
    // are written for all of them here.
    const bool isCovered = drawCosts(*holder, shown->upgradePropertyConsume, 90, true);
    // Passed when a reply redraws the open layer, and the confirm then follows whether the costs
    // of the next upgrade are covered.
    if (!get(kPropertyUpgradeLayer)->isVisible()) return;
    get(kConfirmPropertyUpgrade)->setEnabled(isCovered);
}

} // namespace formation
