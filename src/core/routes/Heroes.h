#pragma once

/// The heroes and the skill cards.
namespace core::route {

/// The hero book.
struct Heroes {};
/// The skill-card book.
struct SkillCards {};

} // namespace core::route
