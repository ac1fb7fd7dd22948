#pragma once

#include "tables/Json.h"

#include <map>
#include <string>

namespace tables {

/// Texts by number: user texts, server errors, unlock hints, notifications, gift-box titles. A text with marks in it
/// is filled with `base::fillText`.
class TextTable {
public:
    static TextTable read(const Json& json);

    /// Null when the id has no text.
    const std::string* find(int id) const;
    /// Empty when the id has no text.
    std::string text(int id) const;

    auto begin() const { return m_texts.begin(); }
    auto end() const { return m_texts.end(); }

private:
    std::map<int, std::string> m_texts;
};

} // namespace tables
