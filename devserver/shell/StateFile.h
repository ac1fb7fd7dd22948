#pragma once

#include <filesystem>
#include <string>

#include "base/Log.h"
#include "devserver/Database.h"

namespace devserver {

/// Keeps the database in one file, replaced atomically.
class StateFile {
public:
    /// Loads the file if there is one. One that cannot be read is set aside; throws if even that fails.
    StateFile(std::filesystem::path file, Database& database, const base::Log& log);

    /// Writes only when something has changed.
    void save();

private:
    std::filesystem::path m_file;
    Database& m_database;
    const base::Log& m_log;
    std::string m_saved;
};

} // namespace devserver
