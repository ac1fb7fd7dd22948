/*
 * Loads the achievement records into a map keyed by text and looks them up by task id and type.
 */
#include "tables/Achievements.h"

#include <fmt/format.h>

namespace tables {

Achievement Achievement::read(const Json& json) {
    Achievement achievement;
    json.read("title", achievement.title);
    json.read("vals", achievement.vals);
    // Without this member the field stays empty and the description has no count to show.
    json.readOptional("valindex", achievement.valindex);
    json.read("needNum", achievement.needNum);
    return achievement;
}

Achievements Achievements::read(const Json& json) {
    Achievements table;
    table.m_achievements = json.as<decltype(m_achievements)>();
    return table;
}

const Achievement* Achievements::find(int taskId, int type) const {
    // The key must match the table's spelling exactly: task 3, type 2 becomes "key_3_2".
    const auto found = m_achievements.find(fmt::format("key_{}_{}", taskId, type));
    return found != m_achievements.end() ? &found->second : nullptr;
}

} // namespace tables
