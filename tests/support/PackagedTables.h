#pragma once

#include "base/Log.h"
#include "base/Package.h"
#include "tables/Tables.h"

namespace support {

/// The tables that ship with the game, read once for all tests of a process.
inline const tables::Tables& packagedTables() {
    static const tables::Tables tables(base::package::config(), base::Log());
    return tables;
}

} // namespace support
