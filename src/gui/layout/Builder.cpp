#include "gui/layout/Builder.h"

#include "gui/ListView.h"
#include "gui/PageView.h"
#include "gui/layout/WidgetTypes.h"

using engine::Blend;
using nlohmann::json;

namespace gui {
namespace {

void readShape(Widget& widget, Fields& fields) {
    if (const auto at = fields.find("at", values::vector)) widget.setPosition(*at);
    if (const auto anchor = fields.find("anchor", values::place)) widget.setAnchor(*anchor);
    if (const auto scale = fields.find("scale", values::vector)) widget.setScale(scale->x, scale->y);
    if (const auto rotation = fields.find<float>("rotation")) widget.setRotation(*rotation);
    if (const auto z = fields.find<int>("z")) widget.setZ(*z);
}

void readLook(Widget& widget, Fields& fields) {
    if (const auto visible = fields.find<bool>("visible")) widget.setVisible(*visible);
    if (const auto opacity = fields.find<int>("opacity")) widget.setOpacity(*opacity);
    if (const auto cascade = fields.find<bool>("cascade")) widget.setCascadeOpacity(*cascade);
    if (const auto tint = fields.find("tint", values::color)) widget.setTint(*tint);
    if (const auto grey = fields.find<bool>("grey")) widget.setGrey(*grey);
    if (const auto bright = fields.find<bool>("bright")) widget.setBright(*bright);
    if (const auto clip = fields.find<bool>("clip")) widget.setClipping(*clip);
    if (const auto blend = fields.choice<Blend>("blend", {{"normal", Blend::Normal}, {"add", Blend::Additive}})) {
        widget.setBlend(*blend);
    }
}

void readRole(Widget& widget, Fields& fields) {
    if (const auto tag = fields.find<int>("tag")) widget.setTag(*tag);
    if (const auto touch = fields.find<bool>("touch")) widget.setTouchable(*touch);
    if (const auto gives = fields.find<bool>("gives")) widget.setGives(*gives);
    if (const auto backdrop = fields.find<bool>("backdrop")) widget.setBackdrop(*backdrop);
    if (const auto closes = fields.find<bool>("closes")) widget.setClosesWindow(*closes);
    widget.setName(fields.text("name"));
}

Placement sizePlacement(const json& size) {
    if (size == "fill" || size == "screen") return {.stretch = {{Length{1}, Length{1}}}, .ofScreen = size == "screen"};
    if (size.size() != 2) values::reject(size);
    return {.stretch = {{values::length(size.at(0)), values::length(size.at(1))}}};
}

Placement readPlacement(Fields& fields) {
    Placement placement = fields.find("size", sizePlacement).value_or(Placement{});
    placement.pin = fields.find("pin", values::place);
    placement.ofScreen = fields.choice<bool>("of", {{"screen", true}, {"parent", false}}).value_or(placement.ofScreen);
    return placement;
}

/// The node that the next child written under `widget` goes into.
Ref<Widget> holderIn(const Ref<Widget>& widget) {
    if (const auto pages = widget.as<PageView>()) return pages->addPage();
    if (const auto view = widget.as<ScrollView>()) return view->content();
    return widget;
}

Ref<Widget> buildIn(engine::Engine& engine, const Ref<Widget>& parent, const json& blueprint) {
    Fields fields(blueprint);
    const auto widget = makeWidget(engine, fields);
    readShape(*widget, fields);
    readLook(*widget, fields);
    readRole(*widget, fields);
    if (parent) holderIn(parent)->addChild(widget);
    widget->setPlacement(readPlacement(fields));
    fields.rejectUnknownKeys();

    if (const auto children = blueprint.find("children"); children != blueprint.end()) {
        for (const json& child : *children) buildIn(engine, widget, child);
    }
    if (const auto list = widget.as<ListView>()) list->arrange();
    return widget;
}

} // namespace

Ref<Widget> build(engine::Engine& engine, const json& blueprint) {
    return buildIn(engine, {}, blueprint);
}

} // namespace gui
