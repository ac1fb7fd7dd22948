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
    const auto afterBattle = [this] { showClosingLines(m_login.context.tables.beginFightConfig().result); };
    const auto prelude = context.engine.make<PreludeView>();
    prelude->playStory([this, afterBattle] { m_playOpeningBattle(afterBattle); });
    context.scenes.replaceScene(prelude);
}

void Newcomer::showClosingLines(std::vector<std::string> lines) {
    core::Context& context = m_login.context;
    const auto prelude = context.engine.make<PreludeView>();
    prelude->playLines(lines, [&context] {
        context.navigator.go(core::route::City{core::route::CityEntry::AfterPrelude, true});
    });
    context.scenes.replaceScene(prelude);
}

void Newcomer::closeNaming() {
    m_naming.remove();
}

std::vector<std::string> Newcomer::loadTable() const {
    const auto& record = m_login.context.tables.beginFightConfig().record;
    std::vector<std::string> files = PreludeView::storyFiles();
    for (const auto* side : {&record.one(), &record.two()}) {
        for (const auto& placement : side->location()) {
            files.push_back(tables::rolePath(tables::FigureFixes::baseName(placement.battlegeneral().pic())));
        }
    }
    files.insert(files.end(), {tables::effectPath("bossArise"), tables::effectPath("suppereffect-ring")});
    return files;
}

void Newcomer::openNaming() {
    closeNaming();
    m_naming = m_login.context.engine.runningScene()->add<SetNameView>(m_login.context);
}

void Newcomer::setNameCallBack(const proto::member::STCIntitle& reply) {
    core::Context& context = m_login.context;
    player::Player& player = m_login.player;
    player.member.name = reply.name();
    player.memberChanged();
    m_login.channel.submitRole(false);
    if (context.analytics.useAnalytics) {
        context.platform.analytics.setLevel(player.member.grade);
        for (const auto* coin : {"gold", "diamond", "yanjin", "jjc_score"})
            context.platform.analytics.setCoinNum(0, coin);
    }
    named();

    // A returning member without a name has been through the login queue already.
    if (context.ticker.running() && !context.session.loginQueueRuns) startFirstGuide();
}

void Newcomer::startFirstGuide() {
    core::Guide& guide = m_login.context.guide;
    if (m_naming.isRunning() && m_naming->takesTheName() && !guide.running())
        guide.starGuide(core::Guide::kFirstBattle);
}

} // namespace login
