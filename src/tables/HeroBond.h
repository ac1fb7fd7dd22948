#pragma once

#include "tables/Partner.h"
#include "tables/Property.h"

#include <string>
#include <vector>

namespace tables {

/// A bonus that a hero has while its partners stand in the same formation and card case.
struct HeroBond {
    std::string note;   ///< "name:effect". Shown as it stands; a few name another effect than the one that counts.
    Bonus getPropValue; ///< The effect that counts.
    std::vector<Partner> hreo_fetter; ///< The heroes.
    std::vector<Partner> skil_fetter; ///< The skill cards.

    std::string name() const { return note.substr(0, note.find(':')); }

    static HeroBond read(const Json& json);
};

} // namespace tables
