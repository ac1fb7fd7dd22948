/*
 * Finds the copies of a table file along the config roots and passes the first one that parses and
 * reads without a TableError to the caller's reader.
 */
#include "tables/TableSource.h"

#include "base/Files.h"

#include <fmt/format.h>

namespace tables {

namespace {

Json parseFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = base::readFile(path);
    if (!text) throw TableError(fmt::format("{}: cannot be read", path.string()));
    return Json::parse(*text, path.string());
}

} // namespace

void TableSource::readFirstSound(std::string_view file, const std::function<void(const Json&)>& read) const {
    const std::vector<std::filesystem::path> paths = m_roots.findAll(file);
    if (paths.empty()) throw TableError(fmt::format("{}: the table file is missing", file));
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        try {
            // The reader runs inside the try, so a failed record check also moves on to the next
            // copy.
            return read(parseFile(paths[i]));
        } catch (const TableError& error) {
            m_log.warning("downloaded table ignored: {}", error.what());
        }
    }
    // The last copy is read outside the try, so its error reaches the caller.
    read(parseFile(paths.back()));
}

} // namespace tables
