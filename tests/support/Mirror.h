#pragma once

#include <string>

namespace devserver::state {
class Account;
}
namespace player {
class Player;
}

/// An account's balances, heroes, cards, items and formations as text, so that the two sides can be compared:
/// `EXPECT_EQ(holdingsOf(player()), holdingsOf(account()))`.
namespace support {

std::string holdingsOf(const player::Player& mirror);
std::string holdingsOf(const devserver::state::Account& account);

} // namespace support
