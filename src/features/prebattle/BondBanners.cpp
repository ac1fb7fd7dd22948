/*
 * Turns each batch of bond changes into banners that rise over the running scene and then remove
 * themselves. The connection made in the constructor feeds UpLab, which schedules one showUplab
 * for each notice. Every call builds its own banner, so several can be rising at once.
 */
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
} // namespace

BondBanners::BondBanners(core::Context& context, player::Player& player)
    : m_context(context),
      m_onBonds(player.placements.bondsChanged.connect([this](const auto& notices) { UpLab(notices); })) {}

void BondBanners::UpLab(const player::BondNotices& notices) {
    // The pause is added before each use, so banners come at 0.35, 0.6 and 0.85 seconds. Each
    // callback holds its own copy of the notice.
    float delay = kFirstPause;
    for (const auto& notice : notices)
        widgets::callLater(m_context, delay += kPause, [this, notice] { showUplab(notice); });
}

void BondBanners::showUplab(const player::BondNotice& notice) {
    const auto banner = m_context.engine.runningScene()->add<gui::Root>("newSource/bondBanner.json");
    banner->setZ(core::kModalZ);
    const auto strip = banner->get("strip");
    const char* state = notice.isActive ? "已激活" : "已关闭";
    // Drops the mark of the opposite state; the remaining one is placed at the line's right end
    // below.
    banner->get(notice.isActive ? "closed" : "active")->removeFromParent();
    const auto line = strip->get<gui::Label>("line");
    line->setText(fmt::format("{}: [{}] 羁绊 {}", notice.heroName, notice.bondName, state));
    const gui::Vec2 middle{strip->size().width / 2, strip->size().height / 2};
    // Measured after setText, because the width depends on the text.
    const float half = line->size().width / 2;
    line->setPosition(middle);
    const auto hero = strip->get<gui::Label>("hero");
    hero->setText(notice.heroName + ":");
    hero->setColor(widgets::getColorForStar(notice.colorId));
    hero->setPosition(middle.x - half, middle.y);
    strip->get(notice.isActive ? "active" : "closed")->setPosition(middle.x + half, middle.y);
    banner->run(act::sequence(act::moveBy(kRiseTime, {0, kRise}), act::removeSelf()));
}

} // namespace prebattle
