/*
 * Converts between UTF-8 and code points, replacing invalid input instead of refusing it. decode()
 * and length() both step with takeFirst(), so their counts agree. append() does no checking of its
 * own and relies on encode() to pass it valid characters.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace base::utf8 {
namespace {

/// The first character that needs so many bytes.
constexpr std::array<char32_t, 5> kFirstOfSize{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

void append(std::string& text, char32_t character) {
    int size = 4;
    while (character < kFirstOfSize[size]) --size;
    // The low byte of the shifted mask holds `size` leading ones: 0xE0 for size 3. U+20AC thus
    // becomes E2 82 AC.
    const unsigned lead = size == 1 ? 0 : 0xFF00u >> size;
    text += static_cast<char>(lead | character >> (6 * (size - 1)));
    for (int rest = size - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3F));
}

} // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the sequence length: none for ASCII, one for a stray continuation
    // byte, two to four for a longer character.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead byte goes before the checks, so decoding resumes right behind it after an
    // error: E2 82 41 yields two replacements and then "A".
    text.remove_prefix(1);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;

    char32_t character = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for zero, as well as surrogates.
    if (character < kFirstOfSize[size] || !isCharacter(character)) return kReplacement;
    text.remove_prefix(size - 1);
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeFirst(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, isCharacter(character) ? character : kReplacement);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

} // namespace base::utf8
