#pragma once

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/secreStore.pb.h"

namespace devserver {

struct Context;
class Campaign;
class Session;

/// The stores: their goods, trades and renewals. The mysterious store opens when a step of the campaign meets the
/// merchant, and shuts again after a while.
class Stores {
public:
    Stores(Context& context, Campaign& campaign);

private:
    void list(Session& session, const proto::secreStore::CTSGetSecreStore& request);
    void trade(Session& session, const proto::secreStore::CTSTrade& request);
    void renew(Session& session, const proto::secreStore::CTSRefresh& request);
    void openMysteriousStore(Session& session);

    /// The list of that type, renewed when its time has come.
    state::StoreList& current(state::Account& account, int type);
    void fill(state::Account& account, state::StoreList& list, int type);
    proto::secreStore::STCGetSecreStore describe(const state::StoreList& list, int type) const;

    Context& m_context;
    base::Connection m_onExplored;
};

} // namespace devserver
