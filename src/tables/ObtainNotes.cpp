/*
 * Spreads each note over a map keyed by award kind and template id, so one entry can serve many
 * ids.
 */
#include "tables/ObtainNotes.h"

namespace tables {

ObtainNotes ObtainNotes::read(const Json& json) {
    ObtainNotes notes;
    for (const Json& entry : json.items()) {
        const AwardType type = readAwardType(entry["type"]);
        // A pair listed twice keeps one entry, into which the later note is read.
        for (const int id : entry.get<std::vector<int>>("ids")) entry.read("note", notes.m_notes[{type, id}]);
    }
    return notes;
}

const std::string* ObtainNotes::find(AwardType type, int id) const {
    const auto found = m_notes.find({type, id});
    return found != m_notes.end() ? &found->second : nullptr;
}

} // namespace tables
