#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/Node.h"
#include "gui/Tag.h"

namespace gui {

class Widget;

/// What to search for: a tag or a name. It does not own the name.
class Key {
public:
    Key(Tag tag) : m_value(tag) {}
    Key(std::string_view name) : m_value(name) {}
    Key(const std::string& name) : Key(std::string_view(name)) {}
    Key(const char* name) : Key(std::string_view(name)) {}

    bool matches(const engine::Node& node) const;
    [[noreturn]] void throwMissing(const engine::Node& root) const;

private:
    std::variant<Tag, std::string_view> m_value;
};

/// The shallowest `T` of that tag or name below `root`, or an empty handle.
template <class T = Widget>
engine::Ref<T> find(const engine::Node& root, Key key) {
    const auto isWanted = [key](const engine::Node& node) {
        return key.matches(node) && dynamic_cast<const T*>(&node);
    };
    return root.findIf(isWanted).template as<T>();
}

/// The same for a widget that must be there: throws, naming the tag, when it is not.
template <class T = Widget>
engine::Ref<T> get(const engine::Node& root, Key key) {
    const auto found = gui::find<T>(root, key);
    if (!found) key.throwMissing(root);
    return found;
}

} // namespace gui
