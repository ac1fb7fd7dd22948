#pragma once

#include <map>
#include <string>
#include <string_view>

namespace base {

/// Every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);
/// Undoes "%XX" and nothing else: a "+" and a malformed escape stay.
std::string percentDecode(std::string_view text);

/// Whether a text is one well-formed http or https address: a host, and no blank or control character.
bool isWebAddress(std::string_view text);

/// An address up to its query, which may hold secrets. This is the form to log.
std::string_view withoutQuery(std::string_view address);
/// The decoded parameters of an address's query. Of two with one name the first counts.
std::map<std::string, std::string, std::less<>> parseQuery(std::string_view address);

} // namespace base
