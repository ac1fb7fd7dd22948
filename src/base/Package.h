#pragma once

#include <filesystem>

#include "base/SearchPath.h"

/// The files that ship with the program. They are found from the running executable, which is in build/<preset>/bin.
namespace base::package {

std::filesystem::path root();
/// Hand-written resources, then generated ones.
SearchPath assets();
/// The static tables.
SearchPath config();

} // namespace base::package
