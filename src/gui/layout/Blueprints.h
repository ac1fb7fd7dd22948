#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/SearchPath.h"

namespace gui {

/// Reads layout files and writes out their styles, includes, parts and repeats, so that what is left is a plain tree
/// of keys. Faults are thrown as base::Failure.
class Blueprints {
public:
    /// The key under which each widget of a blueprint says where it was written.
    static constexpr const char* kPlace = "@place";

    explicit Blueprints(const base::SearchPath& files) : m_files(files) {}

    const nlohmann::json& layout(const std::string& path);
    const nlohmann::json& style(const std::string& name);
    const nlohmann::json& styles();

private:
    using Json = nlohmann::json;

    /// Where a description stands, and how many styles and includes led there.
    struct Place {
        std::string text;
        int depth = 0;

        Place operator/(const std::string& step) const { return {text + " > " + step, depth + 1}; }
        [[noreturn]] void fail(const std::string& fault) const;
    };

    Json parse(const std::string& path) const;
    Json resolve(const Json& description, const Place& place);
    void apply(Json& widget, const Json& description, const Place& place);
    void applyBases(Json& widget, const Json& description, const Place& place);
    void applyPart(Json& widget, const std::string& name, const Json& change, const Place& place);
    void addChildren(Json& widget, const Json& children, const Place& place);
    void addRepeated(Json& siblings, Json description, const Place& place);

    const base::SearchPath& m_files;
    std::optional<Json> m_styles;
    std::map<std::string, Json> m_resolvedLayouts;
    std::map<std::string, Json> m_resolvedStyles;
};

} // namespace gui
