/*
 * Loads the numbered texts into a map; `text` builds on `find`, turning its null into an empty
 * string and returning a copy, while `find` points into the map itself.
 */
#include "tables/TextTable.h"

namespace tables {

TextTable TextTable::read(const Json& json) {
    TextTable table;
    table.m_texts = json.as<std::map<int, std::string>>();
    return table;
}

const std::string* TextTable::find(int id) const {
    const auto found = m_texts.find(id);
    return found != m_texts.end() ? &found->second : nullptr;
}

std::string TextTable::text(int id) const {
    const std::string* found = find(id);
    return found ? *found : std::string();
}

} // namespace tables
