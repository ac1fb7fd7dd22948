/*
 * Handles the presses on the battle's bottom buttons. Auto play and the speed step live in the
 * host's preferences, which the rest of the battle reads too; each handler changes them there and
 * `showChoices` then redraws the buttons from them. Leaving goes through a confirmation, except in
 * the kinds that quit at once.
 */
#include "features/battle/hud/BottomBar.h"

#include "core/Context.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/CommonSettings.h"

namespace battle {
namespace {

constexpr int kAutoLevel = 7;
constexpr int kSpeedLockedText = 6003186;
constexpr gui::Tag kQuitConfirm{3001};
constexpr gui::Tag kQuitCancel{3002};

constexpr bool asksBeforeQuitting(Kind kind) {
    return kind != Kind::Pvp && kind != Kind::OldPvp && kind != Kind::PvpMatch && kind != Kind::Guanzhan;
}

} // namespace

// Auto play is offered from level 7 and only if the left side has skill cards. `host` is kept by
// reference and must outlive the bar.
BottomBar::BottomBar(engine::Node& hud, const HudHost& host)
    : m_hud(hud),
      m_host(host),
      m_bottonWidget(gui::loadInto(hud, "newSource/fightUI_Botton.json")),
      m_offersAuto(host.player.member.grade >= kAutoLevel && !host.state.left.skillCardData.empty()) {
    m_bottonWidget->setZ(hud::kBottomLayer);
    m_bottonWidget->get(hud::kAutoButton)->onClick([this] { onAuto(); });
    m_bottonWidget->get(hud::kSpeedButton)->onClick([this] { fightSpeed(); });
    m_bottonWidget->get(hud::kQuitButton)->onClick([this] { initQuitFight(); });

    // Below level 7 the button stays hidden, so a preference left on could not be turned off with
    // it.
    if (host.player.member.grade < kAutoLevel) host.preferences.isAuto = false;
    showAutoBtn(true);
    showChoices();
}

void BottomBar::showAutoBtn(bool show) {
    // `show` can hide the button but cannot bring it up in a battle that does not offer auto play.
    m_bottonWidget->get(hud::kAutoButton)->setVisible(show && m_offersAuto);
}

void BottomBar::onAuto() {
    m_host.preferences.isAuto = !m_host.preferences.isAuto;
    showChoices();
}

void BottomBar::fightSpeed() {
    core::Context& context = m_host.context;
    const tables::CommonSettings& settings = context.tables.commonalityConfig();
    const int level = m_host.player.member.grade;
    // Below the level of the first faster step, a press only tells the player which level is
    // needed and leaves the speed alone.
    if (level < settings.open_fightSpeed_2) {
        context.toasts.showfightScenelab(context.texts.format(kSpeedLockedText, settings.open_fightSpeed_2));
        return;
    }
    int& step = m_host.preferences.speedStep;
    step = settings.nextSpeedStep(step, level);
    // A battle begins at the base times the step, but a press adds the step to the base.
    m_host.state.nowSpeed = m_host.state.defSpeed + static_cast<float>(step);
    showChoices();
}

void BottomBar::initQuitFight() {
    if (!asksBeforeQuitting(m_host.state.kind)) return m_host.quit();
    // A second press replaces the open confirmation, so two never lie on top of each other.
    m_quitFightLayer.remove();
    m_quitFightLayer = gui::loadInto(m_hud, "newSource/quitFight.json");
    m_quitFightLayer->setZ(hud::kQuitLayer);
    m_quitFightLayer->get(kQuitConfirm)->onClick([this] { m_host.quit(); });
    m_quitFightLayer->get(kQuitCancel)->onClick([this] { m_quitFightLayer.remove(); });
}

void BottomBar::showChoices() {
    // The button is bright while auto play is off and dimmed while it is on.
    m_bottonWidget->get(hud::kAutoButton)->setBright(!m_host.preferences.isAuto);
    m_bottonWidget->setTextOf(hud::kFightSpeedLab, m_host.preferences.speedStep);
}

} // namespace battle
