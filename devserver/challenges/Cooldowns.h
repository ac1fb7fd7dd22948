#pragma once

#include <functional>
#include <vector>

#include "devserver/state.pb.h"

namespace proto::cd {
class CdGPB;
class CTSClearMemberCd;
class CTSGetCds;
class STCGetCds;
} // namespace proto::cd

namespace devserver {

struct Context;
class Session;

/// The waits after a challenge: the arena's (3), the activity instances' (4 and 8) and the hero trials' (5 to 7).
/// While one runs, its mode refuses; diamonds end it early.
class Cooldowns {
public:
    static constexpr int kArena = 3;

    explicit Cooldowns(Context& context);

    /// Starts the wait afresh and tells the client.
    void start(Session& session, int id);
    /// Refuses the request while the wait runs.
    void requireOver(state::Account& account, int id) const;
    /// Another feature's waits, which the list at login tells as well.
    void addListing(std::function<void(const state::Account&, proto::cd::STCGetCds&)> listing) {
        m_listings.push_back(std::move(listing));
    }

private:
    void listAll(Session& session, const proto::cd::CTSGetCds& request);
    void clear(Session& session, const proto::cd::CTSClearMemberCd& request);
    proto::cd::CdGPB recordOf(const state::Account& account, int id) const;
    /// 0 when it is over.
    std::int64_t msLeft(const state::Account& account, int id) const;

    Context& m_context;
    std::vector<std::function<void(const state::Account&, proto::cd::STCGetCds&)>> m_listings;
};

} // namespace devserver
