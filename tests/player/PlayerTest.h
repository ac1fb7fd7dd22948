#pragma once

#include <gmock/gmock.h>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "support/HeroBooks.h"

class PlayerTest : public support::GameTest {
protected:
    static constexpr int kUnknown = 987654;

    devserver::Grant grant() { return {server().context(), account()}; }
    /// Pushes what the server has granted, and lets the client apply it.
    void deliver(devserver::Grant& granted) {
        granted.push(socket().session(), devserver::Grant::kSilent);
        frames(3);
    }
    /// A message that the stand-in knows nothing of.
    void push(int code, const google::protobuf::Message& message) {
        socket().push(code, message);
        frames(3);
    }
};
