#pragma once

#include <array>

#include "devserver/battle/Targeting.h"

namespace tables {
class Tables;
}

namespace devserver {

/// What the left side does with its cards in one round.
struct CardChoice {
    bool automatic = false;
    std::int64_t cardId = 0; ///< 0, or a card that cannot be played, passes.
    int targetLocation = -1; ///< 0 to 17, the left side's first; for any place that the card does not take, one is
                             ///< chosen.
};

/// A battle between two armies, computed round by round. In a round each side may play one card, the left first; then
/// everyone acts, the fastest first. The left side loses if it has not won in thirty rounds.
class Battle {
public:
    /// Each army needs a living fighter.
    Battle(const tables::Tables& tables, Army left, Army right, std::uint64_t seed);

    /// Both sides as they began.
    const proto::battle::BattleGPB& record() const { return m_record; }
    /// Of the round to come, from 0.
    int roundIndex() const { return m_round; }
    /// A side's unplayed cards that would have an effect now, whatever they cost.
    std::vector<std::int64_t> usefulCards(int side = 0);

    /// Holds at least one step; in the last round, also the winner. The right side plays by itself unless told.
    proto::battle::STCBattleStep playRound(const CardChoice& choice,
                                           const CardChoice& rightChoice = {.automatic = true});
    /// The rest of the battle, with the cards played automatically.
    proto::battle::STCBattleStep playAll();

    bool isOver() const { return m_winner.has_value(); }
    bool leftWon() const { return m_winner == 0; }
    const Field& field() const { return m_field; }

private:
    void deploy(int side, proto::battle::BattleLineupGPB& lineup);
    void listPresentations();
    void playCard(int side, const CardChoice& choice);
    void cast(int side, const HandCard& held, Place place);
    void summon(const Skill& skill, Place place, proto::battle::BattleStepGPB& step);
    void takeTurns();
    void act(Fighter& fighter);
    void endRound();
    void findWinner();
    std::vector<Place> placesFor(const HandCard& held, int side);
    proto::battle::BattleStepGPB& addStep(int side, std::int64_t attackerId, const Skill& skill);

    const tables::Tables& m_tables;
    std::array<Army, 2> m_armies;
    base::Random m_random;
    Field m_field;
    proto::battle::BattleGPB m_record;
    proto::battle::STCBattleStep m_steps;
    int m_round = 0;
    std::int64_t m_lastId = 0; ///< Stays far below the database's ids.
    std::optional<int> m_winner;
};

/// An army as a battle would field it, for showing before one.
proto::battle::BattleLineupGPB shownLineup(const tables::Tables& tables, const Army& army);

} // namespace devserver
