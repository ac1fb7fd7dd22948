/*
 * Fills the top bar from the player's member data and opens the pages behind its frames and icons.
 * Signals connected on entering a scene all lead to `updateShowAll`, which rewrites every value,
 * including those of the diamond breakdown while it is open. The breakdown is a separate root, so
 * this class must remove it itself.
 */
#include "widgets/UpView.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Inventory.h"
#include "core/routes/Login.h"
#include "gui/Gui.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "widgets/Decorations.h"
#include "widgets/UpViewTags.h"

namespace widgets {
namespace {

using namespace tag::upView;

constexpr int kPowerText = 6003190;

} // namespace

UpView::UpView(engine::Engine& engine, core::Context& context, player::Player& player)
    : Root(engine, "newSource/upView.json"), m_context(context), m_player(player) {
    get("goldFrame")->onClick([this] { openExchange(true); });
    get("staminaFrame")->onClick([this] { openExchange(false); });
    get(kDiamondIcon)->onClick([this] { toggleBreakdown(); });
    get(kHead)->onClick([this] { m_context.navigator.go(core::route::PlayerSettings{}); });
    onEnter([this] {
        keep(m_player.memberChanged.connect([this] { updateShowAll(); }));
        keep(m_player.redSpots.updateRedSpot.connect([this] { updateShowAll(); }));
        keep(m_player.formations.cardCaseArrived.connect([this] { updateShowAll(); }));
        // The signals report only later changes, so the bar fills itself once on entering.
        updateShowAll();
    });
    // The breakdown is a child of the scene, not of the bar, and would otherwise stay behind.
    onExit([this] { m_bondsLayer.remove(); });
}

void UpView::removeProfile() {
    find(kProfile).remove();
}

void UpView::updateShowAll() {
    const player::Member& member = m_player.member;
    // A newcomer sees the city before there is a member to show.
    setVisible(member.grade > 0);
    // These labels are skipped once `removeProfile` has taken the profile out; the currencies
    // below are still written.
    if (find(kProfile)) {
        setTextOf(kName, member.name);
        setTextOf(kLevel, member.grade);
        setTextOf(kPower,
                  fmt::format("{}:{}", m_context.texts.getbyKey(kPowerText), getRoleFightingForcePve(m_player)));
        setImageOf(kHead, getHeadPic(m_context, member.headPortrait));
    }
    setTextOf(kGold, member.gold);
    setTextOf(kDiamonds, member.getDiamond());
    // With 35 tokens of at most 120 the label reads "35/120".
    setTextOf(kStamina, fmt::format("{}/{}", member.attackToken, member.attackTokenMax));
    if (m_bondsLayer.isRunning()) {
        m_bondsLayer->setTextOf(kOwnDiamonds, member.diamond);
        m_bondsLayer->setTextOf(kBoundDiamonds, member.bonds);
    }
}

void UpView::toggleBreakdown() {
    // A second tap on the icon closes the breakdown.
    if (m_bondsLayer.isRunning()) return m_bondsLayer.remove();
    m_bondsLayer = engine().runningScene()->add<gui::Root>("newSource/BondsGoldView.json");
    // Writes the new layer's two labels now instead of at the next signal.
    updateShowAll();
}

// The gold frame passes true and the stamina frame false; both close the breakdown.
void UpView::openExchange(bool forGold) {
    m_context.navigator.go(core::route::Exchange{forGold});
    m_bondsLayer.remove();
}

} // namespace widgets
