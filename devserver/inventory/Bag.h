#pragma once

#include "protocol/arming.pb.h"
#include "protocol/item.pb.h"

namespace devserver {

struct Context;
class Session;

/// Using and selling what lies in the bag. The results come as awards.
class Bag {
public:
    explicit Bag(Context& context);

private:
    void useItem(Session& session, const proto::item::CTSUesdItem& request);
    void sellItems(Session& session, const proto::item::CTSSellItem& request);
    void sellEquipment(Session& session, const proto::arming::CTSDisArming& request);

    Context& m_context;
};

} // namespace devserver
