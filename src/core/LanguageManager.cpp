/*
 * Finds texts by id through one shared lookup. The table is fetched at each call and the text
 * returned as a copy, so a result stays valid when the tables are reloaded.
 */
#include "core/LanguageManager.h"

#include "base/Log.h"
#include "tables/Tables.h"
#include "tables/TextTable.h"

namespace core {

std::string LanguageManager::getbyKey(int textId) const {
    return lookUp(m_tables.languageDataInfo(), textId);
}

std::string LanguageManager::getLevelOpen(int featureId) const {
    return lookUp(m_tables.levelOpen(), featureId);
}

std::string LanguageManager::lookUp(const tables::TextTable& table, int id) const {
    if (const std::string* text = table.find(id)) return *text;
    m_log.error("no text has the id {}", id);
    return {};
}

} // namespace core
