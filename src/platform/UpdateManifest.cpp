/*
 * Turns JSON text into a list of paths and digests, all or nothing: one bad entry rejects the
 * whole manifest.
 */
#include "platform/UpdateManifest.h"

#include <nlohmann/json.hpp>

#include "base/SearchPath.h"

namespace platform {
namespace {

bool isResourcePath(std::string_view path) {
    return base::isContainedPath(path) && (path.starts_with("assets/") || path.starts_with("config/"));
}

} // namespace

std::optional<std::vector<UpdateFile>> parseUpdateManifest(std::string_view text) try {
    const auto manifest = nlohmann::json::parse(text);
    // Iterating over an object would visit its values, so only an array is taken.
    if (!manifest.at("files").is_array()) return std::nullopt;
    std::vector<UpdateFile> files;
    for (const auto& entry : manifest.at("files")) {
        files.push_back({entry.at("path").get<std::string>(), entry.at("sha256").get<std::string>()});
        if (!isResourcePath(files.back().path)) return std::nullopt;
    }
    return files;
} catch (const nlohmann::json::exception&) {
    // Bad syntax, a missing key and a value of the wrong type all end here.
    return std::nullopt;
}

} // namespace platform
