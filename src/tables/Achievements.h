#pragma once

#include "tables/Json.h"

#include <map>
#include <optional>
#include <string>

namespace tables {

/// Which of the player's counts the description of an achievement shows.
struct ProgressCount {
    enum class Kind { HeroesOfStar = 1, HeroesOfTier, HeroesOfLevel, CardsOfStar, Heroes, Cards, Draws };

    Kind kind = Kind::Heroes;
    int parameter = 0; ///< The least star, tier or level, or the kind of draw.

    static ProgressCount read(const Json& json) { return {json.at(0).as<Kind>(), json.at(1).as<int>()}; }
};

struct Achievement {
    std::string title;
    std::string vals; ///< The description, to be filled with the count of `valindex`.
    std::optional<ProgressCount> valindex;
    int needNum = 0; ///< The count that completes it.

    static Achievement read(const Json& json);
};

class Achievements {
public:
    static Achievements read(const Json& json);

    /// One step of a kind of achievement (the protocol's task type); null when it has no record.
    const Achievement* find(int taskId, int type) const;

private:
    std::map<std::string, Achievement> m_achievements;
};

} // namespace tables
