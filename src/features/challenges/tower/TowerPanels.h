#pragma once

#include <map>

#include "engine/Ref.h"

namespace gui {
class Root;
}
namespace proto::undertown {
class STCGetRankInfo;
class STCRank;
class STCShowBox;
class UnderTownSweepGPB;
} // namespace proto::undertown

/// The windows that open over the floor tower.
namespace challenges {

class Tower;

engine::Ref<gui::Root> underTownAwardView(Tower& tower, const proto::undertown::STCShowBox& box);
/// Toasts instead when no reset is left.
void askToReset(Tower& tower);
/// Toasts instead while the record or the VIP level is short of it.
void askToSweep(Tower& tower);
engine::Ref<gui::Root> underTownShowSweepView(Tower& tower,
                                              const std::map<int, proto::undertown::UnderTownSweepGPB>& offers);
void underTownRankView(Tower& tower, const proto::undertown::STCRank& ranks);
void showTownRanInfokView(Tower& tower, const proto::undertown::STCGetRankInfo& info);
/// The floor that the defeat came after, over the whole screen until it is tapped.
void showTowerLoss(Tower& tower);

} // namespace challenges
