#pragma once

#include "gui/Widget.h"
#include "gui/layout/Fields.h"

namespace gui {

/// Makes the type of widget that the fields ask for, and reads the keys that only this type has.
Ref<Widget> makeWidget(engine::Engine& engine, Fields& fields);

} // namespace gui
