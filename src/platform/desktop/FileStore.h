#pragma once

#include <filesystem>
#include <map>

#include "base/Log.h"
#include "platform/TextStore.h"

namespace platform {

/// Keeps its texts in one JSON file, replaced atomically. A file that it cannot read is set aside, never overwritten.
class FileStore : public TextStore {
public:
    FileStore(std::filesystem::path file, const base::Log& log);

    std::optional<std::string> read(const std::string& key) const override;
    void write(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;

private:
    bool load();
    void save() const;

    std::filesystem::path m_file;
    const base::Log& m_log;
    bool m_mayWrite = true;
    std::map<std::string, std::string> m_texts;
};

} // namespace platform
