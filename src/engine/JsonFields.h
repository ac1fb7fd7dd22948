#pragma once

#include "base/Failure.h"
#include "engine/Color.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

/// What the readers of armature, particle and layout files share. A mismatch throws.
namespace engine::fields {

/// The position of `name` in a list of names, as the enum that is declared in the same order.
template <class Enum>
Enum named(std::span<const std::string_view> names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw base::Failure("unknown name \"" + name + '"');
    return static_cast<Enum>(found - names.begin());
}

/// From "#rrggbb" or "#rrggbbaa".
inline Color color(const nlohmann::json& value) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        throw base::Failure("malformed colour \"" + text + '"');
    }
    return hasAlpha ? Color::rgb(hex >> 8).withAlpha(static_cast<std::uint8_t>(hex)) : Color::rgb(hex);
}

} // namespace engine::fields
