/*
 * Defines small copyable structs for vectors, sizes, rects, colours, affine matrices and blend
 * factors, with short operations inline and longer ones in Types.cpp. Rect is made of a Vec2 and a
 * Size, and Mat maps Vec2 points and whole Rects. Colours convert between byte and float form
 * through explicit constructors. Comparisons are exact, including those on floats, so values that
 * went through different arithmetic may differ in the last bits.
 */
#pragma once
// Plain value types of the engine. Units: points for node geometry, pixels in world space,
// degrees (clockwise) for rotations, bytes 0..255 for colours.
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    // Avoids the square root, which is enough for comparing distances against a squared limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector with y up: (1,0) cross (0,1) is 1.
    // Zero means the two are parallel or one is zero.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector; the zero vector stays zero.
    Vec2 getNormalized() const;
    // Angle from +x, radians, counter-clockwise.
    float getAngle() const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }

    static const Size ZERO;
};

// Stored as origin plus size, with the maximum edges computed on demand. Sizes are expected to be
// non-negative: with a negative width getMaxX is below getMinX, and containsPoint is then false
// for every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& o) const;
    // Smallest rect holding both.
    Rect unionWithRect(const Rect& o) const;

    static const Rect ZERO;
};

// Defaults to white, which leaves a colour unchanged when used as a multiplier.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t ar, uint8_t ag, uint8_t ab) : r(ar), g(ag), b(ab) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
};

// Declared early because Color4B's converting constructor refers to it before its definition.
struct Color4F;

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    // Explicit because it loses information: components are clamped to 0..1 and rounded to 256
    // steps, so 1.5 becomes 255.
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Components normally run from 0 to 1, where 1 matches byte 255, but nothing here clamps them;
// that happens on conversion to Color4B.
struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    explicit Color4F(const Color4B& c);
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Mat {
    // Defaults to the identity. (a, b) is where the unit x vector goes and (c, d) where the unit y
    // vector goes, with the translation added last. Positional initialisers depend on this order.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr Mat() = default;
    constexpr Mat(float aa, float ab, float ac, float ad, float atx, float aty)
        : a(aa), b(ab), c(ac), d(ad), tx(atx), ty(aty) {}

    // For positions, because the translation is included.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and offsets: the translation is left out, so a difference between two points
    // maps to the difference between their images.
    Vec2 applyVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * o: apply o first, then this.
    Mat operator*(const Mat& o) const {
        // Order matters: translation(10, 0) * scaling(2, 2) sends (1, 1) to (12, 2), while the
        // reverse product sends it to (22, 2). A parent transform therefore goes on the left of
        // its child's.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Identity when the matrix cannot be inverted.
    Mat getInverse() const;
    // Bounding box of r after the transform.
    Rect applyRect(const Rect& r) const;

    static Mat translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
    // A zero factor makes the matrix singular, and getInverse then returns the identity rather
    // than a real inverse.
    static Mat scaling(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Clockwise rotation in degrees (y up).
    static Mat rotationCW(float degrees);

    static const Mat IDENTITY;
};
using AffineTransform = Mat;

// GL blend factor values, kept numerically so a GL backend can pass them through.
namespace blend {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x301;
constexpr uint32_t SRC_ALPHA = 0x302;
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x303;
constexpr uint32_t DST_ALPHA = 0x304;
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x305;
constexpr uint32_t DST_COLOR = 0x306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x307;
}  // namespace blend

// With GL's additive blend equation the result is source * src + destination * dst. The default
// pair equals ALPHA_PREMULTIPLIED: a source already scaled to 0.5 at alpha 0.5 over a destination
// of 1 gives 0.5 + 1 * (1 - 0.5) = 1.
struct BlendFunc {
    uint32_t src = blend::ONE;
    uint32_t dst = blend::ONE_MINUS_SRC_ALPHA;

    // Compares the factor values only, so a pair built by hand equals the named constant with the
    // same factors.
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // (ONE, ONE_MINUS_SRC_ALPHA): textures are premultiplied.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // (SRC_ALPHA, ONE)
    static const BlendFunc ADDITIVE;
    // (ONE, ZERO)
    static const BlendFunc DISABLE;
};

}  // namespace eng
