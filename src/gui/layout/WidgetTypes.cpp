#include "gui/layout/WidgetTypes.h"

#include "engine/Engine.h"
#include "gui/Gui.h"

using engine::Align;
using engine::Engine;
using engine::FillFrom;
using engine::TextStyle;
using engine::VerticalAlign;

namespace gui {
namespace {

constexpr float kFontSize = 22;

TextStyle readTextStyle(Fields& fields, Align align = Align::Center) {
    TextStyle style;
    style.size = fields.find<float>("fontSize").value_or(kFontSize);
    style.color = fields.find("color", values::color).value_or(style.color);
    style.lineHeight = fields.find<float>("lineHeight").value_or(style.lineHeight);
    style.weight = fields.find<bool>("bold").value_or(true) ? engine::Weight::Bold : engine::Weight::Regular;
    style.align =
        fields.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
            .value_or(align);
    style.verticalAlign = fields
                              .choice<VerticalAlign>("valign", {{"top", VerticalAlign::Top},
                                                                {"center", VerticalAlign::Middle},
                                                                {"bottom", VerticalAlign::Bottom}})
                              .value_or(VerticalAlign::Middle);
    fields.find("outline", [&](const values::Json& value) {
        style.outline = value.at(0);
        return style.outlineColor = values::color(value.at(1));
    });
    fields.find("shadow", [&](const values::Json& value) {
        style.shadow = {value.at(0), value.at(1)};
        return style.shadowColor = values::color(value.at(2));
    });
    return style;
}

template <class T>
Ref<T> makePicture(Engine& engine, Fields& fields) {
    const auto image = engine.make<T>(fields.text("image"));
    image->setSlices(fields.find("slice", values::insets).value_or(engine::Insets{}));
    using Flips = std::pair<bool, bool>;
    if (const auto flips =
            fields.choice<Flips>("flip", {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}})) {
        image->setFlippedX(flips->first);
        image->setFlippedY(flips->second);
    }
    return image;
}

template <class T>
Ref<T> makeRectangle(Engine& engine, Fields& fields) {
    const auto panel = engine.make<T>();
    panel->setColor(fields.find("color", values::color).value_or(engine::kTransparent));
    return panel;
}

template <class T>
Ref<T> makeScrolling(Engine& engine, Fields& fields) {
    const auto view = makeRectangle<T>(engine, fields);
    const auto direction = fields.choice<Direction>(
        "direction",
        {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}, {"both", Direction::Both}});
    view->setDirection(direction.value_or(Direction::Vertical));
    view->setBounces(fields.find<bool>("bounce").value_or(true));
    return view;
}

Ref<Widget> panel(Engine& engine, Fields& fields) {
    return makeRectangle<Panel>(engine, fields);
}

Ref<Widget> image(Engine& engine, Fields& fields) {
    return makePicture<Image>(engine, fields);
}

Ref<Widget> label(Engine& engine, Fields& fields) {
    const auto label = engine.make<Label>(fields.text("text"), readTextStyle(fields));
    if (const auto width = fields.find<float>("fit")) label->setFitWidth(*width);
    return label;
}

Ref<Widget> button(Engine& engine, Fields& fields) {
    const auto button = makePicture<Button>(engine, fields);
    button->setPressedImage(fields.text("pressed"));
    button->setDisabledImage(fields.text("disabled"));
    button->setTextStyle(readTextStyle(fields));
    button->setText(fields.text("text"));
    button->setTextOffset(fields.find("textAt", values::vector).value_or(Vec2{}));
    return button;
}

Ref<Widget> bitmapLabel(Engine& engine, Fields& fields) {
    return engine.make<BitmapLabel>(fields.text("text"), fields.text("font"));
}

Ref<Widget> digits(Engine& engine, Fields& fields) {
    const auto [width, height] = fields.find("cell", values::vector).value_or(Vec2{});
    const char first = fields.find<std::string>("first").value_or("0")[0];
    return engine.make<BitmapLabel>(fields.text("text"),
                                    engine::DigitStrip{fields.text("image"), {width, height}, first});
}

Ref<Widget> checkBox(Engine& engine, Fields& fields) {
    const auto box = makePicture<CheckBox>(engine, fields);
    box->setMarkImage(fields.text("mark"));
    box->setSelected(fields.find<bool>("selected").value_or(false));
    return box;
}

Ref<Widget> bar(Engine& engine, Fields& fields) {
    const auto bar = makePicture<Bar>(engine, fields);
    const auto edge = fields.choice<FillFrom>(
        "direction",
        {{"right", FillFrom::Left}, {"left", FillFrom::Right}, {"up", FillFrom::Bottom}, {"down", FillFrom::Top}});
    bar->setFillFrom(edge.value_or(FillFrom::Left));
    bar->setPercent(fields.find<float>("percent").value_or(100));
    return bar;
}

Ref<Widget> scroll(Engine& engine, Fields& fields) {
    const auto view = makeScrolling<ScrollView>(engine, fields);
    const auto [width, height] = fields.find("content", values::vector).value_or(Vec2{});
    view->setContentSize({width, height});
    return view;
}

Ref<Widget> list(Engine& engine, Fields& fields) {
    const auto view = makeScrolling<ListView>(engine, fields);
    view->setGap(fields.find<float>("gap").value_or(0));
    return view;
}

/// Its rows come from the screen's code.
Ref<Widget> rows(Engine& engine, Fields& fields) {
    return makeScrolling<RowList>(engine, fields);
}

Ref<Widget> pages(Engine& engine, Fields& fields) {
    return makeRectangle<PageView>(engine, fields);
}

Ref<Widget> textField(Engine& engine, Fields& fields) {
    const auto field = engine.make<CursorTextField>(fields.text("placeholder"), readTextStyle(fields, Align::Left));
    const auto inputClass = fields.choice<InputClass>("input", {{"any", InputClass::Any},
                                                                {"digits", InputClass::Digits},
                                                                {"alphanumeric", InputClass::Alphanumeric},
                                                                {"email", InputClass::Email}});
    field->setInputClass(inputClass.value_or(InputClass::Any));
    if (const auto color = fields.find("placeholderColor", values::color)) field->setPlaceholderColor(*color);
    field->setMaxLength(fields.find<std::size_t>("maxLength").value_or(0));
    field->setPassword(fields.find<bool>("password").value_or(false));
    field->setText(fields.text("text"));
    return field;
}

Ref<Widget> textArea(Engine& engine, Fields& fields) {
    const auto area = engine.make<TextArea>(fields.text("placeholder"), readTextStyle(fields, Align::Left));
    if (const auto color = fields.find("placeholderColor", values::color)) area->setPlaceholderColor(*color);
    area->setMaxLength(fields.find<std::size_t>("maxLength").value_or(0));
    area->setText(fields.text("text"));
    return area;
}

} // namespace

Ref<Widget> makeWidget(Engine& engine, Fields& fields) {
    using Maker = Ref<Widget> (*)(Engine&, Fields&);
    const auto named = fields.choice<Maker>("type", {{"panel", panel},
                                                     {"image", image},
                                                     {"label", label},
                                                     {"button", button},
                                                     {"bitmapLabel", bitmapLabel},
                                                     {"digits", digits},
                                                     {"checkBox", checkBox},
                                                     {"bar", bar},
                                                     {"scroll", scroll},
                                                     {"list", list},
                                                     {"rows", rows},
                                                     {"pages", pages},
                                                     {"textField", textField},
                                                     {"textArea", textArea}});
    const Maker implied = fields.has("image") ? image : fields.has("text") ? label : panel;
    return named.value_or(implied)(engine, fields);
}

} // namespace gui
