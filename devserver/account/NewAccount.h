#pragma once

#include <string>

#include "base/Random.h"
#include "devserver/state.pb.h"

namespace devserver {

struct Context;

/// At level 0, a newcomer without a name, with what the tutorial needs. At any other level, a named player who is past
/// the tutorial, with the heroes, cards, goods and campaign progress that fit the level.
state::Account& createAccount(Context& context, int level);
/// The same, with names drawn from `random`.
state::Account& createAccount(Context& context, int level, base::Random& random);
/// A name that no other player holds, since private lines, friend requests and duels find their player by name.
std::string uniqueName(Context& context, base::Random& random);

} // namespace devserver
