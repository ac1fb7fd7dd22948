/*
 * Scrolls queued notices leftwards over the running scene. addAnnouncement queues a text,
 * startNext turns it into a running notice, move shifts it every frame, and check removes what has
 * gone and starts what may follow. Both queues and the positions live here and not in the widgets,
 * so create() can lay the rows again in another scene where they stopped. Positions count from the
 * middle of the screen and are converted by offset(), so a change of lane does not make the texts
 * jump.
 */
#include "features/city/notices/AnnouncementLayer.h"

#include "base/Utf8.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "features/city/notices/NoticeTags.h"
#include "gui/Gui.h"

namespace city {
namespace {

constexpr int kZ = 10000;
constexpr float kSpeed = 140;
constexpr double kCheckInterval = 0.05;
// An estimate for timing the notices, apart from the real label widths: ten characters count as
// 220.
constexpr float kCharacterWidth = 22;
constexpr float kPartGap = 2;
constexpr float kNoticeGap = 80;
constexpr float kTextY = 20;
constexpr float kLaneHeight = 2 * kTextY;
constexpr float kStripX = 20;

} // namespace

void AnnouncementLayer::addAnnouncement(NoticeText text) {
    if (!m_layer.isRunning()) create();
    if (text.empty()) return;
    m_waiting.push_back(std::move(text));
    // hasFollower on the last notice means its gap opened while nothing was waiting, so the new
    // one may start at once.
    if (m_running.empty() || m_running.back().hasFollower) startNext();
}

void AnnouncementLayer::reset() {
    m_spotNode = {};
    m_spotScene = nullptr;
    m_waiting.clear();
    m_running.clear();
    m_layer.remove();
}

void AnnouncementLayer::create() {
    const auto scene = m_engine.runningScene();
    m_layer = gui::styled(m_engine, "city.noticeLine");
    m_layer->setName(m_spot == tag::notice::kWorldLine ? "worldNotices" : "systemNotices");
    m_layer->setAnchor({0.5f, 0});
    m_layer->setClipping(true);
    m_layer->setPosition(place());
    scene->addChild(m_layer, kZ);
    m_layer->keep(m_engine.scheduler().everyFrame([this](float dt) { move(dt); }));
    m_layer->keep(m_engine.scheduler().every(kCheckInterval, [this] { check(); }));
    // Rows of an earlier layer are replaced by new ones at the posX each notice had reached.
    for (Running& notice : m_running) show(notice);
}

engine::Vec2 AnnouncementLayer::place() {
    engine::Node& scene = *m_engine.runningScene();
    if (&scene != m_spotScene || engine::Node::treeRevision() != m_spotRevision) {
        // The screen on top knows where the line stays clear of its titles and bars.
        m_spotNode = {};
        scene.visit([&](engine::Node& node) {
            // Each match overwrites the one before, so the last visible one visited holds.
            if (node.tag() == m_spot && node.isVisibleInScene()) m_spotNode = gui::Ref<engine::Node>(&node);
        });
        m_spotScene = &scene;
        m_spotRevision = engine::Node::treeRevision();
    }
    // A spot with a width is the lane: the line shows only there, clear of the buttons at its sides.
    const engine::Size screen = m_engine.screenSize();
    const float lane = m_spotNode && m_spotNode->size().width > 0 ? m_spotNode->worldBounds().width : screen.width;
    // Comparing widths first spares the strip a new fit on every frame.
    if (m_layer->size().width != lane) {
        m_layer->setSize({lane, kLaneHeight});
        fitStrip(lane < screen.width ? std::optional<float>(lane) : std::nullopt);
    }
    if (m_spotNode) return m_spotNode->toWorld();
    return {screen.width / 2, screen.height - m_distanceFromTop};
}

void AnnouncementLayer::fitStrip(std::optional<float> lane) {
    // Squeezed into a lane, the strip fades out at the lane's own ends, so that two lanes side by side read as two
    // lines; across the screen it keeps its size and its place right of the middle.
    const auto strip = m_layer->get<gui::Image>("strip");
    const engine::Size natural = strip->picture().naturalSize();
    strip->setSize(lane.value_or(natural.width), natural.height);
    strip->setX(lane ? 0 : kStripX);
}

float AnnouncementLayer::edge() const {
    return m_engine.screenSize().width / 2;
}

float AnnouncementLayer::offset() const {
    // On a screen 960 wide with the lane's origin at x 600 this is -120, so a notice at posX 480
    // sits at 360 in the lane, which is 960 on screen.
    return m_engine.screenSize().width / 2 - m_layer->toWorld().x;
}

void AnnouncementLayer::startNext() {
    if (m_waiting.empty()) return;
    // The left end starts on the right edge, so the whole text is still out of sight.
    Running notice{.text = std::move(m_waiting.front()), .posX = edge()};
    m_waiting.pop_front();
    for (const NoticePart& part : notice.text) {
        notice.width += static_cast<float>(base::utf8::length(part.text)) * kCharacterWidth;
    }
    show(m_running.emplace_back(std::move(notice)));
}

void AnnouncementLayer::show(Running& notice) {
    m_layer->setVisible(true);
    notice.row = m_layer->add<engine::Node>();
    notice.row->setPosition(notice.posX + offset(), kTextY);
    float x = 0;
    for (const auto& [text, color] : notice.text) {
        const auto label = gui::styled(m_engine, "city.noticeText").as<gui::Label>();
        label->setText(text);
        label->setColor(color);
        label->setX(x);
        notice.row->addChild(label);
        x += label->size().width + kPartGap;
    }
}

void AnnouncementLayer::move(float dt) {
    if (m_running.empty()) return;
    // Must come before offset(), which reads the position of the layer.
    m_layer->setPosition(place());
    const float offset = this->offset();
    for (Running& notice : m_running) {
        // At 140 a second, a notice 220 wide crosses a screen of 960 in about 8.4 s, since it
        // travels 1180.
        notice.posX -= kSpeed * dt;
        notice.row->setX(notice.posX + offset);
    }
}

void AnnouncementLayer::check() {
    const float edge = this->edge();
    // Oldest first; one that starts here is looked at in the same pass.
    for (std::size_t index = 0; index < m_running.size(); ++index) {
        Running& notice = m_running[index];
        // The right end has passed the left edge: with a screen of 960 and a width of 220, once
        // posX is below -700.
        if (notice.posX + notice.width < -edge) {
            notice.row.remove();
            m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(index));
            if (m_running.empty()) m_layer->setVisible(false);
            // Erasing shifts the indexes, so the pass ends here and the next check sees to the
            // rest.
            return;
        }
        // For the same notice the gap is open once posX is below 180, which is 480 less 220 and
        // 80.
        if (!notice.hasFollower && notice.posX + notice.width + kNoticeGap < edge) {
            notice.hasFollower = true;
            // Appending to a deque keeps references such as notice valid but not iterators, which
            // is why the loop runs by index.
            startNext();
        }
    }
}

} // namespace city
