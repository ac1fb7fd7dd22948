#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "devserver/state.pb.h"

namespace devserver {

/// All that outlasts a connection. Hold accounts by id between requests.
class Database {
public:
    /// An id that nothing else has or had: for accounts, heroes, equipment and the rest alike.
    std::int64_t newId();

    state::Account& addAccount();
    /// Null when there is none.
    state::Account* findAccount(std::int64_t id);
    /// Of players who have named themselves; null when there is none.
    state::Account* findAccountNamed(std::string_view name);
    state::World& world() { return m_world; }
    const state::World& world() const { return m_world; }

    std::string save() const { return m_world.SerializePartialAsString(); }
    /// False, and nothing changes, when the bytes are not a saved state.
    [[nodiscard]] bool load(const std::string& bytes);

private:
    state::World m_world;
};

} // namespace devserver
