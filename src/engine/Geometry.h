/*
 * Provides the small value types for positions, sizes and rectangles, with arithmetic that mostly
 * works at compile time. Rectangles store a corner and a size, and derive their other edges on
 * demand.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or an offset in logical units; y runs upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    // Compares exactly, without a tolerance for rounding.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that negative sizes and NaN count as empty too.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    // All four edges belong to the rectangle, so a point on the edge shared by two neighbours is
    // in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// Not on the edge.
    constexpr bool holdsInside(Vec2 p) const { return p.x > x && p.x < right() && p.y > y && p.y < top(); }
    // A negative `by` shrinks it, and may leave a negative size, which `isEmpty` reports.
    constexpr Rect expanded(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        // Without an overlap the difference is negative and is raised to 0: spans 0 to 10 and 15
        // to 20 give a width of 0 at 15.
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }

    /// The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        // Empty rectangles are not skipped: a default one united with {5, 5, 2, 2} gives {0, 0, 7,
        // 7}. Start from a real rectangle when gathering bounds.
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inward from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Exactly `from` at 0 and exactly `to` at 1; goes beyond them outside that range.
template <class T>
constexpr T mix(T from, T to, float progress) {
    // Rounding could miss the end without the special case: in floats, from 1e8 to 1 would arrive
    // at 0. `T` needs sums, differences and a product with a float, so `Vec2` works but `Size`
    // does not.
    return progress == 1 ? to : from + (to - from) * progress;
}

} // namespace engine
