/*
 * Checks the server's own machinery apart from game features: dispatch of requests, refusals,
 * delayed pushes, ticks, saved state and HTTP routes. Most tests bind a small handler to a spare
 * code, send that code through request() and look at which codes come back. Errors logged on the
 * way gather in the base class, whose destructor fails the test if any remain.
 */
#include "base/Failure.h"
#include "devserver/StandInTest.h"
#include "protocol/sys.pb.h"
#include "protocol/worldBoss.pb.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using namespace proto::code;
using namespace proto::sys;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Codes that the client never sends, free for the handlers of these tests.
constexpr TransCode kSpareCode = UNIVERSALCARD_COMPOUND;
// Differs from the request code, so a push can be told from a reply by its code alone.
constexpr TransCode kSparePush = MEMBER_CLOSE_SERVER;

class ServerTest : public support::StandInTest {
protected:
    // Wraps a handler that needs no message. Call it once per test at most, since binding a code a
    // second time throws.
    void handleSpareCode(std::function<void(Session&)> handler) {
        context.socket.bind<CTSBeat>(kSpareCode, [handler](Session& session, const CTSBeat&) { handler(session); });
    }
};

TEST_F(ServerTest, HeartbeatCarriesTheTimeInMilliseconds) {
    // The odd 500 milliseconds would be lost if the time were cut to whole seconds on its way.
    loopback.clock.set(Time(1'700'000'000'500ms));
    EXPECT_EQ(request(HEART_BEAT, CTSBeat()).last<STCBeat>(HEART_BEAT).time(), 1'700'000'000'500);
}

// Three different failures: a code with no handler, a message sent without its required content,
// and a handler that asks for the account before any login. The second can be sent because
// request() serializes partially.
TEST_F(ServerTest, RequestsThatCannotBeHandledGetAnErrorReport) {
    handleSpareCode([](Session& session) { session.account(); });
    EXPECT_EQ(refusalIn(request(12345, CTSBeat())), proto::error::UNKNOW);
    EXPECT_EQ(refusalIn(request(FUNCTION_USE, CTSFunctionUse())), proto::error::PARAM);
    EXPECT_EQ(refusalIn(request(kSpareCode, CTSBeat())), proto::error::PURVIEW);
}

TEST_F(ServerTest, ACodeHasOneHandler) {
    const auto timeIn = [this] {
        return request(kSpareCode, CTSBeat()).last<proto::worldBoss::STCGetBoss>(kSpareCode).remainseconds();
    };
    context.socket.bind<CTSBeat>(kSpareCode, [](Session& session, const CTSBeat&) {
        proto::worldBoss::STCGetBoss boss;
        boss.set_remainseconds(600);
        session.reply(boss);
    });
    EXPECT_EQ(timeIn(), 600);
    // The second binding must throw and also leave the first handler in place, which the repeated
    // request shows by still getting 600.
    EXPECT_THROW(context.socket.bind<CTSBeat>(kSpareCode, [](Session&, const CTSBeat&) {}), base::Failure);
    EXPECT_EQ(timeIn(), 600);
}

TEST_F(ServerTest, RefusalUndoesWhatTheHandlerDid) {
    logIn().mutable_member()->set_gold(100);
    handleSpareCode([](Session& session) {
        // Gold falls from 100 to 0 and a push is queued before the throw; afterwards the gold is
        // 100 again and only the error report has gone out.
        session.account().mutable_member()->set_gold(0);
        session.push(kSparePush, CTSBeat());
        throw Refusal(proto::error::LACK_XX, {"keys"});
    });

    const auto answers = request(kSpareCode, CTSBeat());

    EXPECT_THAT(answers.codes(), ElementsAre(EXCEPTION_MSG));
    const auto report = answers.last<proto::error::ExceptionRes>(EXCEPTION_MSG);
    EXPECT_EQ(report.transid(), kSpareCode);
    EXPECT_THAT(report.params(), ElementsAre("keys"));
    EXPECT_EQ(session().account().member().gold(), 100);
}

TEST_F(ServerTest, ReplyWithoutARequiredFieldIsTheServersFault) {
    handleSpareCode([](Session& session) { session.reply(STCBeat()); });
    EXPECT_EQ(refusalIn(request(kSpareCode, CTSBeat())), proto::error::SYSTEM);
    // Takes the expected error out of the list, as the destructor would otherwise fail the test
    // for it.
    EXPECT_THAT(std::exchange(errors, {}), Contains(HasSubstr("STCBeat lacks time")));
}

TEST_F(ServerTest, DelayedPushWaitsWhileTheReplyGoesOut) {
    handleSpareCode([](Session& session) {
        session.pushAfter(2s, kSparePush, CTSBeat());
        session.reply(CTSBeat());
    });
    EXPECT_THAT(request(kSpareCode, CTSBeat()).codes(), ElementsAre(kSpareCode));
    // One millisecond short of the two seconds nothing arrives; the next one completes them and
    // brings the push.
    EXPECT_THAT(wait(1999ms).codes(), IsEmpty());
    EXPECT_THAT(wait(1ms).codes(), ElementsAre(kSparePush));
}

TEST_F(ServerTest, OnlyLiveLoggedInSessionsAreTicked) {
    int ticks = 0;
    const auto subscription = context.ticked.connect([&](Session&) { ++ticks; });
    wait(1s);
    logIn();
    wait(1s);
    loopback.socket.cut();
    wait(1s);
    // Three seconds pass, one before the login, one while logged in and one after the connection
    // is cut. Only the middle one counts.
    EXPECT_EQ(ticks, 1);
}

TEST_F(ServerTest, SavedStateKeepsAccountsAndNeverRepeatsAnId) {
    state::Account& account = logIn();
    account.mutable_member()->set_name("雅典娜");

    Database restarted;
    ASSERT_TRUE(restarted.load(context.database.save()));
    // A failed load must leave the earlier one intact, since the account is looked up in the same
    // database below.
    EXPECT_FALSE(restarted.load("\xFF not a state"));

    EXPECT_EQ(restarted.findAccount(account.id())->member().name(), "雅典娜");
    EXPECT_GT(restarted.newId(), account.id());
}

TEST_F(ServerTest, HttpIsRoutedByPathAndByCommand) {
    context.http.onCommand(7, [](const HttpRequest& request) { return HttpResponse{request.param("name")}; });
    // The escaped ampersand is decoded only after the parameters are split, so it does not end the
    // name, and a plus sign stays a plus sign.
    EXPECT_EQ(loopback.server.get("/?name=a%26b+c&cmd=7").body, "a&b+c");
    EXPECT_EQ(loopback.server.get("/update/check?game=zarno&v=1").body, "ok");
    // Covers a command nobody handles, a handled command on the wrong path, and a path with ".."
    // that must not be resolved to /update/check.
    for (const char* target : {"/?cmd=8", "/", "", "/update/files/none", "/update/files/../check", "/other?cmd=7"}) {
        EXPECT_EQ(loopback.server.get(target).status, HttpResponse::kNotFound) << target;
    }
}

} // namespace
} // namespace devserver
