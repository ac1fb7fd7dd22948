#include "features/battle/hud/SkillArrow.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/AnimationPaths.h"

namespace battle {
namespace {

/// Its head and its foot. A shorter arrow is this one, scaled down.
constexpr float kShortest = 114;
/// How far the shadow falls aside for a drag across half the screen, and below.
constexpr engine::Vec2 kShadowOffset{16, -10};

gui::Ref<gui::Widget> addArrow(engine::Node& hud, const char* style) {
    const auto arrow = gui::styled(hud.engine(), style);
    arrow->setName(style);
    hud.addChild(arrow, hud::kArrowLayer);
    return arrow;
}

void lay(gui::Widget& arrow, engine::Vec2 from, engine::Vec2 reach) {
    arrow.setVisible(true);
    arrow.setPosition(from);
    arrow.setRotation(std::atan2(reach.x, reach.y) * 180 / std::numbers::pi_v<float>);
    arrow.setSize(arrow.size().width, std::max(reach.length(), kShortest));
    arrow.setScale(std::min(reach.length() / kShortest, 1.f));
}

} // namespace

SkillArrow::SkillArrow(engine::Node& hud)
    : m_hud(hud), m_shadow(addArrow(hud, "hud.arrow.shadow")), m_arrow(addArrow(hud, "hud.arrow")) {
    hide();
}

void SkillArrow::point(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 reach = to - from;
    const float aside = reach.x / m_hud.engine().screenSize().center().x;
    lay(*m_arrow, from, reach);
    lay(*m_shadow, from + engine::Vec2{kShadowOffset.x * aside, kShadowOffset.y}, reach);

    if (!m_skillCardParticle) {
        m_skillCardParticle = m_hud.add<engine::Particles>(tables::particlePath("cardeffect"));
        m_skillCardParticle->setZ(hud::kEffectLayer);
    }
    m_skillCardParticle->setPosition(to);
}

void SkillArrow::hide() {
    m_arrow->setVisible(false);
    m_shadow->setVisible(false);
    m_skillCardParticle.remove();
}

} // namespace battle
