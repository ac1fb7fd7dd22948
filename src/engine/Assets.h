#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Log;
class SearchPath;
} // namespace base

namespace engine {

/// Finds resource files and reports each missing or broken one once.
class Assets {
public:
    Assets(const base::SearchPath& searchPath, base::Log& log) : m_searchPath(searchPath), m_log(log) {}

    /// Asks without reporting.
    bool exists(std::string_view path) const;
    /// Those of the paths that this build has, in their order; asks without reporting.
    std::vector<std::string> present(std::vector<std::string> paths) const;
    /// The file behind a resource path.
    std::optional<std::string> locate(std::string_view path);
    std::optional<std::string> read(std::string_view path);
    void reportBroken(std::string_view path, std::string_view reason);

private:
    void report(std::string_view path, const std::string& message);

    const base::SearchPath& m_searchPath;
    base::Log& m_log;
    std::set<std::string, std::less<>> m_reported;
};

} // namespace engine
