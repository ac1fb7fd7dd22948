#pragma once

#include <functional>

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
    /// Opens the viewer on the material, beside the popup.
    void showIndAndSyn();
    /// Closes the viewer too while it stands beside the popup.
    void closeView();
    /// The piece that the slot takes at the hero's next tier.
    const tables::Equipment* material() const;

    /// The viewer has come to stand on the right, and closes with `closeViewer`: the popup gives up its shade and its
    /// action and moves to the left.
    void standBesideViewer(std::function<void()> closeViewer);
    /// The viewer beside it has closed: the popup comes back to the middle with its shade and its action.
    void InSyClose();
    /// The viewer has composed the missing piece: the action wears it now.
    void pieceComposed();
    bool isBesideViewer() const { return static_cast<bool>(m_closeViewer); }

    /// How far either moves aside, and how fast.
    static constexpr float kAside = 230;
    static constexpr float kAsideTime = 0.1f;

private:
    void bindWear();
    void slide(float dx);

    Heroes& m_heroes;
    player::Id m_generalId;
    int m_armingType;
    std::function<void()> m_closeViewer;
};

} // namespace heroes
