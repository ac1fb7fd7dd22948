#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Context.h"
#include "core/routes/City.h"
#include "features/battle/CacheFlags.h"
#include "player/Player.h"
#include "protocol/pve.pb.h"
#include "tables/Chapters.h"

namespace campaign {

/// What the latest step has turned up.
struct PveCard {
    proto::pve::PVEEVENTTYPE type = proto::pve::NORMALMONSTER;
    std::string pic;
    std::string monsterName;
    int eventStar = 0;

    bool isMonster() const;
    /// A chest or an encounter, which is turned over.
    bool isTreasure() const { return type == proto::pve::ITEMBOX || type == proto::pve::RANDOMEVENT; }
    /// A hidden stage, a merchant or a boss elsewhere, offered in a question rather than as a card.
    bool isDetour() const { return !isMonster() && !isTreasure(); }
    /// The row of a treasure in the tables of cards and of events.
    int subType() const;
};

struct HiddenStage {
    int chapterId = 0;
    std::int64_t expireTime = 0; ///< In milliseconds of the server's time.
    bool isPass = false;
};

/// All of the campaign that outlives its screens, besides the player's `pveInfo`.
struct ProgressState {
    std::optional<PveCard> curPve;
    std::vector<HiddenStage> hideStageInfo;
    std::optional<int> curIndex; ///< The page that the chapter map opens on next.

    std::string bossPic;
    int bossCount = 0;  ///< The rematches left today.
    int resetCount = 0; ///< How often they can still be bought back.

    bool isover = false;          ///< A battle on this stage has just been won, and no screen has answered it yet.
    bool isPassStage = false;     ///< The last win has moved the furthest stage on.
    bool nextPve = false;         ///< The hint for a first clearing is due.
    bool curprogressBool = false; ///< The stage was the furthest when its screen opened.

    /// Where the back button leads when another screen than the map has opened the stage.
    std::optional<core::route::CityEntry> cityEntryOnLeaving;

    std::optional<tables::StageAddress> requested; ///< Becomes the current stage once the server lets the player in.
    std::optional<proto::award::AwardEntryGPB> eventAward; ///< Granted by the server, but not yet shown.
};

/// Keeps that state as the server's replies have it, and answers questions about the current stage.
class Progress : public ProgressState {
public:
    Progress(core::Context& context, player::Player& player, battle::CacheFlags& caches);

    core::Context& context;
    player::Player& player;
    battle::CacheFlags& caches;
    player::PveInfo& info;

    tables::StageAddress address() const { return {info.curChapter, info.curStasge}; }
    const tables::Stage& stage() const;
    const tables::Backdrop& backdrop() const;
    bool isHidden() const;
    bool isFurthest() const { return info.pveID == info.maxPveId; }
    /// The player has got beyond this ordinary stage.
    bool isLeftBehind() const;
    /// Not positive once it has expired.
    double secondsLeft(const HiddenStage& hidden) const;

    void requestStage(tables::StageAddress stage);

    /// Sends a request that names the current stage.
    template <class Request>
    void ask(int code, Request request = {}) const {
        request.set_chapterid(info.curChapter);
        request.set_stageid(info.curStasge);
        context.socket.send(code, request);
    }

    /// The stars and the pass flag are those of the furthest stage, so a stage on screen keeps its own.
    void takeSummary(const proto::pve::STCGetAllPve& reply, bool isStageShown);
    /// False for a reply that answers no request.
    bool takeEntry(const proto::pve::STCPveEnter& reply);
    void takeStep(const proto::pve::STCExplore& reply);
    void takeTurnover(const proto::pve::STCTurnover& reply);
    void takeWin(const proto::pve::STCAttackResult& result);

    void applyEventAward();
    /// For a screen that is leaving: what the award opens then appears on the next one.
    void applyEventAwardSoon();

private:
    base::Connection m_awardTimer;
    base::Connection m_onLogout;
};

} // namespace campaign
