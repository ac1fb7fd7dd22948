/*
 * Keeps the player's standing in the campaign: the furthest stage, the stage entered, the card
 * showing and the award not yet paid out. `requestStage` notes an address, `takeEntry` makes it
 * the current stage, and steps, turnovers and wins then update that stage. Much of the record
 * lives in the player's `pveInfo`, reached through the reference `info`, so changes are seen there
 * at once.
 */
#include "features/campaign/Progress.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "protocol/transcode.pb.h"
#include "tables/Backdrop.h"
#include "tables/ExplorationEvent.h"

namespace campaign {
namespace {

using namespace proto::pve;

constexpr int kNoCard = 1;
constexpr int kMostEventStars = 10;

/// Nothing for a kind of event that the game does not know.
template <class Reply>
std::optional<PveCard> cardOf(const Reply& reply) {
    if (!PVEEVENTTYPE_IsValid(reply.type())) return std::nullopt;
    // Stars are kept within 0 to 10, so a reply of 12 gives 10.
    return PveCard{static_cast<PVEEVENTTYPE>(reply.type()), reply.pic(), reply.name(),
                   std::clamp(reply.eventstar(), 0, kMostEventStars)};
}

template <class Source>
void takeStars(player::PveInfo& info, const Source& source) {
    info.star = source.star();
    info.isPass = source.ispass() == 1;
}

/// The stage number is kept to what can follow a chapter's last stage.
template <class Source>
tables::StageAddress furthestOf(const Source& source) {
    return {source.chapterid(), std::clamp(source.stageid(), 0, tables::Chapters::kStagesPerChapter + 1)};
}

} // namespace

bool PveCard::isMonster() const {
    return type == NORMALMONSTER || type == ELITEMONSTER || type == BOSSWAR;
}

int PveCard::subType() const {
    return type == ITEMBOX ? tables::EventCard::kChest : tables::EventCard::kEncounter;
}

// Logging out resets the `ProgressState` part to its defaults. The new value is built before it is
// assigned, so the hidden stages are moved out in time and survive.
Progress::Progress(core::Context& context, player::Player& player, battle::CacheFlags& caches)
    : context(context),
      player(player),
      caches(caches),
      info(player.pveInfo),
      m_onLogout(context.session.loggedOut.connect([this] {
          // The hidden stages stay with the rest of the campaign's record until the next login's summary.
          static_cast<ProgressState&>(*this) = {.hideStageInfo = std::move(hideStageInfo)};
      })) {}

const tables::Stage& Progress::stage() const {
    return context.tables.pveLevelInfo().at(info.pveID);
}

const tables::Backdrop& Progress::backdrop() const {
    return context.tables.pointsMap().at(stage().bg);
}

bool Progress::isHidden() const {
    return context.tables.pveMap().isHidden(address());
}

// The comparison is strict: the furthest stage itself is not left behind.
bool Progress::isLeftBehind() const {
    return !isHidden() && tables::StageAddress{info.maxChapter, info.maxStasge} > address();
}

// The expiry is in milliseconds and the clock in seconds: 90500 at server time 60 leaves 30.5. The
// result is negative once the time has passed.
double Progress::secondsLeft(const HiddenStage& hidden) const {
    return static_cast<double>(hidden.expireTime) / 1000 - context.clock.serverTime();
}

void Progress::requestStage(tables::StageAddress stage) {
    // `takeEntry` learns from this which stage was entered; a second request before the reply
    // replaces the first.
    requested = stage;
    CTSPveEnter request;
    request.set_chapterid(stage.chapter);
    request.set_stageid(stage.stage);
    context.socket.send(proto::code::PVE_ENTER, request);
}

void Progress::takeSummary(const STCGetAllPve& reply, bool isStageShown) {
    const tables::Chapters& chapters = context.tables.pveMap();
    const tables::StageAddress furthest = furthestOf(reply);
    info.maxChapter = furthest.chapter;
    info.maxStasge = furthest.stage;
    // A chapter that the tables lack leaves the previous total number standing.
    if (chapters.find(furthest.chapter)) info.maxPveId = *chapters.chapterStageToTotalStage(furthest);
    if (!isStageShown) takeStars(info, reply);
    hideStageInfo.clear();
    for (const HideStageInfo& hidden : reply.hidestages()) {
        hideStageInfo.push_back({hidden.chapterid(), hidden.expiretime(), hidden.ispass() == 1});
    }
}

bool Progress::takeEntry(const STCPveEnter& reply) {
    // The request is used up, so a reply that nobody asked for is refused. Nothing in `info`
    // changes until the stage is known to the tables, which `stage` relies on.
    const auto entered = std::exchange(requested, std::nullopt);
    const auto id = entered ? context.tables.pveMap().chapterStageToTotalStage(*entered) : std::nullopt;
    if (!id || !context.tables.getLevelDataByLevel(*id)) return false;
    info.curChapter = entered->chapter;
    info.curStasge = entered->stage;
    info.pveID = *id;
    info.progress = reply.progress();
    takeStars(info, reply);
    curPve = reply.state() == kNoCard ? std::nullopt : cardOf(reply);
    bossCount = reply.bosscount();
    resetCount = reply.resetcount();
    bossPic = reply.bosspic();
    return true;
}

void Progress::takeStep(const STCExplore& reply) {
    curPve = cardOf(reply);
    info.star = reply.star();
    if (info.progress < std::numeric_limits<int>::max()) ++info.progress;
    // This kind of card asks for a new summary, which replaces the list of hidden stages.
    if (reply.type() == BLINDCARBON) context.socket.send(proto::code::PVE_GET_ALL_PVE, CTSGetAllPve());
}

void Progress::takeTurnover(const STCTurnover& reply) {
    // An award still waiting from the previous card is paid first, or the next line would
    // overwrite it.
    applyEventAward();
    eventAward = reply.items();
    curPve.reset();
    reply.has_stageninfo() ? takeStars(info, reply.stageninfo()) : takeStars(info, reply.stagehinfo());
}

void Progress::takeWin(const STCAttackResult& result) {
    const tables::StageAddress furthest = furthestOf(result.progress());
    curPve.reset();
    // Must come before the furthest stage is overwritten below. Once set, the flag is not cleared
    // by a later win that moves nothing on.
    isPassStage = isPassStage || furthest != tables::StageAddress{info.maxChapter, info.maxStasge};
    info.maxChapter = furthest.chapter;
    info.maxStasge = furthest.stage;
    if (isHidden()) {
        takeStars(info, result.stagehinfo());
        info.progress = result.stagehinfo().progress();
        // Its entry in the list says so at once: the chapter map may open before the campaign's summary comes.
        for (HiddenStage& hidden : hideStageInfo) {
            // A pass already noted is never taken back.
            if (hidden.chapterId == info.curChapter) hidden.isPass = hidden.isPass || info.isPass;
        }
    } else {
        info.maxPveId = context.tables.pveMap().chapterStageToTotalStage(furthest).value_or(info.maxPveId);
        takeStars(info, result.stageninfo());
        info.progress = result.stageninfo().progress();
    }
    // True only for the stage just before the furthest: passing 12 with 13 as the furthest sets
    // it, replaying 5 does not.
    if (info.isPass && info.pveID + 1 == info.maxPveId) nextPve = true;
    isover = true;
}

void Progress::applyEventAward() {
    // The award is taken out before it is saved, so a second call finds nothing and cannot pay it
    // twice.
    const auto award = std::exchange(eventAward, std::nullopt);
    if (!award) return;
    context.analytics.setReason("PVE事件奖励");
    player.awards.saveAward(*award);
}

void Progress::applyEventAwardSoon() {
    // The scheduler runs this later, and if the award has been paid by then, the call does
    // nothing.
    if (eventAward) m_awardTimer = context.engine.scheduler().after(0, [this] { applyEventAward(); });
}

} // namespace campaign
