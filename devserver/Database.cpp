/*
 * Keeps the whole game state in one protobuf message, which makes saving and loading a single
 * serialisation. Lookups scan the accounts from the front.
 */
#include "devserver/Database.h"

#include <algorithm>

#include "devserver/Records.h"

namespace devserver {

// The counter is part of the saved world, so ids go on from where they stood after a load: a last
// id of 41 gives 42.
std::int64_t Database::newId() {
    m_world.set_lastid(m_world.lastid() + 1);
    return m_world.lastid();
}

state::Account& Database::addAccount() {
    state::Account& account = *m_world.add_accounts();
    account.set_id(newId());
    return account;
}

state::Account* Database::findAccount(std::int64_t id) {
    return findRecord(*m_world.mutable_accounts(), &state::Account::id, id);
}

state::Account* Database::findAccountNamed(std::string_view name) {
    // Accounts whose player has no name yet hold an empty one, so searching for it would return
    // one of those.
    if (name.empty()) return nullptr;
    const auto found =
        std::ranges::find(*m_world.mutable_accounts(), name,
                          [](const state::Account& account) -> const std::string& { return account.member().name(); });
    return found == m_world.mutable_accounts()->end() ? nullptr : &*found;
}

bool Database::load(const std::string& bytes) {
    state::World world;
    if (!world.ParsePartialFromString(bytes)) return false;
    m_world = std::move(world);
    return true;
}

} // namespace devserver
