/*
 * Checks the formation for the battle's kind and, if it can fight, sends the request that starts
 * the battle. attackFun makes the checks and shows a toast when one fails; otherwise attEvent
 * picks the message code, and small builders fill in the requests that carry data. Nothing here
 * changes the formation or waits for an answer.
 */
#include "features/prebattle/screen/Attack.h"

#include <algorithm>

#include "protocol/activeEctype.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/pve.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/trial.pb.h"
#include "protocol/worldBoss.pb.h"

namespace prebattle {
namespace {

using namespace proto;
using Kind = ::battle::Kind;

constexpr int kNoHeroText = 6003048;
constexpr int kFallenHeroText = 6003076;

// Serves both stage kinds, which differ in the message code alone. The stage is the one in the
// player's campaign progress, not one the engagement names.
pve::CTSAttack stageAttack(const player::PveInfo& pveInfo) {
    pve::CTSAttack request;
    request.set_chapterid(pveInfo.curChapter);
    request.set_stageid(pveInfo.curStasge);
    return request;
}

pvp::CTSAttack arenaAttack(const Engagement& engagement) {
    pvp::CTSAttack request;
    request.set_id(engagement.id);
    request.set_ismember(engagement.isMember);
    return request;
}

activeEctype::CTSAttack instanceAttack(const Engagement& engagement) {
    activeEctype::CTSAttack request;
    // The arena request takes the same field without a cast; here it is narrowed, so an instance
    // id has to fit in an int.
    request.set_id(static_cast<int>(engagement.id));
    request.set_difficulty(engagement.difficulty);
    return request;
}

trial::CTSAttack trialAttack(const Engagement& engagement) {
    trial::CTSAttack request;
    request.set_type(engagement.curLineType);
    request.set_difficulty(engagement.difficulty);
    return request;
}

pvp::CTSFriendAttack friendAttack(const Engagement& engagement) {
    pvp::CTSFriendAttack request;
    // The friend is identified by the name in the lineup, not by the engagement's id.
    request.set_friendname(engagement.lineup.name());
    return request;
}

void attEvent(core::Socket& socket, const Engagement& engagement, const player::PveInfo& pveInfo) {
    switch (engagement.isFightType) {
        case Kind::Pve: return socket.send(code::PVE_ATACK, stageAttack(pveInfo));
        case Kind::PveBoss: return socket.send(code::PVE_CHALLENGE_BOSS_ATTACK, stageAttack(pveInfo));
        case Kind::Pvp: return socket.send(code::PVP_ATTACK, arenaAttack(engagement));
        case Kind::PveActive: return socket.send(code::ACTIVE_ECTYPE_ATTACK, instanceAttack(engagement));
        case Kind::PveHeroTrial: return socket.send(code::TRIAL_ATTACK, trialAttack(engagement));
        // Here and for PveUnderTown the message is the same empty CTSAttack, and the code alone
        // tells them apart.
        case Kind::PveDungeons: return socket.send(code::EXPEDITION_ATTACK, expedition::CTSAttack());
        case Kind::Friend: return socket.send(code::PVP_FRIEND_FIGHTSTAR, friendAttack(engagement));
        case Kind::WordBoss: return socket.send(code::WORLD_BOSS_ATTACK, worldBoss::CTSAttack());
        case Kind::PveUnderTown: return socket.send(code::UNDER_TOWN_ATTACK, expedition::CTSAttack());
        // For these kinds an attack that passes the checks sends nothing.
        case Kind::PvpMatch:
        case Kind::OldPvp:
        case Kind::Guanzhan: return;
    }
}

} // namespace

void attackFun(const Preparation& preparation) {
    core::Context& context = preparation.context;
    const Engagement& engagement = preparation.engagement;
    const auto heroes = preparation.player.formations.placedHeroes(preparation.type());
    // Reads the expedition's record of the hero, so it is run only after the isExpedition test
    // below has passed.
    const auto hasFallen = [&](const auto& hero) { return engagement.getExpeditionGeneral(hero->id).currHP == 0; };

    if (heroes.empty()) {
        context.toasts.create(context.texts.getbyKey(kNoHeroText));
    } else if (engagement.isExpedition() && std::ranges::any_of(heroes, hasFallen)) {
        // One hero without HP is enough to hold back the whole formation.
        context.toasts.create(context.texts.getbyKey(kFallenHeroText));
    } else {
        attEvent(context.socket, engagement, preparation.player.pveInfo);
    }
}

} // namespace prebattle
