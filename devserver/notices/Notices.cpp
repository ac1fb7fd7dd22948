/*
 * On a session's tick, pushes a world notice once three minutes have passed since the last,
 * stepping through a fixed table in order. The timer and the position are kept per session, so
 * each one goes through the table at its own pace.
 */
#include "devserver/notices/Notices.h"

#include <optional>

#include "devserver/Context.h"
#include "devserver/state.pb.h"
#include "protocol/chat.pb.h"

namespace devserver {
namespace {

constexpr std::chrono::minutes kInterval{3};

struct Tale {
    int type;
    const char* name;
    int id = 0;
};

constexpr Tale kTales[]{
    {12, "欢迎来到奥林匹斯！穿过冒险之门，开始你的征程吧。"},
    {8, "金羊毛猎手", 5},
    {4, "德尔斐的猫头鹰", 3},
    {9, "迷宫向导"},
    {7, "斯巴达之盾"},
};

struct Listener {
    std::optional<Time> lastNotice;
    std::size_t told = 0;
};

} // namespace

Notices::Notices(Context& context) {
    m_onTick = context.ticked.connect([&context](Session& session) {
        auto& [lastNotice, told] = session.local<Listener>();
        // A newcomer is left in peace during the opening.
        if (!lastNotice || session.account().member().grade() < 2) lastNotice = context.now();
        // The first tick only starts the timer, so the first notice comes three minutes later at
        // the earliest.
        if (context.now() - *lastNotice < kInterval) return;
        lastNotice = context.now();

        // Wraps around: with five rows, a `told` of 5 gives row 0 again.
        const Tale& tale = kTales[told++ % std::size(kTales)];
        proto::chat::STCWorldNotice notice;
        notice.set_type(tale.type);
        notice.set_name(tale.name);
        notice.set_id(tale.id);
        session.push(proto::code::SEND_WORLD_NOTICE, notice);
    });
}

} // namespace devserver
