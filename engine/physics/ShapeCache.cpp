/*
 * Turns shape property lists into named sets of fixture settings and later creates Box2D fixtures
 * from them. Loaded bytes pass through Plist::parse, parseDocument, parseFixture and checkPolygon,
 * and the first problem found stops the load with a message. Bodies are built in a temporary map
 * and merged into mBodies only when the whole document has passed, so a failed load leaves the
 * earlier bodies alone. Pixels become metres during parsing, which lets addFixturesToBody hand the
 * stored values to Box2D without further scaling.
 */
#include "engine/physics/ShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"

namespace eng {

namespace {

constexpr size_t kMaxBodies = 10000;
constexpr size_t kMaxFixtures = 1000;
constexpr size_t kMaxPolygons = 1000;
// finite() applies this limit to everything number() reads as well, so it also bounds ptm_ratio
// and the circle radius, not just vertices.
constexpr double kMaxCoordinate = 1e6;  // pixels

// Created by the first getInstance() and owned here until destroyInstance().
ShapeCache* s_instance = nullptr;

bool finite(double v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}

// A number read from an integer, real or numeric string value.
bool number(const PlistValue* v, double& out) {
    if (!v) return false;
    switch (v->getKind()) {
        case PlistValue::Kind::INTEGER:
        case PlistValue::Kind::REAL:
        case PlistValue::Kind::STRING: {
            // NaN is passed as the fallback, so if asReal hands it back, finite() turns it into a
            // failure instead of a plausible number such as 0.
            const double d = v->asReal(std::nan(""));
            if (!finite(d)) return false;
            out = d;
            return true;
        }
        default:
            return false;
    }
}

// Optional number with range; absent keeps `out`.
bool optionalNumber(const PlistValue& dict, const char* key, double lo, double hi, double& out) {
    // Absent and bad are different results: an absent key succeeds and leaves the caller's
    // default, while a value that is unreadable or outside lo..hi fails. Both bounds are allowed
    // values, and `out` is written only on success.
    const PlistValue* v = dict.find(key);
    if (!v) return true;
    double d = 0;
    if (!number(v, d) || d < lo || d > hi) return false;
    out = d;
    return true;
}

// Box2D welds points closer than this and asserts on a hull of fewer than 3 points.
constexpr float kWeldDistanceSq = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

// Refuses what Box2D would assert on or silently alter, so bad data is reported at load time and
// not when a body is created. Points are already in metres here, which is why they can be compared
// with Box2D's weld distance. `why` is worded to follow "polygons[n] " in the caller's message.
bool checkPolygon(const std::vector<b2Vec2>& points, std::string& why) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        why = "needs 3 to " + std::to_string(b2_maxPolygonVertices) + " vertices";
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (b2DistanceSquared(points[i], points[j]) < kWeldDistanceSq) {
                why = "has two vertices at the same place";
                return false;
            }
    // Convex in either winding (collinear runs allowed), with a real area.
    double area = 0;
    int sign = 0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % n];
        const b2Vec2& c = points[(i + 2) % n];
        // Shoelace sum, giving twice the signed area. The unit square (0,0) (1,0) (1,1) (0,1) adds
        // 0 + 1 + 1 + 0 = 2, so its area is 1; the reverse winding gives -2, hence the fabs below.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        // Cross product of the edges a-b and b-c: positive for a left turn, negative for a right
        // turn. A polygon that turns both ways is refused. Widening to double limits the rounding
        // error on small shapes.
        const double cross =
            static_cast<double>(b.x - a.x) * (c.y - b.y) - static_cast<double>(b.y - a.y) * (c.x - b.x);
        // An almost straight corner has no dependable sign, so it neither sets the direction nor
        // conflicts with it. If every corner is like this, sign stays 0 and the shape is refused
        // below.
        if (std::fabs(cross) < 1e-9) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            why = "is not convex";
            return false;
        }
        sign = s;
    }
    if (std::fabs(area) * 0.5 < 1e-6 || sign == 0) {
        why = "has no area";
        return false;
    }
    return true;
}

