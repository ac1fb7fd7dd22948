/*
 * Builds a campaign stage from its JSON record and derives the path of its map building.
 */
#include "tables/Stage.h"

#include "tables/AnimationPaths.h"

namespace tables {

// The id stays 0 here; Table::read sets it from the record's key afterwards. The backdrops must
// already be loaded.
Stage Stage::read(const Json& json, const Table<Backdrop>& backdrops) {
    Stage stage;
    json.read("bg", stage.bg);
    json["bg"].require(backdrops.find(stage.bg) != nullptr, "names no backdrop");
    json.read("grade", stage.grade);
    json.read("name", stage.name);
    json.read("stageamount", stage.stageamount);
    json["stageamount"].require(stage.stageamount > 0, "expected at least one star");
    json.readOptional("throughAwards", stage.throughAwards);
    json.readOptional("animation", stage.animation);
    return stage;
}

std::string Stage::path() const {
    return mapBuildingPath(animation);
}

} // namespace tables
