/*
 * Carries a battle between the clients and the Battle class, round by round. A mode starts it with
 * begin or beginDuel, which leave a shared Fought in the session data of whoever plays. After that
 * the client's messages drive it: ready offers the useful cards or chooses for the player, and
 * useCard takes the answer. Both go through choose to settle, which plays the round once both
 * sides have a choice, sends the steps to the players and calls onEnd when the battle is over.
 */
#include "devserver/battle/Battles.h"

#include <array>
#include <memory>

#include "devserver/Context.h"

namespace devserver {
namespace {

namespace wire = proto::battle;

constexpr int kCellsOfASide = 9;

/// One battle, which one or two connections play.
struct Fought {
    struct Side {
        bool isOfferOpen = false;
        std::optional<CardChoice> choice;
    };

    Fought(const tables::Tables& tables, Army left, Army right, std::uint64_t seed, Battles::OnEnd onEnd)
        : battle(tables, std::move(left), std::move(right), seed), onEnd(std::move(onEnd)) {}

    Battle battle;
    Battles::OnEnd onEnd;
    std::array<Side, 2> sides;
};

struct Running {
    std::shared_ptr<Fought> fought;
    int side = 0;
};

/// The right side's client counts the cells from its own side.
int mirrored(int targetLocation) {
    // A negative location means any place and stays so; otherwise 2 becomes 11 and 11 becomes 2.
    if (targetLocation < 0) return targetLocation;
    return targetLocation < kCellsOfASide ? targetLocation + kCellsOfASide : targetLocation - kCellsOfASide;
}

} // namespace

Battles::Battles(Context& context) : m_context(context) {
    context.socket.bind(proto::code::BATTLE_READY, this, &Battles::ready);
    context.socket.bind(proto::code::BATTLE_USE_CARD, this, &Battles::useCard);
    context.socket.bind(proto::code::BATTLE_GET_RESULT, this, &Battles::getResult);
}

const wire::BattleGPB& Battles::begin(Session& session, Army player, Army enemy, OnEnd onEnd) {
    auto& running = session.local<Running>();
    running.fought = std::make_shared<Fought>(m_context.tables, std::move(player), std::move(enemy),
                                              m_context.random.next(), std::move(onEnd));
    // An earlier duel may have left this session on side 1.
    running.side = 0;
    return running.fought->battle.record();
}

const wire::BattleGPB& Battles::beginDuel(Session& left, Session& right, Army leftArmy, Army rightArmy, OnEnd onEnd) {
    begin(left, std::move(leftArmy), std::move(rightArmy), std::move(onEnd));
    const auto& fought = left.local<Running>().fought;
    right.local<Running>() = {.fought = fought, .side = 1};
    return fought->battle.record();
}

const Battle* Battles::of(Session& session) const {
    const auto& fought = session.local<Running>().fought;
    return fought ? &fought->battle : nullptr;
}

wire::BattleGPB Battles::swapped(const wire::BattleGPB& record) {
    wire::BattleGPB seen = record;
    seen.mutable_one()->Swap(seen.mutable_two());
    // After the swap the states trade back, so that one, now the viewer's own side, is still the
    // manual one.
    const auto state = seen.one().state();
    seen.mutable_one()->set_state(seen.two().state());
    seen.mutable_two()->set_state(state);
    return seen;
}

void Battles::ready(Session& session, const wire::CTSReady& request) {
    const auto& [fought, side] = session.local<Running>();
    require(fought && !fought->battle.isOver(), proto::error::NOT_FOUND_OBJECT);
    Fought::Side& mine = fought->sides[side];
    // One answer for a round; in answer to an offer, being ready means "play this round for me".
    if (mine.choice) return;
    const auto cards = fought->battle.usefulCards(side);
    // Without a useful card there is nothing to offer, so the choice is made at once.
    if (request.istrusteeship() || mine.isOfferOpen || cards.empty()) return choose(session, {.automatic = true});

    wire::STCUsefulCard offer;
    offer.mutable_cradid()->Add(cards.begin(), cards.end());
    offer.set_roundindex(fought->battle.roundIndex());
    session.push(proto::code::BATTLE_USEFUL_CARD, offer);
    mine.isOfferOpen = true;
}

void Battles::useCard(Session& session, const wire::CTSUseCard& request) {
    const auto& [fought, side] = session.local<Running>();
    // A second answer to one offer comes too late.
    if (!fought || !fought->sides[side].isOfferOpen) return;
    const int target = side == 0 ? request.targetlocation() : mirrored(request.targetlocation());
    choose(session, {.cardId = request.cradid(), .targetLocation = target});
}

void Battles::getResult(Session& session, const wire::CTSBattleGetResult&) {
    // The client asks when it has waited long: an opponent who has gone since need not be waited for.
    if (const auto& fought = session.local<Running>().fought; fought && !fought->battle.isOver()) settle(session);
    // Looked up only now, since settle may have run onEnd, which could begin another battle.
    const Battle* battle = of(session);
    wire::STCBattleGetResult reply;
    reply.set_result(0);
    if (battle && battle->isOver()) {
        // The right side has won when leftWon() is false: for side 1, false == false gives true.
        const bool won = battle->leftWon() == (session.local<Running>().side == 0);
        reply.set_result(won ? 1 : -1);
    }
    session.reply(reply);
}

void Battles::choose(Session& session, const CardChoice& choice) {
    const auto& [fought, side] = session.local<Running>();
    Fought::Side& mine = fought->sides[side];
    // An offer left open would make the next round's ready count as an automatic choice.
    mine.isOfferOpen = false;
    mine.choice = choice;
    if (settle(session)) return;
    wire::STCWait wait;
    wait.set_roundindex(fought->battle.roundIndex());
    session.push(proto::code::BATTLE_WAIT, wait);
}

bool Battles::settle(Session& session) {
    // A copy keeps the battle alive to the end of this call, even if onEnd replaces it in the
    // session.
    const auto fought = session.local<Running>().fought;
    std::array<Session*, 2> players{};
    players[session.local<Running>().side] = &session;
    m_context.sessions.forEachLoggedIn([&](Session& other) {
        const Running& running = other.local<Running>();
        if (running.fought == fought && &other != &session) players[running.side] = &other;
    });
    // A side that nobody plays, or whose player has gone, chooses by itself.
    for (int side = 0; side < 2; ++side) {
        // Against the server, side 1 has no player, so the round is played as soon as the left has
        // chosen. A duel waits while the other session is still logged in and on this same battle.
        auto& choice = fought->sides[side].choice;
        if (!choice && !players[side]) choice = CardChoice{.automatic = true};
    }
    auto& [left, right] = fought->sides;
    if (!left.choice || !right.choice) return false;

    // Both choices are emptied as they are read, which lets ready open the next round.
    const wire::STCBattleStep steps =
        fought->battle.playRound(*std::exchange(left.choice, {}), *std::exchange(right.choice, {}));
    for (Session* player : players) {
        if (player) player->push(proto::code::BATTLE_BATTLE_STEP, steps);
    }
    // Emptied before the call, so it runs once. It gets the session whose request finished the
    // round, in a duel either player's.
    if (fought->battle.isOver() && fought->onEnd) std::exchange(fought->onEnd, {})(session, fought->battle);
    return true;
}

} // namespace devserver