// Fills `out` as it goes, so after a false return its contents are partial and the caller must
// drop it. Errors carry only the place inside the fixture; parseDocument adds the body name and
// fixture index.
bool parseFixture(const PlistValue& f, float ptm, ShapeCache::Fixture& out, std::string& error) {
    if (!f.isDict()) {
        error = "not a dictionary";
        return false;
    }
    auto fail = [&error](const char* why) {
        error = why;
        return false;
    };
    // Defaults for absent keys, matching those of ShapeCache::Fixture. They are doubles so that
    // the range checks run before the narrowing casts: a mask of 65535 fits uint16_t, while 65536
    // is refused and never wraps to 0.
    double density = 0, friction = 0.2, restitution = 0, category = 1, mask = 0xFFFF, group = 0, user = 0;
    if (!optionalNumber(f, "density", 0, 1e6, density)) return fail("bad density");
    if (!optionalNumber(f, "friction", 0, 1e6, friction)) return fail("bad friction");
    if (!optionalNumber(f, "restitution", 0, 1e6, restitution)) return fail("bad restitution");
    if (!optionalNumber(f, "filter_categoryBits", 0, 0xFFFF, category))
        return fail("bad filter_categoryBits");
    if (!optionalNumber(f, "filter_maskBits", 0, 0xFFFF, mask)) return fail("bad filter_maskBits");
    if (!optionalNumber(f, "filter_groupIndex", -32768, 32767, group)) return fail("bad filter_groupIndex");
    // The one numeric field whose bad value does not reject the fixture; it falls back to 0.
    if (!optionalNumber(f, "userdataCbValue", -2147483648.0, 2147483647.0, user)) user = 0;  // free-form
    out.density = static_cast<float>(density);
    out.friction = static_cast<float>(friction);
    out.restitution = static_cast<float>(restitution);
    out.categoryBits = static_cast<uint16_t>(category);
    out.maskBits = static_cast<uint16_t>(mask);
    out.groupIndex = static_cast<int16_t>(group);
    out.userValue = static_cast<int>(user);
    if (const PlistValue* s = f.find("isSensor")) out.isSensor = s->asBool(false);

    const PlistValue* type = f.find("fixture_type");
    const std::string typeName = type ? type->asString() : std::string();
    if (typeName == "POLYGON") {
        out.type = ShapeCache::Fixture::Type::POLYGON;
        const PlistValue* polygons = f.find("polygons");
        if (!polygons || !polygons->isArray() || polygons->size() == 0 || polygons->size() > kMaxPolygons) {
            error = "POLYGON needs a non-empty \"polygons\" array";
            return false;
        }
        for (size_t p = 0; p < polygons->size(); ++p) {
            const PlistValue& poly = *polygons->at(p);
            if (!poly.isArray()) {
                error = "polygons[" + std::to_string(p) + "] is not an array";
                return false;
            }
            std::vector<b2Vec2> points;
            for (const PlistValue& vertex : poly.items()) {
                float x = 0, y = 0;
                if (vertex.getKind() != PlistValue::Kind::STRING ||
                    !Plist::parseVec2(vertex.asString(), x, y) || !finite(x) || !finite(y)) {
                    error = "polygons[" + std::to_string(p) + "] has a vertex that is not \"{x,y}\"";
                    return false;
                }
                // One point over the limit is enough for the count check to fail, so a huge list
                // is not stored in full. With a limit of 8, collecting stops at 9 points.
                if (points.size() > b2_maxPolygonVertices) break;  // checkPolygon reports the count
                // With a ptm_ratio of 32, the vertex "{64,32}" is stored as (2, 1) metres.
                points.emplace_back(x / ptm, y / ptm);
            }
            std::string why;
            if (!checkPolygon(points, why)) {
                error = "polygons[" + std::to_string(p) + "] " + why;
                return false;
            }
            out.polygons.push_back(std::move(points));
        }
    } else if (typeName == "CIRCLE") {
        out.type = ShapeCache::Fixture::Type::CIRCLE;
        const PlistValue* circle = f.find("circle");
        double radius = 0;
        float x = 0, y = 0;
        if (!circle || !circle->isDict() || !number(circle->find("radius"), radius) || !(radius > 0)) {
            error = "CIRCLE needs \"circle\" with a radius > 0";
            return false;
        }
        // Without a position the circle stays centred on the body's origin.
        if (const PlistValue* pos = circle->find("position")) {
            if (!Plist::parseVec2(pos->asString(), x, y) || !finite(x) || !finite(y)) {
                error = "circle position is not \"{x,y}\"";
                return false;
            }
        }
        out.radius = static_cast<float>(radius) / ptm;
        out.center = b2Vec2(x / ptm, y / ptm);
        // Tested after the division because the slop is in metres. At a ratio of 32 and Box2D's
        // default slop of 0.005, a radius of 0.1 pixels becomes about 0.003 and is refused, while
        // 1 pixel becomes about 0.031 and passes.
        if (!(out.radius > b2_linearSlop)) {
            error = "circle radius is too small";
            return false;
        }
    } else {
        // A missing fixture_type ends up here too, along with unknown names.
        error = "fixture_type \"" + typeName + "\" is neither POLYGON nor CIRCLE";
        return false;
    }
    return true;
}

}  // namespace

