/*
 * Turns a layout path or a style name into live widgets. Both go through one lookup-and-build
 * step, which differs only in the `Blueprints` member it is given. The blueprints come from a
 * cache that the engine holds as a service.
 */
#include "gui/Layout.h"

#include "base/Failure.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "gui/Panel.h"
#include "gui/layout/Blueprints.h"
#include "gui/layout/Builder.h"

namespace gui {
namespace {

struct BlueprintCache : Blueprints {
    explicit BlueprintCache(engine::Engine& engine) : Blueprints(engine.searchPath()) {}
};

using Lookup = const nlohmann::json& (Blueprints::*)(const std::string&);

// The `try` spans the lookup and the build, so a `base::Failure` from either is reported under
// `name` and replaced by an empty panel. Other exceptions pass through to the caller.
Ref<Widget> buildOrReport(engine::Engine& engine, Lookup lookup, std::string_view name) {
    try {
        return build(engine, (engine.service<BlueprintCache>().*lookup)(std::string(name)));
    } catch (const base::Failure& failure) {
        engine.assets().reportBroken(name, failure.what());
        return engine.make<Panel>();
    }
}

} // namespace

Ref<Widget> load(engine::Engine& engine, std::string_view layoutPath) {
    return buildOrReport(engine, &Blueprints::layout, layoutPath);
}

Ref<Widget> loadInto(engine::Node& parent, std::string_view layoutPath) {
    const auto widget = load(parent.engine(), layoutPath);
    parent.addChild(widget);
    return widget;
}

Ref<Widget> styled(engine::Engine& engine, std::string_view style) {
    return buildOrReport(engine, &Blueprints::style, style);
}

std::vector<std::string> styleNames(engine::Engine& engine) {
    std::vector<std::string> names;
    for (const auto& style : engine.service<BlueprintCache>().styles().items()) names.push_back(style.key());
    return names;
}

} // namespace gui
