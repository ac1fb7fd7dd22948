/*
 * Shows the main city scene and does the work of arriving in it. A route leads to enter() directly
 * when the city is running and no other scene is pending; otherwise create() builds a scene whose
 * enter hook calls it, after a loading scene if the route asks for one. What must outlast a scene,
 * the news and the last rotation, is held here and handed to each new scene.
 */
#include "features/city/City.h"

#include "core/Context.h"
#include "core/routes/Login.h"
#include "core/routes/Story.h"
#include "engine/armature/ArmatureCache.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/scene/Ambience.h"
#include "features/city/scene/MainScene.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/guild.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/worldBoss.pb.h"

namespace city {
namespace {

using core::route::CityEntry;

constexpr int kNamingDialogue = 1;

} // namespace

City::City(core::Context& context, player::Player& player)
    : levelUps(context, player), m_context(context), m_player(player), m_announcements(context) {
    context.navigator.on<core::route::City>([this](const core::route::City& route) { show(route); });
    // Following a feature's notice lays the unfolded corner group out again, with whatever has opened meanwhile.
    m_onNoticeFollowed = levelUps.noticeFollowed.connect([this] {
        if (const auto hub = scene(); hub && hub->mainUI()) hub->mainUI()->rightDown().updateRightButton();
    });
    m_onLogout = context.session.loggedOut.connect([this] {
        // Whether the launch activities run is the next login's to say.
        const bool launchRuns = news.is7DayHuodongOpen;
        // Assigns the News base alone, so the callbacks and signals of the board keep their
        // listeners through a logout.
        static_cast<News&>(news) = {};
        news.is7DayHuodongOpen = launchRuns;
        m_oldRotation = 0;
    });
}

engine::Ref<MainScene> City::scene() const {
    return gui::whileRunning(m_scene);
}

void City::show(const core::route::City& route) {
    const CityEntry entry = route.needOpenUiId;
    // A pending scene is about to replace this one, so arriving here would be lost with it.
    if (m_scene.isRunning() && !m_context.engine.pendingScene()) {
        enter(entry);
    } else if (route.throughLoadingScene) {
        auto files = ambienceFiles();
        files.insert(files.end(), route.alsoPreload.begin(), route.alsoPreload.end());
        m_context.scenes.createNewLoadingScene(
            std::move(files), [this, entry] { create(entry); }, true);
    } else {
        create(entry);
    }
}

void City::create(CityEntry entry) {
    m_context.engine.service<engine::ArmatureCache>().clear();
    const auto scene = m_context.engine.make<MainScene>(m_context, m_player, news, m_oldRotation);
    scene->onEnter([this, scene, entry] {
        // Set on entering and not on creation, so scene() does not yet give out a city that is
        // still waiting to be shown.
        m_scene = scene;
        enter(entry);
    });
    scene->onExit([this, scene] {
        // An exit with cityEntered unset must not write over the zero that a logout has put in
        // m_oldRotation.
        if (m_context.session.cityEntered) m_oldRotation = scene->rotationOfCity();
    });
    m_context.scenes.replaceScene(scene);
}

void City::enter(CityEntry entry) {
    m_context.engine.purge();
    m_context.guide.applyGates();
    // The exchange sets the flag before the first-time work runs, so later arrivals skip it until
    // the flag is cleared.
    if (!std::exchange(m_context.session.cityEntered, true)) enterFirstTime();
    Doors(m_context, m_player).open(entry);
    arrived(entry);
    m_context.guide.screenReady();
    m_context.sound.playBgMusic("music/mainSceneMusic.mp3");
}

void City::enterFirstTime() {
    m_context.socket.send(proto::code::WORLD_BOSS_GET, proto::worldBoss::CTSGetBoss());
    m_context.socket.send(proto::code::GUILD_GET_INFO, proto::guild::CTSGuildInfo());
    m_player.formations.CTSgetCardCase();
    if (!m_player.member.name.empty()) return m_player.dueGuides.CTSgetplayerGuide();

    const auto askForName = [this] { m_context.navigator.go(core::route::FirstNaming{}); };
    // When the navigator does not take the dialogue route, the naming is asked for at once, so a
    // player without a name gets there either way.
    if (!m_context.navigator.go(core::route::StoryDialogue{kNamingDialogue, askForName})) askForName();
}

} // namespace city
