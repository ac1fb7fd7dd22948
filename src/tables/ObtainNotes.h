#pragma once

#include "tables/Award.h"

#include <map>
#include <string>
#include <utility>

namespace tables {

/// Where to get a hero, a piece of equipment, a skill card or an item that has neither a recipe nor a stage drop.
class ObtainNotes {
public:
    /// Reads a list of notes, each with its award kind and the template ids that it is for.
    static ObtainNotes read(const Json& json);

    /// Null when there is no note. Skill cards are found under `ARMING`.
    const std::string* find(AwardType type, int id) const;

    auto begin() const { return m_notes.begin(); }
    auto end() const { return m_notes.end(); }

private:
    std::map<std::pair<AwardType, int>, std::string> m_notes;
};

} // namespace tables
