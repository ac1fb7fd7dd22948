#pragma once

#include <limits>

#include "features/battle/Done.h"
#include "features/battle/hud/HudHost.h"
#include "gui/Widget.h"

namespace tables {
struct SkillCard;
}

namespace battle {

/// One card of the player's hand. Its parent's origin is the middle of the screen's bottom edge.
class FightSkillCard : public gui::Widget {
public:
    /// The card's template must exist.
    FightSkillCard(engine::Engine& engine, const HudHost& host, const HandCard& data);

    UnitId id() const { return m_data.id; }
    const tables::SkillCard& rules() const;
    /// The picture on its face.
    const gui::Widget& picture() const;
    bool isPlayable() const { return m_bUse; }
    bool isAffordable() const { return m_host.state.left.energy.isOkE(m_data.usePowerNum); }
    /// While its handler hears the end of a touch that was taken away rather than lifted off the card.
    bool isTouchCancelled() const { return m_isTouchCancelled; }

    /// The seconds after which the card at `index` has been dealt.
    static float dealTime(int index);
    /// Flies in as the card at `index` of `count`, pauses in a row and sinks into the fan.
    void deal(int index, int count);
    /// Slides to another place of the fan.
    void closeUp(int index, int count);
    void lift();
    void shake();
    /// Returns to its place in the fan.
    void reduction();
    /// From its place in the hand, flies until its picture stands on a point of the parent, and fades.
    void flyOut(engine::Vec2 to, Done done);

    /// A playable card glows. One that the player cannot pay for is never playable, and grey.
    void setUseState(bool playable);
    void updateGray();

    /// When it was last pressed other than as the second tap of a double tap, in the hand's time.
    float lastClickTime = -std::numeric_limits<float>::infinity();

protected:
    void touchCancelled(const engine::Touch& touch) override;

private:
    void takePlace(int index, int count);
    void settle(float seconds);
    engine::Vec2 restPosition() const;

    const HudHost& m_host;
    HandCard m_data;
    gui::Ref<gui::Widget> m_face;
    gui::Ref<engine::Node> m_glow;
    float m_originalRotation = 0;
    bool m_bUse = false;
    bool m_isShaking = false;
    bool m_isTouchCancelled = false;
};

} // namespace battle
