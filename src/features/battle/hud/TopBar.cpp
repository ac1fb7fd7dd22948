/*
 * Builds the bar at the top of the battle HUD and stages each change of round there. The
 * constructor loads the layout, fills in both names and fits them beside the energy pips. A new
 * round starts three animations at once on separate widgets: a banner, its echo and the rewriting
 * of the bar's own number. No callback links them; they meet only because their durations add up,
 * so a change to one must be matched in the others. All durations go through `time`, which divides
 * by the battle's speed.
 */
#include "features/battle/hud/TopBar.h"

#include "engine/Actions.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "widgets/WhileHeld.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr const char* kRoundLabel = "roundLabel";
constexpr engine::Vec2 kBannerStart{0, -300};
constexpr int kBannerZ = 3;
constexpr int kEchoZ = 4;
constexpr float kNameGap = 8;
constexpr float kSmallestOneLineSize = 18;
constexpr float kLargestTwoLineSize = 17;
constexpr float kSmallestTwoLineSize = 14;
constexpr float kTwoLineHeight = 1.1f;

/// A name takes the room between its edge of the screen and the outer pip of its row. One that a line cannot hold at
/// its own size shrinks a little; one still too long takes two lines, smaller; only a name too long for those
/// shrinks into one line.
void fitName(gui::Label& name, const gui::Widget& outerPip, Camp camp) {
    // `room` runs from the name's anchored edge to the pip, less the gap: a left name at x 100
    // with its pip at 300 has 300 - 100 - 8 = 192. On the right the name's position is its right
    // edge, so the subtraction is mirrored.
    const engine::Rect pip = outerPip.boundsInParent();
    const float x = name.position().x;
    const float room = (camp == Camp::Left ? pip.x - x : x - pip.right()) - kNameGap;
    engine::TextStyle style = name.style();
    // A name whose own size is already below 18 skips this loop and goes straight to two lines.
    for (; style.size >= kSmallestOneLineSize; --style.size) {
        name.setStyle(style);
        if (name.textSize().width <= room) return;
    }
    style.align = camp == Camp::Left ? engine::Align::Left : engine::Align::Right;
    style.lineHeight = kTwoLineHeight;
    name.setSize({room, 0});
    for (style.size = kLargestTwoLineSize; style.size >= kSmallestTwoLineSize; --style.size) {
        name.setStyle(style);
        if (name.lineCount() <= 2) return;
    }
    // The wrapping width set for two lines is dropped first, so that the name is one line again
    // when it is fitted to the room.
    name.setSize({});
    name.setFitWidth(room);
}

} // namespace

TopBar::TopBar(engine::Node& hud, const BattleState& state)
    : m_hud(hud),
      m_state(state),
      m_topWidget(gui::loadInto(hud, "newSource/fightUI_Top.json")),
      m_left(*m_topWidget, hud::kFirstLeftPip, Camp::Left),
      m_right(*m_topWidget, hud::kFirstRightPip, Camp::Right) {
    m_topWidget->setZ(hud::kBarLayer);
    // The texts must be in place before `fitName`, which measures them.
    m_topWidget->setTextOf(hud::kLeftName, state.left.name);
    m_topWidget->setTextOf(hud::kRightName, state.right.name);
    fitName(*m_topWidget->get<gui::Label>(hud::kLeftName), *m_topWidget->get(gui::Tag{hud::kFirstLeftPip}), Camp::Left);
    fitName(*m_topWidget->get<gui::Label>(hud::kRightName), *m_topWidget->get(gui::Tag{hud::kFirstRightPip}),
            Camp::Right);
    widgets::showWhileHeld(
        *m_topWidget->get(hud::kInfoButton), m_fightTipsInfoView, [this] { return showTipsInfo(); }, true);
}

void TopBar::initShowE() {
    m_left.show(m_state.left.energy.value);
    m_right.show(m_state.right.energy.value);
}

// The banner rises with a faint echo of itself, which swells and fades, then shrinks into the bar, where the number
// changes as it arrives.
void TopBar::updateRoundLabel(Done done) {
    // Widened before adding, so that the largest `int` does not overflow.
    const std::int64_t round = std::int64_t{m_state.roundNum} + 1;
    showBanner(round, std::move(done));
    showEcho(round);
    writeRound(round);
}

void TopBar::showBanner(std::int64_t round, Done done) {
    const auto banner = addBanner(round, kBannerZ);
    // At speed 1 the banner has popped up by 0.3 s, rests until 0.6, shrinks until 0.8, swells to
    // half size until 0.95 and is removed at 1.25, when `done` is due.
    banner->run(act::sequence(rise(), act::scaleTo(time(0.1f), 0.9f), act::scaleTo(time(0.1f), 1),
                              act::delay(time(0.3f)), act::scaleTo(time(0.2f), 0.2f), act::scaleTo(time(0.15f), 0.5f),
                              act::delay(time(0.3f)), act::removeSelf(), act::call([done = std::move(done)] {
                                  if (done) done();
                              })));
    // Runs beside the sequence above: the flight to the slot's origin fills the same 0.6 to 0.8 s
    // as the shrinking.
    banner->run(act::sequence(act::delay(time(0.6f)), act::moveTo(time(0.2f), {}), act::fadeTo(time(0.15f), 0)));
}

void TopBar::showEcho(std::int64_t round) {
    const auto echo = addBanner(round, kEchoZ);
    echo->setOpacity(85);
    echo->run(act::sequence(
        rise(),
        act::parallel(act::scaleTo(time(0.5f), 2), act::moveBy(time(0.5f), {0, 68}), act::fadeTo(time(0.5f), 0)),
        act::removeSelf()));
}

void TopBar::writeRound(std::int64_t round) {
    const auto label = m_topWidget->get<gui::BitmapLabel>(kRoundLabel);
    // A rewrite still pending from an earlier round would otherwise put its older number over this
    // one. The new sequence ends at full opacity, whatever fade was cut short.
    label->stopAllActions();
    // 0.6 + 0.2 = 0.8 s, the moment at which the banner arrives.
    label->run(act::sequence(act::delay(time(0.6f)), act::fadeTo(time(0.2f), 0),
                             act::call([label, round] { label->setText(std::to_string(round)); }),
                             act::fadeTo(0, 255)));
}

gui::Ref<gui::Widget> TopBar::addBanner(std::int64_t round, int z) {
    const auto banner = gui::styled(m_hud.engine(), "hud.number").as<gui::BitmapLabel>();
    banner->setText(std::to_string(round));
    // It starts out of sight below the bar's number.
    banner->setPosition(kBannerStart);
    banner->setScale(0);
    m_topWidget->get(hud::kRoundSlot)->addChild(banner, z);
    return banner;
}

gui::Ref<gui::Widget> TopBar::showTipsInfo() {
    const auto panel = gui::loadInto(m_hud, "newSource/fightTipsInfoView.json");
    panel->setZ(hud::kPanelLayer);
    return panel;
}

engine::Action TopBar::rise() const {
    return act::parallel(act::scaleTo(time(0.1f), 1.2f), act::moveBy(time(0.1f), {0, 102}));
}

} // namespace battle
