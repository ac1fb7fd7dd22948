/*
 * Loads the database on construction and keeps the last saved content in memory, so that later
 * saves can be compared with it and skipped when equal.
 */
#include "devserver/shell/StateFile.h"

#include <stdexcept>

#include "base/Files.h"

namespace devserver {

StateFile::StateFile(std::filesystem::path file, Database& database, const base::Log& log)
    : m_file(std::move(file)), m_database(database), m_log(log) {
    if (std::filesystem::is_directory(m_file)) throw std::runtime_error(m_file.string() + " is a folder");
    const auto content = base::readFile(m_file);
    // A missing file is no error: the database simply stays as it was passed in.
    if (std::filesystem::exists(m_file) && !(content && m_database.load(*content))) {
        if (!base::setAside(m_file)) throw std::runtime_error("cannot read " + m_file.string());
        m_log.warning("{} is unreadable: starting without its accounts", m_file.string());
    }
    m_saved = m_database.save();
}

void StateFile::save() {
    std::string content = m_database.save();
    if (content == m_saved) return;
    if (!base::writeFileAtomically(m_file, content)) return m_log.warning("cannot write {}", m_file.string());
    // Updated only after a successful write, so a failed one is tried again at the next save.
    m_saved = std::move(content);
}

} // namespace devserver
