#pragma once

namespace platform {

class Analytics;
class AssetUpdater;
class DeviceServices;
class Http;
class KeyValueStore;
class MySocket;
class TextStore;
class WallClock;

/// Everything outside the game that it talks to. The services outlive the game.
struct Platform {
    MySocket& socket;
    Http& http;
    AssetUpdater& updater;
    KeyValueStore& store;
    TextStore& credentials; ///< For passwords: never kept in the clear.
    DeviceServices& device;
    WallClock& clock;
    Analytics& analytics;

    /// Once a frame: runs the callbacks of whatever has arrived.
    void poll() const;
};

} // namespace platform
