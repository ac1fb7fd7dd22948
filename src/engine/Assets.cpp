/*
 * Looks up resource files through a search path and logs trouble with a path at most once.
 * Everything that reports shares one set of paths, so a path already logged as missing isn't
 * logged again as broken.
 */
#include "engine/Assets.h"

#include "base/Log.h"
#include "base/SearchPath.h"

namespace engine {

bool Assets::exists(std::string_view path) const {
    return m_searchPath.find(path).has_value();
}

std::vector<std::string> Assets::present(std::vector<std::string> paths) const {
    std::erase_if(paths, [this](const std::string& path) { return !exists(path); });
    return paths;
}

std::optional<std::string> Assets::locate(std::string_view path) {
    if (const auto file = m_searchPath.find(path)) return file->string();
    report(path, fmt::format("missing asset \"{}\"", path));
    return std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view path) {
    auto content = m_searchPath.read(path);
    // locate reports a path that isn't found, so only a file that is there but fails to read gets
    // reported as broken.
    if (!content && locate(path)) reportBroken(path, "it cannot be read");
    return content;
}

void Assets::reportBroken(std::string_view path, std::string_view reason) {
    report(path, fmt::format("broken asset \"{}\": {}", path, reason));
}

void Assets::report(std::string_view path, const std::string& message) {
    if (m_reported.emplace(path).second) m_log.error("{}", message);
}

} // namespace engine
