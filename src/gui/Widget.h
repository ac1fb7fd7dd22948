#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Notify.h"
#include "engine/Node.h"
#include "gui/Placement.h"
#include "gui/Search.h"

namespace gui {

using engine::Color;
using engine::Rect;
using engine::Ref;
using engine::Size;
using engine::Vec2;

enum class Phase : std::uint8_t {
    PushDown,
    Move,
    ReleaseUp, ///< The touch ended on the widget: a tap.
    CancelUp,  ///< It ended elsewhere, became a scroll or was cancelled.
};

/// The widget that a handler is called for; empty when code fired the handler without one.
using Sender = Ref<Widget>;

/// A node that is found by tag, follows its parent's size and hands touches to a handler. By itself it draws nothing
/// and is anchored at its centre.
class Widget : public engine::Node {
public:
    using TouchHandler = std::function<void(Phase, const Sender&)>;

    explicit Widget(engine::Engine& engine);

    // Descendants

    /// The shallowest `T` of that tag or name below this widget. `get` throws when there is none, `find` is empty.
    template <class T = Widget>
    Ref<T> get(Key key) const {
        return gui::get<T>(*this, key);
    }
    template <class T = Widget>
    Ref<T> find(Key key) const {
        return gui::find<T>(*this, key);
    }
    /// Of the label, bitmap label, button or field that `key` names.
    void setTextOf(Key key, std::string text);
    void setTextOf(Key key, std::int64_t number) { setTextOf(key, std::to_string(number)); }
    void setImageOf(Key key, std::string_view path);

    // The handler. A widget has one: each of these replaces it, and makes the widget touchable. Clones have none.

    /// Hears every phase.
    void onTouch(TouchHandler handler);
    /// Hears `ReleaseUp`, in silence.
    void onTap(std::function<void(const Sender&)> handler);
    void onTap(std::function<void()> handler);
    /// Hears `ReleaseUp`, after the click sound, which plays only when there is a sender.
    void onClick(std::function<void(const Sender&)> handler);
    void onClick(std::function<void()> handler);
    /// The click of `onClick`, for a handler that decides first whether it acts.
    static void playClick(const Sender& sender);

    /// Runs the handler at once, even on a hidden or untouchable widget.
    void fire(Phase phase = Phase::ReleaseUp);
    void fireWithoutSender(Phase phase = Phase::ReleaseUp);
    /// Drags the widget from code with points anywhere on the screen; end the drag with `fire`.
    void injectPushDown(Vec2 point);
    void injectMove(Vec2 point);

    /// Where on the screen the latest touch began, and where it is or ended.
    Vec2 touchStart() const { return m_touchStart; }
    Vec2 touchPoint() const { return m_touchPoint; }
    bool isPressed() const { return m_gesture->pressed; }

    // Look

    /// A picture that is not bright is drawn grey, and a button shows its disabled picture. Touches don't care.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// Touchable and bright, or neither.
    void setEnabled(bool enabled);
    /// Makes it shrink a little under the finger, children and all, as buttons do.
    void setGives(bool gives) { m_gives = gives; }

    // Stacked windows

    /// A backdrop, the shade behind a window, hides every close button drawn beneath it while it is shown, so that
    /// of windows standing over each other only the top one's close shows.
    void setBackdrop(bool isBackdrop);
    bool isBackdrop() const { return m_isBackdrop; }
    void setClosesWindow(bool closesWindow);
    bool closesWindow() const { return m_closesWindow; }
    /// Of a shown close button: a shown backdrop is drawn over it.
    bool isUnderBackdrop() const;

    /// The size stays from now on; a width or height of 0 goes on following the picture or the text.
    void setSize(Size size);
    void setSize(float width, float height) { setSize({width, height}); }
    /// The present position becomes the distance from the pin.
    void setPlacement(const Placement& placement);

protected:
    std::unique_ptr<Node> copy() const override;
    void entered() override;
    void resized() override;
    /// Pins and percentages are worked out again.
    void screenResized(Size before) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    /// The size of the content when it is given this width; 0 stands for any.
    virtual Size measure(float /*width*/) { return {}; }
    /// To be called when the content has changed.
    void refit();
    /// The widget's own answer to a phase, before the handler's.
    virtual void react(Phase /*phase*/) {}
    /// Hears the touches of this widget and of those below it; true turns the touch from a tap into a drag.
    virtual bool watchTouch(Phase /*phase*/, const engine::Touch& /*touch*/) { return false; }

private:
    struct Gesture {
        bool pressed = false;
        bool dragged = false;
        std::vector<Ref<Widget>> watchers;
    };

    void follow(Phase phase, const engine::Touch& touch);
    void dispatch(Phase phase, const Sender& sender);
    void setPressed(bool pressed);
    Rect referenceRect() const;
    void place();

    Uncloned<TouchHandler> m_handler;
    Uncloned<Gesture> m_gesture;
    Vec2 m_touchStart;
    Vec2 m_touchPoint;
    Placement m_placement;
    Vec2 m_pinPoint;
    Size m_wantedSize;
    bool m_bright = true;
    bool m_gives = false;
    bool m_isBackdrop = false;
    bool m_closesWindow = false;
    mutable bool m_underBackdrop = false;

    friend class Backdrops;
};

/// A detached deep copy that keeps its type.
template <class T>
Ref<T> clone(const T& original) {
    return original.clone().template as<T>();
}

} // namespace gui
