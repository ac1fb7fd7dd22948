/*
 * Runs the desktop services against real files and processes, each test in a temporary folder of
 * its own. In the first fixture a launch replaces the running Desktop with a new one over the same
 * folder, so whatever is read afterwards has come back from disk. The second fixture does the same
 * for DesktopDevice alone, over a store in memory, a clock that the test moves and a launcher that
 * only records its commands.
 */
#include "platform/Desktop.h"

#include <gmock/gmock.h>

#include "platform/KeyValueStore.h"
#include "platform/KillDuring.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/Launcher.h"
#include "support/PollUntil.h"
#include "support/TemporaryFolder.h"
#include "support/loopback/MemoryStore.h"
#include "support/loopback/VirtualClock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Command = std::vector<std::string>;

class DesktopTest : public testing::Test {
protected:
    /// Starts the game's services anew over the same data folder.
    Platform launch() {
        // A Platform from an earlier launch belongs to the Desktop that ends here. Copy out what
        // is still needed before launching again, as the restart test does with the device id.
        m_desktop.reset();
        return m_desktop.emplace(log, folder.path()).platform();
    }

    std::string contentOf(const char* file) const { return base::readFile(folder.path() / file).value(); }

    support::TemporaryFolder folder;
    base::Log log{[](base::Log::Level, std::string_view) {}};

private:
    std::optional<Desktop> m_desktop;
};

TEST_F(DesktopTest, ValuesAndDeviceIdSurviveARestart) {
    const Platform first = launch();
    first.store.setBool("isHaveSaveFileXml", true);
    first.store.setInteger("loginMusic", -11);
    first.store.setString("userData", "{\"神\"\n}");
    const std::string udid = first.device.getUDID();

    const Platform second = launch();
    EXPECT_TRUE(second.store.getBool("isHaveSaveFileXml"));
    EXPECT_EQ(second.store.getInteger("loginMusic"), -11);
    EXPECT_EQ(second.store.getString("userData"), "{\"神\"\n}");
    // A key that holds a string answers an integer read with the caller's fallback, just as an
    // absent key does.
    EXPECT_EQ(second.store.getInteger("userData", 5), 5);
    EXPECT_TRUE(second.store.getBool("absent", true));
    EXPECT_EQ(second.device.getUDID(), udid);

    const support::TemporaryFolder elsewhere;
    // The id goes with the data folder, not with the machine: a second folder on the same machine
    // gets another one.
    EXPECT_NE(Desktop(log, elsewhere.path()).platform().device.getUDID(), udid);
}

