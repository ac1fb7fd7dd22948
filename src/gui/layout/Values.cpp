#include "gui/layout/Values.h"

#include <charconv>
#include <stdexcept>

namespace gui::values {
namespace {

float numberIn(std::string_view text, const Json& whole) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) reject(whole);
    return number;
}

} // namespace

void reject(const Json& value) {
    throw std::invalid_argument("cannot be " + value.dump());
}

engine::Vec2 vector(const Json& value) {
    if (value.is_number()) return {value, value};
    if (value.size() != 2) reject(value);
    return {value.at(0), value.at(1)};
}

engine::Vec2 place(const Json& value) {
    if (!value.is_string()) return vector(value);
    return choice<engine::Vec2>(value, {{"center", {0.5f, 0.5f}},
                                        {"left", {0, 0.5f}},
                                        {"right", {1, 0.5f}},
                                        {"top", {0.5f, 1}},
                                        {"bottom", {0.5f, 0}},
                                        {"top-left", {0, 1}},
                                        {"top-right", {1, 1}},
                                        {"bottom-left", {0, 0}},
                                        {"bottom-right", {1, 0}}});
}

engine::Insets insets(const Json& value) {
    if (value.size() == 4) return {value.at(0), value.at(1), value.at(2), value.at(3)};
    const auto [horizontal, vertical] = vector(value);
    return {horizontal, vertical, horizontal, vertical};
}

Length length(const Json& value) {
    if (value.is_number()) return {.offset = value};
    const std::string_view text = value.get_ref<const std::string&>();
    const auto percent = text.find('%');
    if (percent == text.npos) reject(value);
    std::string_view offset = text.substr(percent + 1);
    if (offset.starts_with('+')) offset.remove_prefix(1);
    return {numberIn(text.substr(0, percent), value) / 100, offset.empty() ? 0 : numberIn(offset, value)};
}

} // namespace gui::values
