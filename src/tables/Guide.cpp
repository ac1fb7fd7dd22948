/*
 * Reads guides as steps keyed by their number, where the fields a step needs depend on whether it
 * has a note.
 */
#include "tables/Guide.h"

namespace tables {

GuideStep GuideStep::read(const Json& json) {
    GuideStep step;
    json.readOptional("arrowsRotation", step.arrowsRotation);
    json.readOptional("recieveTalkId", step.recieveTalkId);
    json.readOptional("completeTalkId", step.completeTalkId);
    json.readOptional("note", step.note);
    // Without a note there is no talk box to place. From here on the position, speaker and figure
    // are required.
    if (step.note.empty()) return step;

    json.read("notePos", step.notePos);
    json.readOptional("noteTurn", step.noteTurn);
    json.read("name", step.name);
    json.read("general", step.general);
    return step;
}

Guide Guide::read(const Json& json) {
    return {.name = json.get<std::string>("name"), .steps = json.get<std::map<int, GuideStep>>("steps")};
}

} // namespace tables
