/*
 * Formats numbers, points and rectangles as property list text, with each rectangle built from two
 * points.
 */
#include "PlistNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

std::string formatReal(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) {
        char b[32];
        snprintf(b, sizeof b, "%.0f", v);
        return b;
    }
    char b[40];
    // Adds digits until the text reads back as the same double: 0.1 stops at six, and 17 suffice
    // for any finite value.
    for (int p = 6; p <= 17; ++p) {
        snprintf(b, sizeof b, "%.*g", p, v);
        if (strtod(b, nullptr) == v) break;
    }
    return b;
}

std::string plistPoint(double x, double y) {
    return "{" + formatReal(x) + "," + formatReal(y) + "}";
}
std::string plistRect(double x, double y, double w, double h) {
    return "{" + plistPoint(x, y) + "," + plistPoint(w, h) + "}";
}

}  // namespace assetgen
