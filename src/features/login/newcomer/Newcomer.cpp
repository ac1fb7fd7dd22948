/*
 * Leads a new member from the preload through story, opening battle and closing lines into the
 * city, each stage starting the next by a callback. Naming is a separate strand: a route opens the
 * overlay, the server's reply stores the name, and the first guide starts once the overlay can
 * take it. The end of the login queue and the naming reply can both trigger that guide.
 */
#include "features/login/newcomer/Newcomer.h"

#include "core/Context.h"
#include "core/routes/City.h"
#include "core/routes/Login.h"
#include "features/login/Login.h"
#include "features/login/newcomer/PreludeView.h"
#include "features/login/newcomer/SetNameView.h"
#include "platform/Analytics.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"
#include "tables/OpeningBattle.h"
#include "tables/SystemConfig.h"

namespace login {

namespace code = proto::code;

Newcomer::Newcomer(Login& login, OpeningBattle playOpeningBattle)
    : m_login(login),
      m_playOpeningBattle(std::move(playOpeningBattle)),
      m_onQueueEnd(login.player.loginQueue.finishedInCity.connect([this] { startFirstGuide(); })) {
    core::Context& context = login.context;
    context.navigator.on<core::route::FirstNaming>([this] { openNaming(); });
    context.socket.bind<proto::member::STCIntitle>(code::MEMBER_INTITLE,
                                                   [this](const auto& reply) { setNameCallBack(reply); });
    context.socket.bind<proto::member::STCmemberRegister>(
        code::MEMBER_REGISTER, [this](const auto& push) { m_login.player.refreshPlayerData(push.member()); });
}

void Newcomer::preloadAndBegin() {
    core::MyBigLoadingBar& loader = m_login.context.loader;
    m_login.context.engine.purge();
    loader.showLoadingBar();
    loader.loadingAsset(loadTable(), [this] { begin(); });
}

void Newcomer::begin() {
    core::Context& context = m_login.context;
    // The closing lines are looked up when the battle ends, not when the story starts.
    const auto afterBattle = [this] { showClosingLines(m_login.context.tables.beginFightConfig().result); };
    const auto prelude = context.engine.make<PreludeView>();
    // The story's files are read inside playStory, so the scene is fully built before it replaces
    // the current one.
    prelude->playStory([this, afterBattle] { m_playOpeningBattle(afterBattle); });
    context.scenes.replaceScene(prelude);
}

void Newcomer::showClosingLines(std::vector<std::string> lines) {
    core::Context& context = m_login.context;
    // After the battle's last boss has faded, the city comes through a loading scene.
    const bool hadFinalBoss = context.tables.beginFightConfig().bosses.contains(tables::OpeningBattle::kFinalBoss);
    const auto prelude = context.engine.make<PreludeView>();
    // The route carries the boss flag along, worked out before the lines start to play.
    prelude->playLines(lines, [&context, hadFinalBoss] {
        context.navigator.go(core::route::City{core::route::CityEntry::AfterPrelude, hadFinalBoss});
    });
    context.scenes.replaceScene(prelude);
}

void Newcomer::closeNaming() {
    m_naming.remove();
}

// The list runs: figures of the first side, figures of the second without its boss, two effects,
// the boss, and the story's armatures. A figure placed more than once is listed more than once.
std::vector<std::string> Newcomer::loadTable() const {
    // The enemy's sixth placement is the boss, whose own file comes later.
    constexpr int kBossPlacement = 5;
    const auto& record = m_login.context.tables.beginFightConfig().record;
    std::vector<std::string> files;
    // `skipped` is the index of a placement to leave out; -1 matches no index and so keeps them
    // all.
    const auto addFigures = [&files](const auto& placements, int skipped) {
        for (int index = 0; index < placements.size(); ++index) {
            if (index == skipped) continue;
            files.push_back(tables::rolePath(tables::FigureFixes::baseName(placements[index].battlegeneral().pic())));
        }
    };
    addFigures(record.one().location(), -1);
    // With six placements, indices 0 to 4 are listed here and index 5 is passed over.
    addFigures(record.two().location(), kBossPlacement);
    files.insert(files.end(), {tables::effectPath("bossArise"), tables::effectPath("suppereffect-ring"),
                               tables::rolePath("BOSS-zanyong")});
    std::ranges::copy(PreludeView::storyFiles(), std::back_inserter(files));
    return files;
}

void Newcomer::getAward() const {
    proto::member::CTSregister request;
    // The same number as the gift hero in SetNameView.cpp, here as text.
    request.set_role("600001");
    request.set_account(m_login.service.accounts.current.userName);
    request.set_clientversion(m_login.context.tables.systemConfig().verson);
    request.set_clientos("OS");
    request.set_canal(m_login.context.channel.canal());
    m_login.context.socket.send(code::MEMBER_REGISTER, request);
}

void Newcomer::openNaming() {
    // An overlay from an earlier visit goes first, so that m_naming refers to the one on screen.
    closeNaming();
    m_naming = m_login.context.engine.runningScene()->add<SetNameView>(m_login.context);
}

void Newcomer::setNameCallBack(const proto::member::STCIntitle& reply) {
    core::Context& context = m_login.context;
    player::Player& player = m_login.player;
    // The name has to be stored before submitRole, which sends nothing while the member's name is
    // empty.
    player.member.name = reply.name();
    player.memberChanged();
    m_login.channel.submitRole(false);
    if (context.analytics.useAnalytics) {
        context.platform.analytics.setLevel(player.member.grade);
        for (const auto* coin : {"gold", "diamond", "yanjin", "jjc_score"})
            context.platform.analytics.setCoinNum(0, coin);
    }
    // Listeners hear of the name before the guide can start below.
    named();

    // A returning member without a name has been through the login queue already.
    if (context.ticker.running() && !context.session.loginQueueRuns) startFirstGuide();
}

void Newcomer::startFirstGuide() {
    core::Guide& guide = m_login.context.guide;
    // The order matters: isRunning is asked first, so that the overlay is not touched when there
    // is none. The last test keeps the second of the two triggers from starting a guide over a
    // running one.
    if (m_naming.isRunning() && m_naming->takesTheName() && !guide.running())
        guide.starGuide(core::Guide::kFirstBattle);
}

} // namespace login
