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
    /// What devices beside one another share.
    struct Shared {
        Shared(const tables::Tables& tables, const base::Log& log, devserver::Options options)
            : server(
                  tables, log, [this] { return clock.now(); }, options) {}

        VirtualClock clock;
        devserver::Server server;
    };

public:
    /// The tables and the log must outlive it.
    Loopback(const tables::Tables& tables, const base::Log& log, devserver::Options options = {})
        : Loopback(std::make_shared<Shared>(tables, log, options), log) {}
    /// Another device, with a connection of its own to the same server and on the same clock.
    Loopback(const Loopback& beside, const base::Log& log, std::string udid) : Loopback(beside.m_shared, log) {
        device.udid = std::move(udid);
    }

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

private:
    Loopback(std::shared_ptr<Shared> shared, const base::Log& log)
        : m_shared(std::move(shared)),
          clock(m_shared->clock),
          server(m_shared->server),
          socket(server, clock, log),
          http(server, clock, log) {}

    std::shared_ptr<Shared> m_shared;

public:
    VirtualClock& clock;
    devserver::Server& server;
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
