/*
 * Turns bag contents into awards: a used item gives stamina or, if it is a treasure box, its
 * goods, and sold items and equipment give coins. Items are charged and paid through a Grant,
 * whose push carries the result. Equipment is removed from the account here, and its sale is also
 * the one request that gets a reply of its own.
 */
#include "devserver/inventory/Bag.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/inventory/Boxes.h"
#include "formulas/Gear.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;

/// The award source of the coins for sold equipment.
constexpr int kEquipmentSale = -11;
// The piece type that sellEquipment accepts; pieces of other types are refused.
constexpr int kEquipment = 1;

} // namespace

Bag::Bag(Context& context) : m_context(context) {
    context.socket.bind<item::CTSUesdItem>(code::ITEM_UESD_ITEM,
                                           [this](auto& session, const auto& request) { useItem(session, request); });
    context.socket.bind<item::CTSSellItem>(code::ITEM_SELL_ITEM,
                                           [this](auto& session, const auto& request) { sellItems(session, request); });
    context.socket.bind<arming::CTSDisArming>(
        code::ARMING_DIS_ARMING, [this](auto& session, const auto& request) { sellEquipment(session, request); });
}

void Bag::useItem(Session& session, const item::CTSUesdItem& request) {
    const tables::Item* item = m_context.tables.itemDataInfo().find(request.item().type());
    // A treasure box of the bag opens with its goods, which come as an opened box's.
    if (item && item->isTreasureBox() && request.item().count() > 0) {
        // One charge covers all the boxes, then the goods are added once per box. Two boxes of
        // item 985, with three awards each, make six awards in a single push.
        Grant grant(m_context, session.account());
        grant.charge(award::ITEM, request.item().count(), item->id);
        for (int opened = 0; opened < request.item().count(); ++opened) {
            for (const tables::Award& goods : contentsOf(item->id)) grant.add(goods);
        }
        return grant.push(session, 0, kOpenedBox);
    }
    // Unknown items end here, and so do boxes asked for with a count of zero or less, which the
    // branch above passes over. The stamina is the item's value times the count: value 50 used 3
    // times gives 150.
    require(item && item->isUse && request.item().count() > 0, error::PARAM);
    // What the game's usable items give is stamina.
    Grant(m_context, session.account())
        .charge(award::ITEM, request.item().count(), item->id)
        .add(award::ATTACK_TOKEN, item->value * request.item().count())
        .push(session);
}

// Each stack must name a known, sellable item and a positive count. The proceeds are summed into
// one coin award: 5 items at price 100 and 2 at 250 give 1000.
void Bag::sellItems(Session& session, const item::CTSSellItem& request) {
    require(request.items_size() > 0, error::PARAM);
    Grant grant(m_context, session.account());
    std::int64_t coins = 0;
    for (const item::ItemGPB& stack : request.items()) {
        const tables::Item* item = m_context.tables.itemDataInfo().find(stack.type());
        require(item && item->isSell && stack.count() > 0, error::PARAM);
        grant.charge(award::ITEM, stack.count(), item->id);
        coins += item->price * stack.count();
    }
    grant.add(award::SILVER, coins).push(session);
}

void Bag::sellEquipment(Session& session, const arming::CTSDisArming& request) {
    state::Account& account = session.account();
    require(request.memberarmingid_size() > 0, error::PARAM);
    std::int64_t coins = 0;
    arming::STCDisArming reply;
    for (const std::int64_t id : request.memberarmingid()) {
        const arming::ArmingGPB* piece = findArming(account, id);
        // Only a free piece of equipment with a star other than 0 can be sold.
        require(piece && piece->type() == kEquipment && piece->state() == kFree && piece->star() != 0,
                error::NOT_FOUND_OBJECT);
        coins += formulas::saleValue(m_context.tables, {piece->armingid(), piece->grade()});
        // The reply also serves as the list of ids to remove below.
        reply.add_memberarmingid(id);
    }
    // Removal waits until every id has passed, so one refused id leaves all the pieces in the
    // account.
    auto& armings = *account.mutable_armings();
    const auto sold = std::ranges::remove_if(armings, [&](const arming::ArmingGPB& piece) {
        return std::ranges::find(reply.memberarmingid(), piece.id()) != reply.memberarmingid().end();
    });
    armings.erase(sold.begin(), sold.end());
    // The client hears which pieces are gone before the coins for them arrive.
    session.reply(reply);
    Grant(m_context, account).add(award::SILVER, coins).push(session, 0, kEquipmentSale);
}

} // namespace devserver
