/*
 * Defines the shared constants and the less trivial math of the value types: vector length and
 * angle, rectangle tests, colour conversion, and matrix inversion and rotation. The functions keep
 * no state, and degenerate input gets a defined result, such as the identity for a singular
 * matrix.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace eng {

// These constants are built from constexpr constructors or plain constants, so they are ready
// before dynamic initialisers in other source files run.
const Vec2 Vec2::ZERO{0.f, 0.f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Mat Mat::IDENTITY{};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};
const BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::getNormalized() const {
    float len = length();
    if (len <= 0.f) return Vec2::ZERO;
    return {x / len, y / len};
}

float Vec2::getAngle() const {
    return std::atan2(y, x);
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Two rects are apart exactly when one ends before the other begins on some axis, so the test
    // negates those four cases.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

static uint8_t toByte(float v) {
    // Written as a negated comparison so that NaN also lands on 0 instead of reaching the cast.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5, then 128.
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color4F::Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

Mat Mat::getInverse() const {
    float det = a * d - b * c;
    if (det == 0.f || !std::isfinite(det)) return Mat::IDENTITY;
    float inv = 1.f / det;
    // With a = d = 2 and tx = 10, det is 4 and the inverse has a = 0.5 and tx = -5, which undoes
    // x' = 2x + 10.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Mat::applyRect(const Rect& r) const {
    // All four corners are needed, since after a rotation or shear any of them can be the extreme
    // one.
    Vec2 p0 = apply({r.getMinX(), r.getMinY()});
    Vec2 p1 = apply({r.getMaxX(), r.getMinY()});
    Vec2 p2 = apply({r.getMinX(), r.getMaxY()});
    Vec2 p3 = apply({r.getMaxX(), r.getMaxY()});
    float minX = std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x));
    float maxX = std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x));
    float minY = std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y));
    float maxY = std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y));
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Mat Mat::rotationCW(float degrees) {
    // Exact values at the quarter turns keep rectangles axis-aligned.
    double r = static_cast<double>(degrees) * M_PI / 180.0;
    float s = static_cast<float>(std::sin(r));
    float co = static_cast<float>(std::cos(r));
    float q = std::fmod(degrees, 90.f);
    // sin and cos of a rounded pi leave tiny residues instead of 0. Negative quarter turns match
    // too, as -0 equals 0.
    if (q == 0.f) {
        s = std::round(s);
        co = std::round(co);
    }
    // Clockwise with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    return {co, -s, s, co, 0.f, 0.f};
}

}  // namespace eng
