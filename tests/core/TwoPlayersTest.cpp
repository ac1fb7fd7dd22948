/*
 * Runs two clients against one server and one clock to check that a private line reaches the other
 * player, and that the sender is told when that player has gone. The fixture itself is the first
 * client; the partner is a second driver built on top of it, so waiting on either one moves both
 * forward.
 */
#include <cmath>
#include <optional>

#include "devserver/Context.h"
#include "devserver/Server.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

namespace {

using namespace proto::chat;
using proto::code::CHAT_CHAT_MESSAGE;

class TwoPlayersTest : public support::GameTest {
protected:
    static support::Driver::Account named(const char* name) {
        return {.level = 20, .edit = [name](auto& account) { account.mutable_member()->set_name(name); }};
    }

    void say(const std::string& text, const char* to) {
        // The client has no chat yet: this is what it will send.
        CTSChatMessage line;
        line.set_channel(PRIVATE_CHAT);
        line.set_msg(text);
        line.set_target(to);
        context().socket.send(CHAT_CHAT_MESSAGE, line);
    }

    // Held in an optional so that a test can destroy the partner midway, which is how it goes
    // offline. A line handed to the callback fails the test.
    std::optional<support::Driver> partner{
        std::in_place, *this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; }};
};

TEST_F(TwoPlayersTest, ALineReachesTheOtherClientWhileItIsThereAndItsAbsenceIsShownLater) {
    logIn(named("雅典娜"));
    partner->logIn(named("赫拉"));
    EXPECT_NE(partner->account().id(), account().id());
    ASSERT_TRUE(server().context().sessions.isOnline(account().id()));

    say("晚上一起打boss？", "赫拉");
    partner->waitUntil([&] { return partner->socket().received().count(CHAT_CHAT_MESSAGE) == 1; }, 1);
    const auto heard = partner->socket().received().last<STCChatMessage>(CHAT_CHAT_MESSAGE);
    EXPECT_EQ(heard.from(), "雅典娜");
    EXPECT_EQ(heard.msg(), "晚上一起打boss？");
    // The sender gets the line back from the server as well, with the same text.
    EXPECT_EQ(socket().received().last<STCChatMessage>(CHAT_CHAT_MESSAGE).msg(), heard.msg());

    // A frame of either is a frame of both, and time passes once.
    int frames = 0;
    // Frames are counted on the first client's engine while the partner does the waiting, so a
    // match shows that they advance in step.
    const auto counting = engine().frameBegan.connect([&](float) { ++frames; });
    const auto before = world().clock.now();
    partner->wait(2);
    EXPECT_EQ(world().clock.now() - before, std::chrono::seconds(2));
    // Rounded, because two seconds divided by the frame time need not come out as a whole number
    // in floating point.
    EXPECT_EQ(frames, std::lround(2 / engine::Engine::kFrameTime));

    // The partner has to be gone before the next line is sent, or it would simply be delivered.
    partner.reset();
    say("还在吗？", "赫拉");
    waitUntil([&] { return sees("对方不在线"); }, 2);
}

} // namespace
