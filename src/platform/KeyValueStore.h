#pragma once

#include <string>

#include "platform/TextStore.h"

namespace platform {

/// Booleans, integers and texts that outlast the run. A key that is absent, or of another type, reads as the fallback.
class KeyValueStore {
public:
    explicit KeyValueStore(TextStore& texts) : m_texts(texts) {}

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key) const { return m_texts.read(key).value_or(""); }

    void setBool(const std::string& key, bool value) { m_texts.write(key, value ? "true" : "false"); }
    void setInteger(const std::string& key, int value) { m_texts.write(key, std::to_string(value)); }
    void setString(const std::string& key, const std::string& value) { m_texts.write(key, value); }

private:
    TextStore& m_texts;
};

} // namespace platform
