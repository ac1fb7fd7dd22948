#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Where play statistics go while the game's analytics switch is on. None ships with the game, so this class discards
/// them; a service overrides the reports that it wants.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void playerLogin(const std::string& /*playerId*/) {}
    virtual void playerLogout() {}
    virtual void setLevel(int /*level*/) {}
    virtual void setVipLevel(int /*level*/) {}

    /// A "coin" is any currency or kind of goods.
    virtual void setCoinNum(std::int64_t /*amount*/, const std::string& /*coin*/) {}
    /// A negative change is a loss.
    virtual void coinsChanged(std::int64_t /*change*/, const std::string& /*coin*/, const std::string& /*reason*/) {}

    /// These levels are battles.
    virtual void levelBegin(const std::string& /*name*/) {}
    virtual void levelComplete(const std::string& /*name*/) {}
    virtual void levelFail(const std::string& /*name*/) {}

    virtual void taskBegin(const std::string& /*id*/, const std::string& /*kind*/) {}
    virtual void taskComplete(const std::string& /*id*/) {}
};

} // namespace platform
