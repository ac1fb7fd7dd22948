#pragma once

#include "gui/Panel.h"
#include "gui/ScrollAxis.h"

namespace gui {

enum class Direction : std::uint8_t { Vertical, Horizontal, Both };

/// A window on a larger content, which drags, flings and the wheel move. A drag that starts on a widget of the
/// content scrolls too; that widget still hears every `Move`, and `CancelUp` in place of the tap.
class ScrollView : public Panel {
public:
    static constexpr float kGlideTime = 0.3f;

    explicit ScrollView(engine::Engine& engine, Size size = {}, Direction direction = Direction::Vertical);

    /// Holds what scrolls, placed from its lower left corner.
    Ref<Widget> content() const;
    /// Children belong to `content()`.
    void addChild(...) = delete;
    void add(...) = delete;
    void removeAllChildren() = delete;

    /// Never smaller than the view. Changing it keeps the distance scrolled from the top and the left.
    Size contentSize() const { return content()->size(); }
    void setContentSize(Size size);

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    /// On by default.
    void setBounces(bool bounces);
    /// The player can't scroll a locked view; its content still takes touches.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    /// Touchable and not locked.
    bool isScrollable() const { return isTouchable() && !m_locked; }

    /// The content's lower left corner, measured from the view's. Neither number is positive at rest:
    /// y is 0 at the bottom and `size().height - contentSize().height` at the top.
    Vec2 offset() const { return {m_x.offset(), m_y.offset()}; }
    /// These stay within the content, and jump unless given a duration in seconds.
    void setOffset(Vec2 offset, float duration = 0);
    void scrollToTop(float duration = 0);
    void scrollToBottom(float duration = 0);
    /// Scrolls no further than it takes to show a node of the content.
    void reveal(const engine::Node& node, float duration = 0);
    bool isScrolling() const { return m_drag->scrolls || m_x.isMoving() || m_y.isMoving(); }

protected:
    std::unique_ptr<Node> copy() const override;
    void entered() override;
    void resized() override;
    void update(float dt) override;
    bool wheelTurned(float notches) override;
    bool watchTouch(Phase phase, const engine::Touch& touch) override;

    /// The finger has let go, at this many units a second.
    virtual void released(Vec2 velocity);
    virtual void cameToRest() {}
    /// The content has moved, or its size has changed.
    virtual void scrolled() {}
    /// Scrolls no further than it takes to show an area given in the view's own units.
    void revealArea(const Rect& area, float duration);

private:
    struct Sample {
        double time = 0;
        Vec2 point;
    };
    struct Drag {
        bool active = false;
        /// Whether the finger has gone far enough to tell what it wants.
        bool decided = false;
        bool scrolls = false;
        std::vector<Sample> samples;
    };

    bool beginDrag(Vec2 point);
    void continueDrag(const engine::Touch& touch);
    void endDrag(Vec2 point);
    Vec2 alongAxes(Vec2 vector) const;
    void sample(Vec2 point);
    Vec2 dragVelocity() const;
    void fitContent();
    void placeContent();

    ScrollAxis m_x;
    ScrollAxis m_y;
    Uncloned<Drag> m_drag;
    Size m_wantedContentSize;
    Direction m_direction;
    bool m_bounces = true;
    bool m_locked = false;
};

} // namespace gui
