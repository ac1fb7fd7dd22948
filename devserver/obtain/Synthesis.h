#pragma once

#include "protocol/arming.pb.h"

namespace devserver {

struct Context;
class Session;

/// Makes equipment and items from their recipes.
class Synthesis {
public:
    explicit Synthesis(Context& context) : m_context(context) {}

    /// For the types `ARMING_CARD` and `ARMING_ITEM`: the unworn pieces of the recipe leave the bag (pushed with the
    /// state 3, which the client takes for gone), then the product and the costs come as an award, then the end.
    void compose(Session& session, const proto::arming::CTSCompound& request);

private:
    Context& m_context;
};

} // namespace devserver
