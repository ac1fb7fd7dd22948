#include "robustness/FuzzTargets.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "base/Frame.h"
#include "base/Url.h"
#include "core/StorageText.h"
#include "features/login/account/Replies.h"
#include "platform/UpdateManifest.h"

namespace fuzz {
namespace {

void expect(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

/// The frames of a stream that arrives in reads of that size, encoded again.
std::string reencoded(std::string_view stream, std::size_t readSize) {
    base::FrameReader reader;
    std::string result;
    for (std::size_t offset = 0; offset < stream.size() && !reader.broken(); offset += readSize) {
        reader.feed(stream.substr(offset, readSize));
        while (const auto frame = reader.next()) result += base::encodeFrame(frame->code, frame->payload);
    }
    return result;
}

} // namespace

void frames(std::string_view input) {
    const std::string whole = reencoded(input, input.size());
    expect(input.starts_with(whole), "frames are what was sent");
    for (const std::size_t readSize : {1, 7}) {
        expect(reencoded(input, readSize) == whole, "how the reads are split does not matter");
    }
}

void storageText(std::string_view input) {
    const core::StoredValue text{std::string(input)};
    expect(core::S2T(core::T2S(text)) == text, "any text can be stored");

    const auto value = core::S2T(input);
    if (!value) return;
    const std::string written = core::T2S(*value);
    const auto reread = core::S2T(written);
    expect(reread && core::T2S(*reread) == written, "what was read can be stored again");
}

void updateManifest(std::string_view input) {
    const auto files = platform::parseUpdateManifest(input);
    if (!files) return;
    for (const platform::UpdateFile& file : *files) {
        // As the system will read it: up to the first zero byte.
        const std::string target = (std::filesystem::path("/root") / file.path.c_str()).lexically_normal();
        expect(target.starts_with("/root/assets/") || target.starts_with("/root/config/"),
               "an update writes only resources and tables");
    }
}

void accountReplies(std::string_view input) {
    const auto object = login::readObject(input);
    const auto array = login::readArray(input);
    expect(!object || !array, "a reply has one shape");
    if (object) object->number("loginState");
    if (array) login::lastServerOf(*array);
    login::readStoreServerList(input);

    const auto servers = login::readServerList(input).servers;
    expect(std::is_sorted(servers.begin(), servers.end(), [](const auto& a, const auto& b) { return a.id > b.id; }),
           "the newest server comes first");
    expect(base::percentDecode(base::percentEncode(input)) == input, "escaping loses nothing");
    base::percentDecode(input);
}

} // namespace fuzz
