#pragma once

#include <optional>
#include <vector>

#include "gui/layout/Values.h"

namespace gui {

/// Reads the keys of one widget of a blueprint, and knows which of them nobody has asked for.
class Fields {
public:
    explicit Fields(const nlohmann::json& widget) : m_widget(widget) {}

    bool has(std::string_view key) const { return m_widget.contains(key); }

    /// What `read` makes of the key's value, if there is one. Its failure is thrown on with the key and its place.
    template <class Read>
    auto find(std::string_view key, Read read) -> std::optional<decltype(read(nlohmann::json()))> {
        const auto entry = m_widget.find(key);
        if (entry == m_widget.end()) return std::nullopt;
        m_asked.push_back(key);
        try {
            return read(*entry);
        } catch (const std::exception& error) {
            fail(key, error.what());
        }
    }

    template <class T>
    std::optional<T> find(std::string_view key) {
        return find(key, [](const nlohmann::json& value) { return value.get<T>(); });
    }

    template <class T>
    std::optional<T> choice(std::string_view key, values::Choices<T> choices) {
        return find(key, [choices](const nlohmann::json& value) { return values::choice(value, choices); });
    }

    std::string text(std::string_view key) { return find<std::string>(key).value_or(""); }

    void rejectUnknownKeys() const;

private:
    [[noreturn]] void fail(std::string_view key, std::string_view fault) const;

    const nlohmann::json& m_widget;
    std::vector<std::string_view> m_asked;
};

} // namespace gui
