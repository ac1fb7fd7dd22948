#pragma once

#include <cstdint>

/// The heroes and the skill cards.
namespace core::route {

/// The hero book.
struct Heroes {};
/// The skill-card book.
struct SkillCards {};

/// The detail of a summoned hero, over whatever is on screen; the hero book need not be open.
struct HeroDetail {
    std::int64_t heroId = 0;
};
/// The popup that summons a hero from fragments: a hero's id, or a template id when the player has no record of it.
struct HeroSummon {
    std::int64_t id = 0;
};
/// The tier-up screen of a summoned hero.
struct HeroTierUp {
    std::int64_t heroId = 0;
};

} // namespace core::route
