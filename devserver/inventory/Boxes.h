#pragma once

#include <vector>

#include "base/Connection.h"
#include "protocol/item.pb.h"
#include "tables/Award.h"

namespace devserver {

struct Context;
class Campaign;
class Session;

/// The award source of an opened treasure box.
constexpr int kOpenedBox = 1;

/// The goods of one treasure box of the item table; opened boxes give no currency.
std::vector<tables::Award> contentsOf(int boxItemId);

/// The treasure boxes that drop into the city: those waiting, if any, are told as the player first comes into the city
/// after each login, a new one when a treasure card of the campaign is turned over, and a box picked up gives its goods
/// but no currency.
class Boxes {
public:
    Boxes(Context& context, Campaign& campaign);

private:
    void tellWaiting(Session& session);
    void drop(Session& session, int itemId);
    void pick(Session& session, const proto::item::CTSPickTreasureBox& request);

    Context& m_context;
    base::Connection m_onEntered;
    base::Connection m_onCard;
};

} // namespace devserver
