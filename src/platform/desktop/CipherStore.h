#pragma once

#include <filesystem>

#include "base/Log.h"
#include "platform/TextStore.h"

namespace platform {

/// Enciphers texts (AES-256-GCM) on their way into another store, with a key that this installation made and that
/// only its user can read. A text that was altered, moved to another name or made with a lost key reads as absent.
class CipherStore : public TextStore {
public:
    CipherStore(TextStore& sealed, const std::filesystem::path& keyFile, const base::Log& log);

    std::optional<std::string> read(const std::string& key) const override;
    void write(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override { m_sealed.remove(key); }

private:
    TextStore& m_sealed;
    std::string m_secret;
};

} // namespace platform
