#pragma once

#include <concepts>

namespace gui {

/// The number by which a layout marks a widget: `constexpr gui::Tag kClose{1380};`.
struct Tag {
    int value;

    constexpr operator int() const { return value; }
    /// For rows of tags: `kFirstCell + index`.
    friend constexpr Tag operator+(Tag tag, std::integral auto steps) { return {tag.value + static_cast<int>(steps)}; }
};

} // namespace gui
