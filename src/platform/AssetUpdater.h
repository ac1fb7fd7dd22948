#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/SearchPath.h"
#include "platform/DownloadFolder.h"

namespace platform {

class Http;

/// Downloads resources and tables, checks each against its manifest's digest and installs all of them or none.
class AssetUpdater {
public:
    enum class State { Installed = 0, Downloaded = 1, Progress = 2, Failed = 3 };
    enum class Error { Network = 1, BadManifest = 2, BadDigest = 3, Storage = 4 };
    /// The value is the percentage with Progress, an Error with Failed and otherwise 0.
    using Callback = std::function<void(State state, int value)>;

    AssetUpdater(Http& http, std::filesystem::path downloadFolder);

    /// Puts the downloaded files, also those of later updates, ahead of the packaged ones. May be repeated.
    void setSearchPath(base::SearchPath& assets, base::SearchPath& config) const;

    void registerAssetsManagerScriptEvent(Callback callback) { m_callback = std::move(callback); }
    /// Starts on the manifest at that address, abandoning an update under way. It ends with Installed or Failed.
    void updateAssets(const std::string& address);

private:
    struct Update;

    void fetch(const std::string& address, void (AssetUpdater::*receive)(const std::string& body));
    void receiveManifest(const std::string& body);
    void receiveFile(const std::string& body);
    void proceed();
    void fail(Error error);
    void report(State state, int value = 0) const;

    Http& m_http;
    DownloadFolder m_folder;
    Callback m_callback;
    std::shared_ptr<Update> m_update;
};

} // namespace platform
