/*
 * Connects the desktop's socket, HTTP client and updater to listeners on real local ports, then
 * checks what survives the trip. Nothing moves by itself on the game connection: runUntil polls
 * the client and the game listener in turn until a condition holds. The last tests turn to busy
 * ports, the state file and the command line.
 */
#include "devserver/StandInTest.h"
#include "devserver/shell/Arguments.h"
#include "devserver/shell/BusyPort.h"
#include "devserver/shell/GameListener.h"
#include "devserver/shell/HttpListener.h"
#include "devserver/shell/StateFile.h"
#include "platform/Desktop.h"
#include "support/PollUntil.h"

namespace devserver {
namespace {

using platform::MySocket;
using testing::ElementsAre;
using Words = std::vector<std::string>;

/// The desktop's real services against the stand-in's real listeners.
class ShellTest : public support::StandInTest {
protected:
    // Polls the client outside the lock and the game under it, as the HTTP listener holds the same
    // mutex. The game is skipped once a test has reset it.
    template <class Condition>
    bool runUntil(Condition condition) {
        const auto poll = [this] {
            client.poll();
            const std::scoped_lock lock(mutex);
            if (game) game->poll();
        };
        return support::pollUntil(poll, condition);
    }

    std::mutex mutex;
    // Port 0 lets the system pick a free port, which tests read back with port(). It is optional
    // so that a test can end the listener early.
    std::optional<GameListener> game{std::in_place, loopback.server, 0};
    HttpListener http{loopback.server, mutex, 0};
    support::TemporaryFolder folder;
    // Members are built in the order written: the folder comes before the desktop that uses its
    // path, and the desktop before the client taken from it.
    platform::Desktop desktop{log, folder.path()};
    platform::Platform client = desktop.platform();
};

TEST_F(ShellTest, GameSocketCarriesLargeAndEmptyMessagesAndReportsItsEnd) {
    using Message = proto::error::ExceptionRes;
    constexpr auto kEcho = proto::code::UNIVERSALCARD_COMPOUND;
    context.socket.bind<Message>(kEcho, [](Session& session, const Message& message) { session.reply(message); });
    // 8 << 20 is 8,388,608 characters, far more than one read from a socket is likely to return.
    const Message large = Refusal(proto::error::UNKNOW, {std::string(8 << 20, 'x')}).report(0);
    support::FrameLog received;
    client.socket.registerSocketScriptEvent([&](int code, const std::string& bytes) { received.add({code, bytes}); });

    ASSERT_TRUE(runUntil([&] { return client.socket.connect(Options::kHost, game->port()); }));
    client.socket.send(kEcho, large.SerializeAsString());
    client.socket.send(proto::code::HEART_BEAT, "");
    // The heartbeat is sent last, so its answer marks the end of the exchange; the list of codes
    // below confirms the order.
    ASSERT_TRUE(runUntil([&] { return received.count(proto::code::HEART_BEAT) > 0; }));
    game.reset();
    ASSERT_TRUE(runUntil([&] { return received.count(MySocket::kClosed) > 0; }));

    EXPECT_THAT(received.codes(), ElementsAre(MySocket::kConnected, kEcho, proto::code::HEART_BEAT, MySocket::kClosed));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both huge strings.
    EXPECT_TRUE(received.last<Message>(kEcho).params(0) == large.params(0));
}

TEST_F(ShellTest, UpdateInstallsOverHttp) {
    using State = platform::AssetUpdater::State;
    // The length is given because the text contains a zero byte; without it the string would end
    // after four bytes.
    const std::string picture("\x89PNG\0\r\n", 7);
    features.updates.offerUpdate({{"assets/新 a.png", picture}, {"config/empty.json", ""}});
    State state = State::Progress;
    client.updater.registerAssetsManagerScriptEvent([&](State reported, int) { state = reported; });

    client.updater.updateAssets(fmt::format("http://127.0.0.1:{}/update/check?game=zarno", http.port()));
    // Leaves on any state but Progress, a failure included; the files read below tell whether the
    // update was installed.
    ASSERT_TRUE(runUntil([&] { return state != State::Progress; }));

    base::SearchPath assets, config;
    client.updater.setSearchPath(assets, config);
    EXPECT_EQ(assets.read("新 a.png"), picture);
    EXPECT_EQ(config.read("empty.json"), "");
}

// Values must be decoded exactly once: %2541 becomes %41, while a second pass would turn it into
// the letter A.
TEST_F(ShellTest, CommandValuesArriveAsTheyWereEncoded) {
    context.http.onCommand(7, [](const HttpRequest& request) { return HttpResponse{request.param("token")}; });
    std::optional<std::string> reply;
    client.http.get(fmt::format("http://127.0.0.1:{}/?cmd=7&token=a%2Bb%3D%26%2541", http.port()),
                    [&](bool, const std::string& body) { reply = body; });
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply, "a+b=&%41");
}

TEST_F(ShellTest, BusyPortsAreNoticed) {
    // The fixture's own listeners already hold these ports.
    EXPECT_THROW(GameListener(loopback.server, game->port()), BusyPort);
    EXPECT_THROW(HttpListener(loopback.server, mutex, http.port()), BusyPort);
}

TEST_F(ShellTest, AccountsSurviveARestartAndAnUnreadableFileIsSetAside) {
    const auto file = folder.path() / "state";
    folder.write("state", "\xFF garbage");
    // Setting the unreadable file aside must not be logged as an error, or the fixture would fail
    // the test. It has to happen before save() writes to the same path.
    StateFile state(file, context.database, log);
    const auto id = context.database.addAccount().id();
    state.save();

    Database restarted;
    const StateFile reloaded(file, restarted, log);
    EXPECT_NE(restarted.findAccount(id), nullptr);
    EXPECT_EQ(base::readFile(folder.path() / "state.unreadable-1"), "\xFF garbage");
}

TEST(ArgumentsTest, ReadsOptionsAndRejectsMistakes) {
    // The word after --corrupt is read as the next option, so --corrupt takes no value.
    const auto arguments = Arguments::parse(Words{"--level", "40", "--corrupt", "--state", "a b"});
    EXPECT_EQ(arguments.options.startLevel, 40);
    EXPECT_EQ(arguments.stateFile, "a b");
    // In turn: a missing value, a level below the range, a value that is no number, a port above
    // 65535 and a word without an option.
    for (const Words& words :
         {Words{"--level"}, {"--level", "0"}, {"--level", "x"}, {"--game-port", "70000"}, {"40"}}) {
        EXPECT_THROW(Arguments::parse(words), std::invalid_argument) << words.back();
    }
}

} // namespace
} // namespace devserver
