#pragma once

#include "protocol/awardType.pb.h"
#include "tables/Json.h"

#include <cstdint>

namespace tables {

using AwardType = proto::award::AwardType;

/// Reads an award kind by its name, such as "ITEM".
AwardType readAwardType(const Json& json);

/// An award, a cost or an ingredient, written [kind, template id, count]: ["ITEM", 10003, 50].
struct Award {
    AwardType type = proto::award::GOLD; ///< `GOLD` is diamonds; gold coins are `SILVER`.
    int subValue = 0;                    ///< The template id; it means nothing for a resource.
    std::int64_t value = 0;              ///< The count; of heroes and skill cards, in fragments.

    static Award read(const Json& json);
    bool operator==(const Award&) const = default;
};

} // namespace tables
