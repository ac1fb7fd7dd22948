#pragma once

#include <functional>

#include "features/battle/hud/FightSkillCard.h"

namespace battle {

/// The card of the player's hand under `root` for which `matches` holds; empty when there is none.
template <class Matches>
engine::Ref<FightSkillCard> findHandCard(const engine::Node& root, Matches matches) {
    return root
        .findIf([&](const engine::Node& node) {
            const auto* card = dynamic_cast<const FightSkillCard*>(&node);
            return card && std::invoke(matches, *card);
        })
        .template as<FightSkillCard>();
}

} // namespace battle
