#include <nlohmann/json.hpp>

#include "devserver/StandInTest.h"

namespace devserver {
namespace {

class AccountEndpointTest : public support::StandInTest {
protected:
    /// The account that a command of the account endpoint names; 0 for none.
    std::int64_t uuidOf(const std::string& command) {
        // The command goes into the address as it is, so callers escape it themselves, with %2F
        // for a slash and %3A for a colon.
        return nlohmann::json::parse(loopback.server.get("/?cmd=" + command).body).value("uuid", std::int64_t{0});
    }
};

TEST_F(AccountEndpointTest, AChannelLoginReachesOnlyItsOwnChannelsAccount) {
    const auto named = uuidOf("1000&userName=bobby%2Fx&password=d1");
    const auto guest = uuidOf("1003&type=1&imei=a%2Fb");
    const auto channel = uuidOf("1003&type=3&canal=uc&userName=u%2F1");
    ASSERT_NE(named, 0);
    // Repeating a login must lead back to the same account.
    EXPECT_EQ(uuidOf("1003&type=2&userName=bobby%2Fx&password=d1"), named);
    EXPECT_EQ(uuidOf("1003&type=3&canal=uc&userName=u%2F1"), channel);

    // These look like the accounts above once their parts are joined: canal uc/u with user 1 and
    // canal uc with user u/1 both read uc/u/1. They must still reach accounts of their own.
    for (const char* lookalike :
         {"canal=named%3Abobby&userName=x", "canal=guest%3Aa&userName=b", "canal=uc%2Fu&userName=1"}) {
        const auto reached = uuidOf(std::string("1003&type=3&") + lookalike);
        EXPECT_NE(reached, 0) << lookalike;
        EXPECT_THAT((std::array{named, guest, channel}), testing::Not(testing::Contains(reached))) << lookalike;
    }
}

} // namespace
} // namespace devserver
