/*
 * Wraps OpenSSL's digests and random source; a failure throws, so callers need not check for an
 * empty result.
 */
#include "base/Digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/Failure.h"

namespace base {
namespace {

std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char result[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), result, &size, algorithm, nullptr)) throw Failure("digest failed");
    // Only the first size bytes are filled: 32 for SHA-256, which become 64 characters.
    return toHex({reinterpret_cast<const char*>(result), size});
}

} // namespace

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

std::string toHex(std::string_view bytes) {
    std::string text;
    // Two digits a byte keep the leading zero, so 0x0a gives "0a".
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes takes an int, so the count has to fit one.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw Failure("the system has no random source");
    }
    return bytes;
}

} // namespace base
