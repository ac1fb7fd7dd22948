/*
 * Turns an attribute type's number into what the player reads: a short label, and a value with a
 * percent sign where the type is a share. The two functions keep separate lists, so a type can
 * have one without the other: DEC_CRIT_DEGEREE gets the sign but has no label.
 */
#include "core/AttributeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "protocol/property.pb.h"

namespace core {

using namespace proto::property;

std::string getPrimaryText(int propertyType) {
    switch (propertyType) {
        case PHY_ATK: return "物攻";
        case PHY_DEF: return "物防";
        case MGC_ATK: return "法攻";
        case MGC_DEF: return "法抗";
        case DODGE: return "闪避";
        case PARRY_FACTOR: return "格挡";
        case CRIT_FACTOR: return "暴击";
        case CRIT_DEGEREE: return "暴击伤害";
        case ODDS: return "命中";
        case SOLIDER: return "血量";
        case REBOUND_FACTOR: return "反击";
        case ANGER: return "怒气";
        case INIT_ANGER: return "初始怒气";
        case PARRY_VALUE: return "格挡值";
        case CRIT_VALUE: return "暴击值";
        case REBOUND_VALUE: return "反击值";
        default: return {};
    }
}

std::string getPrimaryValueText(int propertyType, double value) {
    constexpr std::array kShares{DODGE, ODDS, REBOUND_FACTOR, DEC_CRIT_DEGEREE, CRIT_DEGEREE, CRIT_FACTOR};
    // The value is not scaled, so a share must come in as percent: 12.5 of CRIT_FACTOR reads
    // "12.5%", and 0.5 reads "0.5%". The format drops trailing zeros, so 12.0 reads "12".
    return fmt::format("{:.14g}{}", value, std::ranges::count(kShares, propertyType) ? "%" : "");
}

} // namespace core
