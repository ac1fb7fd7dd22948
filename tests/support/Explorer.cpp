/*
 * Plays campaign stages by tapping through the map, the stage and its cards, and edits the
 * server's stage records to set up a given situation. `clearStage` is the main loop: `advance`
 * turns up a card, `settleCard` answers it, through `fight` for a monster, and popups are closed
 * before the next step. Taps mostly go through `tapWhenPossible`, which waits out animations.
 */
#include "support/Explorer.h"
#include "features/city/levelup/LevelUpTags.h"

#include "app/Game.h"
#include "core/routes/Campaign.h"
#include "devserver/state.pb.h"
#include "features/activities/ActivitiesTags.h"
#include "features/battle/Battles.h"
#include "features/battle/hud/HudTags.h"
#include "features/campaign/Campaign.h"
#include "features/campaign/stage/StageTags.h"
#include "features/prebattle/Tags.h"
#include "support/Fights.h"

namespace support {

using namespace proto::pve;
namespace tag = campaign::tag;

campaign::Campaign& Explorer::campaign() {
    return m_driver.game().feature<campaign::Campaign>();
}

devserver::state::StageRecord& Explorer::record(int totalId) {
    // The map's index operator creates an empty record for a stage that has none yet.
    return (*m_driver.account().mutable_campaign()->mutable_stages())[totalId];
}

void Explorer::logIn(int level, int furthestStage) {
    m_driver.logIn({.level = level, .edit = [=](auto& account) { account.set_furtheststage(furthestStage); }});
}

void Explorer::openMap(int chapter) {
    m_driver.context().navigator.go(core::route::ChapterMap{chapter});
    m_driver.wait(0.4);
}

void Explorer::enter(int totalId) {
    const int chapter = m_driver.tables().pveMap().totalStageToChapterStage(totalId).chapter;
    openMap(chapter);
    // The pager's dots have numbers for names too.
    m_driver.tapNode(m_driver.widget("map_" + std::to_string(chapter))->get(std::to_string(totalId)));
    m_driver.waitFor(tag::kBackdrop);
    m_driver.wait(0.3);
}

void Explorer::enterAt(int totalId, PVEEVENTTYPE card, int stars) {
    // The record is written before the stage is entered, so that the client finds the card already
    // waiting.
    record(totalId).set_card(card);
    record(totalId).set_progress(2);
    record(totalId).set_star(stars);
    enter(totalId);
    m_driver.waitUntil([&] { return m_driver.offers(tag::kCard); });
}

void Explorer::tapWhenPossible(gui::Key key) {
    // Allows 300 s instead of the usual 30, since a whole battle may have to play before the key
    // can be reached.
    m_driver.waitUntil([&] { return m_driver.offers(key); }, 300);
    m_driver.tap(key);
}

PVEEVENTTYPE Explorer::advance() {
    tapWhenPossible(tag::kAdvance);
    m_driver.wait(1.8);
    finishTalk();
    m_driver.wait(1);
    return campaign().progress.curPve.value().type;
}

void Explorer::finishTalk() {
    while (m_driver.shown("talk")) m_driver.tap("talk");
}

void Explorer::fight() {
    tapWhenPossible(prebattle::tag::kAttack);
    m_driver.waitFor(battle::hud::kAutoButton);
    // The button is tapped only while automatic mode is off, so a preference kept from an earlier
    // fight stays on.
    if (!battlesOf(m_driver).preferences.isAuto) tapWhenPossible(battle::hud::kAutoButton);
    tapWhenPossible("btn_OK");
    m_driver.wait(0.5);
}

void Explorer::settleCard() {
    // A copy, because answering the card can change the current one while its kind is still needed
    // below.
    const campaign::PveCard card = campaign().progress.curPve.value();
    if (card.isDetour()) return m_driver.tapText("取消");
    tapWhenPossible(tag::kCard);
    card.isMonster() ? fight() : tapWhenPossible(tag::kEventContinue);
    closePopups();
}

std::vector<int> Explorer::clearStage() {
    std::vector<int> cards;
    // The test looks at the card just settled, so the boss is fought too before the loop ends.
    while (cards.empty() || cards.back() != BOSSWAR) {
        cards.push_back(advance());
        settleCard();
    }
    return cards;
}

void Explorer::closePopups() {
    constexpr gui::Tag kLevelUpClose = city::tag::levelUp::kClose;
    while (m_driver.shown(kLevelUpClose)) tapWhenPossible(kLevelUpClose);
    // The daily activities, which open by themselves while today's sign-in is due.
    while (m_driver.shown(activities::tag::kExit)) tapWhenPossible(activities::tag::kExit);
}

} // namespace support
