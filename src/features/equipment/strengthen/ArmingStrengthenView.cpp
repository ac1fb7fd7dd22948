/*
 * Shows one piece with its attributes and the cost of one or five strengthening steps, and plays
 * the hammer when a reply has come. A tap only sends a request; strengthened later starts the
 * animation, and the labels move on when its flash is over. Until then they are drawn from
 * m_shownLevel rather than from the record, which already holds the new level. So whatever
 * advances the display must copy the record's level into m_shownLevel first and call updateFull
 * after it.
 */
#include "features/equipment/strengthen/ArmingStrengthenView.h"

#include "core/AttributeText.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/strengthen/ArmingStrengthenTags.h"
#include "formulas/Gear.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/EquipGrow.h"
#include "tables/Equipment.h"
#include "widgets/Colors.h"
#include "widgets/Effects.h"
#include "widgets/GearIcon.h"

namespace equipment {
namespace {

namespace act = engine::act;
using namespace tag::strengthen;

constexpr auto kFlash = "zhuangbeikuang";
constexpr float kTouchBlock = 0.2f;
// Seconds for one movement of the hammer, and for the pause after it.
constexpr float kStrike = 0.05f;
// Rotation of the lifted hammer; the struck pose has rotation 0.
constexpr float kRaised = 80;
constexpr float kStrikeDrop = 30;
constexpr float kLineStep = 26;
constexpr engine::Color kGreen{30, 154, 30}, kPlain{90, 60, 30};

// Cuts the fraction off instead of rounding: 112.5 is shown as 112.
std::string valueText(double value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

ArmingStrengthenView::ArmingStrengthenView(engine::Engine& engine, core::Context& context, player::Player& player,
                                           Equipment& equipment, player::Id pieceId)
    : Root(engine, kLayout), m_context(context), m_player(player), m_equipment(equipment), m_pieceId(pieceId) {
    get(kShade)->onTap([] {});
    get(kClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClose)});
    // The two strengthening buttons are silent: the hammer is their sound.
    get(kOnce)->onTap([this] { strengthen(1); });
    get(kFiveTimes)->onTap([this] { strengthen(5); });
    // Must come before updateFull, which draws from m_shownLevel; otherwise the popup would open
    // with the values and costs of level 0.
    if (const auto piece = player.cards.equipment().find(pieceId)) m_shownLevel = piece->grade;
    updateFull();
}

// Redraws everything from the record's template and the shown level. If the piece or its table row
// is gone, the labels keep what they last showed.
void ArmingStrengthenView::updateFull() {
    const auto piece = m_player.cards.equipment().find(m_pieceId);
    const auto* kind = piece ? m_context.tables.getArmingDataByKey(piece->templateId) : nullptr;
    if (!kind) return;
    // Not piece->grade: after a reply the record is ahead, and a redraw during the hammer must not
    // give the result away early.
    const int level = m_shownLevel;
    const auto picture = get(kPicture);
    // This also removes a flash still attached to the picture, since hammerEff adds it to the same
    // panel.
    picture->removeAllChildren();
    if (const auto icon = widgets::createArmingIcon(m_context, piece->templateId, level)) {
        picture->addChild(icon);
    }
    const auto name = get<gui::Label>(kName);
    name->setText(kind->name);
    name->setColor(widgets::getColorForStar(kind->character));
    setTextOf(kOneStepGold, formulas::strengthenCost(m_context.tables, {piece->templateId, level}, 1));
    setTextOf(kFiveStepGold, formulas::strengthenCost(m_context.tables, {piece->templateId, level}, 5));
    setTextOf(kNextLevelNumber, std::int64_t{level} + 1);
    setTextOf(kLevel, "强化等级:" + std::to_string(level));

    const auto once = get(kOneStepLines);
    const auto now = get(kFiveStepLines);
    once->removeAllChildren();
    now->removeAllChildren();
    const auto abilities = formulas::getUpArmingAbilities(m_context.tables, {piece->templateId, level});
    for (int index = 0; index < std::ssize(abilities); ++index) {
        const tables::Bonus& bonus = abilities[index];
        // The percentage is a fraction applied to the flat value: 80 flat with 0.25 gives 80 *
        // 1.25 = 100.
        const std::string head = core::getPrimaryText(bonus.type) + ":" + valueText(bonus.flat * (1 + bonus.percent));
        // The gain depends on the piece's quality and the attribute, not on its present level.
        const int gain = m_context.tables.equipGrow().getUpPorp(kind->character, bonus.type);
        // Lines run downwards from the panel's origin: the first at 0, the third at -52.
        const float y = -kLineStep * index;
        // The value and its gain make one line, centred as a whole.
        const auto line = once->add<gui::Label>(head, engine::TextStyle{.size = 20, .color = kPlain});
        const auto more =
            once->add<gui::Label>(" +" + std::to_string(gain), engine::TextStyle{.size = 20, .color = kGreen});
        // With a value 90 wide and a gain 30 wide, the line starts at -60, the gain follows at 30
        // and ends at 60, so the pair is centred on 0.
        const float left = -(line->textSize().width + more->textSize().width) / 2;
        line->setAnchor({0, 0.5f});
        line->setPosition(left, y);
        more->setAnchor({0, 0.5f});
        more->setPosition(left + line->textSize().width, y);
        const auto plain = now->add<gui::Label>(head, engine::TextStyle{.size = 20, .color = kPlain});
        plain->setAnchor({0.5f, 0.5f});
        plain->setPosition(0, y);
    }
}

void ArmingStrengthenView::strengthen(int count) {
    // Keeps a quick double tap from sending a second request.
    m_context.engine.input().blockTouches(kTouchBlock);
    m_iscount = count;
    m_equipment.sendStrengthen(m_pieceId, count);
}

// The levels really gained replace the number asked for before hammerEff reads it. Five asked and
// three gained therefore gives a single strike.
void ArmingStrengthenView::strengthened(int levelsGained) {
    m_iscount = levelsGained;
    hammerEff();
}

void ArmingStrengthenView::setButtonsEnabled(bool enabled) {
    for (const gui::Tag button : {kOnce, kFiveTimes}) {
        get(button)->setTouchable(enabled);
        get(button)->setBright(enabled);
    }
}

// Builds the whole animation as one sequence on the hammer: strikes, flash, a rest, then the
// reset. The buttons stay off from here until the last step turns them on again.
void ArmingStrengthenView::hammerEff() {
    setButtonsEnabled(false);
    const auto hammer = get(kHammer);
    const engine::Vec2 home = hammer->position();
    const engine::Vec2 struck{home.x, home.y - kStrikeDrop};
    hammer->stopAllActions();
    hammer->setPosition(home);
    hammer->setRotation(kRaised);
    hammer->setVisible(true);
    // The first strike is part of every run. With its pause it takes 0.1 s.
    std::vector<engine::Action> steps{act::parallel({act::rotateTo(kStrike, 0), act::moveTo(kStrike, struck)}),
                                      act::delay(kStrike)};
    if (m_iscount >= 5) {
        // Each further strike lifts the hammer and brings it down again, 0.2 s in all, so three
        // strikes last 0.5 s before the flash starts.
        for (int strike = 0; strike < 2; ++strike) {
            steps.push_back(act::parallel({act::rotateTo(kStrike, kRaised), act::moveTo(kStrike, home)}));
            steps.push_back(act::delay(kStrike));
            steps.push_back(act::parallel({act::rotateTo(kStrike, 0), act::moveTo(kStrike, struck)}));
            steps.push_back(act::delay(kStrike));
        }
    }
    // The flash's end call runs later than this step and holds this reference instead of a bare
    // pointer, so the popup object still exists when it is called.
    const gui::Ref<ArmingStrengthenView> self = this;
    steps.push_back(act::call([this, self] {
        const auto picture = get(kPicture);
        const auto flash = widgets::createEffect(
            m_context, kFlash, {.removeWhenDone = true, .endCall = [self] {
                                    if (!self.isRunning()) return;
                                    if (const auto piece = self->m_player.cards.equipment().find(self->m_pieceId))
                                        self->m_shownLevel = piece->grade;
                                    self->updateFull();
                                }});
        if (flash) {
            // Additive blending lets the flash brighten the icon beneath it rather than cover it.
            flash->setBlend(engine::Blend::Additive);
            picture->addChild(flash);
        } else if (const auto piece = m_player.cards.equipment().find(m_pieceId)) {
            // Without an effect no end call would ever come, so the new level is shown at once.
            m_shownLevel = piece->grade;
            updateFull();
        }
    }));
    // The hammer rests in its struck pose for half a second while the flash plays.
    steps.push_back(act::delay(0.5f));
    // Puts the hammer back to its hidden resting state, so that the next run starts from the same
    // place.
    steps.push_back(act::call([this, home] {
        const auto hammer = get(kHammer);
        hammer->setVisible(false);
        hammer->setRotation(0);
        hammer->setPosition(home);
        setButtonsEnabled(true);
    }));
    hammer->run(act::sequence(std::move(steps)));
}

} // namespace equipment
