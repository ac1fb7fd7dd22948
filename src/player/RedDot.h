#pragma once

#include <array>

namespace player {

/// The red dots that the client computes itself. The server may light others, such as the sign-in's.
enum RedDot {
    kSkillCardStarDot = 110,
    kSkillCardGradeDot = 112,
    kHeroDot = 200,
    kDailyRewardDot = 300, ///< Either of the next two.
    kActivityChestDot = 301,
    kAchievementDot = 302,
    kFreeGoldDrawDot = 303,
    kFreeDiamondDrawDot = 304,
    kFreeDrawDot = 305, ///< Either of the last two.
    kVipGiftDot = 306,
    kOnlineGiftDot = 307,
    kMailDot = 308,
};

inline constexpr std::array kClientRedDots{kSkillCardStarDot, kSkillCardGradeDot, kHeroDot,         kDailyRewardDot,
                                           kActivityChestDot, kAchievementDot,    kFreeGoldDrawDot, kFreeDiamondDrawDot,
                                           kFreeDrawDot,      kVipGiftDot,        kOnlineGiftDot,   kMailDot};

} // namespace player
