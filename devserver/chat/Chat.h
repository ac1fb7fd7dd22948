#pragma once

#include "protocol/chat.pb.h"

namespace devserver {

struct Context;
class Session;

/// Private lines between two players who are both logged in. The other channels are not served yet.
class Chat {
public:
    explicit Chat(Context& context);

private:
    void say(Session& session, const proto::chat::CTSChatMessage& request);

    Context& m_context;
};

} // namespace devserver
