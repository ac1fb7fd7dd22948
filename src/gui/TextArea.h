#pragma once

#include <vector>

#include "gui/EditableText.h"

namespace gui {

/// Editable text over several lines with a caret: long lines wrap, Enter starts a new one, and the lines beyond the
/// field's height scroll so that the caret stays in sight.
class TextArea : public EditableText {
public:
    explicit TextArea(engine::Engine& engine, std::string placeholder = {}, const engine::TextStyle& style = {});

    /// The lines in sight, or the placeholder.
    std::string_view shownText() const override;
    /// Of the whole text as laid out, with the composition.
    int lineCount() const { return m_laidOut.lineCount(); }

protected:
    std::unique_ptr<Node> copy() const override;
    Size measure(float width) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;
    void layOut() override;
    std::size_t indexAt(Vec2 local) const override;
    bool takesLineFeeds() const override { return true; }
    void pressKey(engine::Key key) override;
    Rect caretBox() const override;

private:
    using Line = engine::TextBlock::Line;

    const std::vector<Line>& lines() const { return m_laidOut.lines(); }
    std::size_t lineOf(std::size_t index) const;
    int linesInSight() const;
    float lineHeight() const;
    float leftOf(const Line& line) const;
    /// The bottom of a line in sight, counted from the first one shown.
    float bottomOf(std::size_t line) const;
    float xOf(const Line& line, std::size_t index) const;

    /// The whole text with the composition, wrapped; only its lines in sight are shown.
    engine::TextBlock m_laidOut;
    engine::TextBlock m_shown;
    std::size_t m_firstShown = 0;
};

} // namespace gui
