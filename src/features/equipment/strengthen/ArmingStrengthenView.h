#pragma once

#include "gui/Root.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace equipment {

class Equipment;

/// Strengthens one piece a step or five at a time, showing what each costs and gives. The server decides how far it
/// goes; the popup stays open for as many requests as the player likes.
class ArmingStrengthenView : public gui::Root {
public:
    ArmingStrengthenView(engine::Engine& engine, core::Context& context, player::Player& player, Equipment& equipment,
                         player::Id pieceId);

    player::Id pieceId() const { return m_pieceId; }
    /// Asked for when sending; after a reply, the levels gained.
    int iscount() const { return m_iscount; }

    void updateFull();
    /// The record has its new level; the hammer strikes once, or three times for five levels or more, and the
    /// popup shows the new values when the flash has ended.
    void strengthened(int levelsGained);

private:
    void strengthen(int count);
    void hammerEff();
    void setButtonsEnabled(bool enabled);

    core::Context& m_context;
    player::Player& m_player;
    Equipment& m_equipment;
    player::Id m_pieceId;
    int m_iscount = 0;
    /// The level the labels show, which the flash of a reply moves on.
    int m_shownLevel = 0;
};

} // namespace equipment
