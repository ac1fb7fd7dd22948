#pragma once

#include <optional>
#include <string>

namespace platform {

/// Texts by key that outlast the run. Every change is stored at once.
class TextStore {
public:
    virtual ~TextStore() = default;

    virtual std::optional<std::string> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const std::string& text) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace platform
