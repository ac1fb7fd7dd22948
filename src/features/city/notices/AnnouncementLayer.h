#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "features/city/notices/NoticeText.h"
#include "gui/Tag.h"
#include "gui/Widget.h"

namespace city {

/// One line of notices that scroll from right to left over whatever scene is running. When that scene ends, they
/// stand still until the next notice brings the line back.
class AnnouncementLayer {
public:
    /// While a widget of the tag `spot` is shown, the line runs there, in place of `distanceFromTop`; of several,
    /// the topmost holds. A layout puts it where the line is clear of its titles and bars; a spot with a width is
    /// the lane where the notices show. They come in at the right edge of the screen and go out at its left, at one
    /// speed wherever the lane is, so a narrow lane only hides them while they pass beside it.
    AnnouncementLayer(engine::Engine& engine, float distanceFromTop, gui::Tag spot)
        : m_engine(engine), m_distanceFromTop(distanceFromTop), m_spot(spot) {}

    /// Builds the line in the running scene if it has none, which sets the notices that stood still moving again;
    /// an empty text is then dropped.
    void addAnnouncement(NoticeText text);
    void reset();

private:
    struct Running {
        NoticeText text;
        float posX = 0; ///< Of its left end, from the middle of the screen.
        float width = 0;
        bool hasFollower = false; ///< It is far enough in for the next one to start.
        gui::Ref<engine::Node> row{};
    };

    void create();
    /// Where the line runs now. The spot is looked for again only when the scene or its tree has changed.
    engine::Vec2 place();
    /// Fits the background strip to a lane that is narrower than the screen, or gives it back its own size.
    void fitStrip(std::optional<float> lane);
    /// Half the screen's width: where notices come in and go out, from its middle.
    float edge() const;
    /// From the middle of the screen to the lane's origin, where the texts are placed.
    float offset() const;
    void startNext();
    void show(Running& notice);
    /// Every frame.
    void move(float dt);
    /// Every 0.05 s: lets the oldest notice that has gone leave, or the next one follow.
    void check();

    engine::Engine& m_engine;
    float m_distanceFromTop;
    gui::Tag m_spot;
    gui::Ref<gui::Widget> m_layer;
    const engine::Node* m_spotScene = nullptr;
    std::uint64_t m_spotRevision = 0;
    gui::Ref<engine::Node> m_spotNode{};
    std::deque<NoticeText> m_waiting;
    std::deque<Running> m_running;
};

} // namespace city
