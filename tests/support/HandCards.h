#pragma once

#include <functional>

#include "features/battle/hud/FightSkillCard.h"

namespace support {

/// The card of the player's hand under `root` for which `matches` holds; empty when there is none.
template <class Matches>
engine::Ref<battle::FightSkillCard> findHandCard(const engine::Node& root, Matches matches) {
    return root
        .findIf([&](const engine::Node& node) {
            const auto* card = dynamic_cast<const battle::FightSkillCard*>(&node);
            return card && std::invoke(matches, *card);
        })
        .template as<battle::FightSkillCard>();
}

} // namespace support
