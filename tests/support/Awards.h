#pragma once

#include <vector>

#include "protocol/award.pb.h"
#include "protocol/lookAward.pb.h"
#include "tables/Award.h"

namespace support {

/// An award of those lines, as the server writes it: an AwardEntryGPB, or a LookAwardEntryGPB for a preview. The
/// stand-in need not be able to grant them.
template <class Entry = proto::award::AwardEntryGPB>
Entry awardOf(const std::vector<tables::Award>& lines) {
    Entry entry;
    for (const auto& [kind, templateId, value] : lines) {
        auto& line = *entry.add_awarditems();
        line.set_type(kind);
        line.set_subvalue(templateId);
        line.set_value(value);
    }
    return entry;
}

inline proto::award::LookAwardEntryGPB lookAward(const std::vector<tables::Award>& lines) {
    return awardOf<proto::award::LookAwardEntryGPB>(lines);
}

/// An AWARD message of those lines.
inline proto::award::AwardRes awardPush(const std::vector<tables::Award>& lines, int blockType = 0) {
    proto::award::AwardRes push;
    *push.mutable_awardentry() = awardOf(lines);
    push.mutable_awardentry()->set_type(blockType);
    return push;
}

} // namespace support
