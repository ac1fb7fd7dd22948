#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "protocol/award.pb.h"
#include "protocol/general.pb.h"

namespace battle {

/// Carries what a battle earns from the mode, which hears of it, to the result screen. A battle that ends before its
/// award is here waits a few seconds for it.
class PendingAward {
public:
    /// An award without items lets the result show at once. False when the result has been shown without waiting
    /// any longer: nothing is kept then, and the mode applies the award itself.
    /// An award that comes with the battle's record is staged after `Battles::start`.
    [[nodiscard]] bool stage(proto::award::AwardEntryGPB award) {
        if (std::exchange(m_isLate, false)) return false;
        curBattleAward = std::move(award);
        return true;
    }

    bool isLate() const { return m_isLate; }
    void setLate(bool late) { m_isLate = late; }

    /// The result screen takes both out.
    std::optional<proto::award::AwardEntryGPB> curBattleAward;
    std::optional<std::vector<proto::general::GeneralExp>> curGeneralExp;

private:
    bool m_isLate = false;
};

} // namespace battle
