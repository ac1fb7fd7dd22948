#include "tables/Talks.h"

#include <fmt/format.h>

namespace tables {

namespace {

/// A line is written [place, figure, text]; the file lists the places and the speakers' names once.
GuideStep readLine(const Json& line, const Json& file) {
    const Json place = file["places"][line.at(0).as<std::string>()];
    GuideStep step;
    place.read("notePos", step.notePos);
    place.read("noteTurn", step.noteTurn);
    step.general = line.at(1).as<std::string>();
    file["speakers"].read(step.general, step.name);
    step.note = line.at(2).as<std::string>();
    return step;
}

/// A talk ends at the first step number that is missing.
std::vector<GuideStep> readScript(const Json& json, const Json& file) {
    std::vector<GuideStep> steps;
    for (const auto& [number, line] : json.entries()) {
        if (number != std::ssize(steps) + 1) break;
        steps.push_back(readLine(line, file));
    }
    return steps;
}

} // namespace

Talks Talks::read(const Json& json) {
    Talks talks;
    for (const auto& [key, script] : json["scripts"].fields()) talks.m_scripts[key] = readScript(script, json);
    return talks;
}

std::span<const GuideStep> Talks::script(int totalStageId, int stars, TalkMoment moment) const {
    const auto found =
        m_scripts.find(fmt::format("PVE_{}_PRO_{}_index_{}", totalStageId, stars, static_cast<int>(moment)));
    return found != m_scripts.end() ? found->second : std::span<const GuideStep>();
}

} // namespace tables
