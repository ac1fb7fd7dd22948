/*
 * Keeps the treasure boxes waiting in the account's inventory and pays out their goods. A resolved
 * campaign card may add a box, which is pushed to the client at once, and picking a box removes it
 * and grants what contentsOf lists. The whole list goes out on request and also unasked, when the
 * client first asks for the world boss. The bag uses the same contents table for boxes opened from
 * there.
 */
#include "devserver/inventory/Boxes.h"

#include <algorithm>
#include <array>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/campaign/Campaign.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Award.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kBronzeBox = 301, kSilverBox = 302, kGoldBox = 303;
/// Bronze ones are the commonest.
const std::array kDrops{kBronzeBox, kBronzeBox, kSilverBox, kGoldBox};
// A drop is skipped while this many boxes wait; picking one makes room again.
constexpr int kMostWaiting = 20;
constexpr double kDropChance = 0.5;
constexpr int kRemainSeconds = 24 * 3600;

/// Which login of the connection has heard of its boxes.
struct Told {
    // Zero stands for no account told yet.
    std::int64_t accountId = 0;
};

} // namespace

// An award reads as type, item or piece id, then amount: the silver box gives two of item 2 and
// three of item 786.
std::vector<tables::Award> contentsOf(int boxItemId) {
    using enum award::AwardType;
    switch (boxItemId) {
        case kSilverBox: return {{ITEM, 2, 2}, {ITEM, 786, 3}};
        case kGoldBox: return {{ITEM, 3, 1}, {ITEM, 10003, 5}, {ARMING, 10021, 1}};
        // The rewards of the daily activity and of the first top-up.
        case 981: return {{ITEM, 1, 3}, {ITEM, 201, 1}, {ITEM, 10001, 2}};
        case 982: return {{ITEM, 2, 3}, {ITEM, 202, 1}, {ITEM, 10002, 2}, {ITEM, 786, 2}};
        case 983: return {{ITEM, 3, 3}, {ITEM, 10003, 3}, {ITEM, 786, 5}, {ARMING, 10021, 1}};
        case 984: return {{ITEM, 3, 5}, {ITEM, 10001, 5}, {ITEM, 10002, 5}, {ITEM, 10003, 5}, {ARMING, 10111, 1}};
        case 985: return {{ARMING, 10011, 1}, {ARMING, 10021, 1}, {ARMING, 10111, 1}};
        case 986:
            return {{ITEM, 1, 5},     {ITEM, 2, 5},     {ITEM, 3, 5},     {ITEM, 202, 3},     {ITEM, 786, 5},
                    {ITEM, 10001, 5}, {ITEM, 10002, 5}, {ITEM, 10003, 5}, {ARMING, 10011, 1}, {ARMING, 10021, 1}};
        // The bronze box has no case and gets its goods here, as does any other id not listed
        // above, so a new box needs a case of its own to differ.
        default: return {{ITEM, 1, 2}, {ITEM, 201, 1}};
    }
}

Boxes::Boxes(Context& context, Campaign& campaign)
    : m_context(context),
      // The city asks for the world boss as the player first comes in: the boxes that wait are told then, so that
      // the city can show its box building for them.
      m_onEntered(context.socket.handled.connect([this](Session& session, int code) {
          if (code == code::WORLD_BOSS_GET) tellWaiting(session);
      })),
      m_onCard(campaign.cardResolved.connect([this](Session& session, const StageRun& run) {
          // Half of the treasure cards bring a box. Bronze fills two of the four places in kDrops,
          // so with even picks a card gives bronze with chance 1/4, silver 1/8 and gold 1/8.
          if (run.card() == pve::ITEMBOX && m_context.random.chance(kDropChance)) {
              drop(session, m_context.random.pick(kDrops));
          }
      })) {
    context.socket.bind<item::CTSPickTreasureBox>(
        code::PICK_TREASURE_BOX, [this](auto& session, const auto& request) { pick(session, request); });
    context.socket.bind<item::CTSGetTreasureBox>(code::GET_TREASURE_BOX, [](auto& session, const auto&) {
        item::STCGetTreasureBox reply;
        *reply.mutable_boxes() = session.account().inventory().boxes();
        session.reply(reply);
    });
}

void Boxes::tellWaiting(Session& session) {
    Told& told = session.local<Told>();
    // The world boss may be asked for many times, but the list is pushed only when the account
    // differs from the last one told on this session.
    if (told.accountId == session.accountId()) return;
    told.accountId = session.accountId();
    // Told even of none, so that a box dropped later falls.
    item::STCGetTreasureBox message;
    *message.mutable_boxes() = session.account().inventory().boxes();
    session.push(code::GET_TREASURE_BOX, message);
}

void Boxes::drop(Session& session, int itemId) {
    state::Inventory& inventory = *session.account().mutable_inventory();
    if (inventory.boxes_size() >= kMostWaiting) return;
    item::TreasureBoxGPB& box = *inventory.add_boxes();
    // The counter is stored with the inventory and only rises here, so a picked box's id is not
    // given out again: with boxes 1 to 3 made and 3 picked, the next is 4.
    inventory.set_lastboxid(inventory.lastboxid() + 1);
    box.set_id(inventory.lastboxid());
    box.set_remainsec(kRemainSeconds);
    box.set_itemid(itemId);
    box.set_count(1);
    // Carries the new box alone, unlike the full list that tellWaiting pushes under the same code.
    item::STCGetTreasureBox message;
    *message.add_boxes() = box;
    session.push(code::GET_TREASURE_BOX, message);
}

void Boxes::pick(Session& session, const item::CTSPickTreasureBox& request) {
    require(request.ids_size() == 1, error::PARAM);
    auto& boxes = *session.account().mutable_inventory()->mutable_boxes();
    const auto box = std::ranges::find(boxes, request.ids(0), &item::TreasureBoxGPB::id);
    require(box != boxes.end(), error::TREASURE_BOX_NOT_FOUND);
    // The item id is copied out first, because erasing the box invalidates the iterator.
    const int itemId = box->itemid();
    boxes.erase(box);
    Grant grant(m_context, session.account());
    for (const tables::Award& award : contentsOf(itemId)) grant.add(award);
    // The goods reach the client through this push; no separate reply is sent here.
    grant.push(session, 0, kOpenedBox);
}

} // namespace devserver
