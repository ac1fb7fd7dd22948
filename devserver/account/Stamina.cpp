#include "devserver/account/Stamina.h"

#include "devserver/Context.h"
#include "devserver/account/Grant.h"

namespace devserver {
namespace {

constexpr std::int64_t kMillisecondsAPoint = 240'000;

} // namespace

Stamina::Stamina(Context& context)
    : m_context(context), m_onTick(context.ticked.connect([this](Session& session) { restore(session); })) {}

void Stamina::restore(Session& session) {
    state::Account& account = session.account();
    const std::int64_t due = (m_context.now().time_since_epoch().count() - account.staminatime()) / kMillisecondsAPoint;
    if (due <= 0) return;
    account.set_staminatime(account.staminatime() + due * kMillisecondsAPoint);
    const auto gain = std::min<std::int64_t>(due, account.member().maxattacktoken() - account.member().attacktoken());
    if (gain > 0) Grant(m_context, account).add(proto::award::ATTACK_TOKEN, gain).push(session, Grant::kSilent);
}

} // namespace devserver
