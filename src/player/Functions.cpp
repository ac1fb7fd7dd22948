/*
 * Tracks which features are open, and reacts to the server's push by noting a popup and starting a
 * guide where one applies.
 */
#include "player/Functions.h"

#include "core/Constants.h"
#include "core/Context.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/FeatureNotice.h"
#include "tables/Table.h"

namespace player {

Functions::Functions(core::Context& context) : m_context(context) {
    context.socket.bind<proto::member::STCUpFunction>(proto::code::MEMBER_UP_FUNCTION,
                                                      [this](const auto& push) { openNewFun(push); });
}

bool Functions::isOpenFun(int functionId) const {
    // The gift depends on its pending flag alone, even if id 16 is in openFunList.
    if (functionId == kOnlineGift) return isOnlineGiftPending;
    return functionId == core::FUN_MAIL || functionId == core::FUN_ACHIEVEMENT || openFunList.contains(functionId);
}

void Functions::clear() {
    openFunList.clear();
    refreshFunctionList.clear();
    isOnlineGiftPending = false;
    unannounced.reset();
}

void Functions::openNewFun(const proto::member::STCUpFunction& push) {
    for (const int id : push.id()) {
        openFunList.insert(id);
        // Holds a single id: when a push brings several with a table row, the last one stays.
        if (m_context.tables.funOpenDataInfo().find(id)) unannounced = id;
        if (!m_context.guide.running() && m_context.guide.hasGuide(id)) m_context.guide.starGuide(id);
    }
    // Raised once per push, after the whole set is updated.
    opened();
}

} // namespace player
