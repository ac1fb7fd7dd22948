#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "player/Records.h"

namespace player {
class Collections;
}
namespace tables {
class Tables;
struct Equipment;
template <typename Record>
class Table;
} // namespace tables

namespace inventory {

/// One cell of the bag: an item stack, or a piece of equipment.
struct BagEntry {
    int type = 0;            ///< ITEM or ARMING.
    int id = 0;              ///< The template.
    std::int64_t val = 0;    ///< The count of an item.
    player::Id serverId = 0; ///< Of a piece.
    int grade = 0;           ///< A piece's strengthening level when the lists were made.
    int quality = 0;

    bool isArming() const;
};

/// What the lists need of the equipment table, made from it once, and the counts that each making of the lists fills.
struct EquipmentColumns {
    /// The table they were made from. The tables are read again only after an update, before the login.
    const tables::Table<tables::Equipment>* table = nullptr;
    std::vector<int> ids; ///< In the table's order, by id.
    std::vector<int> qualities;
    /// The places in the table, stably by quality: the templates in display order.
    std::vector<std::size_t> byQuality;

    std::vector<std::size_t> pieceCounts; ///< By place in the table.
    std::vector<std::size_t> nextPlace;   ///< In `all`, by place in the table.
    std::vector<std::size_t> slots;       ///< The place in the table of each entry of `equipment`.

    /// Made again only for another table.
    void makeFor(const tables::Table<tables::Equipment>& table);
    /// The place in the table; the size of the table for an unknown template.
    std::size_t slotOf(int templateId) const;
};

/// What each tab shows, in display order: lower quality first, then the lower template; then, in all, an item before a
/// piece, and the pieces in the order of their ids.
struct BagLists {
    std::vector<BagEntry> all;
    std::vector<BagEntry> equipment;
    std::vector<BagEntry> items;
    EquipmentColumns columns;
};

/// Makes the lists again, of the items the player holds and the unworn pieces that are more than fragments; templates
/// without a record are left out. The lists keep their storage, so that a bag made again does not wait for new memory.
/// Warns when the bag is nearly full.
void loadData(const player::Collections& cards, const tables::Tables& tables, BagLists& lists);

} // namespace inventory
