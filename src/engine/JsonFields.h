#pragma once

#include "base/Failure.h"
#include "engine/Color.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

/// What the readers of armature and particle files share. A mismatch throws.
namespace engine::fields {

/// The position of `name` in a list of names, as the enum that is declared in the same order.
template <class Enum>
Enum named(std::span<const std::string_view> names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw base::Failure("unknown name \"" + name + '"');
    return static_cast<Enum>(found - names.begin());
}

/// From "#rrggbb".
inline Color color(const nlohmann::json& value) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        throw base::Failure("malformed colour \"" + text + '"');
    }
    return Color::rgb(hex);
}

} // namespace engine::fields
