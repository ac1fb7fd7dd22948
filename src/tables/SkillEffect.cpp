/*
 * Reads the effect of a skill, turning words for action and area into enum values. The remaining
 * fields are optional and keep the defaults of the struct, such as a count of 1.
 */
#include "tables/SkillEffect.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tables {

namespace {

/// The names are given in the order of the enum's values.
template <typename Enum>
Enum readByName(const Json& json, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, json.as<std::string>());
    json.require(found != names.end(), "unknown name");
    // The position in the list becomes the value: "row" is at 1 and gives Area::Row. A new
    // enumerator therefore needs its name at the same position in the list.
    return static_cast<Enum>(found - names.begin());
}

} // namespace

SkillEffect SkillEffect::read(const Json& json) {
    SkillEffect effect;
    effect.action = readByName<Action>(json["action"], {"damage", "heal", "buff", "rage", "calm", "summon", "revive"});
    effect.area = readByName<Area>(json["area"], {"target", "row", "column", "all", "random", "weakest"});
    json.readOptional("count", effect.count);
    json.readOptional("buffs", effect.buffs);
    json.readOptional("rounds", effect.rounds);
    json.readOptional("percent", effect.percent);
    json.readOptional("figure", effect.figure);
    // Zero rounds is the default, so buffs listed without "rounds" are refused here.
    json.require(effect.buffs.empty() || effect.rounds > 0, "buffs need rounds");
    return effect;
}

} // namespace tables
