#pragma once

#include "gui/Root.h"

namespace core {
struct Context;
}

namespace widgets {

/// A window of details over the running scene, which a tap anywhere closes. One stands at a time: while it does,
/// asking for another makes nothing and gives an empty handle. The card form is in widgets/CardTips.h.
class TipsPanel : public gui::Root {
public:
    /// Use `open`, which minds the one that stands.
    TipsPanel(engine::Engine& engine, std::string_view layoutPath);

    static bool hasPanel(engine::Engine& engine);
    static gui::Ref<TipsPanel> open(engine::Engine& engine, std::string_view layoutPath);
};

/// Opens the window that names and describes an award kind and, for heroes, gear, cards and items, a template.
gui::Ref<TipsPanel> createNewTips(core::Context& context, int kind, int templateId = 0);

/// Makes a tap on `icon` open that window. The icon gets the kind as its tag and a template id as its name.
void showTemplateIdTips(core::Context& context, gui::Widget& icon, int kind, int templateId = 0);

} // namespace widgets
