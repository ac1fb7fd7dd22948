#pragma once

#include <string_view>

#include "gui/Tag.h"

namespace gui {

/// The type of widget that a tag must mark, as the layout's `type` names it. A type also covers the types built on
/// it: a `Button` is an `Image`.
enum class Kind {
    Widget,
    Panel,
    Image,
    Label,
    Button,
    BitmapLabel,
    CheckBox,
    Bar,
    Scroll,
    List,
    Rows,
    Pages,
    TextField,
    TextArea
};

/// A tag that a screen's code looks for in one of its layouts. A screen's tag header ends with a table of these,
/// `kLaidTags`, and a test loads each layout and checks each line.
struct LaidTag {
    std::string_view layout;
    Tag tag;
    Kind kind;
};

} // namespace gui
