#pragma once

#include "protocol/cd.pb.h"

namespace support {

/// A CD_CLEAR push of a cooldown that blocks its action for `seconds` and costs nothing to clear.
inline proto::cd::STCUpdateCD cooldownPush(int id, int seconds) {
    proto::cd::STCUpdateCD update;
    auto& cooldown = *update.mutable_cd();
    cooldown.set_isoverflow(true);
    cooldown.set_id(id);
    cooldown.set_price(0);
    cooldown.set_outtime(seconds);
    return update;
}

} // namespace support
