/*
 * Mirrors the march held by the server and leads the player between its screen, the pre-battle
 * screen and the battle. Requests carry no data, and bound replies handle the answers: the route
 * asks for the state, and the answer stores it and opens the screen. An enemy's line-up opens the
 * pre-battle screen, the attack reply closes it and starts the battle, and quitting the battle
 * asks for the state anew, which rebuilds the screen. Logging out clears the mirror.
 */
#include "features/challenges/expedition/Expedition.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/expedition/PveDungeonsPoints.h"
#include "features/prebattle/Prebattle.h"
#include "formulas/Attributes.h"
#include "gui/WhileRunning.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "protocol/expedition.pb.h"
#include "protocol/transcode.pb.h"

namespace challenges {

using namespace proto::expedition;
namespace code = proto::code;
using battle::Kind;

namespace {

constexpr int kStepText = 1000207, kStageText = 6003081, kStartText = 6003080;

template <class Records>
std::map<player::Id, Expedition::Wounds> woundsOf(const Records& records) {
    std::map<player::Id, Expedition::Wounds> wounds;
    // An id that comes twice keeps its later record.
    for (const auto& record : records) wounds[record.id()] = {record.hp(), record.mp()};
    return wounds;
}

} // namespace

Expedition::Expedition(core::Context& context, player::Player& player, battle::Battles& battles,
                       prebattle::Prebattle& prebattle)
    : context(context), player(player), m_battles(battles), m_prebattle(prebattle) {
    // The route only asks; the screen comes up in `revSTCGetInfo`, once there is a state to show.
    context.navigator.on<core::route::Expedition>([this] { CTSGetInfo(); });
    bindReplies();
    m_onLogout = context.session.loggedOut.connect([this] {
        m_view.remove();
        forget();
    });
}

void Expedition::forget() {
    progress = state = count = 0;
    head.clear();
    one.clear();
    two.clear();
}

engine::Ref<PveDungeonsPoints> Expedition::view() const {
    return gui::whileRunning(m_view);
}

void Expedition::bindReplies() {
    core::Socket& socket = context.socket;
    socket.bind<STCGetInfo>(code::EXPEDITION_GET_INFO, [this](const auto& reply) { revSTCGetInfo(reply); });
    socket.bind<STCGo>(code::EXPEDITION_GO, [this](const auto& reply) { revSTCGO(reply); });
    socket.bind<STCGetNpcInfo>(code::EXPEDITION_GET_NPC_INFO, [this](const auto& reply) { revSTCGetNpcInfo(reply); });
    socket.bind<STCAttack>(code::EXPEDITION_ATTACK, [this](const auto& reply) { revSTCAttack(reply); });
    // Only the step is stored and nothing is redrawn; the wounds come with the state that is asked
    // for when the battle is quit.
    socket.bind<STCAtackResult>(code::EXPEDITION_ATACK_RESULT,
                                [this](const STCAtackResult& reply) { progress = reply.progress(); });
    socket.bind<STCGetAward>(code::EXPEDITION_GET_AWARD, [this](const auto& reply) { revSTCGetAward(reply); });
    socket.bind<STCRefresh>(code::EXPEDITION_REFRESH, [this](const auto& reply) { revSTCRefresh(reply); });
    socket.bind<STCUpdateLineup>(code::EXPEDITION_LINEUP_UPDATE,
                                 [this](const STCUpdateLineup& reply) { player.formations.store(reply.generals()); });
}

// The empty state is for a hero with no record or one not found among the cards; the second check
// also guards the dereference below. Current health comes from the record, while the maximum is
// worked out anew from the hero's attributes, 0 if they hold no troops.
prebattle::ExpeditionState Expedition::getExpeditionGeneral(player::Id heroId) const {
    const auto found = one.find(heroId);
    const player::HeroPtr hero = player.cards.heroes().find(heroId);
    if (found == one.end() || !hero) return {};
    const auto attributes = formulas::getGeneralAbilities(context.tables, player::heroState(player, *hero));
    const auto troops = attributes.find(proto::property::SOLIDER);
    return {.currHP = found->second.HP,
            .maxHP = static_cast<int>(troops == attributes.end() ? 0 : troops->second),
            .initMP = found->second.MP};
}

std::string Expedition::title() const {
    if (progress == 0) return context.texts.getbyKey(kStartText);
    // Two steps make a stage, rounded up: 1 and 2 give 1, 3 gives 2, and 30 gives 15.
    return fmt::format("{}{}{}", context.texts.getbyKey(kStepText), progress / 2 + progress % 2,
                       context.texts.getbyKey(kStageText));
}

void Expedition::revSTCGetInfo(const STCGetInfo& reply) {
    progress = reply.progress();
    head = reply.head();
    state = reply.state();
    count = reply.count();
    one = woundsOf(reply.general());
    two = woundsOf(reply.npc());
    InitialLineUp();
    open();
}

// Asks only while formation 3 has no line-up; the screen opens without waiting for the answer.
void Expedition::InitialLineUp() {
    if (!player.formations.lineUp.contains(kFormation)) player.formations.CTSGetInitialLineup(kFormation);
}

// The old view goes first, so a repeated answer does not leave two; each opening builds a new
// scene from the fields as they are now.
void Expedition::open() {
    m_view.remove();
    const auto scene = context.engine.make<engine::Scene>();
    m_view = scene->add<PveDungeonsPoints>(*this, m_prebattle);
    context.scenes.replaceScene(scene);
}

void Expedition::revSTCGO(const STCGo& reply) {
    progress = reply.progress();
    head = reply.head();
    if (view()) m_view->advanceEff();
}

void Expedition::revSTCGetNpcInfo(const STCGetNpcInfo& reply) {
    prebattle::Engagement engagement{
        .isFightType = Kind::PveDungeons, .curLineType = kFormation, .lineup = reply.lineup()};
    // Heroes missing from `one` get no entry. The map has to be filled before the move below gives
    // the engagement away.
    for (const auto& [id, wounds] : one) engagement.expedition[id] = getExpeditionGeneral(id);
    m_prebattle.open(std::move(engagement));
}

void Expedition::revSTCAttack(const STCAttack& reply) {
    m_prebattle.applyPendingAward();
    m_prebattle.closeFun();
    // The level is named by the step known at this moment: `Level_4` at step 4.
    context.analytics.nameLevel("pveDungeons", fmt::format("Level_{}", progress), "");
    m_battles.start({.kind = Kind::PveDungeons,
                     .record = reply.battle(),
                     .onFinish = [this](bool won) { m_prebattle.showResult(won); },
                     .onQuit = [this] { CTSGetInfo(); }});
    // Nothing is won in the march: the result need not wait for an award.
    m_prebattle.receiveResult({});
}

void Expedition::revSTCGetAward(const STCGetAward& reply) {
    state = reply.state();
    // The award goes one way only: to the chest on screen, or straight to `saveAward`.
    if (view()) return m_view->openChest(reply.award());
    // The player has left before the chest could open: what it held is theirs all the same.
    context.analytics.setReason("地下城奖励");
    player.awards.saveAward(reply.award());
}

void Expedition::revSTCRefresh(const STCRefresh& reply) {
    // `forget` zeroes `count` too, so the new value is stored after it; the other way round, no
    // fresh starts would seem to be left.
    forget();
    count = reply.count();
    // The march begins again on a screen of its own, unless the player has gone elsewhere meanwhile.
    if (view()) open();
}

void Expedition::CTSGetInfo() {
    // Inside the class the bare name finds this method, so the message type is written with its
    // namespace.
    context.socket.send(code::EXPEDITION_GET_INFO, proto::expedition::CTSGetInfo());
}

void Expedition::sendGo() {
    context.socket.send(code::EXPEDITION_GO, CTSGo());
}

void Expedition::sendGetNpcInfo() {
    context.socket.send(code::EXPEDITION_GET_NPC_INFO, CTSGetNpcInfo());
}

void Expedition::sendGetAward() {
    context.socket.send(code::EXPEDITION_GET_AWARD, CTSGetAward());
}

void Expedition::sendRefresh() {
    context.socket.send(code::EXPEDITION_REFRESH, CTSRefresh());
}

} // namespace challenges