ShapeCache* ShapeCache::getInstance() {
    if (!s_instance) s_instance = new ShapeCache();
    return s_instance;
}

// Pointers from getInstance() and getBody() dangle after this. A later getInstance() starts again
// with an empty cache.
void ShapeCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// Writes bodies to `out` as they pass, so on failure it may already hold some of them; callers
// must give it a scratch map and not mBodies.
bool ShapeCache::parseDocument(const PlistValue& root, std::unordered_map<std::string, Body>& out,
                               std::string& error) {
    if (!root.isDict()) {
        error = "top level is not a dictionary";
        return false;
    }
    // Read before any body, since every length in the file is divided by this ratio; a zero ratio
    // would make the divisions meaningless.
    const PlistValue* metadata = root.find("metadata");
    double ptm = 0;
    if (!metadata || !metadata->isDict() || !number(metadata->find("ptm_ratio"), ptm) || !(ptm > 0)) {
        error = "metadata.ptm_ratio missing or not > 0";
        return false;
    }
    const PlistValue* bodies = root.find("bodies");
    if (!bodies || !bodies->isDict()) {
        error = "\"bodies\" missing or not a dictionary";
        return false;
    }
    if (bodies->size() > kMaxBodies) {
        error = "more than 10000 bodies";
        return false;
    }
    for (const auto& entry : bodies->entries()) {
        // Messages grow outwards from the fault, for example: body "crate": fixtures[0]:
        // polygons[1] is not convex. addShapesWithData puts the source name in front.
        const std::string where = "body \"" + entry.first + "\": ";
        const PlistValue& b = entry.second;
        if (entry.first.empty()) {
            error = "a body has an empty name";
            return false;
        }
        if (!b.isDict()) {
            error = where + "not a dictionary";
            return false;
        }
        Body body;
        body.ptmRatio = static_cast<float>(ptm);
        if (const PlistValue* anchor = b.find("anchorpoint")) {
            float x = 0, y = 0;
            if (!Plist::parseVec2(anchor->asString(), x, y) || !finite(x) || !finite(y)) {
                error = where + "anchorpoint is not \"{x,y}\"";
                return false;
            }
            // Not divided by the ratio, because the anchor is a normalised fraction and not a
            // length.
            body.anchorPoint = Vec2(x, y);
        }
        const PlistValue* fixtures = b.find("fixtures");
        // An empty array is accepted here, unlike an empty "polygons" list: the body is then known
        // by name but adds no fixtures.
        if (!fixtures || !fixtures->isArray() || fixtures->size() > kMaxFixtures) {
            error = where + "\"fixtures\" missing, not an array or over 1000";
            return false;
        }
        for (size_t i = 0; i < fixtures->size(); ++i) {
            Fixture fixture;
            std::string why;
            if (!parseFixture(*fixtures->at(i), static_cast<float>(ptm), fixture, why)) {
                error = where + "fixtures[" + std::to_string(i) + "]: " + why;
                return false;
            }
            body.fixtures.push_back(std::move(fixture));
        }
        out[entry.first] = std::move(body);  // a duplicate key within one file: the last wins
    }
    return true;
}

