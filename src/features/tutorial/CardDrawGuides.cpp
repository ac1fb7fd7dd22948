#include "features/tutorial/CardDrawGuides.h"

#include "core/Constants.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "engine/armature/Armature.h"
#include "features/activities/ActivitiesGuide.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/city/CityGuide.h"
#include "features/tutorial/HubButtons.h"
#include "player/Player.h"

namespace tutorial {
namespace {

constexpr int kChooseCard = 10004;
constexpr int kGetGradeAward = 10005;
constexpr int kFirstOfHeroes = 600005;
constexpr int kHeroesButton = 3;
constexpr int kDailyTasksButton = 7;
/// Achievement 1 of the player's level.
constexpr int kFirstAchievement = 1, kLevelAchievements = 10;
constexpr std::string_view kFinger = "newSource/effect/guideFingerMov/guidePointer.ExportJson";

} // namespace

CardDrawGuides::CardDrawGuides(core::Context& context, GuideManager& manager, const Screens& screens)
    : m_context(context), m_manager(manager), m_screens(screens) {
    manager.addGuide(kChooseCard, guideChooseCard());
    manager.addGuide(kGetGradeAward, guideGetGradeAward());
    m_onLogout = context.session.loggedOut.connect([this] { m_curGen = nullptr; });
    // The activity points' step waits for their tiers.
    m_onTiers = activities::guide::whenActivityTiersCome(screens.rewards, [&context] { context.guide.screenReady(); });
}

Script CardDrawGuides::guideChooseCard() {
    return {{1, [this] { return altarBuilding(); }},
            {2, [this] { return drawBook(); }},
            {3, [this] { return drawResult(); }},
            {4, [this] { return m_manager.createGuide(carddraw::guide::closeButton(m_screens.cardDraw)); }}};
}

// The first rewards.

Script CardDrawGuides::guideGetGradeAward() {
    const activities::Rewards& rewards = m_screens.rewards;
    return {{1,
             [this] {
                 PrepareGeneralData();
                 if (!city::guide::overlayButton(m_screens.city, kHeroesButton)) return false;
                 // Without the hero there is nothing to go on to, and nothing would bring it behind closed gates:
                 // the player plays on, and the guide goes on when a screen comes up after the hero has come.
                 if (!m_curGen) return waitInTheOpen();
                 m_context.guide.setgameTouch(false);
                 return m_manager.handOverAndWait(7);
             }},
            {7, [this] { return tapHubButton(m_manager, m_screens.city, kDailyTasksButton); }},
            {8, [this] { return activityPoints(); }},
            {9, [this, &rewards] { return m_manager.createGuide(activities::guide::achievementsPageButton(rewards)); }},
            {10, [this] { return firstAchievement(); }},
            {11, [this, &rewards] { return m_manager.createGuide(activities::guide::dailyTasksClose(rewards)); }},
            {12, [this] { return toDailyList(); }}};
}

void CardDrawGuides::PrepareGeneralData() {
    if (m_curGen) return;
    const auto heroes = m_screens.player.cards.ownedHeroes();
    const auto found = std::ranges::find(heroes, kFirstOfHeroes, &player::PlayerGeneralCard::templateId);
    if (found != heroes.end()) m_curGen = *found;
}

bool CardDrawGuides::activityPoints() {
    const activities::Rewards& rewards = m_screens.rewards;
    if (!activities::guide::dailyTasksPanel(rewards) || !activities::guide::hasActivityTiers(rewards)) return false;
    if (!activities::guide::hasClaimableTier(rewards)) return m_manager.handOver(m_manager.curStep() + 1);
    return m_manager.createGuide(activities::guide::tierClaimButton(rewards));
}

bool CardDrawGuides::firstAchievement() {
    const activities::Rewards& rewards = m_screens.rewards;
    const auto claim = activities::guide::achievementClaim(rewards, kFirstAchievement, kLevelAchievements);
    // It waits while the list is not drawn. Drawn without the row (claimed already, its row has made way for the next
    // of its kind), nothing could bring the row back behind closed gates: the guide goes on to close the panel.
    if (!claim && activities::guide::achievementsListed(rewards)) return m_manager.handOver(11);
    return m_manager.createGuide(claim);
}

bool CardDrawGuides::toDailyList() {
    if (const auto gate = city::guide::building(m_screens.city, city::Building::Gate)) {
        const auto finger = gate->add<engine::Armature>(kFinger);
        finger->setPosition(gate->toLocal(gate->worldBounds().center()));
        finger->play(0);
    }
    m_context.navigator.go(core::route::Activities{.daily = true});
    m_context.guide.releaseAll();
    return true;
}

// The first draw.

bool CardDrawGuides::waitInTheOpen() {
    m_context.guide.waitInTheOpen();
    return false;
}

bool CardDrawGuides::altarBuilding() {
    const auto altar = city::guide::building(m_screens.city, city::Building::Altar);
    if (!altar) return false;
    city::guide::turnToStart(m_screens.city);
    return m_manager.createGuide(altar);
}

bool CardDrawGuides::drawBook() {
    carddraw::CardDraw& draw = m_screens.cardDraw;
    const auto book = carddraw::guide::diamondOneBook(draw);
    // A locked altar only says when it opens. Until it does and the player opens it, the guide waits with the gates
    // open, so that the player can play on.
    if (!book) return m_screens.player.functions.isOpenFun(core::FUN_CHOOSE_CARD) ? false : waitInTheOpen();
    m_context.guide.setgameTouch(false);
    carddraw::guide::restrictAltar(draw, true);
    return m_manager.createGuide(book);
}

bool CardDrawGuides::drawResult() {
    carddraw::CardDraw& draw = m_screens.cardDraw;
    if (const auto ok = carddraw::guide::okButton(draw)) return m_manager.createGuide(ok);
    if (carddraw::guide::isDrawing(draw)) return false;
    // The price was refused, or there were too few diamonds: the altar is the player's again.
    carddraw::guide::restrictAltar(draw, false);
    return m_manager.endGuide();
}

} // namespace tutorial
