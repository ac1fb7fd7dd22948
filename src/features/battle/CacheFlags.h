#pragma once

namespace battle {

/// Opening the chapter map asks the next battle's loading scene to empty the engine's caches first; every battle that
/// a mode starts asks the stage screen's way back to the city to empty them again.
struct CacheFlags {
    bool needClearCacheBeforeBattle = false;
    bool needClearCacheAfterBattle = false;
};

} // namespace battle
