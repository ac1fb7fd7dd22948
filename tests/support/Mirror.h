#pragma once

#include <string>

namespace devserver::state {
class Account;
}
namespace player {
class Player;
}

/// An account's balances, heroes, cards, items and formations as text, so that the two sides can be compared:
/// `EXPECT_EQ(mirrorOf(*this), holdingsOf(account()))`.
namespace support {

class Driver;

/// The client's side, once it has read the card cases too, which the login leaves to the city.
std::string mirrorOf(Driver& client);
std::string holdingsOf(const player::Player& mirror);
std::string holdingsOf(const devserver::state::Account& account);

} // namespace support
