#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/armature/Armature.h"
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

/// One slot of a hero: the piece worn there, the pieces of the hero's class for it in the bag, and the piece chosen
/// among them. A piece is worn, swapped, taken off or strengthened from here; the records change only by the replies.
class NewArmingView : public gui::Root {
public:
    NewArmingView(engine::Engine& engine, core::Context& context, player::Player& player, Equipment& equipment,
                  player::Id heroId, int slot);

    player::Id heroId() const { return m_heroId; }
    int armingType() const { return m_armingType; }
    std::optional<player::Id> chosen() const { return m_chooseArmingData; }
    /// In display order; empty until the list has been built.
    std::vector<player::Id> listed() const;

    /// Draws the panels of the worn and the chosen piece from the records.
    void updateData();
    void updateIsWeared();
    void updateSelected();
    /// Redraws that piece's list icon in its place.
    void updateArming(player::Id pieceId);

protected:
    void entered() override;

private:
    std::optional<player::Id> wornId() const;
    void showAllArming();
    void chooseArmingEvent(player::Id pieceId);
    void changeBtnEvent();
    void slideListIn();
    void sendArmingEvent();
    void sendSunequipEvent();
    void drawPanel(bool isWorn, std::optional<player::Id> pieceId);
    void slide(gui::Tag panel, bool in, float x);
    gui::Ref<gui::Widget> makeIcon(player::Id pieceId);

    core::Context& m_context;
    player::Player& m_player;
    Equipment& m_equipment;
    player::Id m_heroId;
    int m_armingType;
    std::optional<player::Id> m_chooseArmingData;
    bool m_isListBuilt = false;
    std::vector<std::pair<player::Id, gui::Ref<gui::Widget>>> m_list;
    gui::Ref<gui::Widget> m_isWeared;
    gui::Ref<engine::Armature> m_selected;
    std::map<gui::Tag, engine::Vec2> m_homes;
};

} // namespace equipment
