#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/battle/CacheFlags.h"
#include "features/battle/Done.h"
#include "features/battle/PendingAward.h"
#include "features/battle/Setup.h"
#include "features/battle/model/BattleState.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace tables {
struct OpeningBattle;
}

namespace battle {

class FightScene;

/// Shows every battle of the game. It computes none: it plays what the server, or a script, says has happened.
class Battles {
public:
    Battles(core::Context& context, player::Player& player);

    /// Goes through the loading scene to the battle. A spectated battle keeps the chunks that came before it. A battle
    /// that a mode starts takes the request to empty the caches and leaves one for the way back.
    void start(Setup setup);
    /// The next chunk of the battle that is being spectated; it may come at any time after `start`.
    void addSpectatedChunk(proto::battle::STCBattleStep chunk);

    /// Goes straight to the battle that a new player fights without the server. `onEnd` brings the next scene.
    void playOpeningBattle(Done onEnd);
    /// The same for any script; `defSpeed` replaces the base of the battle speed.
    void playScript(const tables::OpeningBattle& script, float defSpeed, Done onEnd);
    /// The script that the opening battle plays from now on, in place of the table's.
    void replaceOpeningBattle(tables::OpeningBattle script);
    /// The script that the opening battle plays: the table's unless it has been replaced.
    const tables::OpeningBattle& openingBattle() const;
    /// The base of the battle speed factor: the settings' unless it has been set.
    float defSpeed() const;
    void setDefSpeed(float speed) { m_defSpeed = speed; }

    /// The battle on screen, scripted or not; empty when there is none.
    engine::Ref<FightScene> fightScene() const;

    core::Context& context;
    player::Player& player;
    PendingAward award;
    Preferences preferences;
    CacheFlags caches;
    /// The chunks that wait to be played.
    std::deque<proto::battle::STCBattleStep> spectated;
    /// The point of its stage that the campaign screen shows, which a campaign that walks its stages point by point
    /// sets. The dialogues of particular campaign battles depend on it.
    std::optional<int> curpro;

private:
    void bindExchange();
    std::shared_ptr<const tables::OpeningBattle> m_openingBattle;
    std::optional<float> m_defSpeed;
    void releaseAll();

    base::Connection m_onLogout;
};

} // namespace battle
