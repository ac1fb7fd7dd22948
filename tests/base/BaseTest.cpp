/*
 * Checks the small base utilities in isolation: signal delivery, self-replacing callbacks, failure
 * logging, layered file lookup, mark filling and UTF-8 conversion. The tests share no state, so
 * their order does not matter. Most of them feed the awkward input, such as a list changed during
 * delivery or a broken byte sequence, and pin the exact result.
 */
#include <gmock/gmock.h>

#include "base/Guarded.h"
#include "base/Notify.h"
#include "base/SearchPath.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "support/TemporaryFolder.h"

using namespace testing;

TEST(SignalTest, SubscribersMayChangeTheListWhileItIsDelivered) {
    auto signal = std::make_unique<base::Signal<int>>();
    std::vector<int> calls;
    base::Connection first, second, third, late;
    first = signal->connect([&](int value) {
        first.disconnect();
        second.disconnect();
        late = signal->connect([&](int) { calls.push_back(-1); });
        signal.reset();
        // Uses a capture after its own connection and the signal are gone, so delivery must keep
        // the running closure alive.
        calls.push_back(value);
    });
    second = signal->connect([&](int) { calls.push_back(-2); });
    third = signal->connect([&](int value) { calls.push_back(value + 1); });
    (*signal)(7);
    // 7 comes from the first subscriber and 8 from the third, which is still served after the
    // signal's destruction. The second (-2) and the late one (-1) stay silent.
    EXPECT_THAT(calls, ElementsAre(7, 8));
    EXPECT_FALSE(third.connected());
}

TEST(NotifyTest, ACallbackMayReplaceItselfWhileItRunsAndAnEmptyOneIsSkipped) {
    std::vector<std::string> heard;
    // With 64 characters the word outgrows the usual in-object string buffer, so its text lies on
    // the heap and a closure destroyed too early would leave it dangling.
    std::function<void(int)> callback = [&, word = std::string(64, 'x')](int number) {
        callback = nullptr; // destroys what the call would otherwise still be using
        heard.push_back(word.substr(0, 1) + std::to_string(number));
    };
    base::notify(callback, 1);
    base::notify(callback, 2);
    EXPECT_THAT(heard, ElementsAre("x1"));
}

TEST(GuardedTest, LogsAFailureBetweenDashedLines) {
    std::string logged;
    const base::Log log([&](auto, std::string_view line) { logged = line; });
    EXPECT_FALSE(base::guarded(log, [] { throw base::Failure("no such tag"); }));
    const std::string dashes(40, '-');
    EXPECT_THAT(logged, AllOf(StartsWith(dashes + "\nERROR: no such tag\n\nstack traceback:\n\t"), EndsWith(dashes)));
}

TEST(SearchPathTest, EarlierRootsShadowLaterOnesAndNothingLeavesThem) {
    const support::TemporaryFolder folder;
    folder.write("packaged/ui/a.txt", "old");
    folder.write("packaged/ui/b.txt", "only");
    folder.write("downloaded/ui/a.txt", "new");
    folder.write("secret.txt", "secret");
    const base::SearchPath files({folder.path() / "downloaded", folder.path() / "packaged"});

    EXPECT_EQ(files.read("ui/a.txt"), "new");
    EXPECT_EQ(files.read("ui/b.txt"), "only");
    EXPECT_THAT(files.list("ui"), ElementsAre("ui/a.txt", "ui/b.txt"));
    // The file does exist one level above both roots, so a plain join of the paths would find it.
    EXPECT_FALSE(files.find("../secret.txt"));
    EXPECT_FALSE(files.find((folder.path() / "secret.txt").string()));
    EXPECT_FALSE(files.find("ui"));
}

TEST(TextTest, FillsMarksAndNeverTrustsThePattern) {
    EXPECT_EQ(base::fillText("%s得到%d%%", "宙斯", 12.9), "宙斯得到12%");
    EXPECT_EQ(base::fillText("%02d:%02d", 3, 45), "03:45");
    EXPECT_EQ(base::fillText("#$2/#$1/#$3", "a", "b"), "b/a/#$3");
    // The inserted "%s" is not filled again, and marks without an argument stay as written.
    EXPECT_EQ(base::fillText("%s %n %s 5%", "%s"), "%s %n %s 5%");
}

TEST(Utf8Test, DecodesAllSizesAndReplacesInvalidBytes) {
    EXPECT_EQ(base::utf8::decode("aé神😀"), U"aé神😀");
    EXPECT_EQ(base::utf8::encode(U"aé神😀"), "aé神😀");
    // One replacement per byte: two for the overlong pair, two for the sequence cut off after its
    // second byte.
    EXPECT_EQ(base::utf8::decode("\xC0\x80z\xE7\xA5"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}