bool ShapeCache::addShapesWithData(const uint8_t* bytes, size_t size, const std::string& name,
                                   std::string* error) {
    PlistValue root;
    std::string message;
    std::unordered_map<std::string, Body> loaded;
    // parseDocument runs only if the bytes parsed, so `message` comes from whichever stage failed.
    if (!Plist::parse(bytes, size, root, &message) || !parseDocument(root, loaded, message)) {
        ENG_LOG("ShapeCache: %s: %s", name.c_str(), message.c_str());
        if (error) *error = name + ": " + message;
        return false;
    }
    // Nothing can be refused any more at this point. A body of the same name is replaced whole;
    // its old fixtures are not merged with the new ones.
    for (auto& entry : loaded) mBodies[entry.first] = std::move(entry.second);
    return true;
}

bool ShapeCache::addShapesWithFile(const std::string& plist, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getDataFromFile(plist, bytes) || bytes.empty()) {
        ENG_LOG("ShapeCache: %s: missing or empty", plist.c_str());
        if (error) *error = plist + ": missing or empty";
        return false;
    }
    if (!addShapesWithData(bytes.data(), bytes.size(), plist, error)) return false;
    // Set only after success, so a failed load keeps the name of the last file that did load.
    mLastFile = plist;
    return true;
}

const ShapeCache::Body* ShapeCache::getBody(const std::string& shape) const {
    auto it = mBodies.find(shape);
    return it == mBodies.end() ? nullptr : &it->second;
}

Vec2 ShapeCache::anchorPointForShape(const std::string& shape) const {
    const Body* body = getBody(shape);
    return body ? body->anchorPoint : Vec2::ZERO;
}

// Both refusals come before the first CreateFixture, so false means the body is untouched. Box2D
// does not allow fixtures to be created while the world is stepping, so do not call this from a
// contact callback.
bool ShapeCache::addFixturesToBody(b2Body* body, const std::string& shape) const {
    const Body* def = getBody(shape);
    if (!body || !def) return false;
    for (const Fixture& f : def->fixtures) {
        b2FixtureDef fd;
        fd.density = f.density;
        fd.friction = f.friction;
        fd.restitution = f.restitution;
        fd.isSensor = f.isSensor;
        fd.filter.categoryBits = f.categoryBits;
        fd.filter.maskBits = f.maskBits;
        fd.filter.groupIndex = f.groupIndex;
        if (f.type == Fixture::Type::CIRCLE) {
            b2CircleShape circle;
            circle.m_radius = f.radius;
            circle.m_p = f.center;
            // Pointing at a local shape is fine because CreateFixture clones it.
            fd.shape = &circle;
            body->CreateFixture(&fd);
        } else {
            // Box2D fixtures hold one shape each, so a POLYGON entry with three polygons becomes
            // three fixtures sharing the same density, friction and filter.
            for (const std::vector<b2Vec2>& points : f.polygons) {
                b2PolygonShape polygon;
                // Set builds the hull itself, which is why either winding in the file works.
                polygon.Set(points.data(), static_cast<int32>(points.size()));
                fd.shape = &polygon;
                body->CreateFixture(&fd);
            }
        }
    }
    return true;
}

}  // namespace eng
