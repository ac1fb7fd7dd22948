#include "devserver/system/System.h"

#include "devserver/Context.h"
#include "protocol/sys.pb.h"

namespace devserver {

using namespace proto::sys;

System::System(Context& context) {
    context.socket.bind<CTSBeat>(proto::code::HEART_BEAT, [&context](Session& session, const CTSBeat&) {
        STCBeat beat;
        beat.set_time(context.now().time_since_epoch().count());
        session.reply(beat);
    });
    context.socket.bind<CTSFunctionUse>(proto::code::FUNCTION_USE, [](Session&, const CTSFunctionUse&) {});
}

} // namespace devserver
