#include "platform/MySocket.h"
#include "protocol/awardType.pb.h"
#include "robustness/RandomMessages.h"
#include "robustness/RandomPlayTest.h"

namespace robustness {
namespace {

class PayloadTest : public RandomPlayTest {
protected:
    /// The message types by code, as the client names them when it cannot decode one.
    std::map<int, std::string> boundTypes() {
        std::map<int, std::string> types;
        for (const int code : context().socket.boundCodes()) {
            if (code == platform::MySocket::kConnected || code == platform::MySocket::kClosed) continue;
            const std::size_t heard = logLines().size();
            deliver(code, "\xff");
            const std::string complaint = fmt::format("message {} is no ", code);
            for (const std::string& line : std::span(logLines()).subspan(heard)) {
                if (line.starts_with(complaint)) types[code] = line.substr(complaint.size());
            }
        }
        return types;
    }

    std::vector<std::int64_t> tellingNumbers() {
        using namespace proto::award;
        std::vector<std::int64_t> numbers{account().id(), GENERAL, ARMING, ITEM, SKILLCARD};
        for (const auto& hero : account().heroes()) numbers.insert(numbers.end(), {hero.id(), hero.generalid()});
        for (const auto& card : account().armings()) numbers.insert(numbers.end(), {card.id(), card.armingid()});
        return numbers;
    }

    void deliver(int code, std::string payload) {
        socket().pushBytes(code, std::move(payload));
        frames();
    }
};

/// The monkey takes the game from screen to screen, so that each message meets its own open and closed. A burst may
/// leave the game in any state, and the next starts from a fresh login.
TEST_P(PayloadTest, NoBytesUnderAnyCodeReachTheErrorBoundary) {
    constexpr int kLongestWalk = 150;
    constexpr int kAftermath = 10;
    RandomMessages messages(random.next(), tellingNumbers());
    const auto types = boundTypes();
    ASSERT_GT(types.size(), 20u);

    std::map<int, std::string> genuine;
    const auto payloadFor = [&](int code, const std::string& type) {
        switch (random.between(1, 8)) {
            case 1: return std::string();
            case 2: return genuine[code];
            case 3: return random.pick(genuine).second;
            case 4: return messages.corrupt(genuine[code].empty() ? messages.invent(type) : genuine[code]);
            case 5:
            case 6: return messages.alter(type, genuine[code]);
            default: return messages.invent(type);
        }
    };

    for (auto left = setting("ZARNO_INPUTS", 1500); left > 0 && !HasFailure();) {
        socket().received().clear();
        setOut();
        for (int step = random.between(0, kLongestWalk); step > 0; --step, --left) monkey.act();
        for (const base::Frame& frame : socket().received().frames()) genuine[frame.code] = frame.payload;

        std::vector<std::pair<int, std::string>> burst(types.begin(), types.end());
        random.shuffle(burst);
        for (const auto& [code, type] : burst) {
            SCOPED_TRACE(fmt::format("{} under {}, {} inputs before the end", type, code, left--));
            deliver(code, payloadFor(code, type));
            if (random.chance(0.3)) monkey.act();
        }
        for (int step = 0; step < kAftermath; ++step) monkey.act();
    }
}

/// Each screen of the city meets every code while it is open, and again once it has closed.
TEST_P(PayloadTest, EveryScreenMeetsEveryCodeOpenAndClosed) {
    RandomMessages messages(random.next(), tellingNumbers());
    const auto types = boundTypes();
    // A frame takes several, as when replies pile up behind a slow one.
    constexpr int kPerFrame = 8;
    const auto burst = [&] {
        int queued = 0;
        for (const auto& [code, type] : types) {
            socket().pushBytes(code, random.chance(0.2) ? std::string() : messages.invent(type));
            if (++queued % kPerFrame == 0) frames();
        }
        frames();
    };

    const auto ways = waysIn();
    for (std::size_t way = 0; way < ways.size() && !HasFailure(); ++way) {
        SCOPED_TRACE(fmt::format("way in {} of {}", way + 1, ways.size()));
        logIn({.level = GetParam()});
        ways[way]();
        wait(1);
        burst();
        context().navigator.go(core::route::City{});
        wait(1);
        burst();
        findWayHome();
    }
}

/// These meet the screen that asked for them, and are sound enough to get deep into it.
TEST_P(PayloadTest, NorDoRepliesThatWereAlteredOnTheirWay) {
    constexpr int kWalk = 200;
    RandomMessages messages(random.next(), tellingNumbers());
    const auto types = boundTypes();

    for (auto left = setting("ZARNO_INPUTS", 1500); left > 0 && !HasFailure(); left -= kWalk) {
        SCOPED_TRACE(fmt::format("{} inputs before the end", left));
        socket().restoreAll();
        setOut();
        for (const auto& [code, type] : types) {
            socket().editBytes(code, [&, type](std::string& payload) {
                if (random.chance(0.5)) payload = messages.alter(type, payload);
            });
        }
        for (int step = 0; step < kWalk; ++step) monkey.act();
    }
    socket().restoreAll();
}

INSTANTIATE_TEST_SUITE_P(Level, PayloadTest, testing::Values(1, 30, 80), testing::PrintToStringParamName());

} // namespace
} // namespace robustness
