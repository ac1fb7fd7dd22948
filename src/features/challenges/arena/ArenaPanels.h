#pragma once

#include "engine/Ref.h"
#include "formulas/ArenaRise.h"

namespace proto::pvp {
class STCGetRankInfo;
class STCGetRanks;
class STCGetVideos;
} // namespace proto::pvp
namespace widgets {
class MyPanel;
class MyTitleListView;
} // namespace widgets

/// The windows that open over the arena screen.
namespace challenges {

class Arena;

/// The rank-up popup shows what the server pays for the rise.
using formulas::rankUpReward;
/// When the last duel beat the best rank. Consumes `oldRank`.
engine::Ref<widgets::MyPanel> IsShowArenaUpView(Arena& arena);

/// The rules with the player's band, the next better one and the top three.
void showRules(Arena& arena);
/// Each row sits at the place of its rank; a player's opens the detail.
void showRanking(Arena& arena, const proto::pvp::STCGetRanks& ranks);
void showRankedPlayer(Arena& arena, const proto::pvp::STCGetRankInfo& info);

/// The empty list of battle records, on the running scene.
engine::Ref<widgets::MyTitleListView> showBattleRecordView(Arena& arena);
void fillRecords(Arena& arena, widgets::MyTitleListView& list, const proto::pvp::STCGetVideos& records);

} // namespace challenges
