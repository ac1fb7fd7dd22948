/*
 * Registers two scripts with the guide manager, and the check that tells when the second hero's
 * guide is due. The steps written out as methods return false while a widget they need is missing,
 * and look it up afresh on their next run. The drag step leaves a frame on the cell and a
 * restriction on the team, and the step after it takes both away. The arena's script needs a
 * formation, which is requested at most once between logouts.
 */
#include "features/tutorial/LineUpGuides.h"

#include "core/Constants.h"
#include "core/Context.h"
#include "core/routes/City.h"
#include "engine/Actions.h"
#include "features/challenges/ChallengesGuide.h"
#include "features/city/CityGuide.h"
#include "features/prebattle/PrebattleGuide.h"
#include "gui/Image.h"
#include "player/Player.h"
#include "protocol/lineup.pb.h"

namespace tutorial {
namespace {

namespace act = engine::act;
using core::Guide;

constexpr int kCampaign = player::kPveFormation;
constexpr int kArena = proto::lineup::pvp;
constexpr int kSecondStage = 2;
constexpr int kFirstCell = 8, kOtherCell = 2;
constexpr int kFrameTag = -999;
constexpr std::string_view kFrame = "newSource/newSource/commonUIRes/BgImg36.png";
/// The picture's rim, the same all round: only the middle of the frame stretches.
constexpr float kFrameRim = 20;

} // namespace

LineUpGuides::LineUpGuides(core::Context& context, GuideManager& manager, const Screens& screens)
    : m_context(context), m_manager(manager), m_screens(screens) {
    manager.addGuide(Guide::kSecondHero, guideUpGenGeneralLineUp());
    manager.addGuide(Guide::kArena, guideArena());
    manager.addCheck(Guide::kSecondHero, [this] { return isSecondHeroDue(); });
    // An arrival counts as an answer only once this class has asked, as m_isSend is false until
    // then. The flag lets arenaHub tell a request still under way from one that brought no arena
    // formation.
    m_onLineUp = screens.player.formations.initialLineupArrived.connect([this] { m_isLineUpAnswered = m_isSend; });
    m_onLogout = context.session.loggedOut.connect([this] {
        m_lineI = 0;
        m_isSend = m_isLineUpAnswered = false;
    });
}

// Stage 2 must also be the furthest stage reached. With pveID 2, maxPveId 2, progress 1, one hero
// placed and one benched the guide is due; with maxPveId 3, or with two heroes placed, it is not.
bool LineUpGuides::isSecondHeroDue() const {
    const player::PveInfo& pve = m_screens.player.pveInfo;
    const player::Formations& formations = m_screens.player.formations;
    // A hero must be left to place.
    return pve.pveID == pve.maxPveId && pve.pveID == kSecondStage && pve.progress == 1 &&
           formations.placedHeroes(kCampaign).size() <= 1 && !formations.benchedHeroes(kCampaign).empty();
}

// The second hero.

Script LineUpGuides::guideUpGenGeneralLineUp() {
    return {{1, [this] { return m_manager.createGuide(prebattle::guide::adjustTeamButton(m_screens.prebattle)); }},
            {2, [this] { return dragSecondHero(); }},
            {3, [this] { return leaveTeamView(); }},
            {4, [this] {
                 const auto attack = prebattle::guide::attackButton(m_screens.prebattle);
                 // Without its own touch the button is fired only through the guide's highlight.
                 if (attack) attack->setTouchable(false);
                 return m_manager.createGuide(attack);
             }}};
}

bool LineUpGuides::dragSecondHero() {
    prebattle::Prebattle& prebattle = m_screens.prebattle;
    // The first cell serves as the sign that the team's view is there; which cell the hero goes to
    // is settled below.
    if (!prebattle::guide::ownCell(prebattle, kFirstCell)) return false;
    const auto benched = m_screens.player.formations.benchedHeroes(kCampaign);
    if (benched.empty()) return m_manager.endGuide();
    const player::HeroPtr& hero = benched.front();
    // Cell 8 is preferred; when it already holds a hero, m_lineI becomes 2. The check admits at
    // most one placed hero, so one that stands in 8 leaves 2 empty.
    m_lineI = m_screens.player.formations.getUpLineGeneralId(kFirstCell, kCampaign) ? kOtherCell : kFirstCell;
    const auto source = prebattle::guide::heroEntry(prebattle, hero->id);
    const auto target = prebattle::guide::ownCell(prebattle, m_lineI);
    if (!source || !target) return false;
    // Comes after both widgets have been found, so a run that returns early puts no limit on the
    // team. leaveTeamView lifts it again.
    prebattle::guide::restrictTeam(prebattle, hero->templateId, m_lineI);
    // The step can run more than once, and assigning a new frame to the reference would not take
    // the old one off its cell.
    m_frame.remove();
    m_frame = target->add<gui::Image>(kFrame);
    const auto frame = m_frame.as<gui::Image>();
    frame->setSlices(engine::Insets::all(kFrameRim));
    frame->setSize(108, 131);
    // On the cell's middle, wherever the cell keeps its origin.
    frame->setPosition(target->toLocal(target->worldBounds().center()));
    frame->setAnchor({0.5f, 0.5f});
    frame->setTag(kFrameTag);
    frame->setZ(2);
    frame->run(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
    return m_manager.createGuide(source, target);
}

bool LineUpGuides::leaveTeamView() {
    const auto back = prebattle::guide::teamBackButton(m_screens.prebattle);
    // Nothing is cleaned up before the back button is there, so a run that comes too early keeps
    // the frame and the restriction for the drag.
    if (!back) return false;
    m_frame.remove();
    m_lineI = 0;
    prebattle::guide::freeTeam(m_screens.prebattle);
    back->setTouchable(false);
    return m_manager.createGuide(back);
}

// The arena.

Script LineUpGuides::guideArena() {
    using namespace challenges::guide;
    // The steps outlive this function. Their capture refers to the Challenges object itself, which
    // must live as long as the script does.
    const challenges::Challenges& arena = m_screens.challenges;
    return {{1, [this] { return arenaHub(); }},
            {2, [this, &arena] { return m_manager.createGuide(arenaChallengeButton(arena, 1)); }},
            {3, [this] { return m_manager.createGuide(prebattle::guide::attackButton(m_screens.prebattle)); }},
            {4, [this] { return m_manager.createGuide(prebattle::guide::resultOkButton(m_screens.prebattle)); }},
            {5, [this] { return rankRise(); }},
            {6, [this, &arena] { return m_manager.createGuide(arenaStoreButton(arena)); }}};
}

bool LineUpGuides::arenaHub() {
    // Before its level the building only says when it opens; without a formation the arena cannot be fought.
    if (!m_screens.player.functions.isOpenFun(core::FUN_PVP_ALONE)) return m_manager.endGuide();
    if (!m_screens.player.formations.lineUp.contains(kArena)) {
        // Without a formation the first run sends the request and waits, and further runs go on
        // waiting. If the answer has come and there is still none, the guide ends instead of
        // waiting for good.
        if (m_isLineUpAnswered) return m_manager.endGuide();
        initLineUp();
        return false;
    }
    const auto building = city::guide::building(m_screens.city, city::Building::Arena);
    if (!building) return false;
    city::guide::turnToStart(m_screens.city);
    return m_manager.createGuide(building);
}

bool LineUpGuides::rankRise() {
    const challenges::Challenges& arena = m_screens.challenges;
    // The store's button shows that the arena's screen is back. The rank-up notice does not come
    // after every fight: with its button there the guide points at it, without it step 6 follows
    // directly.
    if (!challenges::guide::arenaStoreButton(arena)) return false;
    if (const auto ok = challenges::guide::rankUpOkButton(arena)) return m_manager.createGuide(ok);
    return m_manager.handOverAndWait(6);
}

void LineUpGuides::initLineUp() {
    // Sets the flag and reads its former value in one go, so only the first call gets past this
    // line until logout clears it.
    if (std::exchange(m_isSend, true)) return;
    m_screens.player.formations.CTSGetInitialLineup(kArena);
}

void LineUpGuides::toGuideView() {
    if (!city::guide::isShown(m_screens.city)) m_context.navigator.go(core::route::City{});
}

} // namespace tutorial
