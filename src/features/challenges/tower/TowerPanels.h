#pragma once

#include <map>

namespace proto::undertown {
class STCGetRankInfo;
class STCRank;
class STCShowBox;
class UnderTownSweepGPB;
} // namespace proto::undertown

/// The windows that open over the floor tower.
namespace challenges {

class Tower;

void underTownAwardView(Tower& tower, const proto::undertown::STCShowBox& box);
/// Toasts instead when no reset is left.
void askToReset(Tower& tower);
/// Toasts instead while the record or the VIP level is short of it.
void askToSweep(Tower& tower);
void underTownShowSweepView(Tower& tower, const std::map<int, proto::undertown::UnderTownSweepGPB>& offers);
void underTownRankView(Tower& tower, const proto::undertown::STCRank& ranks);
void showTownRanInfokView(Tower& tower, const proto::undertown::STCGetRankInfo& info);
/// The floor that the defeat came after, over the whole screen until it is tapped.
void showTowerLoss(Tower& tower);

} // namespace challenges
