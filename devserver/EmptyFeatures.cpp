/*
 * Registers fixed answers for requests about features with nothing to show. Some codes get an
 * empty message, the others a reply that repeats the type asked about. The handlers read nothing
 * from the session's account.
 */
#include "devserver/EmptyFeatures.h"

#include "devserver/Context.h"
#include "protocol/gift.pb.h"
#include "protocol/sys.pb.h"

namespace devserver {
namespace {

using namespace proto;

/// Any request reads as this message, and this message reads as any reply that requires no field.
using Nothing = sys::CTSBeat;

// The handler keeps its own copy of the reply, since the argument is gone by the time a request
// arrives.
template <class Reply>
void answerWith(Context& context, code::TransCode code, Reply reply) {
    context.socket.bindUntilBuilt<Nothing>(code, [reply](Session& session, const Nothing&) { session.reply(reply); });
}

// The type is the one field filled in, so Request and Reply must both have one that converts.
template <class Request, class Reply>
void echoType(Context& context, code::TransCode code) {
    context.socket.bindUntilBuilt<Request>(code, [](Session& session, const Request& request) {
        Reply reply;
        reply.set_type(request.type());
        session.reply(reply);
    });
}

} // namespace

EmptyFeatures::EmptyFeatures(Context& context) {
    for (const auto code : {code::GIFT_GET_ACTIVES, code::OPENSERVICE_OPENSERVERWELFARE_INFO,
                            code::OPENSERVICE_ISONGOING, code::PVP_GET_INFO, code::TASK_GET_ALL, code::GIFT_GET_BOX_ALL,
                            code::CHOOSE_CARD_GET_INFO, code::CD_GET_ALL_CD}) {
        answerWith(context, code, Nothing());
    }
    echoType<gift::CTSGetGiftInfo, gift::STCGetGiftInfo>(context, code::GIFT_GET_GIFT_INFO);
    echoType<member::CTSGetVipUsedCount, member::STCGetVipUsedCount>(context, code::MEMBER_VIP_FUNCTION_COUNT);
}

} // namespace devserver
