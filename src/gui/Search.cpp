/*
 * Tests a node against a key, by tag number when the key holds a tag and by name otherwise, and
 * turns a failed lookup into an exception that says what was wanted.
 */
#include "gui/Search.h"

#include <fmt/core.h>

#include "base/Failure.h"

namespace gui {

bool Key::matches(const engine::Node& node) const {
    const Tag* tag = std::get_if<Tag>(&m_value);
    return tag ? node.tag() == tag->value : node.name() == std::get<std::string_view>(m_value);
}

void Key::throwMissing(const engine::Node& root) const {
    const Tag* tag = std::get_if<Tag>(&m_value);
    const std::string wanted =
        tag ? fmt::format("tag {}", tag->value) : fmt::format("name \"{}\"", std::get<std::string_view>(m_value));
    // Searches again by key alone, without the type test, so that a wrong type and an absent
    // widget give different messages.
    const bool exists = static_cast<bool>(root.findIf([this](const engine::Node& node) { return matches(node); }));
    throw base::Failure(exists ? fmt::format("the widget with {} is of another type", wanted)
                               : fmt::format("there is no widget with {}", wanted));
}

} // namespace gui
