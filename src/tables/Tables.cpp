#include "tables/Tables.h"

#include "tables/ExclusiveWeapon.h"
#include "tables/Table.h"
#include "tables/TableSource.h"

namespace tables {

/// The members are read in their order, so a table may be checked against, or expanded from, those above it.
struct Tables::Data {
    TableSource source;

    // Heroes, equipment, items, skill cards and battle effects.
    Table<ExclusiveWeapon> shenqiConfig = source.load<Table<ExclusiveWeapon>>("shenqiConfig.json");

    // Texts, scripts and settings.
};

Tables::Tables(const base::SearchPath& roots, const base::Log& log) : m_data(new Data{TableSource(roots, log)}) {}
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

const Table<ExclusiveWeapon>& Tables::shenqiConfig() const {
    return m_data->shenqiConfig;
}

// Texts, scripts and settings.

} // namespace tables
