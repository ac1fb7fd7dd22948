#pragma once

#include <string>
#include <string_view>

namespace base {

/// Lower-case hexadecimal, as are all digests here. Only for the account endpoint, which asks for it.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

std::string toHex(std::string_view bytes);
/// Bytes that nobody can guess: for keys, salts and tokens.
std::string secureRandomBytes(std::size_t count);

} // namespace base
