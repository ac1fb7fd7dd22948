#include "engine/Canvas.h"

#include "engine/Atlas.h"
#include "engine/Frame.h"
#include "engine/Node.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Linear filtering begins to skip texels at two to a pixel, and it shows from about here.
constexpr float kGlitterRatio = 2.8f;

bool isMuchReduced(Vec2 edge, float texels) {
    return (edge.x * edge.x + edge.y * edge.y) * (kGlitterRatio * kGlitterRatio) < texels * texels;
}

Color vertexColor(const Paint& paint) {
    const Color color = paint.grey ? paint.color.greyed() : paint.color;
    return paint.blend == Blend::Additive ? color.premultiplied().withAlpha(0) : color.premultiplied();
}

Rect widened(const Rect& bounds, const Rect& box) {
    return bounds.isEmpty() ? box : bounds.united(box);
}

Rect boxOf(const Frame::Quad& quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Frame::Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Its colour has no alpha.
bool addsLight(const Frame::Quad& quad) {
    return quad[0].color.a == 0;
}

/// So many quads at most move up by one to let a quad join the batch before them, which keeps the cost small.
constexpr int kMostMoved = 128;

} // namespace

/// A parallelogram in pixels.
struct Canvas::Corners {
    Vec2 origin;
    Vec2 across;
    Vec2 up;

    Rect box() const { return Transform{across.x, across.y, up.x, up.y, origin.x, origin.y}.apply(Rect{0, 0, 1, 1}); }
};

namespace {

/// Room for this many at the least, whatever the frames so far have needed.
constexpr std::size_t kQuadsAhead = 2048, kBatchesAhead = 256;

/// The frame's lists keep their room from frame to frame. Once the last frame has used half of it, the room grows to
/// four times that frame's count, so that a screen whose count wavers a little as its animations move (a batch more
/// where a sprite crosses onto another page) does not allocate in an idle frame when the count first reaches a new
/// high.
template <class Item>
void keepAhead(std::vector<Item>& items, std::size_t least) {
    if (items.capacity() < least) items.reserve(least);
    if (items.capacity() < items.size() * 2) items.reserve(items.size() * 4);
}

} // namespace

Canvas::Canvas(Frame& frame, Atlas& atlas, Size size, PixelSize pixels)
    : m_frame(frame),
      m_atlas(atlas),
      m_pixelScale(pixels.height / size.height),
      m_pixelHeight(static_cast<float>(pixels.height)),
      m_clip{0, 0, static_cast<float>(pixels.width), m_pixelHeight} {
    keepAhead(frame.quads, kQuadsAhead);
    keepAhead(frame.batches, kBatchesAhead);
    frame.quads.clear();
    frame.batches.clear();
}

inline Canvas::Corners Canvas::cornersOf(const Paint& paint, const Rect& where) const {
    const Transform& t = paint.transform;
    const Vec2 origin = t.apply(where.origin()) * m_pixelScale;
    return {{origin.x, m_pixelHeight - origin.y},
            Vec2{t.a, -t.b} * (where.width * m_pixelScale),
            Vec2{t.c, -t.d} * (where.height * m_pixelScale)};
}

inline bool Canvas::sees(const Corners& corners) const {
    const auto [origin, across, up] = corners;
    const Vec2 apart = origin + (across + up) * 0.5f - m_clip.center();
    return 2 * std::abs(apart.x) < std::abs(across.x) + std::abs(up.x) + m_clip.width &&
           2 * std::abs(apart.y) < std::abs(across.y) + std::abs(up.y) + m_clip.height &&
           across.x * up.y != across.y * up.x;
}

bool Canvas::sees(const Paint& paint, const Rect& where) const {
    return paint.color.a > 0 && sees(cornersOf(paint, where));
}

Frame::Batch* Canvas::batchBefore(const AtlasPage& page, const Frame::Quad& quad) {
    auto& batches = m_frame.batches;
    if (batches.size() < 2) return nullptr;
    Frame::Batch& last = batches.back();
    Frame::Batch& before = batches[batches.size() - 2];
    if (before.page != &page || before.clip != m_clip || last.quadCount > kMostMoved) return nullptr;
    for (; last.bounded < last.quadCount; ++last.bounded) {
        const Frame::Quad& earlier = m_frame.quads[last.firstQuad + last.bounded];
        last.bounds = widened(last.bounds, boxOf(earlier));
        if (!addsLight(earlier)) last.normalBounds = widened(last.normalBounds, boxOf(earlier));
    }
    // A pixel apart at the least, whatever the rasteriser rounds.
    const Rect box = boxOf(quad).expanded(1);
    return (addsLight(quad) ? last.normalBounds : last.bounds).intersection(box).isEmpty() ? &before : nullptr;
}

