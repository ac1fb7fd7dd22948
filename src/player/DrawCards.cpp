/*
 * Holds the draw records in two containers that share the same objects: the list of the last reply
 * and the altar's table by kind. A draw changes its record in place, so both see it, and changed
 * is raised after each reply and each answered draw.
 */
#include "player/DrawCards.h"

#include <algorithm>

#include "core/Context.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/transcode.pb.h"

namespace player {

namespace draw = proto::chooseCard;

// 1500 becomes 1, and 999 becomes 0, which already counts as free.
std::int64_t drawSeconds(std::int64_t milliseconds) {
    return milliseconds > 0 ? milliseconds / 1000 : milliseconds;
}

DrawCards::DrawCards(core::Context& context) : m_context(context) {
    context.socket.bind<draw::STCGetInfo>(proto::code::CHOOSE_CARD_GET_INFO,
                                          [this](const auto& reply) { take(reply); });
}

DrawRecord* DrawCards::find(int type) {
    const auto found = std::ranges::find_if(gpb, [type](const RecordPtr& record) { return record->type == type; });
    return found == gpb.end() ? nullptr : found->get();
}

const DrawRecord* DrawCards::ofAltar(int type) const {
    const auto found = gpbs.find(type);
    return found == gpbs.end() ? nullptr : found->second.get();
}

const DrawRecord* DrawCards::find(int type) const {
    return const_cast<DrawCards*>(this)->find(type);
}

bool DrawCards::isGoldFree() const {
    const DrawRecord* gold = find(draw::gold_one);
    return gold && gold->freeTime <= 0 && (gold->freeCount > 0 || gold->freeCount == -1);
}

bool DrawCards::isDiamondFree() const {
    const DrawRecord* diamond = find(draw::diamond_one);
    return diamond && diamond->freeTime <= 0;
}

void DrawCards::take(const draw::STCGetInfo& reply) {
    gpb.clear();
    for (const auto& record : reply.gpb()) {
        gpb.push_back(std::make_shared<DrawRecord>(
            DrawRecord{record.type(), drawSeconds(record.freetime()), record.count(), record.freecount()}));
        // If a reply has two records of a kind, find returns the first and the altar's table keeps
        // the second.
        gpbs[record.type()] = gpb.back();
    }
    changed();
}

void DrawCards::drawn(int type, std::int64_t freeTimeMs) {
    DrawRecord* record = find(type);
    // Without a record, as after clear(), the draw is ignored and no signal is raised.
    if (!record) return;
    // Only a positive count drops, so -1 keeps its meaning of no limit.
    if (record->freeCount > 0) --record->freeCount;
    // Both kinds of diamond draw are counted on the one-draw record.
    if (DrawRecord* diamond = find(draw::diamond_one)) {
        if (type == draw::diamond_one) diamond->count += 1;
        if (type == draw::diamond_ten) diamond->count += 10;
    }
    record->freeTime = drawSeconds(freeTimeMs);
    changed();
}

void DrawCards::clear() {
    gpb.clear();
}

} // namespace player
