/*
 * Tests the loopback connection that the shared fixture offers: rules that delay, edit, drop,
 * refuse, ignore or replace the answers to one message code, and what the client sees after a cut
 * or a restart. Rules outlast a single request, so the steps of the first test build on one
 * another.
 */
#include "devserver/StandInTest.h"
#include "protocol/sys.pb.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using namespace proto::code;
using namespace proto::sys;
using platform::MySocket;
using testing::ElementsAre;
using testing::IsEmpty;

using LoopbackTest = StandInTest;

TEST_F(LoopbackTest, RulesChangeWhatComesBack) {
    LoopbackSocket& socket = loopback.socket;
    const auto beat = [this] { return request(HEART_BEAT, CTSBeat()); };

    socket.delay(HEART_BEAT, 3s);
    // Both rules act on the same reply: nothing comes at once, and after three seconds the edited
    // time arrives.
    socket.edit<STCBeat>(HEART_BEAT, [](STCBeat& reply) { reply.set_time(5); });
    EXPECT_THAT(beat().codes(), IsEmpty());
    EXPECT_EQ(wait(3s).last<STCBeat>(HEART_BEAT).time(), 5);

    socket.restore(HEART_BEAT);
    socket.drop(HEART_BEAT);
    EXPECT_THAT(beat().codes(), IsEmpty());
    // Set without a restore in between, so the refusal must take the place of the drop.
    socket.refuse(HEART_BEAT, 999);
    EXPECT_EQ(refusalIn(beat()), 999);
    socket.ignore(HEART_BEAT);
    EXPECT_THAT(beat().codes(), IsEmpty());

    socket.restore(HEART_BEAT);
    socket.replace(HEART_BEAT, STCBeat());
    EXPECT_FALSE(beat().last<STCBeat>(HEART_BEAT).has_time());
    // The beats that were delayed, dropped, refused, ignored and replaced all count, since this
    // records what the client sent and not what was answered.
    EXPECT_EQ(socket.sent().count(HEART_BEAT), 5);
}

TEST_F(LoopbackTest, CutLosesWhatWasUnderWayAndTheClientMayReturn) {
    std::vector<int> events;
    LoopbackSocket& socket = loopback.socket;
    socket.registerSocketScriptEvent([&](int code, const std::string&) { events.push_back(code); });
    // This message is still under way when the link is cut, and its answer must not show up among
    // the events.
    socket.send(HEART_BEAT, "");
    socket.cut();
    socket.setReachable(false);
    // Connecting while the server is out of reach adds no event within the second waited.
    socket.connect("host", 1);
    wait(1s);
    EXPECT_THAT(events, ElementsAre(MySocket::kClosed));

    socket.setReachable(true);
    socket.connect("host", 1);
    wait(1s);
    EXPECT_THAT(events, ElementsAre(MySocket::kClosed, MySocket::kConnected));
}

TEST_F(LoopbackTest, RestartCallsNothingOfTheEndedGame) {
    int calls = 0;
    loopback.socket.registerSocketScriptEvent([&](int, const std::string&) { ++calls; });
    loopback.socket.send(HEART_BEAT, "");
    loopback.http.get("http://host/update/check", [&](bool, const std::string&) { ++calls; });

    loopback.restartClient();
    // The new game's handler counts too, so a late answer to the ended game must not reach it
    // either.
    loopback.socket.registerSocketScriptEvent([&](int, const std::string&) { ++calls; });
    // Gives anything still pending its chance to be delivered; without this the count of 0 would
    // prove nothing.
    loopback.platform().poll();

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(loopback.socket.connected());
}

} // namespace
} // namespace support
