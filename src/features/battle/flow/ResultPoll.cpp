/*
 * Repeats a request on a timer that runs on the field, until it is cancelled or has gone
 * unanswered too often.
 */
#include "features/battle/flow/ResultPoll.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/field/Field.h"
#include "protocol/battle.pb.h"
#include "protocol/transcode.pb.h"

namespace battle {
namespace {

constexpr int kMostPolls = 4;

} // namespace

void ResultPoll::arm(float period) {
    namespace act = engine::act;
    cancel();
    m_sendNum = 0;
    m_timer = m_fight.field.run(act::forever(act::after(period, [this] { sendCTSBattleGetResult(); })));
}

void ResultPoll::sendCTSBattleGetResult() {
    // With a period of 10, requests go out after 10, 20, 30 and 40 seconds, and the fifth expiry,
    // at 50, gives up.
    if (m_sendNum++ < kMostPolls) {
        return m_fight.context.socket.send(proto::code::BATTLE_GET_RESULT, proto::battle::CTSBattleGetResult());
    }
    cancel();
    m_onGiveUp();
}

} // namespace battle
