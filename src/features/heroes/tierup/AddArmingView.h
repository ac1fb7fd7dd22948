#pragma once

#include "player/Records.h"
#include "widgets/Popup.h"

namespace tables {
struct Equipment;
}

namespace heroes {

class Heroes;

/// The popup of one tier-up material, over the tier-up screen: the piece, and for an empty advance slot one action, to
/// wear an owned piece or, with none owned, to look for one.
class AddArmingView : public widgets::Popup {
public:
    AddArmingView(engine::Engine& engine, Heroes& heroes, player::Id generalId, int armingType);

    player::Id generalId() const { return m_generalId; }
    int armingType() const { return m_armingType; }
    void initFun();
    /// Wears any one owned piece of the slot's material.
    void selectArming();
    /// Opens the viewer on the material.
    void showIndAndSyn();
    void closeView();
    /// The piece that the slot takes at the hero's next tier.
    const tables::Equipment* material() const;

private:
    Heroes& m_heroes;
    player::Id m_generalId;
    int m_armingType;
};

} // namespace heroes
