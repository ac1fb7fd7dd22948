#pragma once

#include <vector>

#include "protocol/lookAward.pb.h"
#include "tables/Award.h"

namespace support {

/// The preview of those awards, as the server would send it.
inline proto::award::LookAwardEntryGPB lookAward(const std::vector<tables::Award>& awards) {
    proto::award::LookAwardEntryGPB entry;
    for (const auto& award : awards) {
        auto& line = *entry.add_awarditems();
        line.set_type(award.type);
        line.set_subvalue(award.subValue);
        line.set_value(award.value);
    }
    return entry;
}

} // namespace support
