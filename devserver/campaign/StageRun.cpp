/*
 * Moves one account through one stage, card by card. The constructor finds the stage and its
 * stored record and refuses entry where the account has no right to it. explore then draws a card
 * into the record, and resolveCard books its stars, opens the next stage after a boss, and clears
 * the card. The record belongs to the account, so both change stored state directly. Hidden stages
 * use the same cycle but keep their own expiry time and cleared flag.
 */
#include "devserver/campaign/StageRun.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/challenges/WorldBoss.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::error;
using namespace proto::pve;
using tables::Chapters;

constexpr std::chrono::milliseconds kHiddenStageLife = std::chrono::hours(2);
/// Before this stage a newcomer meets only monsters and treasure.
constexpr int kFirstStageWithDetours = 4;

/// The guides expect exactly these, in this order, and then the boss.
constexpr std::array kTutorialDeck{NORMALMONSTER, NORMALMONSTER, RANDOMEVENT};
/// Each stage starts with a monster and goes on from its own place in this ring.
constexpr std::array kDeck{ITEMBOX,       NORMALMONSTER, RANDOMEVENT,   ELITEMONSTER, NORMALMONSTER,
                           BLINDCARBON,   ITEMBOX,       NORMALMONSTER, RANDOMEVENT,  ELITEMONSTER,
                           SECRETSTORE,   RANDOMEVENT,   NORMALMONSTER, ITEMBOX,      ELITEMONSTER,
                           NORMALMONSTER, ITEMBOX,       WORLDBOSS,     NORMALMONSTER};

const tables::Stage& stageAt(const tables::Tables& tables, tables::StageAddress address) {
    const int stages = address.chapter == 0 ? 1 : Chapters::kStagesPerChapter;
    // A hidden stage skips the range check, as its number need not lie within the chapter's
    // ordinary ones. The id lookup below still applies to it.
    require(tables.pveMap().isHidden(address) || (address.stage >= 1 && address.stage <= stages), PVE_STAGE_NOTEXIST);
    const auto id = tables.pveMap().chapterStageToTotalStage(address);
    require(id && tables.getLevelDataByLevel(*id), PVE_STAGE_NOTEXIST);
    return *tables.getLevelDataByLevel(*id);
}

state::StageRecord& recordOf(state::Account& account, int totalId) {
    // The map's operator creates an empty record for a stage not seen before, so callers need no
    // separate step for a first visit.
    return (*account.mutable_campaign()->mutable_stages())[totalId];
}

bool isDetour(StageRun::Card card) {
    return card == BLINDCARBON || card == SECRETSTORE || card == WORLDBOSS;
}

} // namespace

int levelOfStage(const tables::Tables& tables, int totalId) {
    if (totalId < Chapters::kFirstStage) return 1;
    // Only the gate lookup is clamped to the last stage. The half below uses the id as given, so
    // id 9 with a gate of 1 yields level 4.
    const int gate = tables.pveLevelInfo().at(std::min(totalId, tables.pveMap().lastStage())).grade;
    return std::max(gate, totalId / 2); // The first chapter has no gates.
}

// The stage is initialised before the record, which needs its id. An address that doesn't exist is
// thus refused before a record is made for it.
StageRun::StageRun(Context& context, state::Account& account, tables::StageAddress address)
    : address(address),
      stage(stageAt(context.tables, address)),
      record(recordOf(account, stage.id)),
      m_context(context),
      m_account(account) {
    if (isHidden()) {
        // An expiry time is there only once a blind carbon card has opened the stage. Whether it
        // has run out is not checked here; isExpired tells that.
        require(record.has_expiretime(), PVE_HIDESTAGE_NOTEXIST);
    } else {
        require(stage.id <= account.furtheststage(), PVE_STAGE_NOTACHIEVE);
        require(stage.grade <= account.member().grade(), PVE_NOT_GRADE);
    }
}

bool StageRun::isHidden() const {
    return m_context.tables.pveMap().isHidden(address);
}

bool StageRun::isExpired() const {
    return isHidden() && record.expiretime() <= m_context.now().time_since_epoch().count();
}

