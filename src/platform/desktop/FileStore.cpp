/*
 * Holds all texts in memory and rewrites the whole JSON file on a change, so reading a key never
 * touches the disk.
 */
#include "platform/desktop/FileStore.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace platform {

using nlohmann::json;

FileStore::FileStore(std::filesystem::path file, const base::Log& log) : m_file(std::move(file)), m_log(log) {
    std::error_code error;
    // An absent file is a normal first run and gives no warning.
    if (!std::filesystem::exists(m_file, error) || load()) return;
    m_log.warning("{} is unreadable: starting without it", m_file.string());
    // If the file cannot be moved out of the way, changes live in memory for this run and each
    // save warns.
    m_mayWrite = base::setAside(m_file);
}

std::optional<std::string> FileStore::read(const std::string& key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::write(const std::string& key, const std::string& text) {
    m_texts[key] = text;
    save();
}

void FileStore::remove(const std::string& key) {
    if (m_texts.erase(key) > 0) save();
}

bool FileStore::load() try {
    // Empty text is not valid JSON, so a file that cannot be read counts as damaged too.
    m_texts = json::parse(base::readFile(m_file).value_or("")).get<decltype(m_texts)>();
    return true;
} catch (const json::exception&) {
    return false;
}

void FileStore::save() const {
    // Text that is not valid UTF-8 would make dump() throw; the bad bytes are replaced instead.
    const std::string content = json(m_texts).dump(2, ' ', false, json::error_handler_t::replace);
    if (!m_mayWrite || !base::writeFileAtomically(m_file, content)) m_log.warning("cannot write {}", m_file.string());
}

} // namespace platform
