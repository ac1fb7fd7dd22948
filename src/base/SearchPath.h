#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Finds resources in a list of root folders; a file in an earlier root shadows the same path in a later one.
class SearchPath {
public:
    SearchPath() = default;
    explicit SearchPath(std::vector<std::filesystem::path> roots) : m_roots(std::move(roots)) {}

    void prepend(std::filesystem::path root);
    const std::vector<std::filesystem::path>& roots() const { return m_roots; }

    /// Nothing for a missing file, and for a path that would leave the roots.
    std::optional<std::filesystem::path> find(std::string_view path) const;
    /// Every file of that path, the shadowing one first.
    std::vector<std::filesystem::path> findAll(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    /// The resource paths of the files below a folder in all roots, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    std::vector<std::filesystem::path> m_roots;
};

/// Whether a path stays below the folder that it is joined to: not empty, not absolute, no "..".
bool isContainedPath(std::string_view path);

/// Whether outside text may become one part of a path: not empty, no separator, no "..".
bool isPlainName(std::string_view name);

} // namespace base
