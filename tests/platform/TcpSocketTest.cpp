/*
 * Drives a TcpSocket against a RawPeer in the same thread. Nothing reaches the tests by itself:
 * they write or hang up on the peer's side, then poll the socket until enough events are recorded.
 * Most tests begin with connect(), which leaves an open connection and an empty event list.
 */
#include "platform/desktop/TcpSocket.h"

#include <gmock/gmock.h>

#include "platform/RawPeer.h"
#include "support/PollUntil.h"

namespace platform {
namespace {

using base::encodeFrame;
using base::Frame;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Frame kConnected{MySocket::kConnected};
const Frame kClosed{MySocket::kClosed};

class TcpSocketTest : public testing::Test {
protected:
    TcpSocketTest() {
        socket.registerSocketScriptEvent([this](int code, const std::string& bytes) {
            // Recorded before onEvent runs, so an event whose handler throws is still counted.
            events.push_back({code, bytes});
            onEvent(code);
        });
    }

    void connect() {
        peer.listen();
        EXPECT_FALSE(socket.connect("localhost", peer.port()));
        // The second call comes while the attempt is still under way and must neither fail nor
        // start another; the single kConnected event below shows this. Only once connected does
        // the call return true.
        EXPECT_FALSE(socket.connect("localhost", peer.port()));
        ASSERT_TRUE(awaitEvents(1));
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(kConnected));
        EXPECT_TRUE(socket.connect("localhost", peer.port()));
        // The listening port completes the connection by itself, so accepting this late finds it
        // waiting and does not block.
        peer.accept();
    }

    bool awaitEvents(std::size_t count) {
        return support::pollUntil([this] { socket.poll(); }, [&] { return events.size() >= count; });
    }

    // Declared before the log and the socket, so that it outlives both and can take their last
    // lines.
    std::vector<std::string> lines;
    base::Log log{[this](base::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    support::RawPeer peer;
    TcpSocket socket{log};
    std::vector<Frame> events;
    std::function<void(int code)> onEvent = [](int) {};
};

TEST_F(TcpSocketTest, FailedAttemptRaisesNothingAndMayBeRepeated) {
    // The peer is bound but does not listen yet, so the attempt is refused. Only the log tells of
    // it.
    socket.connect("127.0.0.1", peer.port());
    socket.send(100, "dropped");
    ASSERT_TRUE(support::pollUntil([this] { socket.poll(); }, [this] { return !lines.empty(); }));
    EXPECT_THAT(events, IsEmpty());
    connect();
}

TEST_F(TcpSocketTest, LastMessagesArriveBeforeTheClosedEvent) {
    connect();
    // The middle frame carries the code of the socket's own event. Such a frame from the peer is
    // swallowed, so a peer cannot fake a connection event.
    peer.write(encodeFrame(1, "") + encodeFrame(MySocket::kConnected, "forged") + encodeFrame(2, "bye"));
    peer.hangUp();
    ASSERT_TRUE(awaitEvents(3));
    EXPECT_THAT(events, ElementsAre(Frame{1, ""}, Frame{2, "bye"}, kClosed));
}

TEST_F(TcpSocketTest, AbsurdLengthClosesTheConnection) {
    connect();
    peer.write("HTTP/1.1 400 Bad Request");
    ASSERT_TRUE(awaitEvents(1));
    EXPECT_THAT(events, ElementsAre(kClosed));
}

TEST_F(TcpSocketTest, PeerThatNeverReadsBlocksNothingAndIsDropped) {
    connect();
    const std::string megabyte(1 << 20, 'x');
    // 64 MiB is far more than the connection takes in while nobody reads. The sends must return
    // all the same, and the socket gives up the connection instead of queueing without end.
    for (int count = 0; count < 64; ++count) socket.send(1, megabyte);
    socket.poll();
    EXPECT_THAT(events, ElementsAre(kClosed));
}

TEST_F(TcpSocketTest, ClosingInAHandlerDropsTheRestAndAllowsANewConnection) {
    connect();
    onEvent = [this](int code) {
        if (code == 1) socket.myClose();
    };
    // Both frames are sent in one write, so the second may already be received when the handler
    // for the first closes the socket.
    peer.write(encodeFrame(1, "") + encodeFrame(2, ""));
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Frame{1, ""}, kClosed));
    connect();
}

TEST_F(TcpSocketTest, AttemptThatWasGivenUpNeverConnects) {
    support::RawPeer abandoned;
    abandoned.listen();
    socket.connect("127.0.0.1", abandoned.port());
    socket.myClose();
    // The check inside for exactly one kConnected event also shows that giving up a pending
    // attempt raises no closed event.
    connect();
    peer.write(encodeFrame(7, ""));
    ASSERT_TRUE(awaitEvents(1));
    EXPECT_THAT(events, ElementsAre(Frame{7, ""}));
}

TEST_F(TcpSocketTest, FailingHandlerDoesNotLoseTheNextMessage) {
    connect();
    onEvent = [](int code) {
        if (code == 1) throw base::Failure("handler broke");
    };
    peer.write(encodeFrame(1, "") + encodeFrame(2, ""));
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_THAT(lines, Contains(HasSubstr("handler broke")));
}

} // namespace
} // namespace platform
