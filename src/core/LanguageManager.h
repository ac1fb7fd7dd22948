#pragma once

#include <string>

#include "base/Text.h"

namespace base {
class Log;
}
namespace tables {
class Tables;
class TextTable;
} // namespace tables

namespace core {

/// The texts that the player reads, by id. A missing one is logged and empty.
class LanguageManager {
public:
    LanguageManager(const tables::Tables& tables, const base::Log& log) : m_tables(tables), m_log(log) {}

    std::string getbyKey(int textId) const;

    /// The text with its marks filled in.
    template <class... Values>
    std::string format(int textId, const Values&... values) const {
        return base::fillText(getbyKey(textId), values...);
    }

    /// Says at which level a locked feature opens.
    std::string getLevelOpen(int featureId) const;

private:
    std::string lookUp(const tables::TextTable& table, int id) const;

    const tables::Tables& m_tables;
    const base::Log& m_log;
};

} // namespace core
