/*
 * Reads the scenery of stages, with the looping effects over it. An effect without an `armature`
 * key is a particle system, and a backdrop may leave out its second layer and its effects, but not
 * its list of particles.
 */
#include "tables/Backdrop.h"

namespace tables {

AmbientEffect AmbientEffect::read(const Json& json) {
    AmbientEffect effect;
    json.read("file", effect.file);
    json.readOptional("armature", effect.armature);
    json.read("position", effect.position);
    json.read("scale", effect.scale);
    json.readOptional("additive", effect.additive);
    return effect;
}

Backdrop Backdrop::read(const Json& json) {
    Backdrop backdrop;
    json.read("fightBg", backdrop.fightBg);
    json.read("bg", backdrop.bg);
    json.readOptional("bg2", backdrop.bg2);
    json.readOptional("continuousEffs", backdrop.continuousEffs);
    json.read("plists", backdrop.plists);
    return backdrop;
}

} // namespace tables
