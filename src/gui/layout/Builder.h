#pragma once

#include <nlohmann/json_fwd.hpp>

#include "gui/Widget.h"

namespace gui {

/// Makes the detached widget tree of a blueprint; throws base::Failure, naming the place, for a bad key or value.
Ref<Widget> build(engine::Engine& engine, const nlohmann::json& blueprint);

} // namespace gui
