/*
 * Encodes and decodes percent escapes, recognises web addresses and takes queries apart.
 * parseQuery() splits at "&" and at the first "=" before it decodes, so an escaped separator stays
 * part of its name or value.
 */
#include "base/Url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/Text.h"

namespace base {
namespace {

// The range test keeps the locale from declaring higher bytes to be letters; each byte of a UTF-8
// sequence is thus escaped.
bool isUnreserved(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

bool startsWithEscape(std::string_view text, unsigned char& byte) {
    // The size is tested before the digits are read. Comparing the end pointer demands two hex
    // digits: "%4G" stops after one and is no escape.
    return text.size() >= 3 && text[0] == '%' &&
           std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
}

bool mayStandInAddress(unsigned char byte) {
    // Bytes from 0x80 up pass, so an address may contain raw UTF-8.
    return byte > ' ' && byte != 0x7F && std::string_view("\"<>\\`").find(static_cast<char>(byte)) == std::string::npos;
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        encoded += isUnreserved(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escaped = startsWithEscape(text, byte);
        decoded += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

bool isWebAddress(std::string_view text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
    const auto rest = text.substr(text.find("//") + 2);
    return !rest.empty() && (isUnreserved(rest.front()) || rest.front() == '[') &&
           std::ranges::all_of(rest, mayStandInAddress);
}

std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find('?'));
}

std::map<std::string, std::string, std::less<>> parseQuery(std::string_view address) {
    std::map<std::string, std::string, std::less<>> parameters;
    const auto mark = address.find('?');
    if (mark == address.npos) return parameters;
    // "?a=1&b" gives "1" for a and an empty value for b, and "a=b=c" gives "b=c" for a. An empty
    // piece, as after a trailing "&", adds an entry with an empty name.
    for (const std::string& pair : split(address.substr(mark + 1), "&")) {
        const auto sign = pair.find('=');
        parameters.emplace(percentDecode(pair.substr(0, sign)),
                           sign == pair.npos ? "" : percentDecode(pair.substr(sign + 1)));
    }
    return parameters;
}

} // namespace base
