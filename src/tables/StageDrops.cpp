/*
 * Collects the drop lists by chapter and stage, then answers what a stage drops and, by scanning
 * the lists, which stages drop a thing.
 */
#include "tables/StageDrops.h"

#include <algorithm>

namespace tables {

namespace {

bool holds(const std::vector<Drop>& drops, Drop drop) {
    return std::ranges::find(drops, drop) != drops.end();
}

std::vector<Drop> readDistinct(const Json& json) {
    std::vector<Drop> drops;
    for (const Drop& drop : json.as<std::vector<Drop>>()) {
        // A repeated drop is skipped, so the first occurrence decides its place in the display
        // order.
        if (!holds(drops, drop)) drops.push_back(drop);
    }
    return drops;
}

} // namespace

StageDrops StageDrops::read(const Json& json) {
    StageDrops table;
    for (const auto& [chapter, stages] : json.entries()) {
        for (const auto& [stage, drops] : stages.entries()) table.m_drops[{chapter, stage}] = readDistinct(drops);
    }
    return table;
}

std::span<const Drop> StageDrops::of(StageAddress address) const {
    const auto found = m_drops.find(address);
    // The span points into m_drops and must not outlive this table.
    return found != m_drops.end() ? found->second : std::span<const Drop>();
}

std::vector<StageAddress> StageDrops::stagesDropping(Drop drop) const {
    std::vector<StageAddress> stages;
    for (const auto& [address, drops] : m_drops) {
        // Addresses outside these limits stay readable through of(), but are not offered as places
        // to find a thing.
        const bool isOnTheMap = address.chapter > 0 && address.stage <= Chapters::kStagesPerChapter;
        if (isOnTheMap && holds(drops, drop)) stages.push_back(address);
    }
    return stages;
}

} // namespace tables
