#pragma once

#include "tables/Point.h"

#include <string>
#include <vector>

namespace tables {

/// A looping effect over the background of the stage screen.
struct AmbientEffect {
    std::string file;
    std::string armature; ///< Empty when `file` is a particle system.
    Point position;       ///< From the centre of the screen.
    Point scale;
    bool additive = false;

    static AmbientEffect read(const Json& json);
};

/// The scenery of a stage and of its battles.
struct Backdrop {
    int id = 0;
    std::string fightBg; ///< A file name; `battleBackground` gives the path.
    std::string bg;
    std::string bg2; ///< A second layer over `bg`; empty for none.
    std::vector<AmbientEffect> continuousEffs;
    std::vector<std::string> plists; ///< Particles started at every advance.

    static Backdrop read(const Json& json);

    std::string battleBackground() const { return "newSource/newSource/fightUI/" + fightBg; }
};

} // namespace tables
