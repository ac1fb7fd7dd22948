/*
 * Tests the core's socket over a loopback that plays the server. Requests leave through the
 * context, replies and refusals are pushed in and handled within a few frames, and the tests then
 * look at the spinner, the connection, the alert's text and the logged errors.
 */
#include "CoreTest.h"
#include "base/Failure.h"
#include "protocol/cd.pb.h"
#include "protocol/error.pb.h"
#include "protocol/sys.pb.h"
#include "tables/TextTable.h"

using namespace testing;
namespace code = proto::code;

namespace {

class SocketTest : public CoreTest {
protected:
    void request(int code = kFreeCode) { context().socket.send(code, proto::sys::CTSBeat()); }

    void receive(int code, const support::LoopbackSocket::Message& message = proto::sys::CTSBeat()) {
        socket().push(code, message);
        frames();
    }

    // The request is the code being refused; together with the type it decides whether the
    // connection survives.
    void refuse(int type, const std::vector<std::string>& params = {}, int request = kFreeCode) {
        proto::error::ExceptionRes report;
        report.set_transid(request);
        report.set_type(type);
        report.mutable_params()->Add(params.begin(), params.end());
        receive(code::EXCEPTION_MSG, report);
    }

    bool waiting() { return context().spinner.stands(); }
};

TEST_F(SocketTest, SpinnerStandsFromARequestToAnyReplyButQuietOnes) {
    request(code::HEART_BEAT);
    request(code::FUNCTION_USE);
    EXPECT_FALSE(waiting());
    request();
    receive(code::HEART_BEAT);
    EXPECT_TRUE(waiting());
    // A reply to another code is enough to take the spinner down; only quiet codes leave it.
    receive(kFreeCode + 1);
    EXPECT_FALSE(waiting());

    context().session.isfightScene = true;
    request();
    EXPECT_FALSE(waiting());
}

TEST_F(SocketTest, SpinnerTimesOutAfterTheLastRequestButInTheTutorialTheConnectionGoesInstead) {
    context().session.playerLevel = 5;
    request();
    wait(10);
    request();
    // The second request starts the count again: this is 33.9 s after the first but 23.9 s after
    // the last, just short of the limit.
    wait(23.9);
    EXPECT_TRUE(waiting());
    wait(0.2);
    EXPECT_FALSE(waiting());

    struct Case {
        int level;
        std::optional<int> guide;
    };
    socket().ignore(code::MEMBER_LOGIN);
    socket().ignore(kFreeCode);
    // Either condition is enough: a level below 5 without a guide, or the first boss guide even at
    // level 30.
    for (const auto [level, guide] : {Case{4, {}}, Case{30, core::Guide::kFirstBoss}}) {
        SCOPED_TRACE(level);
        context().session.playerLevel = level;
        context().guide.curGuide = guide;
        request();
        // Well past the limit the spinner still stands, since here the timeout acts on the
        // connection and there is none yet.
        wait(30);
        EXPECT_TRUE(waiting()) << "no connection to drop";

        socket().connect("127.0.0.1", 1);
        waitUntil([&] { return context().socket.isConnet(); });
        request();
        wait(23.9);
        EXPECT_TRUE(socket().connected());
        wait(0.2);
        EXPECT_FALSE(socket().connected());
    }
}

TEST_F(SocketTest, FaultsLeaveNoSpinnerBehind) {
    // The message goes out with nothing filled in; the failed send logs one error and must not
    // leave a spinner waiting for a reply.
    EXPECT_THAT(errorsOf([&] { context().socket.send(code::CD_CLEAR, proto::cd::CTSClearMemberCd()); }), SizeIs(1));
    EXPECT_FALSE(waiting());

    int heard = 0;
    // Bound first, so that its throw would silence the second handler if the socket did not catch
    // it for each one.
    context().socket.bindEvent(kFreeCode, [] { throw base::Failure("broken handler"); });
    context().socket.bind<proto::sys::STCBeat>(kFreeCode, [&](const auto&) { ++heard; });
    request();
    EXPECT_THAT(errorsOf([&] { receive(kFreeCode); }), ElementsAre(HasSubstr("broken handler")));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(waiting());

    // These bytes are a varint that never ends, so parsing fails and the typed handler is not
    // called.
    socket().pushBytes(kFreeCode, "\xff\xff");
    errorsOf([&] { frames(); });
    EXPECT_EQ(heard, 1);
}

TEST_F(SocketTest, RefusalsShowTheServersTextAndARefusedLoginHangsUp) {
    refuse(12345);
    EXPECT_THAT(visibleTexts(), Contains("not find exceptionId:12345"));
    tap(kAlertOk);

    socket().ignore(code::MEMBER_LOGIN);
    const auto connect = [&] {
        socket().connect("127.0.0.1", 1);
        waitUntil([&] { return context().socket.isConnet(); });
    };
    connect();
    // A system refusal of an ordinary request shows its alert but keeps the connection.
    refuse(proto::error::SYSTEM);
    EXPECT_TRUE(socket().connected());
    tap(kAlertOk);

    // A login error hangs up whichever request it refuses, a system error when it refuses the
    // login itself.
    for (const int type : {proto::error::LOGIN, proto::error::SYSTEM}) {
        connect();
        refuse(type, {"A", "B"}, type == proto::error::LOGIN ? kFreeCode : code::MEMBER_LOGIN);
        EXPECT_THAT(visibleTexts(), Contains(tables().exceptionDataInfo().text(type) + "\nA\nB\n"));
        EXPECT_FALSE(socket().connected()) << type;
        tap(kAlertOk);
    }
}

TEST_F(SocketTest, AReplyReadAgainShowsOnlyItsOwnFields) {
    std::vector<std::vector<std::string>> heard;
    std::vector<bool> typed;
    context().socket.bind<proto::error::ExceptionRes>(kFreeCode, [&](const proto::error::ExceptionRes& reply) {
        heard.emplace_back(reply.params().begin(), reply.params().end());
        typed.push_back(reply.has_type());
    });
    proto::error::ExceptionRes longer;
    longer.set_type(3);
    longer.add_params("a");
    longer.add_params("b");
    receive(kFreeCode, longer);
    // Leaves the type unset: if the second reply were merged into the first, it would still have
    // type 3 and the params a, b, c.
    proto::error::ExceptionRes shorter;
    shorter.add_params("c");
    receive(kFreeCode, shorter);
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
    EXPECT_EQ(typed, (std::vector<bool>{true, false}));
}

} // namespace
