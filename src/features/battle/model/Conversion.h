#pragma once

#include <set>

#include "features/battle/model/BattleState.h"
#include "features/battle/model/Step.h"

namespace base {
class Log;
}
namespace proto::battle {
class BattleGPB;
class BattleStepGPB;
class STCBattleStep;
} // namespace proto::battle

/// From the server's messages to the model. What no battle could hold, such as a general on no cell or a second one
/// of an id, is logged and left out.
namespace battle {

BattleState conversionServerInfo(const proto::battle::BattleGPB& record, const std::set<UnitId>& bosses,
                                 const base::Log& log);

Step conversionStep(const proto::battle::BattleStepGPB& step, const BattleState& state, const base::Log& log);
std::vector<Step> conversionBattleStepData(const proto::battle::STCBattleStep& steps, const BattleState& state,
                                           const base::Log& log);

} // namespace battle
