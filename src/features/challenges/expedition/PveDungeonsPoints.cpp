/*
 * Sets up the expedition's screen, wires its buttons and plays the march to the next step. The
 * constructor strips a stage layout down to what is needed here, and entered puts up the card of a
 * step that already has one waiting. The advance button only sends a request; advanceEff shakes
 * the backdrop and then swaps the old card for the new. Progress, state and head are read from
 * m_expedition, which must outlive the screen.
 */
#include "features/challenges/expedition/PveDungeonsPoints.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/routes/City.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/challenges/SparStore.h"
#include "features/challenges/expedition/Expedition.h"
#include "features/challenges/expedition/ExpeditionTags.h"
#include "gui/Gui.h"
#include "tables/MusicConfig.h"
#include "widgets/MyPanel.h"
#include "widgets/UpView.h"

namespace challenges {
namespace {

namespace act = engine::act;
namespace tag = expeditionTag;

constexpr int kMarchDoneText = 6003082, kRefreshText = 6003077, kRefreshNoteText = 6003078;
constexpr int kRulesTitleText = 6003146, kRulesText = 6003147;
constexpr auto kBackground = "newSource/newSource/PVE/dixiacheng_BG_a.png";

/// The stage screen's widgets that the march has no use for.
constexpr gui::Tag kUnusedTags[]{303, 3518, 3523};
constexpr const char* kUnusedNames[]{"starBoard", "pveBossBtn", "skipBtn", "diaoluobtn", "sweepCaption"};

/// Four jolts, twice, that end where they began.
engine::Action shaking() {
    // The offsets cancel out, 4+4-4-4 across and 10-10+10-10 up, so repeated marches never leave
    // the backdrop shifted.
    const auto jolt = [](float x, float y) { return act::moveBy(0.2f, {x, y}); };
    return act::repeat(act::sequence(jolt(4, 10), jolt(4, -10), jolt(-4, 10), jolt(-4, -10)), 2);
}

} // namespace

PveDungeonsPoints::PveDungeonsPoints(engine::Engine& engine, Expedition& expedition, prebattle::Prebattle& prebattle)
    : Root(engine, "newSource/PVEPoints.json"),
      m_expedition(expedition),
      m_prebattle(prebattle),
      m_mainUI(add<widgets::UpView>(expedition.context, expedition.player)) {
    for (const gui::Tag unused : kUnusedTags) get(unused)->removeFromParent();
    for (const char* unused : kUnusedNames) get(unused)->removeFromParent();
    m_mainUI->removeProfile();
    setImageOf(tag::kAdvance, "newSource/newSource/PVE/AdvanceGo.png");
    setImageOf(tag::kStore, "newSource/newSource/commonIcon/commonIcon_btn9.png");
    setImageOf(tag::kRefresh, "newSource/newSource/commonIcon/commonIcon_btn7.png");
    setImageOf(tag::kTitleBar, "newSource/newSource/commonUIRes/titleImg10.png");
    const auto rules = get(tag::kRulesSpot)->add<gui::Button>("newSource/newSource/commonIcon/commonIcon_btn10.png");
    // The name has to be set before bindButtons and setButtonsTouchable run, since both look the
    // button up by it.
    rules->setName(tag::kRules);
    bindButtons();
    flushAll();
    setButtonsShown(true);
}

void PveDungeonsPoints::bindButtons() {
    get(tag::kBack)->onClick([this] { m_expedition.context.navigator.go(core::route::City{}); });
    get(tag::kAdvance)->onClick([this] { advanceEvent(); });
    get(tag::kStore)->onClick([this] { openSparStore(m_expedition.context, m_expedition.player); });
    get(tag::kRefresh)->onClick([this] { askToRefresh(); });
    get(tag::kRules)->onClick([this] { showRules(); });
    core::backTaps(*this, {get(tag::kBack)});
}

void PveDungeonsPoints::entered() {
    Root::entered();
    core::Context& context = m_expedition.context;
    context.sound.playBgMusic(context.tables.musicEffecConfig().dixiachengMusic);
    // State 1 is a waiting chest and a non-empty head a waiting enemy. With neither, the screen
    // stays as the constructor left it, with the advance button ready.
    if (m_expedition.state == 1 || !m_expedition.head.empty()) showCard();
}

void PveDungeonsPoints::flushAll() {
    setImageOf(tag::kBackdrop, kBackground);
    setTextOf(tag::kTitle, m_expedition.title());
}

void PveDungeonsPoints::setButtonsShown(bool shown) {
    for (const gui::Tag button : {tag::kBack, tag::kAdvance, tag::kStore, tag::kRefresh})
        get(button)->setVisible(shown);
    get(tag::kRulesHolder)->setVisible(shown);
    m_mainUI->setVisible(shown);
    // This comes last because setButtonsTouchable reads the visibility just set.
    setButtonsTouchable(shown);
}

void PveDungeonsPoints::setButtonsTouchable(bool touchable) {
    // A hidden button is never made touchable: while a card is up the advance button is hidden,
    // and a call with true leaves it off. The rules button is not tested this way, as its holder
    // is what gets hidden.
    for (const gui::Tag button : {tag::kBack, tag::kAdvance, tag::kStore, tag::kRefresh}) {
        get(button)->setTouchable(touchable && get(button)->isVisible());
    }
    get(tag::kRules)->setTouchable(touchable);
}

void PveDungeonsPoints::advanceEvent() {
    // When progress has reached kSteps a toast says so and nothing is sent.
    if (m_expedition.progress >= Expedition::kSteps) {
        return m_expedition.context.toasts.create(m_expedition.context.texts.getbyKey(kMarchDoneText));
    }
    // Blocked before sending, so that a double tap does not march twice.
    engine().input().blockTouches(1);
    m_expedition.sendGo();
}

void PveDungeonsPoints::advanceEff() {
    core::Context& context = m_expedition.context;
    context.sound.playSoundEffect(context.tables.musicEffecConfig().MoveOn);
    // The buttons stay hidden and dead during the shaking, and the call at the end of the sequence
    // brings them back.
    setButtonsShown(false);
    const auto backdrop = get(tag::kBackdrop);
    backdrop->run(act::sequence(shaking(), act::call([this] {
                                    get(tag::kCardSlot)->removeAllChildren();
                                    // The old card has just left the slot, so the reference is
                                    // dropped too, and handlers that test m_card leave it alone.
                                    m_card = {};
                                    // The buttons must come back before showCard, which hides the
                                    // advance button again. In the reverse order the player could
                                    // march past a waiting card.
                                    setButtonsShown(true);
                                    if (m_expedition.state == 1 || !m_expedition.head.empty()) showCard();
                                    flushAll();
                                })));
}

void PveDungeonsPoints::askToRefresh() {
    // With no refreshes left the tap does nothing, not even a message.
    if (m_expedition.count <= 0) return;
    core::Context& context = m_expedition.context;
    std::string question = context.texts.getbyKey(kRefreshText);
    // Only the first "%d" is replaced, two characters by the count, so a count of 3 puts "3" in
    // its place. A text without the mark is shown as it is.
    if (const auto mark = question.find("%d"); mark != std::string::npos) {
        question.replace(mark, 2, std::to_string(m_expedition.count));
    }
    // The refresh is sent from the popup's callback and not by the tap itself.
    context.alerts.showOkTipsView(question + "\n" + context.texts.getbyKey(kRefreshNoteText), {},
                                  [this] { m_expedition.sendRefresh(); });
}

void PveDungeonsPoints::showRules() {
    core::Context& context = m_expedition.context;
    const auto panel = engine().runningScene()->add<widgets::MyPanel>("newSource/InstructionsView.json");
    panel->setTextOf(tag::kRulesTitle, context.texts.getbyKey(kRulesTitleText));
    panel->setTextOf(tag::kRulesText, context.texts.getbyKey(kRulesText));
}

} // namespace challenges
