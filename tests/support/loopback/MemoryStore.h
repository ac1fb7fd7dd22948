/*
 * Keeps texts in a public map that can be filled or inspected directly; an absent key reads as
 * nullopt, a stored empty text as an empty string.
 */
#pragma once

#include <map>

#include "platform/TextStore.h"

namespace support {

struct MemoryStore : platform::TextStore {
    std::optional<std::string> read(const std::string& key) const override {
        return texts.contains(key) ? std::optional(texts.at(key)) : std::nullopt;
    }
    void write(const std::string& key, const std::string& text) override { texts[key] = text; }
    void remove(const std::string& key) override { texts.erase(key); }

    std::map<std::string, std::string> texts;
};

} // namespace support
