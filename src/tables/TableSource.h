#pragma once

#include "base/Log.h"
#include "base/SearchPath.h"
#include "tables/Json.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace tables {

/// Reads table files from the config roots, of which the last is the packaged one. A downloaded file that is malformed
/// is logged and the next one taken; a packaged one that is malformed or missing throws a TableError.
class TableSource {
public:
    TableSource(const base::SearchPath& roots, const base::Log& log) : m_roots(roots), m_log(log) {}

    /// Reads a file through `T::read(json, shared...)`, where `shared` are tables that were read before it.
    template <typename T, typename... Shared>
    T load(std::string_view file, const Shared&... shared) const {
        return loadWith(file, [&](const Json& json) { return T::read(json, shared...); });
    }

    /// The same for a table that a function expands from the file.
    template <typename Read, typename... Shared, typename T = std::invoke_result_t<Read, const Json&, const Shared&...>>
    T loadWith(std::string_view file, Read read, const Shared&... shared) const {
        T table;
        readFirstSound(file, [&](const Json& json) { table = read(json, shared...); });
        return table;
    }

private:
    void readFirstSound(std::string_view file, const std::function<void(const Json&)>& read) const;

    base::SearchPath m_roots;
    base::Log m_log;
};

} // namespace tables
