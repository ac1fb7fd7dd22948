#pragma once

#include <string>
#include <string_view>

namespace base::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty. An invalid byte counts as one kReplacement.
char32_t takeFirst(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The number of characters.
std::size_t length(std::string_view text);

} // namespace base::utf8
