/*
 * Answers the version check with one stored text and serves update files by the SHA-256 of their
 * content. Offering an update replaces manifest and files together, so the digests in the one lead
 * to the other.
 */
#include "devserver/update/UpdateEndpoint.h"

#include <nlohmann/json.hpp>

#include "base/Digest.h"
#include "devserver/Context.h"

namespace devserver {
namespace {

constexpr std::string_view kFileFolder = "/update/files/";

} // namespace

UpdateEndpoint::UpdateEndpoint(Context& context) {
    context.http.onPath("/update/check", [this](const HttpRequest&) { return HttpResponse{m_answer}; });
    context.http.onPath(std::string(kFileFolder), std::bind_front(&UpdateEndpoint::serveFile, this));
}

void UpdateEndpoint::offerUpdate(const Files& files) {
    auto entries = nlohmann::json::array();
    m_contentByDigest.clear();
    for (const auto& [path, content] : files) {
        // The map runs in path order, so the digest left here belongs to the greatest path.
        m_lastDigest = base::sha256(content);
        m_contentByDigest[m_lastDigest] = content;
        entries.push_back({{"path", path}, {"sha256", m_lastDigest}});
    }
    m_answer = nlohmann::json{{"files", entries}}.dump();
}

void UpdateEndpoint::corruptUpdate() {
    // The key stays while the content grows, so the download no longer hashes to the digest it was
    // asked by.
    m_contentByDigest[m_lastDigest] += '!';
}

HttpResponse UpdateEndpoint::serveFile(const HttpRequest& request) const {
    const auto file = m_contentByDigest.find(request.path.substr(kFileFolder.size()));
    if (file == m_contentByDigest.end()) return {.status = HttpResponse::kNotFound};
    return {file->second};
}

} // namespace devserver
