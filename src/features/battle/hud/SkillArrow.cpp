#include "features/battle/hud/SkillArrow.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/AnimationPaths.h"

namespace battle {
namespace {

/// Its foot, body and head at their own lengths. A shorter drag still shows the whole arrow.
constexpr float kShortest = 168;
/// How far the shadow falls aside for a drag across half the screen, and below.
constexpr engine::Vec2 kShadowOffset{16, -20};

gui::Ref<gui::Widget> addArrow(engine::Node& hud, const char* style, int layer) {
    const auto arrow = gui::styled(hud.engine(), style);
    arrow->setName(style);
    hud.addChild(arrow, layer);
    return arrow;
}

void lay(gui::Widget& arrow, engine::Vec2 from, engine::Vec2 reach) {
    arrow.setVisible(true);
    arrow.setPosition(from);
    arrow.setRotation(std::atan2(reach.x, reach.y) * 180 / std::numbers::pi_v<float>);
    // Only the body stretches, so the head keeps its size and its tip reaches the end.
    const float length = reach.length();
    arrow.setSize(arrow.size().width, length > kShortest + 1 ? length : kShortest);
}

} // namespace

SkillArrow::SkillArrow(engine::Node& hud)
    : m_hud(hud),
      m_shadow(addArrow(hud, "hud.arrow.shadow", hud::kArrowShadowLayer)),
      m_arrow(addArrow(hud, "hud.arrow", hud::kArrowLayer)) {
    hide();
}

void SkillArrow::point(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 reach = to - from;
    const float aside = reach.x / m_hud.engine().screenSize().center().x;
    lay(*m_arrow, from, reach);
    lay(*m_shadow, from + engine::Vec2{kShadowOffset.x * aside, kShadowOffset.y}, reach);
}

void SkillArrow::spark(engine::Vec2 at) {
    if (!m_skillCardParticle) {
        m_skillCardParticle = m_hud.add<engine::Particles>(tables::particlePath("cardeffect"));
        m_skillCardParticle->setZ(hud::kEffectLayer);
    }
    m_skillCardParticle->setPosition(at);
}

void SkillArrow::hide() {
    m_arrow->setVisible(false);
    m_shadow->setVisible(false);
    m_skillCardParticle.remove();
}

} // namespace battle
