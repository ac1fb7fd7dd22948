#include "features/inventory/bag/BagEntries.h"

#include <algorithm>

#include "player/Collections.h"
#include "protocol/award.pb.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace inventory {
namespace {

void sortFun(std::vector<BagEntry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const BagEntry& entry) { return std::pair(entry.quality, entry.id); });
}

} // namespace

bool BagEntry::isArming() const {
    return type == proto::award::ARMING;
}

BagLists loadData(const player::Collections& cards, const tables::Tables& tables) {
    BagLists lists;
    for (const auto& [templateId, count] : cards.items()) {
        const tables::Item* item = tables.itemDataInfo().find(templateId);
        if (!item || count <= 0) continue;
        lists.items.push_back({.type = proto::award::ITEM, .id = templateId, .val = count, .quality = item->quite});
    }
    cards.warnOfFullBag();
    for (const player::ArmingPtr& piece : cards.unwornEquipment()) {
        const tables::Equipment* equipment = tables.equipDataInfo().find(piece->templateId);
        if (!equipment) continue;
        lists.equipment.push_back({.type = proto::award::ARMING,
                                   .id = piece->templateId,
                                   .serverId = piece->id,
                                   .grade = piece->grade,
                                   .quality = equipment->character});
    }
    lists.all = lists.items;
    lists.all.insert(lists.all.end(), lists.equipment.begin(), lists.equipment.end());
    for (auto* list : {&lists.all, &lists.equipment, &lists.items}) sortFun(*list);
    return lists;
}

} // namespace inventory