TEST_F(DesktopTest, KillWhileStoringLeavesWholeValues) {
    const auto store = [](const Platform& services, char letter) {
        // A long run of one letter makes a torn write visible, since a shortened or mixed string
        // equals neither of the two accepted values.
        services.store.setString("userData", std::string(20'000, letter));
        services.credentials.write("password", std::string(20'000, letter));
    };
    const auto isWhole = testing::AnyOf(std::string(20'000, 'a'), std::string(20'000, 'b'));
    // Both keys need a value before the first kill, which may come before the child has stored
    // anything.
    store(launch(), 'a');

    for (int round = 1; round <= 30; ++round) {
        // The capture launches in the parent before the fork, so the time until the kill, 0.7 ms
        // in round 1 and 21 ms in round 30, is spent on storing. The assertion also fails if the
        // child ends by itself, for example through an exception.
        ASSERT_TRUE(killDuring(round * 700us, [&, services = launch()] {
            for (bool flip = false;; flip = !flip) store(services, flip ? 'a' : 'b');
        }));
        const Platform next = launch();
        ASSERT_THAT(next.store.getString("userData"), isWhole);
        ASSERT_THAT(next.credentials.read("password"), testing::Optional(isWhole));
    }
}

TEST_F(DesktopTest, UnreadableFilesAreSetAside) {
    // The first text is broken JSON, the second is valid JSON but no object. Each is moved aside
    // under a number of its own, so the second does not overwrite the first.
    for (const char* garbage : {"{\"cut off", "[1]"}) {
        folder.write("settings.json", garbage);
        launch().store.setInteger("loginMusic", 1);
    }
    EXPECT_EQ(contentOf("settings.json.unreadable-1"), "{\"cut off");
    EXPECT_EQ(contentOf("settings.json.unreadable-2"), "[1]");
    EXPECT_EQ(launch().store.getInteger("loginMusic"), 1);
}

TEST_F(DesktopTest, PasswordsAreKeptButNotInTheClear) {
    launch().credentials.write("keyalice", "hunter2hunter2");
    launch().credentials.write("keyguest", "");

    EXPECT_EQ(launch().credentials.read("keyalice"), "hunter2hunter2");
    // An empty password is a stored value; only a removed or unreadable one gives nullopt.
    EXPECT_EQ(launch().credentials.read("keyguest"), "");
    EXPECT_THAT(contentOf("credentials.json"), Not(HasSubstr("hunter2")));
    EXPECT_EQ(std::filesystem::status(folder.path() / "credentials.key").permissions(), std::filesystem::perms{0600});

    launch().credentials.remove("keyalice");
    EXPECT_EQ(launch().credentials.read("keyalice"), std::nullopt);
}

TEST_F(DesktopTest, PasswordUnderAnotherNameOrKeyReadsAsAbsent) {
    launch().credentials.write("keyalice", "hunter2");
    FileStore sealed(folder.path() / "credentials.json", log);
    // Moves the sealed text to another name without opening it. It must not open there, which ties
    // a sealed password to its name as well as to the key.
    sealed.write("keybob", sealed.read("keyalice").value());
    EXPECT_EQ(launch().credentials.read("keybob"), std::nullopt);

    folder.write("credentials.key", "short");
    EXPECT_EQ(launch().credentials.read("keyalice"), std::nullopt);
    EXPECT_EQ(contentOf("credentials.key.unreadable-1"), "short");
}

TEST_F(DesktopTest, ProgramsGetTheirArgumentsUntouchedByAShell) {
    const auto file = folder.path() / "a b;$(c)";
    Launcher launcher;
    EXPECT_FALSE(launcher.start({"no-such-program"}));
    ASSERT_TRUE(launcher.start({"touch", file}));
    // The program runs on its own after start() returns, so its file may appear a little later.
    EXPECT_TRUE(support::pollUntil([] {}, [&] { return std::filesystem::exists(file); }));
}

class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDevice launch() {
        return DesktopDevice(store, clock, [this](Command command) {
            started.push_back(std::move(command));
            return true;
        });
    }

    /// What a game that starts after that time shows in its first two frames.
    std::vector<Command> shownAfter(std::chrono::seconds time) {
        // The time passes while no game runs. The second poll shows that a notice is not repeated
        // in the next frame, and the exchange leaves the list empty for the next call.
        clock.advance(time);
        DesktopDevice device = launch();
        device.poll();
        device.poll();
        return std::exchange(started, {});
    }

    support::MemoryStore store;
    support::VirtualClock clock;
    std::vector<Command> started;
};

TEST_F(DesktopDeviceTest, OpensOnlyWebAddresses) {
    EXPECT_FALSE(launch().openUrl("file:///bin/sh"));
    EXPECT_TRUE(launch().openUrl("https://example.com/a?b=$(c)"));
    EXPECT_THAT(started, ElementsAre(Command{"xdg-open", "https://example.com/a?b=$(c)"}));
}

TEST_F(DesktopDeviceTest, NotificationsKeepTheirTimesAndSkipMissedOnes) {
    launch().createNotification({.delay = 2h, .title = "daily", .text = "d", .repeatInterval = 24h});
    launch().createNotification({.delay = 3h, .title = "once", .text = "o"});
    const Command daily{"notify-send", "--", "daily", "d"};

    EXPECT_THAT(shownAfter(2h - 1s), IsEmpty());
    EXPECT_THAT(shownAfter(1s), ElementsAre(daily));
    EXPECT_THAT(shownAfter(1h), ElementsAre(Command{"notify-send", "--", "once", "o"}));
    // Counted from the creation, this start is at 75h. The daily notice was due at 26h, 50h and
    // 74h, and none of these is made up for; the next start, at 98h, meets 2h + 4 * 24h exactly.
    EXPECT_THAT(shownAfter(72h), IsEmpty());
    EXPECT_THAT(shownAfter(23h), ElementsAre(daily));
    launch().removeAllNotification();
    EXPECT_THAT(shownAfter(24h), IsEmpty());
}

} // namespace
} // namespace platform
