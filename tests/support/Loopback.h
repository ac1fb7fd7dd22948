#pragma once

#include "devserver/Server.h"
#include "platform/Analytics.h"
#include "platform/AssetUpdater.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "support/TemporaryFolder.h"
#include "support/loopback/LoopbackHttp.h"
#include "support/loopback/LoopbackSocket.h"
#include "support/loopback/MemoryStore.h"
#include "support/loopback/RecordingDevice.h"
#include "support/loopback/VirtualClock.h"

namespace support {

/// The world around a game under test: a device and the stand-in server, in this process and on a virtual clock.
class Loopback {
public:
    /// The tables and the log must outlive it.
    Loopback(const tables::Tables& tables, const base::Log& log, devserver::Options options = {})
        : server(
              tables, log, [this] { return clock.now(); }, options),
          socket(server, clock, log),
          http(server, clock, log) {}

    platform::Platform platform() { return {socket, http, updater, store, credentials, device, clock, analytics}; }

    /// Time passes for the device and the server. The game learns what came of it when it next polls.
    void advance(std::chrono::duration<double> time) {
        clock.advance(time);
        server.tick();
    }

    /// Between two games: the connection and every callback go, while the stores, downloads and accounts stay.
    void restartClient() {
        socket.abandonConnection();
        http.abandonRequests();
        updater.registerAssetsManagerScriptEvent({});
    }

    VirtualClock clock;
    devserver::Server server;
    LoopbackSocket socket;
    LoopbackHttp http;
    TemporaryFolder downloads;
    platform::AssetUpdater updater{http, downloads.path()};
    MemoryStore storedTexts;
    platform::KeyValueStore store{storedTexts};
    MemoryStore credentials;
    RecordingDevice device;
    platform::Analytics analytics;
};

} // namespace support
