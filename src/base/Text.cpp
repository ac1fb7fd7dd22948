/*
 * Fills patterns with values, splits texts and parses whole numbers. fillTextWith() consumes its
 * pattern from the front: each step appends one replacement and removes the mark it stands for.
 * Inserted values are therefore not searched for marks themselves.
 */
#include "base/Text.h"

#include <charconv>

namespace base {
namespace {

bool isNonZeroDigit(std::string_view text, std::size_t index) {
    return index < text.size() && text[index] >= '1' && text[index] <= '9';
}

// Cuts at the point without rounding: "3.7" with width 2 gives "03". A value that is no number is
// returned unchanged.
std::string wholeNumber(const std::string& value, int width) {
    const auto number = parseInteger(std::string_view(value).substr(0, value.find('.')));
    return number ? fmt::format("{:0{}}", *number, width) : value;
}

} // namespace

std::string fillTextWith(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    auto next = values.begin();
    const auto replace = [&](std::size_t markLength, std::string_view value) {
        text += value;
        pattern.remove_prefix(markLength);
    };
    while (!pattern.empty()) {
        const bool hasNext = next != values.end();
        // Tested first, so "%%d" becomes the text "%d" and takes no value.
        if (pattern.starts_with("%%")) {
            replace(2, "%");
        } else if (hasNext && pattern.starts_with("%s")) {
            replace(2, *next++);
        } else if (hasNext && pattern.starts_with("%d")) {
            replace(2, wholeNumber(*next++, 1));
        } else if (hasNext && pattern.starts_with("%0") && isNonZeroDigit(pattern, 2) && pattern.substr(3, 1) == "d") {
            replace(4, wholeNumber(*next++, pattern[2] - '0'));
        } else if (pattern.starts_with("#$") && isNonZeroDigit(pattern, 2) && pattern[2] - '0' <= std::ssize(values)) {
            // Numbers start at 1, so "#$1" reads values[0]. This leaves `next` where it is, and
            // one value can be used repeatedly.
            replace(3, values[pattern[2] - '1']);
        } else {
            replace(1, pattern.substr(0, 1));
        }
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 for ever; the text then stays one piece.
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The remainder is added even when empty: "a&" split at "&" gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The first test catches an empty text, a leading "+" or blank and overflow; the second
    // catches leftovers, as in "12x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace base
