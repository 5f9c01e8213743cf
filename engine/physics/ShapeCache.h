#pragma once
// Named physics bodies read from shape property lists, added as fixtures to Box2D bodies.
// File layout: `metadata` { `format`, `ptm_ratio` } and `bodies` { name -> { `anchorpoint`
// "{x,y}", `fixtures` [ { `fixture_type` "POLYGON" with `polygons` (convex vertex lists, "{x,y}"
// strings) or "CIRCLE" with `circle` { `radius`, `position` }, `density`, `friction`,
// `restitution`, `isSensor`, `filter_categoryBits`, `filter_maskBits`, `filter_groupIndex`,
// `userdataCbValue` } ] } }. Vertices are in pixels and are divided by `ptm_ratio` into metres.
//
// One cache for the program. Bodies are found by name across every file loaded; a later file's
// body of the same name replaces the earlier one. A bad file changes nothing and returns false
// with one log line (and *error). Frame thread only.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class PlistValue;

class ShapeCache {
  public:
    struct Fixture {
        enum class Type { POLYGON, CIRCLE };
        Type type = Type::POLYGON;
        float density = 0, friction = 0.2f, restitution = 0;
        bool isSensor = false;
        uint16_t categoryBits = 0x0001, maskBits = 0xFFFF;
        int16_t groupIndex = 0;
        int userValue = 0;  // `userdataCbValue`; kept here, not written into Box2D's user data
        std::vector<std::vector<b2Vec2>> polygons;  // metres, each convex, 3..b2_maxPolygonVertices
        float radius = 0;                           // metres (circle)
        b2Vec2 center{0, 0};                        // metres (circle)
    };
    struct Body {
        Vec2 anchorPoint;  // normalised, as in the file
        float ptmRatio = 1;
        std::vector<Fixture> fixtures;
    };

    static ShapeCache* getInstance();
    static void destroyInstance();

    // Loads a file through FileUtils. False when missing or bad; the cache is then unchanged.
    bool addShapesWithFile(const std::string& plist, std::string* error = nullptr);
    // Same from bytes; `name` names the source in messages.
    bool addShapesWithData(const uint8_t* bytes, size_t size, const std::string& name,
                           std::string* error = nullptr);

    // Creates the named body's fixtures on `body` (one per polygon / circle). False when the
    // body is null or the name unknown; nothing is added then.
    bool addFixturesToBody(b2Body* body, const std::string& shape) const;
    // The body's `anchorpoint`; (0, 0) when the name is unknown.
    Vec2 anchorPointForShape(const std::string& shape) const;
    // Null when unknown. Borrowed until the next load or removal.
    const Body* getBody(const std::string& shape) const;
    bool hasShape(const std::string& shape) const { return mBodies.count(shape) != 0; }
    size_t getShapeCount() const { return mBodies.size(); }
    void removeAllShapes() {
        mBodies.clear();
        mLastFile.clear();
    }
    // The file the last successful addShapesWithFile read ("" after a removal or forgetLastFile):
    // a caller that loads the same file again may skip it, since it would give the same bodies.
    const std::string& getLastFile() const { return mLastFile; }
    void forgetLastFile() { mLastFile.clear(); }

  private:
    ShapeCache() = default;
    static bool parseDocument(const PlistValue& root, std::unordered_map<std::string, Body>& out,
                              std::string& error);

    std::unordered_map<std::string, Body> mBodies;
    std::string mLastFile;
};

}  // namespace eng
