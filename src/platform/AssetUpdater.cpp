#include "platform/AssetUpdater.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Notify.h"
#include "base/Url.h"
#include "platform/Http.h"
#include "platform/UpdateManifest.h"

namespace platform {
namespace {

void prependOnce(base::SearchPath& path, const std::filesystem::path& root) {
    if (std::ranges::find(path.roots(), root) == path.roots().end()) path.prepend(root);
}

std::string folderOf(std::string_view address) {
    const auto path = base::withoutQuery(address);
    return std::string(path.substr(0, path.rfind('/') + 1));
}

} // namespace

struct AssetUpdater::Update {
    std::string baseAddress;
    std::vector<UpdateFile> files;
    std::size_t received = 0;
};

AssetUpdater::AssetUpdater(Http& http, std::filesystem::path downloadFolder)
    : m_http(http), m_folder(std::move(downloadFolder)) {}

void AssetUpdater::setSearchPath(base::SearchPath& assets, base::SearchPath& config) const {
    prependOnce(assets, m_folder.installed() / "assets");
    prependOnce(config, m_folder.installed() / "config");
}

void AssetUpdater::updateAssets(const std::string& address) {
    m_update = std::make_shared<Update>(Update{.baseAddress = folderOf(address)});
    m_folder.discardStaged();
    fetch(address, &AssetUpdater::receiveManifest);
}

void AssetUpdater::fetch(const std::string& address, void (AssetUpdater::*receive)(const std::string&)) {
    m_http.get(address, [this, receive, update = std::weak_ptr(m_update)](bool success, const std::string& body) {
        if (update.expired()) return;
        success ? (this->*receive)(body) : fail(Error::Network);
    });
}

void AssetUpdater::receiveManifest(const std::string& body) {
    auto files = parseUpdateManifest(body);
    if (!files) return fail(Error::BadManifest);
    m_update->files = std::move(*files);
    proceed();
}

void AssetUpdater::receiveFile(const std::string& body) {
    const UpdateFile& file = m_update->files[m_update->received++];
    if (base::sha256(body) != file.sha256) return fail(Error::BadDigest);
    if (!m_folder.stage(file.path, body)) return fail(Error::Storage);
    proceed();
}

/// The callback may start another update, so nothing here touches this one after a report.
void AssetUpdater::proceed() {
    const auto& [baseAddress, files, received] = *m_update;
    if (received < files.size()) {
        fetch(baseAddress + "files/" + base::percentEncode(files[received].sha256), &AssetUpdater::receiveFile);
        return report(State::Progress, static_cast<int>(100 * received / files.size()));
    }
    if (!m_folder.install()) return fail(Error::Storage);
    m_update.reset();
    report(State::Downloaded);
    report(State::Installed);
}

void AssetUpdater::fail(Error error) {
    m_update.reset();
    m_folder.discardStaged();
    report(State::Failed, static_cast<int>(error));
}

void AssetUpdater::report(State state, int value) const {
    base::notify(m_callback, state, value);
}

} // namespace platform
