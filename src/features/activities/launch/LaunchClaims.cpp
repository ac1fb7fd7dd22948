/*
 * Sends the claims for the launch top-up and the battle-power surge, both under one message code
 * and told apart by the type field, and notes in getPrizeType which row was asked for before the
 * request leaves.
 */
#include "core/Context.h"
#include "features/activities/Activities.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/transcode.pb.h"

namespace activities {
namespace {

constexpr int kHeroCondition = 1, kSkillCardCondition = 2;

} // namespace

void Activities::getTotalPayPrize(int needPay) {
    getPrizeType = {Entry::kLaunchRecharge, needPay, 0};
    proto::openServiceActivities::CTSGetActivityItem request;
    request.set_type(Entry::kLaunchRecharge);
    request.set_firstcondition(needPay);
    context.socket.send(proto::code::OPENSERVICE_GETGIFT, request);
}

void Activities::clickGetBpPrize(const Reward& row) {
    const bool ofHeroes = !row.conditions.empty() && row.conditions.front().type == kHeroCondition;
    getPrizeType = {Entry::kBattlePower, row.conditions.empty() ? 0 : row.conditions.front().type, row.getID};
    proto::openServiceActivities::CTSGetActivityItem request;
    request.set_type(Entry::kBattlePower);
    // Only 1 or 2 goes out here: whatever is not a hero condition is sent as 2.
    request.set_firstcondition(ofHeroes ? kHeroCondition : kSkillCardCondition);
    request.set_secondcondition(row.getID);
    context.socket.send(proto::code::OPENSERVICE_GETGIFT, request);
}

} // namespace activities
