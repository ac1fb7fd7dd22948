#pragma once

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"
#include "engine/JsonFields.h"
#include "gui/Placement.h"

/// The written forms of a layout's values. Each throws when the value has another form.
namespace gui::values {

using Json = nlohmann::json;
using engine::fields::color;

/// `[x, y]`, or one number for both.
engine::Vec2 vector(const Json& value);
/// "top-left" and its like, or `[x, y]`, as fractions of a rectangle.
engine::Vec2 place(const Json& value);
engine::Insets insets(const Json& value);
/// A number, or a text such as "50%-20".
Length length(const Json& value);

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

[[noreturn]] void reject(const Json& value);

template <class T>
T choice(const Json& value, Choices<T> choices) {
    for (const auto& [name, meaning] : choices) {
        if (value.get_ref<const std::string&>() == name) return meaning;
    }
    reject(value);
}

} // namespace gui::values
