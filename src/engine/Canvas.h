#pragma once

#include "engine/Frame.h"
#include "engine/Paint.h"
#include "engine/Texture.h"

#include <span>
#include <utility>

namespace engine {

class Atlas;
class AtlasPage;
class Node;

/// Collects a frame's quads into batches. Quads that are off the screen or clipped away cost next to nothing,
/// and changing the colour or the blend does not break a batch. A quad whose page differs from the batch under way
/// joins the batch before it when that one is of its page and clip and the quad looks the same drawn before the batch
/// under way: it overlaps nothing there, or it and what it overlaps add light. Rectangles are in the space of
/// `paint.transform`.
class Canvas {
    /// Where the pictures of the node being drawn go.
    struct Group {
        std::span<const Texture* const> pictures;
        bool grey = false;
        bool asked = false; // once, when the first of them is placed
        const AtlasPage* home = nullptr;
    };

public:
    /// While it lives, the pictures that are placed for the first time go to one page with room for every one of
    /// `pictures` not placed yet, so that the node that draws them stays in one batch.
    class Together {
    public:
        Together(Canvas& canvas, std::span<const Texture* const> pictures, bool grey)
            : m_canvas(canvas), m_outer(std::exchange(canvas.m_group, {pictures, grey})) {}
        Together(const Together&) = delete;
        ~Together() { m_canvas.m_group = m_outer; }

    private:
        Canvas& m_canvas;
        Group m_outer;
    };

    /// Starts `frame` afresh for a screen of `size` logical units.
    Canvas(Frame& frame, Atlas& atlas, Size size, PixelSize pixels);

    void draw(const Paint& paint, const Texture& texture, const Rect& where);
    /// `part` is in fractions of the texture from its lower left; a negative extent mirrors it.
    void draw(const Paint& paint, const Texture& texture, const Rect& where, const Rect& part);
    /// In the paint's colour.
    void fill(const Paint& paint, const Rect& where);
    void drawTree(const Node& root);

    /// Whether anything drawn within `where` could be seen.
    bool sees(const Paint& paint, const Rect& where) const;
    /// Real pixels to a logical unit.
    float pixelScale() const { return m_pixelScale; }

private:
    struct Corners;

    void drawNode(const Node& node, const Paint& inherited);
    void drawContent(const Node& node, const Paint& own, const Paint& passedOn);
    Corners cornersOf(const Paint& paint, const Rect& where) const;
    bool sees(const Corners& corners) const;
    /// The batch before the one under way, when it is of the quad's page and clip and the quad looks the same drawn
    /// before all of the one under way.
    Frame::Batch* batchBefore(const AtlasPage& page, const Frame::Quad& quad);
    void addQuad(const Corners& corners, AtlasPage& page, const Rect& uv, const Paint& paint);

    Frame& m_frame;
    Atlas& m_atlas;
    float m_pixelScale;
    float m_pixelHeight;
    Rect m_clip; // in pixels from the top left
    Group m_group;
};

} // namespace engine
