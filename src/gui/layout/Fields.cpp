#include "gui/layout/Fields.h"

#include <fmt/core.h>

#include "base/Failure.h"
#include "gui/layout/Blueprints.h"

namespace gui {

void Fields::rejectUnknownKeys() const {
    for (const auto& [key, value] : m_widget.get_ref<const nlohmann::json::object_t&>()) {
        if (key == Blueprints::kPlace || key == "children") continue;
        if (std::ranges::find(m_asked, key) == m_asked.end()) fail(key, "is no key of this type of widget");
    }
}

void Fields::fail(std::string_view key, std::string_view fault) const {
    throw base::Failure(fmt::format("{}: \"{}\" {}", m_widget.value(Blueprints::kPlace, ""), key, fault));
}

} // namespace gui
