#pragma once

// Points, sizes and rectangles in design points. The origin is at the bottom left and y points up.

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    float length() const;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return origin() + size().centre(); }
    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(Rect r) const { return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top(); }
    /// The common part; of size 0 when there is none.
    Rect intersection(Rect other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Point position, float degrees = 0, float scaleX = 1, float scaleY = 1);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(Rect rect) const;
    /// A map that flattens the plane has no inverse; the answer then sends every point far away, so nothing is hit.
    Transform inverse() const;
    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

inline constexpr Point kCentreAnchor{0.5f, 0.5f};
inline constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees)
{
    return degrees * kPi / 180;
}

/// The value `share` of the way from one to the other.
template <class T>
constexpr T mix(T from, T to, float share)
{
    return from + (to - from) * share;
}

} // namespace engine
