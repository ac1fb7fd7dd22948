/*
 * Resolves relative resource paths against an ordered list of roots. findAll() checks the path and
 * probes each root, find() takes its first hit and read() loads that one, while list() merges a
 * folder across the roots. A path that fails isContainedPath() gives an empty result before the
 * disk is touched.
 */
#include "base/SearchPath.h"

#include <set>

#include "base/Files.h"

namespace fs = std::filesystem;

namespace base {

void SearchPath::prepend(fs::path root) {
    m_roots.insert(m_roots.begin(), std::move(root));
}

std::optional<fs::path> SearchPath::find(std::string_view path) const {
    auto files = findAll(path);
    if (files.empty()) return std::nullopt;
    return std::move(files.front());
}

std::vector<fs::path> SearchPath::findAll(std::string_view path) const {
    std::vector<fs::path> files;
    if (!isContainedPath(path)) return files;
    for (const auto& root : m_roots) {
        // With an error code, a root that is missing or unreadable counts as a miss instead of
        // throwing.
        std::error_code error;
        if (auto file = root / path; fs::is_regular_file(file, error)) files.push_back(std::move(file));
    }
    return files;
}

std::optional<std::string> SearchPath::read(std::string_view path) const {
    const auto file = find(path);
    return file ? readFile(*file) : std::nullopt;
}

std::vector<std::string> SearchPath::list(std::string_view folder) const {
    if (!isContainedPath(folder)) return {};
    // The set sorts the paths and lists one that exists in several roots once.
    std::set<std::string> paths;
    for (const auto& root : m_roots) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            // Relative to the root and not to the folder, so a result can be passed straight to
            // find() or read().
            if (entry.is_regular_file(error)) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

bool isContainedPath(std::string_view path) {
    // The explicit length is needed: without it the view would end before the zero byte.
    constexpr std::string_view kForbidden("\\\0", 2);
    return !path.empty() && path.front() != '/' && path.find("..") == path.npos &&
           path.find_first_of(kForbidden) == path.npos;
}

bool isPlainName(std::string_view name) {
    return isContainedPath(name) && name.find('/') == name.npos;
}

} // namespace base
