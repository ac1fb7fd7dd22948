#pragma once

#include <memory>

namespace base {
class Log;
class SearchPath;
} // namespace base

namespace tables {

template <typename Record>
class Table;

struct ExclusiveWeapon;

/// All static data of the game. Include the header of each record that you use.
///
/// Assigning a newly read instance (after an update) ends the life of every record of the old one.
class Tables {
public:
    /// Reads every table from the config roots. Throws a TableError when a packaged file is missing or malformed.
    Tables(const base::SearchPath& roots, const base::Log& log);
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;
    ~Tables();

    // Heroes, equipment, items, skill cards and battle effects.
    const Table<ExclusiveWeapon>& shenqiConfig() const;

    // Texts, scripts and settings.

private:
    struct Data;

    std::unique_ptr<const Data> m_data;
};

} // namespace tables
