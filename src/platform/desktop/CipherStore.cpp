/*
 * Seals each text with AES-256-GCM before it reaches the inner store and opens it again on the way
 * out. read() and write() share transform(), which runs the cipher in either direction over an
 * Envelope, and m_secret, which is loaded or made once at construction. The stored form is nonce,
 * tag and ciphertext, percent-encoded as one string, so both methods must agree on order and
 * sizes.
 */
#include "platform/desktop/CipherStore.h"

#include <openssl/evp.h>

#include <memory>

#include "base/Digest.h"
#include "base/Failure.h"
#include "base/Files.h"
#include "base/Url.h"

namespace platform {
namespace {

constexpr std::size_t kSecretSize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The values are those that EVP_CipherInit expects for its direction.
enum Direction { Decipher = 0, Encipher = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// A stored text is these three, in this order.
struct Envelope {
    std::string nonce;
    std::string tag;
    std::string text;
};

/// Turns the envelope's text in place. Enciphering makes the tag and deciphering checks it; it covers the name too.
bool transform(Direction direction, std::string secret, std::string name, Envelope& envelope) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    auto& [nonce, tag, text] = envelope;
    int size = 0;
    // GCM fixes the order: key and nonce, then the name as associated data (hence no output
    // buffer), then the text. The tag must be set before the final step that checks it, and can be
    // fetched only after the final step that makes it.
    return cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), bytesOf(secret), bytesOf(nonce), direction) &&
           EVP_CipherUpdate(cipher, nullptr, &size, bytesOf(name), static_cast<int>(name.size())) &&
           EVP_CipherUpdate(cipher, bytesOf(text), &size, bytesOf(text), static_cast<int>(text.size())) &&
           (direction == Encipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + size, &size) &&
           (direction == Decipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

std::string loadOrMakeSecret(const std::filesystem::path& file, const base::Log& log) {
    // A file of any other size is no key. It is replaced by a new one, and texts sealed with an
    // earlier key then read as absent.
    if (auto secret = base::readFile(file); secret && secret->size() == kSecretSize) return *secret;
    std::string secret = base::secureRandomBytes(kSecretSize);
    std::error_code error;
    const bool mayWrite = !std::filesystem::exists(file, error) || base::setAside(file);
    // If the key cannot be written, it still serves this run, but the next run cannot open what
    // was sealed with it.
    if (!mayWrite || !base::writeFileAtomically(file, secret)) log.warning("cannot write {}", file.string());
    return secret;
}

} // namespace

CipherStore::CipherStore(TextStore& sealed, const std::filesystem::path& keyFile, const base::Log& log)
    : m_sealed(sealed), m_secret(loadOrMakeSecret(keyFile, log)) {}

std::optional<std::string> CipherStore::read(const std::string& key) const {
    const std::string stored = base::percentDecode(m_sealed.read(key).value_or(""));
    // An absent key gives an empty text and ends here too. The least is 12 + 16 = 28 bytes, the
    // envelope of an empty text.
    if (stored.size() < kNonceSize + kTagSize) return std::nullopt;
    Envelope envelope{stored.substr(0, kNonceSize), stored.substr(kNonceSize, kTagSize),
                      stored.substr(kNonceSize + kTagSize)};
    return transform(Decipher, m_secret, key, envelope) ? std::optional(envelope.text) : std::nullopt;
}

void CipherStore::write(const std::string& key, const std::string& text) {
    // Each write needs a fresh nonce, since GCM loses its protection when one is repeated under
    // the same key.
    Envelope envelope{base::secureRandomBytes(kNonceSize), std::string(kTagSize, '\0'), text};
    if (!transform(Encipher, m_secret, key, envelope)) throw base::Failure("cannot encipher a credential");
    m_sealed.write(key, base::percentEncode(envelope.nonce + envelope.tag + envelope.text));
}

} // namespace platform
