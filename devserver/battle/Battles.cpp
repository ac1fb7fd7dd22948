#include "devserver/battle/Battles.h"

#include "devserver/Context.h"

namespace devserver {
namespace {

namespace wire = proto::battle;

struct Running {
    std::optional<Battle> battle;
    Battles::OnEnd onEnd;
    bool isOfferOpen = false;
};

} // namespace

Battles::Battles(Context& context) : m_context(context) {
    context.socket.bind(proto::code::BATTLE_READY, this, &Battles::ready);
    context.socket.bind(proto::code::BATTLE_USE_CARD, this, &Battles::useCard);
    context.socket.bind(proto::code::BATTLE_GET_RESULT, this, &Battles::getResult);
}

const wire::BattleGPB& Battles::begin(Session& session, Army player, Army enemy, OnEnd onEnd) {
    auto& running = session.local<Running>();
    running.battle.emplace(m_context.tables, std::move(player), std::move(enemy), m_context.random.next());
    running.onEnd = std::move(onEnd);
    running.isOfferOpen = false;
    return running.battle->record();
}

const Battle* Battles::of(Session& session) const {
    const auto& battle = session.local<Running>().battle;
    return battle ? &*battle : nullptr;
}

void Battles::ready(Session& session, const wire::CTSReady& request) {
    auto& running = session.local<Running>();
    require(running.battle && !running.battle->isOver(), proto::error::NOT_FOUND_OBJECT);
    // In answer to an offer, being ready means "play this round for me".
    const auto cards = running.battle->usefulCards();
    if (request.istrusteeship() || running.isOfferOpen || cards.empty()) return playRound(session, {.automatic = true});

    wire::STCUsefulCard offer;
    offer.mutable_cradid()->Add(cards.begin(), cards.end());
    offer.set_roundindex(running.battle->roundIndex());
    session.push(proto::code::BATTLE_USEFUL_CARD, offer);
    running.isOfferOpen = true;
}

void Battles::useCard(Session& session, const wire::CTSUseCard& request) {
    // A second answer to one offer comes too late.
    if (!session.local<Running>().isOfferOpen) return;
    playRound(session, {.cardId = request.cradid(), .targetLocation = request.targetlocation()});
}

void Battles::getResult(Session& session, const wire::CTSBattleGetResult&) {
    const Battle* battle = of(session);
    wire::STCBattleGetResult reply;
    reply.set_result(0);
    if (battle && battle->isOver()) reply.set_result(battle->leftWon() ? 1 : -1);
    session.reply(reply);
}

void Battles::playRound(Session& session, const CardChoice& choice) {
    auto& running = session.local<Running>();
    running.isOfferOpen = false;
    session.push(proto::code::BATTLE_BATTLE_STEP, running.battle->playRound(choice));
    if (running.battle->isOver() && running.onEnd) std::exchange(running.onEnd, {})(session, *running.battle);
}

} // namespace devserver
