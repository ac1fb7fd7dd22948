#pragma once

#include "gui/Widget.h"

namespace battle {

/// The arrow from the hand to the finger, with its shadow, and the sparks that a dragged card gives off. Points are
/// in the HUD's space.
class SkillArrow {
public:
    explicit SkillArrow(engine::Node& hud);

    void point(engine::Vec2 from, engine::Vec2 to);
    void spark(engine::Vec2 at);
    void hide();

private:
    engine::Node& m_hud;
    gui::Ref<gui::Widget> m_shadow;
    gui::Ref<gui::Widget> m_arrow;
    gui::Ref<engine::Node> m_skillCardParticle;
};

} // namespace battle
