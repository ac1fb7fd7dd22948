#pragma once

#include <cstdint>

namespace devserver::state {
class Account;
}

namespace support {

/// Records of templates that the shipped tables lack, as a server with newer content sends them.
struct NewerContent {
    static constexpr std::int64_t kHero = 9'000'001;      ///< Stands where the first hero stood.
    static constexpr std::int64_t kWornPiece = 9'000'002; ///< Worn by the first hero, in class-gear slot 1.
    static constexpr std::int64_t kPiece = 9'000'003;     ///< In the bag.
    static constexpr std::int64_t kCard = 9'000'004;      ///< In the first card's slot of the campaign's case.
    static constexpr std::int64_t kItemCard = 9'000'005;  ///< Of the item kind, which is kept as a skill card.
    static constexpr int kTemplate = 990'001;             ///< The first of their templates; each has its own.

    /// Gives the account, before its login, those records. The first hero and the first card go back to the bag.
    static void addTo(devserver::state::Account& account);
};

} // namespace support
