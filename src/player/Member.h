#pragma once

#include <string>

#include "player/Records.h"

namespace proto::member {
class MemberGPB;
}

namespace player {

/// The account's identity, currencies and counters.
struct Member {
    static Member from(const proto::member::MemberGPB& record);

    Id id = 0;
    std::string name;         ///< Empty until the first naming.
    std::string headPortrait; ///< As the server sent it: look it up in the avatar table.
    int grade = 0;            ///< The level.
    std::int64_t exp = 0;     ///< Within the level.
    int vipGrad = 0;
    std::int64_t merit = 0;      ///< VIP experience within the VIP level.
    std::int64_t amountGold = 0; ///< The total of all top-ups.
    bool hasMonthCard = false;

    std::int64_t gold = 0; ///< Gold coins.
    std::int64_t diamond = 0;
    std::int64_t bonds = 0;       ///< Bound diamonds, which are spent together with the others.
    std::int64_t attackToken = 0; ///< Stamina.
    std::int64_t attackTokenMax = 0;
    std::int64_t integral = 0; ///< Arena points.
    std::int64_t soul = 0;     ///< Spar.

    // Kept up to date, but shown nowhere.
    std::int64_t rushToken = 0;
    std::int64_t activeDrawCard = 0;
    std::int64_t registerDrawCard = 0;
    std::int64_t drawAward = 0;
    std::int64_t prestige = 0;
    std::int64_t honor = 0;
    std::int64_t maxSkillCradColumn = 0;
    std::int64_t maxGenCardColumn = 0;
    std::int64_t maxStorageColumn = 0;

    /// All the diamonds that the player can spend.
    std::int64_t getDiamond() const;
    /// The balance of a currency, by award kind; 0 for a kind that is none.
    std::int64_t getConsumptionResources(int awardKind) const;

    bool operator==(const Member&) const = default;
};

} // namespace player
