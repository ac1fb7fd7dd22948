#pragma once

#include <optional>
#include <string>

#include "gui/Label.h"

namespace widgets {

/// Gives the label of that tag a text and, if one is given, a colour.
inline gui::Ref<gui::Label> write(const gui::Widget& parent, gui::Tag tag, std::string text,
                                  std::optional<gui::Color> color = {}) {
    const auto label = parent.get<gui::Label>(tag);
    label->setText(std::move(text));
    if (color) label->setColor(*color);
    return label;
}

} // namespace widgets
