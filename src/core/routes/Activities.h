#pragma once

/// The activities and their rewards.
namespace core::route {

struct Activities {
    bool daily = false; ///< The daily list, with the sign-in, rather than the launch activities.
};

struct DailyTasks {
    bool achievements = false; ///< Opens on that tab.
};

struct OnlineAward {};
struct GiftBoxes {};
struct FirstTopUp {};
/// The VIP levels, their privileges and their gifts.
struct VipPrivilege {};

} // namespace core::route
