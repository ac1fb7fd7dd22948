#pragma once

#include <cstdint>
#include <string>

namespace core {

/// Where screens leave the details that analytics reports carry.
struct AnalyticsUseData {
    /// Every report stands behind this switch; the slots are filled either way.
    bool useAnalytics = false;

    std::string fightType;  ///< The kind of the battle being started, such as "pve".
    std::string fightStage; ///< Where it is fought: "2-5" in the campaign.
    std::string enemyType;  ///< "normal", "hero" or "boss" in the campaign.
    void nameLevel(std::string type, std::string stage, std::string enemy) {
        fightType = std::move(type);
        fightStage = std::move(stage);
        enemyType = std::move(enemy);
    }
    std::string levelName() const { return fightType + fightStage + enemyType; }

    /// Why the next award gains or spends. One slot serves all currencies and items, which are always set together.
    std::string reason;
    void setReason(std::string text) { reason = std::move(text); }

    std::int64_t buyuseCurrency = 0; ///< The price of the last purchase.
    std::string buyuseCurrencyType;  ///< "gold" or "diamond".
};

} // namespace core
