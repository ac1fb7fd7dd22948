#pragma once

#include "tables/Table.h"

#include <string>
#include <vector>

namespace tables {

/// The looks of one kind of event card.
struct EventCard {
    static constexpr int kChest = 5;
    static constexpr int kEncounter = 6;

    int id = 0;
    std::string name; ///< What an event's `pveImg` calls the portrait.
    std::string titleImg;
    std::string npcEff; ///< The effect armature that stands on the card; empty for none.
    std::string npcimg; ///< The portrait in the event popup.

    static EventCard read(const Json& json);
};

/// What the event popup tells about a chest or an encounter.
struct ExplorationEvent {
    static constexpr int kExpeditionChest = 0;
    static constexpr int kChest = 5;
    static constexpr int kEncounter = 6;

    int id = 0;
    int type = 0; ///< 1 and 6 are dialogues, 2 is a choice.
    std::string name;
    std::string texts;
    std::vector<std::string> choses; ///< The answers of a choice event.
    std::string portrait;            ///< A picture path; empty when the popup keeps that of its layout.

    static ExplorationEvent read(const Json& json, const Table<EventCard>& cards);
};

} // namespace tables
