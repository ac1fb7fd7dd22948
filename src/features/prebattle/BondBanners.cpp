#include "features/prebattle/BondBanners.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/Layers.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "widgets/Colors.h"
#include "widgets/Effects.h"

namespace prebattle {
namespace {

namespace act = engine::act;

constexpr float kFirstPause = 0.1f;
constexpr float kPause = 0.25f;
constexpr float kRise = 300;
constexpr float kRiseTime = 1.5f;
constexpr float kMargin = 24;

/// Sets the shown labels of the strip side by side, and fits it to them.
void lineUp(gui::Widget& strip) {
    float width = 0;
    for (const auto& label : strip.children()) {
        label->setX(width);
        width += label->size().width;
    }
    for (const auto& label : strip.children()) label->setX(label->position().x - width / 2);
    strip.setSize(width + 2 * kMargin, strip.size().height);
}

} // namespace

BondBanners::BondBanners(core::Context& context, player::Player& player)
    : m_context(context),
      m_onBonds(player.placements.bondsChanged.connect([this](const auto& notices) { UpLab(notices); })) {}

void BondBanners::UpLab(const player::BondNotices& notices) {
    float delay = kFirstPause;
    for (const auto& notice : notices)
        widgets::callLater(m_context, delay += kPause, [this, notice] { showUplab(notice); });
}

void BondBanners::showUplab(const player::BondNotice& notice) {
    const auto banner = m_context.engine.runningScene()->add<gui::Root>("newSource/bondBanner.json");
    banner->setZ(core::kModalZ);
    banner->setTextOf("hero", notice.heroName + ":");
    banner->get<gui::Label>("hero")->setColor(widgets::getColorForStar(notice.colorId));
    banner->setTextOf("bond", fmt::format(" [{}] 羁绊 ", notice.bondName));
    banner->get(notice.isActive ? "closed" : "active")->removeFromParent();
    lineUp(*banner->get("strip"));
    banner->run(act::sequence(act::moveBy(kRiseTime, {0, kRise}), act::removeSelf()));
}

} // namespace prebattle
