#pragma once

#include "engine/FileCache.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

/// `engine.service<ArmatureCache>()` loads files ahead of their use and unloads them; `Engine::purge` empties it.
using ArmatureCache = FileCache<ArmatureData>;

} // namespace engine
