#pragma once

/// The daily challenge modes and the arena.
namespace core::route {

struct ActivityInstances {};
/// The difficulty choice of the activity instance that was played last.
struct InstanceDifficulty {};
struct HeroTrials {};
struct Tower {};
struct Arena {};
/// Asks the server where the march stands; its answer opens the expedition's screen.
struct Expedition {};

/// The arena's live matching, as the server's answer to a match request has it: seeking, or stopped.
struct ArenaMatching {
    bool isSeeking = true;
};

/// The world boss's panel over the running scene.
struct WorldBoss {
    /// Asks the server for the boss first and opens with its reply, while the boss is up; else opens at once on
    /// what the client holds.
    bool askFirst = true;
};

} // namespace core::route
