/*
 * Chooses the channel label; the store build is tested first, since its SDK mode of 0 would
 * otherwise let the switch's label through.
 */
#include "core/Channel.h"

#include "tables/SystemConfig.h"
#include "tables/Tables.h"

namespace core {

std::string Channel::canal() const {
    if (isStoreBuild()) return kStoreLabel;
    if (!hasSdk() && !m_switches.canal.empty()) return m_switches.canal;
    return m_tables.systemConfig().channelLabel(sdkMode());
}

} // namespace core
