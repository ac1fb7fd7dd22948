#pragma once

#include <gmock/gmock.h>

#include "devserver/Features.h"
#include "devserver/account/NewAccount.h"
#include "support/Loopback.h"
#include "support/PackagedTables.h"

namespace support {

/// Talks to the stand-in server as a client would, without a game. A logged error fails the test.
class StandInTest : public testing::Test {
protected:
    StandInTest() {
        loopback.socket.connect(devserver::Options::kHost, context.options.gamePort);
        loopback.socket.poll();
    }
    ~StandInTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// Returns all that the server sends at once in answer.
    FrameLog request(int code, const LoopbackSocket::Message& message) {
        loopback.socket.send(code, message.SerializePartialAsString());
        return wait({});
    }

    /// Returns all that the server sends meanwhile.
    FrameLog wait(std::chrono::milliseconds time) {
        loopback.socket.received().clear();
        loopback.advance(time);
        loopback.socket.poll();
        return loopback.socket.received();
    }

    devserver::Session& session() { return loopback.socket.session(); }

    /// Logs the connection in to a new account, made as the account endpoint makes one for that level.
    devserver::state::Account& logIn(int level = 1) {
        devserver::state::Account& account = devserver::createAccount(context, level);
        session().logIn(account.id());
        return account;
    }

    /// The error type among those messages. Throws if the request was not refused.
    static int refusalIn(const FrameLog& answers) {
        return answers.last<proto::error::ExceptionRes>(proto::code::EXCEPTION_MSG).type();
    }

    static const tables::Tables& tables() { return packagedTables(); }

    std::vector<std::string> errors;
    base::Log log{[this](base::Log::Level level, std::string_view line) {
        if (level == base::Log::Level::Error) errors.emplace_back(line);
    }};
    Loopback loopback{tables(), log};
    devserver::Context& context = loopback.server.context();
    devserver::Features& features = loopback.server.features();
};

} // namespace support
