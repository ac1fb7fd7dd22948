#pragma once

#include "gui/Image.h"

namespace gui {

/// A box that a tap ticks and unticks.
class CheckBox : public Image {
public:
    explicit CheckBox(engine::Engine& engine, std::string_view boxPath = {}, std::string_view markPath = {});

    /// Drawn over the box while it is selected.
    void setMarkImage(std::string_view path) { m_mark = loadTexture(path); }

    bool isSelected() const { return m_selected; }
    /// Does not call the handler.
    void setSelected(bool selected) { m_selected = selected; }
    void onToggle(std::function<void(bool selected)> handler) { *m_onToggle = std::move(handler); }

protected:
    std::unique_ptr<Node> copy() const override;
    void react(Phase phase) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    engine::TexturePtr m_mark;
    bool m_selected = false;
    Uncloned<std::function<void(bool)>> m_onToggle;
};

} // namespace gui
