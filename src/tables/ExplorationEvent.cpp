/*
 * Reads event cards, and events whose portrait is borrowed from a card in the table passed in.
 */
#include "tables/ExplorationEvent.h"

#include <algorithm>

namespace tables {

EventCard EventCard::read(const Json& json) {
    EventCard card;
    json.read("name", card.name);
    json.read("titleImg", card.titleImg);
    json.read("npcEff", card.npcEff);
    json.read("npcimg", card.npcimg);
    return card;
}

ExplorationEvent ExplorationEvent::read(const Json& json, const Table<EventCard>& cards) {
    ExplorationEvent event;
    json.read("type", event.type);
    json.read("name", event.name);
    json.read("texts", event.texts);
    json.readOptional("choses", event.choses);
    const auto card = std::ranges::find(cards, json.get<std::string>("pveImg"), &EventCard::name);
    // `pveImg` must be present, but a name that matches no card is not an error: the portrait
    // stays empty. If names repeat, the first card counts.
    if (card != cards.end()) event.portrait = card->npcimg;
    return event;
}

} // namespace tables
