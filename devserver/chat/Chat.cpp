#include "devserver/chat/Chat.h"

#include "base/Text.h"
#include "devserver/Context.h"

namespace devserver {

using namespace proto::chat;

Chat::Chat(Context& context) : m_context(context) {
    context.socket.bind(proto::code::CHAT_CHAT_MESSAGE, this, &Chat::say);
}

void Chat::say(Session& session, const CTSChatMessage& request) {
    require(request.channel() == PRIVATE_CHAT && !request.msg().empty(), proto::error::PARAM);
    const proto::member::MemberGPB& sender = session.account().member();
    const state::Account* partner = m_context.database.findAccountNamed(request.target());
    require(partner != nullptr && partner->id() != sender.id() && m_context.sessions.isOnline(partner->id()),
            proto::error::CHAT_NOT_FIND_MEMBER);

    STCChatMessage line;
    line.set_channel(PRIVATE_CHAT);
    line.set_from(sender.name());
    line.set_headportrait(static_cast<int>(base::parseInteger(sender.headportrait()).value_or(0)));
    line.set_msg(request.msg());
    line.set_time(m_context.now().time_since_epoch().count());
    line.set_vip(sender.vipgrad());
    session.reply(line);
    m_context.sessions.push(partner->id(), proto::code::CHAT_CHAT_MESSAGE, line);
}

} // namespace devserver
