#include "devserver/Database.h"

#include "devserver/Records.h"

namespace devserver {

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

bool Database::load(const std::string& bytes) {
    state::World world;
    if (!world.ParsePartialFromString(bytes)) return false;
    m_world = std::move(world);
    return true;
}

} // namespace devserver