bool StageRun::isPass() const {
    return isHidden() ? record.ishiddencleared() : stage.id < m_account.furtheststage();
}

int StageRun::level() const {
    // A hidden stage takes its level from an ordinary one of the chapter, two past minPoint.
    const int id = isHidden() ? m_context.tables.pveMap().find(address.chapter)->minPoint + 2 : stage.id;
    return levelOfStage(m_context.tables, id);
}

bool StageRun::hasMonster() const {
    return card() == NORMALMONSTER || card() == ELITEMONSTER || card() == BOSSWAR;
}

int StageRun::cardWorth() const {
    if (card() == ELITEMONSTER || card() == BOSSWAR) return 5;
    return hasMonster() || hasTreasure() ? 3 : 0;
}

int StageRun::eventStar() const {
    // With 20 stars in all and 18 collected, a card worth 3 brings 2. On a cleared stage star() is
    // already the full amount, so this is 0.
    return std::min(cardWorth(), stage.stageamount - star());
}

int StageRun::hiddenStageId() const {
    const tables::Chapters& chapters = m_context.tables.pveMap();
    return *chapters.chapterStageToTotalStage({address.chapter, chapters.find(address.chapter)->hideStageId});
}

StageRun::Card StageRun::drawCard() const {
    // Comes first, so once the stars are complete each further step turns up the boss until the
    // stage is cleared.
    if (!isPass() && star() >= stage.stageamount) return BOSSWAR;
    // Counts resolved cards rather than steps, so exploring again without resolving keeps the
    // script in place.
    if (isTutorial()) return kTutorialDeck[record.cardsdone() % kTutorialDeck.size()];
    if (record.progress() == 0) return NORMALMONSTER;
    // Stage id 10 at progress 3 gives (40 + 3) % 19 = 5, a BLINDCARBON. The ring's length shares
    // no factor with 4, so 19 stages in a row start at different places.
    const Card card = kDeck[(stage.id * 4 + record.progress()) % kDeck.size()];
    if (isDetour(card) && (isHidden() || stage.id < kFirstStageWithDetours)) return ITEMBOX;
    // The sleeping boss sends the player to the world boss, so it wakes only while one is there to fight.
    if (card == WORLDBOSS && !WorldBoss::isUpFor(m_context, m_account.member().grade())) return ITEMBOX;
    if (card != BLINDCARBON) return card;
    const auto& stages = m_account.campaign().stages();
    // Looks the record up without creating it, which recordOf would do.
    const auto known = stages.find(hiddenStageId());
    // While the hidden stage is open the card becomes an encounter, because explore would
    // otherwise wipe the progress made there.
    const bool isOpen =
        known != stages.end() && known->second.expiretime() > m_context.now().time_since_epoch().count();
    return isOpen ? RANDOMEVENT : card;
}

void StageRun::explore() {
    // The draw has to see the progress before this step; raised first, it would never be 0 and no
    // stage would open with its monster.
    record.set_card(drawCard());
    record.set_progress(record.progress() + 1);
    if (card() != BLINDCARBON) return;
    state::StageRecord& hidden = recordOf(m_account, hiddenStageId());
    // Drops the stars, steps and cleared flag of an earlier visit, so the stage starts afresh. The
    // new expiry must be set after this.
    hidden.Clear();
    hidden.set_expiretime((m_context.now() + kHiddenStageLife).time_since_epoch().count());
}

void StageRun::resolveCard() {
    // eventStar reads the waiting card, so the card may be cleared only at the end.
    record.set_star(star() + eventStar());
    record.set_cardsdone(record.cardsdone() + 1);
    if (card() == BOSSWAR && isHidden()) {
        record.set_ishiddencleared(true);
    } else if (card() == BOSSWAR && !isPass()) {
        // The maximum carries the player from the tutorial to the first ordinary stage, even if
        // their ids don't adjoin. Testing isPass first keeps an older stage from pulling the
        // furthest one back.
        m_account.set_furtheststage(std::max(stage.id + 1, Chapters::kFirstStage));
    }
    record.clear_card();
}

} // namespace devserver
