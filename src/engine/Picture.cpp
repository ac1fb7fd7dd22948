/*
 * Draws a plain picture with a single call, and any other in up to nine pieces. Each axis is split
 * into two borders and a middle, each span is trimmed to the filled share, and the pairs of spans
 * that remain are drawn. Mirroring is left to the transform, so the pieces are worked out as if
 * the picture were not flipped.
 */
#include "engine/Picture.h"

#include "engine/Canvas.h"

#include <array>

namespace engine {
namespace {

/// A stretch of one axis, and the fractions of the texture that it shows.
struct Span {
    float from = 0;
    float to = 0;
    float partFrom = 0;
    float partTo = 1;

    // Negated so that a span with NaN in it counts as empty too.
    bool isEmpty() const { return !(to > from); }

    // Trims the texture fractions along with the span: 0 to 100 showing 0 to 1, cut to 25 and 60,
    // shows 0.25 to 0.6. A span wholly outside the limits comes out with its ends reversed, which
    // counts as empty.
    Span cut(float low, float high) const {
        if (isEmpty() || (low <= from && high >= to)) return *this;
        const auto partAt = [this](float at) { return mix(partFrom, partTo, (at - from) / (to - from)); };
        return {std::max(from, low), std::min(to, high), partAt(std::max(from, low)), partAt(std::min(to, high))};
    }
};

/// The two borders and the middle. Borders shrink only where there is no room for them.
std::array<Span, 3> slice(float start, float length, float natural, float low, float high) {
    low = std::clamp(low, 0.f, natural);
    // The second border gets only what the first has left, so the texture fractions never cross.
    high = std::clamp(high, 0.f, natural - low);
    // Borders of 10 and 10 in a length of 15 give 0.75: each shrinks to 7.5 and the middle
    // vanishes.
    const float fit = low + high > length ? length / (low + high) : 1;
    const float end = start + length;
    return {{{start, start + low * fit, 0, low / natural},
             {start + low * fit, end - high * fit, low / natural, 1 - high / natural},
             {end - high * fit, end, 1 - high / natural, 1}}};
}

Rect filledPart(Rect rect, float share, FillFrom edge) {
    // A share of 0.25 of a width of 100 starts at 75, so that the far edge stays put.
    if (edge == FillFrom::Right) rect.x += rect.width * (1 - share);
    if (edge == FillFrom::Top) rect.y += rect.height * (1 - share);
    (edge == FillFrom::Left || edge == FillFrom::Right ? rect.width : rect.height) *= share;
    return rect;
}

Transform mirror(Vec2 center, bool x, bool y) {
    // With the centre at 50, x = 20 lands on 100 - 20 = 80.
    return {x ? -1.f : 1.f, 0, 0, y ? -1.f : 1.f, x ? 2 * center.x : 0, y ? 2 * center.y : 0};
}

} // namespace

void Picture::draw(Canvas& canvas, const Paint& paint, const Rect& where) const {
    if (!texture) return;
    if (percent >= 100 && slices == Insets{} && !flippedX && !flippedY) return canvas.draw(paint, *texture, where);
    if (where.isEmpty() || !canvas.sees(paint, where)) return;

    const Transform flip = mirror(where.center(), flippedX, flippedY);
    const Paint flipped = paint.transformed(flip);
    // The filled part is mirrored beforehand because drawing mirrors it again. Filling 0 to 25 of
    // 100 from the left selects 75 to 100 here, which appears at 0 to 25 once flipped, so the fill
    // edge does not change sides.
    const Rect filled = flip.apply(filledPart(where, std::clamp(percent, 0.f, 100.f) / 100, fillFrom));
    const Size natural = texture->size();
    const auto columns = slice(where.x, where.width, natural.width, slices.left, slices.right);
    for (const Span& wholeRow : slice(where.y, where.height, natural.height, slices.bottom, slices.top)) {
        const Span row = wholeRow.cut(filled.y, filled.top());
        for (const Span& wholeColumn : columns) {
            const Span column = wholeColumn.cut(filled.x, filled.right());
            if (row.isEmpty() || column.isEmpty()) continue;
            canvas.draw(flipped, *texture, {column.from, row.from, column.to - column.from, row.to - row.from},
                        {column.partFrom, row.partFrom, column.partTo - column.partFrom, row.partTo - row.partFrom});
        }
    }
}

} // namespace engine
