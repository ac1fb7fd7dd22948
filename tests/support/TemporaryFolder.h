/*
 * Ties a uniquely named directory under the system's temporary path to one object, which cannot be
 * copied, so a single destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Failure.h"
#include "base/Files.h"

namespace support {

/// A new empty folder that goes, with its content, when the object does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X in this buffer, so the name is final only after the call.
        std::string name = std::filesystem::temp_directory_path() / "zarno-XXXXXX";
        if (!mkdtemp(name.data())) throw base::Failure("cannot make " + name);
        m_path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        // With the error code, a failed removal is ignored rather than thrown out of the
        // destructor.
        std::filesystem::remove_all(m_path, error);
    }

    const std::filesystem::path& path() const { return m_path; }

    void write(const std::filesystem::path& file, std::string_view content) const {
        if (!base::writeFileAtomically(m_path / file, content)) throw base::Failure("cannot write " + file.string());
    }

private:
    std::filesystem::path m_path;
};

} // namespace support
