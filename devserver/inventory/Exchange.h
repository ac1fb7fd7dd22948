#pragma once

#include "protocol/member.pb.h"

namespace devserver {

struct Context;
class Session;

/// Gold coins and stamina for diamonds, so many times a day as the VIP level allows, at prices that climb.
class Exchange {
public:
    explicit Exchange(Context& context);

private:
    void count(Session& session, const proto::member::CTSGetVipUsedCount& request);
    /// Of gold coins, or else of stamina.
    void buy(Session& session, bool gold);
    /// The purchases of today, of gold coins or of stamina.
    int bought(Session& session, bool gold);
    int mostADay(Session& session, bool gold) const;

    Context& m_context;
};

} // namespace devserver
