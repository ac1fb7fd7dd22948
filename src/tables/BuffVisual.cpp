/*
 * Reads what a buff shows; each key is optional, so a buff may have any mix of armature, particles
 * and icon.
 */
#include "tables/BuffVisual.h"

namespace tables {

BuffVisual BuffVisual::read(const Json& json) {
    BuffVisual visual;
    json.readOptional("res", visual.res);
    json.readOptional("Proarticle", visual.Proarticle);
    json.readOptional("icon", visual.icon);
    json.readOptional("position", visual.position);
    json.readOptional("additive", visual.additive);
    return visual;
}

} // namespace tables
