#pragma once

#include <cstdint>

#include "devserver/state.pb.h"

namespace tables {
class Tables;
}

/// How the modes show a player to others.
namespace devserver {

/// A formation as an opponent sees it; an empty one is refused.
proto::battle::BattleLineupGPB shownFormation(const tables::Tables& tables, state::Account& account, int type);
/// The sum of the placed heroes'.
std::int64_t fightingOf(const tables::Tables& tables, state::Account& account, int type);
/// 0 for the default portrait.
int portraitOf(const state::Account& account);

} // namespace devserver
