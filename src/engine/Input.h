#pragma once

#include "engine/Node.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

/// What a text field hears while it has the keyboard. Any of these may be left empty.
struct TextEntry {
    std::function<void(std::string_view text)> typed{};
    /// The input method's unfinished text, empty when the composition is over, and where its cursor stands in it, in
    /// characters.
    std::function<void(std::string_view text, std::size_t cursor)> composed{};
    std::function<void(Key)> keyPressed{};
    /// The clipboard's text, to go in at the caret.
    std::function<void(std::string_view text)> pasted{};
    /// The keyboard was given up, taken by another node, closed by the back key, or the node left the scene.
    std::function<void()> ended{};
    /// Where the caret stands, in the owner's points; the input method's window opens beside it. The owner's bounds
    /// when left empty.
    std::function<Rect()> caret{};
};

/// Routes touches, the wheel and keys to the running scene. The window feeds it, and so can a test.
/// Points are in the screen's logical units. There is one touch at a time.
class Input {
public:
    explicit Input(Engine& engine) : m_engine(engine) {}

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void cancelTouch();
    void turnWheel(Vec2 point, float notches);
    void pressKey(Key key);
    void typeText(std::string_view text);
    /// The player pasted this text from the clipboard.
    void paste(std::string_view text);
    /// A cursor beyond the composition's end stands at its end.
    void composeText(std::string_view text, std::size_t cursor = std::string_view::npos);

    /// Ignores new touches for this much scaled time; a longer block that is running stays.
    void blockTouches(float seconds);
    bool areTouchesBlocked() const;
    /// The touch that is down, if any.
    const std::optional<Touch>& touch() const { return m_touch; }
    /// The touchable nodes under a point, in the order in which they would be asked.
    std::vector<Ref<Node>> nodesAt(Vec2 point) const;
    /// Whether a tap in the middle of the node would reach it now: shown, not covered, not gated and not blocked.
    bool reaches(const Node& node) const;

    /// Gives the keyboard to `owner`; the input method's window opens beside it.
    void beginTextEntry(const Ref<Node>& owner, TextEntry entry);
    void endTextEntry();
    Ref<Node> textEntryOwner() const { return m_textOwner; }
    /// The caret of the text entry on the screen, in the screen's points; empty without one.
    Rect textEntryCaret() const;
    /// The game has put its own text where the input method was composing: the composition is to end there too.
    void endComposition() { ++m_compositionsEnded; }
    /// Counts the compositions that the game has ended, also by giving the keyboard to another node or to none.
    std::uint64_t compositionsEnded() const { return m_compositionsEnded; }
    /// Whether text entry brings up a keyboard that covers part of the screen.
    bool hasScreenKeyboard() const { return m_screenKeyboard; }
    void setScreenKeyboard(bool present) { m_screenKeyboard = present; }

private:
    friend class Engine;
    friend class Node;

    void advance(float dt);
    void forget(Node& leaving);
    void pressBack();
    const std::function<void()>* topmostBackHandler(const Node& node) const;
    void finishTouch(void (Node::*phase)(const Touch&));
    void collect(Node& node, Vec2 point, std::vector<Ref<Node>>& found) const;

    Engine& m_engine;
    std::optional<Touch> m_touch;
    std::vector<Ref<Node>> m_takers;
    double m_blockedFor = 0;
    Ref<Node> m_textOwner;
    TextEntry m_textEntry;
    std::uint64_t m_compositionsEnded = 0;
    bool m_screenKeyboard = false;
};

} // namespace engine
