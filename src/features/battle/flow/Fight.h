#pragma once

#include <functional>
#include <memory>

#include "features/battle/model/BattleState.h"

namespace core {
struct Context;
}

namespace battle {

class BattleAssets;
class Battles;
class Field;
class Hud;

using Done = std::function<void()>;

/// The parts of one battle, as those who drive it see them. All live as long as its scene.
struct Fight {
    core::Context& context;
    Battles& battles;
    BattleState& state;
    BattleAssets& assets;
    Field& field;
    Hud& hud;
};

/// A call that does `done` the `count`th time, which must be above 0, that it or a copy of it is called.
inline Done afterAll(std::size_t count, Done done) {
    return [left = std::make_shared<std::size_t>(count), done = std::move(done)] {
        if (*left > 0 && --*left == 0) done();
    };
}

} // namespace battle
