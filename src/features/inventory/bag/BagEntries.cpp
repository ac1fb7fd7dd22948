#include "features/inventory/bag/BagEntries.h"

#include <algorithm>
#include <numeric>

#include "player/Collections.h"
#include "protocol/award.pb.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace inventory {
namespace {

using Key = std::pair<int, int>; ///< Quality, then template.

Key keyOf(const BagEntry& entry) {
    return {entry.quality, entry.id};
}

/// The record holds one count for each template, so there are no more than the table has.
void listItems(const player::Collections& cards, const tables::Tables& tables, std::vector<BagEntry>& items) {
    items.clear();
    for (const auto& [templateId, count] : cards.items()) {
        const tables::Item* item = tables.itemDataInfo().find(templateId);
        if (!item || count <= 0) continue;
        items.push_back({.type = proto::award::ITEM, .id = templateId, .val = count, .quality = item->quite});
    }
    std::ranges::sort(items, {}, keyOf);
}

} // namespace

bool BagEntry::isArming() const {
    return type == proto::award::ARMING;
}

void EquipmentColumns::makeFor(const tables::Table<tables::Equipment>& source) {
    if (table == &source && ids.size() == source.size()) return;
    table = &source;
    ids.clear();
    qualities.clear();
    for (const tables::Equipment& equipment : source) {
        ids.push_back(equipment.id);
        qualities.push_back(equipment.character);
    }
    // The table is by id, so stably by quality it is by quality, then template.
    byQuality.resize(ids.size());
    std::iota(byQuality.begin(), byQuality.end(), 0);
    std::ranges::stable_sort(byQuality, {}, [this](std::size_t slot) { return qualities[slot]; });
}

std::size_t EquipmentColumns::slotOf(int templateId) const {
    const auto found = std::ranges::lower_bound(ids, templateId);
    return found != ids.end() && *found == templateId ? static_cast<std::size_t>(found - ids.begin()) : ids.size();
}

// A piece's quality is its template's, so the pieces are counted out by template rather than compared: one walk
// through the pieces, in the order of their ids, and then one through each list.
void loadData(const player::Collections& cards, const tables::Tables& tables, BagLists& lists) {
    listItems(cards, tables, lists.items);
    lists.equipment.clear();
    EquipmentColumns& columns = lists.columns;
    columns.makeFor(tables.equipDataInfo());
    const std::size_t unknown = columns.ids.size();
    columns.slots.clear();
    columns.pieceCounts.assign(unknown, 0);
    std::size_t unworn = 0;
    cards.forEachUnworn([&](const player::PlayerEquipmentCard& piece) {
        ++unworn;
        const std::size_t slot = columns.slotOf(piece.templateId);
        if (slot == unknown) return;
        ++columns.pieceCounts[slot];
        columns.slots.push_back(slot);
        lists.equipment.push_back({.type = proto::award::ARMING,
                                   .id = piece.templateId,
                                   .serverId = piece.id,
                                   .grade = piece.grade,
                                   .quality = columns.qualities[slot]});
    });
    cards.warnOfFullBag(unworn);

    // Where each template's pieces start in all, with the items placed among them. An item comes before the pieces of
    // a template level with it.
    lists.all.resize(lists.items.size() + lists.equipment.size());
    columns.nextPlace.resize(unknown);
    std::size_t place = 0;
    auto item = lists.items.begin();
    for (const std::size_t slot : columns.byQuality) {
        const Key key{columns.qualities[slot], columns.ids[slot]};
        for (; item != lists.items.end() && keyOf(*item) <= key; ++item) lists.all[place++] = *item;
        columns.nextPlace[slot] = place;
        place += columns.pieceCounts[slot];
    }
    std::copy(item, lists.items.end(), lists.all.begin() + static_cast<std::ptrdiff_t>(place));
    for (std::size_t index = 0; index < columns.slots.size(); ++index) {
        lists.all[columns.nextPlace[columns.slots[index]]++] = lists.equipment[index];
    }
    std::ranges::copy_if(lists.all, lists.equipment.begin(), &BagEntry::isArming);
}

} // namespace inventory
