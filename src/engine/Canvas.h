#pragma once

#include "engine/Paint.h"
#include "engine/Texture.h"

namespace engine {

class Atlas;
class AtlasPage;
class Node;
struct Frame;

/// Collects a frame's quads into batches. Quads that are off the screen or clipped away cost next to nothing,
/// and changing the colour or the blend does not break a batch. Rectangles are in the space of `paint.transform`.
class Canvas {
public:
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
    void addQuad(const Corners& corners, AtlasPage& page, const Rect& uv, const Paint& paint);

    Frame& m_frame;
    Atlas& m_atlas;
    float m_pixelScale;
    float m_pixelHeight;
    Rect m_clip; // in pixels from the top left
    bool m_clipChanged = true;
};

} // namespace engine
