#pragma once

#include "base/Random.h"
#include "devserver/battle/Army.h"

namespace tables {
class Tables;
}

namespace support {

/// Five heroes and monsters of level 30 on any cells, some near full rage, with five cards of any kind.
devserver::Army randomArmy(const tables::Tables& tables, base::Random& random, std::int64_t roleId);

} // namespace support
