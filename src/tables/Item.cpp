/*
 * Builds the item table in two passes: first the written records, then a generated part for worn
 * gear whose recipe starts with an item that has no record.
 */
#include "tables/Item.h"

#include "base/Text.h"
#include "tables/Equipment.h"

#include <limits>

namespace tables {

namespace {

Item readItem(int id, const Json& json) {
    Item item;
    item.id = id;
    json.read("name", item.name);
    json.read("note", item.note);
    json.read("icon", item.icon);
    item.quite = json["quite"].between(1, 7);
    json.read("sbType", item.sbType);
    json.readOptional("useType", item.useType);
    json.readOptional("isUse", item.isUse);
    json.readOptional("isSell", item.isSell);
    json.readOptional("isCompound", item.isCompound);
    // The mark depends on the field being there, not on its value: a record with `isCompound`
    // false still gets it.
    item.hasCompoundMark = json.has("isCompound");
    json.read("price", item.price);
    json.readOptional("value", item.value);
    json.readOptional("synthesis", item.synthesis);
    // This has to follow the reading of `useType`, which decides whether the item is a box and so
    // needs a second icon.
    if (item.isTreasureBox()) json.read("iconOpen", item.iconOpen);
    return item;
}

Item ownPartOf(const Equipment& piece, const Json& rule) {
    // The recipe must not be empty; the caller checks this. Its first ingredient gives the part
    // its id, so the recipe and the generated item refer to each other.
    const Award& ingredient = piece.synthesis.front();
    Item part;
    part.id = ingredient.subValue;
    part.name = base::fillText(rule.get<std::string>("name"), piece.name);
    part.note = base::fillText(rule.get<std::string>("note"), ingredient.value, piece.name);
    part.icon = "newArming/" + piece.pic + "_icon.png";
    part.quite = piece.character;
    part.sbType = "Debris1";
    part.isSell = true;
    part.isCompound = part.hasCompoundMark = true;
    // The lower bound of 1 rules out a division by zero.
    part.price = piece.price / rule["priceDivisor"].between(1, std::numeric_limits<int>::max());
    return part;
}

} // namespace

Table<Item> readItems(const Json& file, const Table<Equipment>& equipment) {
    const std::map<int, Json> written = file["items"].entries();
    std::vector<Item> items;
    for (const auto& [id, json] : written) items.push_back(readItem(id, json));
    for (const Equipment& piece : equipment) {
        const bool hasOwnPart = piece.isWornGear() && !piece.synthesis.empty();
        if (hasOwnPart && !written.contains(piece.synthesis.front().subValue)) {
            items.push_back(ownPartOf(piece, file["ownParts"]));
        }
    }
    return Table(std::move(items));
}

} // namespace tables
