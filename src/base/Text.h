#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Fills a text from a table or the server, which is never trusted as a printf format. "%d" and "%s" take the values
/// in order ("%02d" pads with zeros, "%d" drops a fraction), "#$1" to "#$9" take them by number and "%%" is a percent
/// sign. A mark that has no value, and any other "%", stays as it is.
std::string fillTextWith(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string fillText(std::string_view pattern, const Values&... values) {
    return fillTextWith(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The value of a text that is a whole decimal number and nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace base
