#pragma once

#include <vector>

#include "protocol/award.pb.h"
#include "tables/Award.h"

namespace support {

/// An AWARD message of those lines, which the stand-in need not be able to grant.
inline proto::award::AwardRes awardPush(const std::vector<tables::Award>& lines, int blockType = 0) {
    proto::award::AwardRes push;
    push.mutable_awardentry()->set_type(blockType);
    for (const auto& [kind, templateId, value] : lines) {
        auto& line = *push.mutable_awardentry()->add_awarditems();
        line.set_type(kind);
        line.set_subvalue(templateId);
        line.set_value(value);
    }
    return push;
}

} // namespace support
