/*
 * Sends requests and hands incoming messages to the handlers kept for their code. Connection
 * events arrive through recv as well, so the constructor follows the connection state with
 * handlers in the same table. The spinner that a request shows is hidden after the handlers of the
 * next message that usesSpinner admits, unless the login queue has taken it over.
 */
#include "core/Socket.h"

#include <ranges>

#include "base/Guarded.h"
#include "core/Context.h"
#include "platform/MySocket.h"
#include "protocol/transcode.pb.h"

namespace core {

Socket::Socket(Context& context) : m_context(context) {
    context.platform.socket.registerSocketScriptEvent([this](int code, const auto& bytes) { recv(code, bytes); });
    // Bound first, so m_isConnet is already right when later handlers of the same event run.
    bindEvent(platform::MySocket::kConnected, [this] { m_isConnet = true; });
    bindEvent(platform::MySocket::kClosed, [this] { m_isConnet = false; });
}

void Socket::send(int code, const google::protobuf::MessageLite& request) {
    m_context.log.info("socket.send ==> {}", code);
    // Checked before the spinner shows, since a request that is not sent gets no reply to hide it.
    if (!request.IsInitialized()) {
        m_context.log.error("{} lacks {}", request.GetTypeName(), request.InitializationErrorString());
        return;
    }
    if (usesSpinner(code)) m_context.spinner.showLoadingBar();
    m_context.platform.socket.send(code, request.SerializeAsString());
}

void Socket::bindEvent(int code, std::function<void()> handler) {
    m_commands[code].push_back([handler = std::move(handler)](const std::string&) { handler(); });
}

std::vector<int> Socket::boundCodes() const {
    const auto codes = std::views::keys(m_commands);
    return {codes.begin(), codes.end()};
}

void Socket::close() {
    // Raised before the state changes and the socket closes, so that listeners can tell this end
    // from a broken connection.
    closedByClient();
    m_isConnet = false;
    m_context.platform.socket.myClose();
}

void Socket::drop() {
    if (!m_isConnet) return;
    m_context.log.warning("socket.drop ==> the game cannot go on with this connection");
    m_context.platform.socket.myClose();
}

void Socket::recv(int code, const std::string& bytes) {
    m_context.log.info("socket.recv ==> {}", code);
    if (const auto handlers = m_commands.find(code); handlers != m_commands.end()) {
        // Walks a copy, since a handler may bind another for the same code and so move the list;
        // the new one hears the next message.
        for (const auto& handler : std::vector(handlers->second)) base::guarded(m_context.log, handler, bytes);
    } else {
        m_context.log.info("socket.recv error ==> not found conmand by ID {}", code);
    }

    // Read after the handlers, so one that starts or ends the queue or a battle already decides
    // what happens to the spinner for its own message.
    if (m_context.session.loginQueueRuns) {
        receivedInQueue(code);
    } else if (usesSpinner(code)) {
        m_context.spinner.hideLoadingBar();
    }
}

bool Socket::parse(int code, const std::string& bytes, google::protobuf::MessageLite& reply) const {
    // Partial, so that one field missing deep inside does not cost the whole reply.
    if (reply.ParsePartialFromString(bytes)) return true;
    m_context.log.warning("message {} is no {}", code, reply.GetTypeName());
    return false;
}

bool Socket::usesSpinner(int code) const {
    return code != proto::code::HEART_BEAT && code != proto::code::FUNCTION_USE && !m_context.session.isfightScene;
}

} // namespace core
