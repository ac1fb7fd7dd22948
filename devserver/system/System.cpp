/*
 * Answers a heartbeat with the server's present time and takes function-use notices without a
 * reply.
 */
#include "devserver/system/System.h"

#include "devserver/Context.h"

namespace devserver {

using namespace proto::sys;

System::System(Context& context) : m_context(context) {
    context.socket.bind(proto::code::HEART_BEAT, this, &System::beat);
    context.socket.bind(proto::code::FUNCTION_USE, this, &System::noteFunctionUse);
}

void System::beat(Session& session, const CTSBeat&) {
    STCBeat beat;
    // A bare tick count, whose unit is that of the clock behind now().
    beat.set_time(m_context.now().time_since_epoch().count());
    session.reply(beat);
}

void System::noteFunctionUse(Session&, const CTSFunctionUse&) {}

} // namespace devserver
