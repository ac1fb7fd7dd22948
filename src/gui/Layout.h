#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/Widget.h"

/// Widgets from the layouts and styles of docs/layouts.md. Files are parsed once. A missing or malformed one is
/// logged once, with the place of the fault, and gives an empty panel.
namespace gui {

/// A new detached tree.
Ref<Widget> load(engine::Engine& engine, std::string_view layoutPath);
/// The same, added to `parent`.
Ref<Widget> loadInto(engine::Node& parent, std::string_view layoutPath);

/// A new detached widget in a named style: `gui::styled(engine, "button.gold").as<gui::Button>()`.
Ref<Widget> styled(engine::Engine& engine, std::string_view style);
std::vector<std::string> styleNames(engine::Engine& engine);

} // namespace gui
