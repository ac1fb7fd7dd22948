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

/// The equipment templates in the table's order, by id, as the columns that the bag needs of them.
struct Templates {
    explicit Templates(const tables::Table<tables::Equipment>& table) {
        ids.reserve(table.size());
        qualities.reserve(table.size());
        for (const tables::Equipment& equipment : table) {
            ids.push_back(equipment.id);
            qualities.push_back(equipment.character);
        }
    }

    /// The place in the table; the size of the table for an unknown template.
    std::size_t slotOf(int templateId) const {
        const auto found = std::ranges::lower_bound(ids, templateId);
        return found != ids.end() && *found == templateId ? static_cast<std::size_t>(found - ids.begin()) : ids.size();
    }

    std::vector<int> ids;
    std::vector<int> qualities;
};

} // namespace

bool BagEntry::isArming() const {
    return type == proto::award::ARMING;
}

// A piece's quality is its template's, so the pieces are counted out by template rather than compared: one walk
// through the pieces, in the order of their ids, and then one through each list.
void loadData(const player::Collections& cards, const tables::Tables& tables, BagLists& lists) {
    listItems(cards, tables, lists.items);
    lists.equipment.clear();
    const Templates templates(tables.equipDataInfo());
    const std::size_t unknown = templates.ids.size();
    std::vector<std::size_t> slots;
    std::vector<std::size_t> pieceCounts(unknown);
    std::size_t unworn = 0;
    cards.forEachUnworn([&](const player::PlayerEquipmentCard& piece) {
        ++unworn;
        const std::size_t slot = templates.slotOf(piece.templateId);
        if (slot == unknown) return;
        ++pieceCounts[slot];
        slots.push_back(slot);
        lists.equipment.push_back({.type = proto::award::ARMING,
                                   .id = piece.templateId,
                                   .serverId = piece.id,
                                   .grade = piece.grade,
                                   .quality = templates.qualities[slot]});
    });
    cards.warnOfFullBag(unworn);

    // Where each template's pieces start in all, with the items placed among them; the table is by id, so by quality,
    // stably, it is in display order. An item comes before the pieces of a template level with it.
    std::vector<std::size_t> byQuality(unknown);
    std::iota(byQuality.begin(), byQuality.end(), 0);
    std::ranges::stable_sort(byQuality, {}, [&](std::size_t slot) { return templates.qualities[slot]; });
    lists.all.resize(lists.items.size() + lists.equipment.size());
    std::vector<std::size_t> nextPlace(unknown);
    std::size_t place = 0;
    auto item = lists.items.begin();
    for (const std::size_t slot : byQuality) {
        const Key key{templates.qualities[slot], templates.ids[slot]};
        for (; item != lists.items.end() && keyOf(*item) <= key; ++item) lists.all[place++] = *item;
        nextPlace[slot] = place;
        place += pieceCounts[slot];
    }
    std::copy(item, lists.items.end(), lists.all.begin() + static_cast<std::ptrdiff_t>(place));
    for (std::size_t index = 0; index < slots.size(); ++index) {
        lists.all[nextPlace[slots[index]]++] = lists.equipment[index];
    }
    std::ranges::copy_if(lists.all, lists.equipment.begin(), &BagEntry::isArming);
}

} // namespace inventory
