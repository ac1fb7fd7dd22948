/*
 * Credits stamina for elapsed time and reports the seconds until the next point. The account
 * stores the moment up to which time has been credited; each tick turns the whole intervals since
 * then into points, up to the maximum. A change of stamina, announced through the context's
 * signal, sends the new countdown, which is computed from that same moment.
 */
#include "devserver/account/Stamina.h"

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

constexpr std::int64_t kMillisecondsAPoint = 240'000;
constexpr std::int64_t kMillisecondsASecond = 1'000;

} // namespace

Stamina::Stamina(Context& context)
    : m_context(context),
      m_onTick(context.ticked.connect([this](Session& session) { restore(session); })),
      m_onChange(context.staminaChanged.connect([this](Session& session, const state::Account& account) {
          session.push(proto::code::MEMBER_RESTOKEN, nextPoint(account));
      })) {
    context.socket.bind(proto::code::MEMBER_RESTOKEN, this, &Stamina::tellNextPoint);
}

void Stamina::restore(Session& session) {
    state::Account& account = session.account();
    const std::int64_t due = (m_context.now().time_since_epoch().count() - account.staminatime()) / kMillisecondsAPoint;
    if (due <= 0) return;
    // Advances by whole intervals only, so after 600 seconds two points are due and 120 seconds
    // still count towards the third. It also moves when stamina is full, so that time at the
    // maximum is not saved up. It must precede the push, whose countdown is computed from it.
    account.set_staminatime(account.staminatime() + due * kMillisecondsAPoint);
    const auto gain = std::min<std::int64_t>(due, account.member().maxattacktoken() - account.member().attacktoken());
    if (gain > 0) Grant(m_context, account).add(proto::award::ATTACK_TOKEN, gain).push(session, Grant::kSilent);
}

/// The client never asks; a request is answered all the same.
void Stamina::tellNextPoint(Session& session, const proto::member::CTSResToken&) {
    // Without this, an interval that has already passed would give a countdown of zero or less.
    restore(session);
    session.reply(nextPoint(session.account()));
}

/// The seconds are rounded up, so that the point has come when they have run out.
proto::member::STCResToken Stamina::nextPoint(const state::Account& account) const {
    const std::int64_t left = account.staminatime() + kMillisecondsAPoint - m_context.now().time_since_epoch().count();
    proto::member::STCResToken reply;
    reply.set_restime(static_cast<int>((left + kMillisecondsASecond - 1) / kMillisecondsASecond));
    reply.set_oncetime(static_cast<int>(kMillisecondsAPoint / kMillisecondsASecond));
    return reply;
}

} // namespace devserver
