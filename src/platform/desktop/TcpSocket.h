/*
 * Declares the TCP form of MySocket, with asio kept out of the header by a forward declaration.
 */
#pragma once

#include <memory>
#include <optional>

#include "base/FrameStream.h"
#include "platform/MySocket.h"

namespace asio {
class io_context;
}

namespace platform {

class TcpSocket : public MySocket {
public:
    explicit TcpSocket(const base::Log& log);
    // Defined in the source file, where io_context is a complete type and can be deleted.
    ~TcpSocket() override;

    bool connect(const std::string& host, int port) override;
    void send(int code, std::string_view bytes) override;
    void myClose() override;

private:
    struct Attempt;

    void exchange() override;
    void finishAttempt();
    void disconnect();

    // Declared before the attempt and so destroyed after it, because the attempt's resolver and
    // socket depend on it.
    std::unique_ptr<asio::io_context> m_io;
    std::shared_ptr<Attempt> m_attempt;
    std::optional<base::FrameStream> m_stream;
};

} // namespace platform
