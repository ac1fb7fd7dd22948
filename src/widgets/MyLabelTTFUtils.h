#pragma once

#include "engine/Engine.h"
#include "gui/Label.h"

/// Decorated text for code that has no layout to take a style from. Each label is anchored at its centre.
namespace widgets {

struct Outline {
    float width = 1;
    gui::Color color = engine::kBlack;
};

/// It falls to the lower right; the colour's alpha is its opacity.
struct Shadow {
    float size = 2;
    gui::Color color = engine::kBlack.withAlpha(160);
};

/// The held and needed fragments on the composing popups of heroes and skill cards.
inline constexpr engine::TextStyle kFragmentCounterStyle{
    .size = 26, .color = {250, 250, 250}, .outline = 1, .outlineColor = {42, 79, 77}};

inline gui::Ref<gui::Label> textAddOutlineAndShadow(engine::Engine& engine, std::string text, float fontSize,
                                                    gui::Color color, Outline outline, Shadow shadow) {
    return engine.make<gui::Label>(std::move(text), engine::TextStyle{.size = fontSize,
                                                                      .color = color,
                                                                      .outline = outline.width,
                                                                      .outlineColor = outline.color,
                                                                      .shadow = {shadow.size, -shadow.size},
                                                                      .shadowColor = shadow.color,
                                                                      .align = engine::Align::Center});
}

inline gui::Ref<gui::Label> textAddShadow(engine::Engine& engine, std::string text, float fontSize, gui::Color color,
                                          Shadow shadow = {}) {
    return textAddOutlineAndShadow(engine, std::move(text), fontSize, color, {0}, shadow);
}

/// Wraps into centred lines of 400.
inline gui::Ref<gui::Label> textAddOutline(engine::Engine& engine, std::string text, float fontSize, gui::Color color,
                                           Outline outline = {}) {
    const auto label = textAddOutlineAndShadow(engine, std::move(text), fontSize, color, outline, {0});
    label->setSize(400, 0);
    return label;
}

} // namespace widgets
