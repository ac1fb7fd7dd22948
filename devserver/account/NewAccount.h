#pragma once

#include "base/Random.h"
#include "devserver/state.pb.h"

namespace devserver {

struct Context;

/// At level 0, a newcomer without a name, with what the tutorial needs. At any other level, a named player who is past
/// the tutorial, with the heroes, cards, goods and campaign progress that fit the level.
state::Account& createAccount(Context& context, int level);
/// The same, with names drawn from `random`.
state::Account& createAccount(Context& context, int level, base::Random& random);

} // namespace devserver