inline void Canvas::addQuad(const Corners& corners, AtlasPage& page, const Rect& uv, const Paint& paint) {
    const auto [origin, across, up] = corners;
    const Color color = vertexColor(paint);
    const Frame::Quad quad{{{origin, color, {uv.x, uv.y}},
                            {origin + across, color, {uv.right(), uv.y}},
                            {origin + across + up, color, {uv.right(), uv.top()}},
                            {origin + up, color, {uv.x, uv.top()}}}};
    auto& batches = m_frame.batches;
    auto& quads = m_frame.quads;
    if (!batches.empty() && batches.back().page == &page && batches.back().clip == m_clip) {
        ++batches.back().quadCount;
        quads.push_back(quad);
    } else if (Frame::Batch* before = batchBefore(page, quad)) {
        quads.insert(quads.begin() + batches.back().firstQuad++, quad);
        ++before->quadCount;
    } else {
        batches.push_back({&page, m_clip, static_cast<int>(quads.size()), 1});
        quads.push_back(quad);
    }
}

void Canvas::draw(const Paint& paint, const Texture& texture, const Rect& where) {
    draw(paint, texture, where, {0, 0, 1, 1});
}

void Canvas::draw(const Paint& paint, const Texture& texture, const Rect& where, const Rect& part) {
    const Corners corners = cornersOf(paint, where);
    if (paint.color.a == 0 || !sees(corners)) return;
    const bool shrunk = isMuchReduced(corners.across, part.width * texture.pixelSize().width) &&
                        isMuchReduced(corners.up, part.height * texture.pixelSize().height);
    // Next to the batch under way, when it is placed now.
    const AtlasPage* near = m_frame.batches.empty() ? nullptr : m_frame.batches.back().page;
    if (!m_group.pictures.empty() && !m_atlas.isPlaced(texture, paint.grey, shrunk)) {
        if (!std::exchange(m_group.asked, true)) m_group.home = m_atlas.roomFor(m_group.pictures, m_group.grey, near);
        if (m_group.home) near = m_group.home;
    }
    const AtlasSlot& slot = m_atlas.slotOf(texture, paint.grey, shrunk, near);
    const Rect& uv = slot.uv;
    addQuad(corners, *slot.page,
            {uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width, part.height * uv.height},
            paint);
}

void Canvas::fill(const Paint& paint, const Rect& where) {
    if (!sees(paint, where)) return;
    AtlasPage* page = m_frame.batches.empty() ? nullptr : m_frame.batches.back().page;
    if (!page || !page->whiteSpot()) page = &m_atlas.sharedPage();
    addQuad(cornersOf(paint, where), *page, *page->whiteSpot(), paint);
}

void Canvas::drawTree(const Node& root) {
    drawNode(root, {});
}

void Canvas::drawNode(const Node& node, const Paint& inherited) {
    const Node::Look& look = node.m_look;
    if (!look.visible) return;
    const Color color = inherited.color == kWhite ? look.color : inherited.color * look.color;
    Paint own{inherited.transform * node.transform(), color, look.blend, inherited.grey || look.grey};
    if (const float scale = look.drawScale; scale != 1) {
        own = own.transformed(Transform::of(node.bounds().center() * (1 - scale), 0, {scale, scale}));
    }
    if (node.m_children.empty() && !look.clipping) return node.draw(*this, own);

    const Paint passedOn{own.transform, inherited.color * node.cascadedColor(), Blend::Normal, own.grey};
    if (passedOn.color.a == 0) return;
    if (!look.clipping) return drawContent(node, own, passedOn);

    const Rect outer = std::exchange(m_clip, m_clip.intersection(cornersOf(own, node.bounds()).box()));
    if (!m_clip.isEmpty()) drawContent(node, own, passedOn);
    m_clip = outer;
}

void Canvas::drawContent(const Node& node, const Paint& own, const Paint& passedOn) {
    auto child = node.m_children.begin();
    const auto end = node.m_children.end();
    for (; child != end && (*child)->z() < 0; ++child) drawNode(**child, passedOn);
    node.draw(*this, own);
    for (; child != end; ++child) drawNode(**child, passedOn);
}

} // namespace engine
