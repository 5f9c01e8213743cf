/*
 * Checks how ShapeCache turns shape files into Box2D fixtures, how files loaded later override
 * earlier ones, and that a bad file changes nothing. Small string builders nest into each other,
 * from vertices through fixture and body to a whole plist, so a test can spoil one value and keep
 * the rest valid. The tests write that text to a file, load it into the cache and attach the named
 * shapes to bodies of a real b2World. The cache is a singleton, and the expected shape counts need
 * it to be empty when a test starts.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "ExtraFixture.h"
#include "engine/physics/ShapeCache.h"

using eng::ShapeCache;

namespace {

// One fixture of a shape file, as XML.
std::string polygonFixture(const std::vector<std::string>& polygons, int category, int mask,
                           const char* extra = "") {
    // Each polygon passed in is already a run of string elements, as vertices() makes them. The
    // group index, sensor flag and user value are fixed here, and the first test checks them as
    // −2, false and 7.
    std::string xml =
        "<dict><key>density</key><real>1.5</real><key>friction</key><real>0.6</real>"
        "<key>restitution</key><real>0.35</real><key>filter_categoryBits</key><integer>" +
        std::to_string(category) + "</integer><key>filter_maskBits</key><integer>" + std::to_string(mask) +
        "</integer><key>filter_groupIndex</key><integer>-2</integer>"
        "<key>isSensor</key><false/><key>userdataCbValue</key><string>7</string>" +
        extra + "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>";
    for (const std::string& p : polygons) xml += "<array>" + p + "</array>";
    return xml + "</array></dict>";
}

// Radius and position are taken as text so that a test can pass values that do not parse, such as
// "{0;0}". Density is written as an integer element and friction as a real one, so the loader has
// to take both for a number.
std::string circleFixture(const char* radius, const char* position, int category) {
    return std::string(
               "<dict><key>density</key><integer>0</integer><key>friction</key><real>0</real>"
               "<key>restitution</key><real>0</real><key>filter_categoryBits</key><integer>") +
           std::to_string(category) +
           "</integer><key>filter_maskBits</key><integer>1</integer><key>filter_groupIndex</key><integer>0</"
           "integer>"
           "<key>isSensor</key><true/><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
           "<key>radius</key><real>" +
           radius + "</real><key>position</key><string>" + position + "</string></dict></dict>";
}

// Joins points into the content of one polygon array. Nothing is checked, so malformed points
// reach the loader as they are.
std::string vertices(const std::vector<const char*>& points) {
    std::string s;
    for (const char* p : points) s += std::string("<string>") + p + "</string>";
    return s;
}

std::string body(const std::string& name, const std::string& anchor,
                 const std::vector<std::string>& fixtures) {
    std::string xml = "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor +
                      "</string><key>fixtures</key><array>";
    for (const std::string& f : fixtures) xml += f;
    return xml + "</array></dict>";
}

// The scale is passed as a whole element, not a number, so a case can replace it. With the default
// of 20, 40 px become 2 m.
std::string shapeFile(const std::vector<std::string>& bodies, const char* ptm = "<real>20</real>") {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>bodies</key><dict>";
    for (const std::string& b : bodies) xml += b;
    return xml + "</dict><key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key>" +
           ptm + "</dict></dict></plist>\n";
}

// In pixels: a 40×20 rectangle and a triangle that share the edge x = 40. Their vertex counts of 4
// and 3 tell them apart once they are fixtures.
const std::string kSquare = vertices({"{0,0}", "{40,0}", "{40,20}", "{0,20}"});
const std::string kTriangle = vertices({"{40,0}", "{80,0}", "{40,20}"});

// Owns the physics world the fixtures are attached to. The world is never stepped, so gravity has
// no effect and bodies stay where they were made.
class ShapeCacheTest : public engtest::ExtraFixture {
  protected:
    ShapeCacheTest() : world(b2Vec2(0, -10)) {}
    b2Body* makeBody() {
        b2BodyDef def;
        return world.CreateBody(&def);
    }
    // Box2D puts a new fixture at the head of the body's list, so a plain walk yields the newest
    // first. Inserting at the front turns that round, and tests can index fixtures in the order of
    // the file.
    static std::vector<b2Fixture*> fixtures(b2Body* b) {
        std::vector<b2Fixture*> out;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            out.insert(out.begin(), f);  // creation order
        return out;
    }
    b2World world;
};

TEST_F(ShapeCacheTest, AddsPolygonAndCircleFixturesInMetres) {
    writeFile("b2dshape/shapes_field0.plist",
              shapeFile({body("fairway00", "{0,0}", {polygonFixture({kSquare, kTriangle}, 2, 0xFFFF)}),
                         body("cup", "{0.5,0.25}", {circleFixture("10", "{20,40}", 256)})}));
    ShapeCache* cache = ShapeCache::getInstance();
    std::string error;
    ASSERT_TRUE(cache->addShapesWithFile("b2dshape/shapes_field0.plist", &error)) << error;
    EXPECT_EQ(cache->getShapeCount(), 2u);

    b2Body* ground = makeBody();
    ASSERT_TRUE(cache->addFixturesToBody(ground, "fairway00"));
    auto fx = fixtures(ground);
    ASSERT_EQ(fx.size(), 2u) << "one fixture per polygon";
    for (b2Fixture* f : fx) {
        EXPECT_EQ(f->GetType(), b2Shape::e_polygon);
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(f->GetFilterData().groupIndex, -2);
        EXPECT_FLOAT_EQ(f->GetDensity(), 1.5f);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.6f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.35f);
        EXPECT_FALSE(f->IsSensor());
        EXPECT_EQ(f->GetUserData().pointer, 0u) << "the file's value is not a pointer";
    }
    // Index 0 is the square because the file lists it before the triangle.
    const auto* square = static_cast<const b2PolygonShape*>(fx[0]->GetShape());
    ASSERT_EQ(square->m_count, 4);
    b2AABB box;
    // Box2D widens a polygon's box by its skin, b2_polygonRadius, which is why the expected bounds
    // add it. The untransformed corner (40, 20) px gives (2, 1) m.
    square->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    EXPECT_NEAR(box.upperBound.x, 2.0f + b2_polygonRadius, 1e-5) << "40 px / ptm 20";
    EXPECT_NEAR(box.upperBound.y, 1.0f + b2_polygonRadius, 1e-5);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(fx[1]->GetShape())->m_count, 3);
    // The value 7 from the file can be read from the cache entry, while the Box2D user data
    // checked above stays zero.
    EXPECT_EQ(cache->getBody("fairway00")->fixtures[0].userValue, 7);

    b2Body* cup = makeBody();
    ASSERT_TRUE(cache->addFixturesToBody(cup, "cup"));
    auto cf = fixtures(cup);
    ASSERT_EQ(cf.size(), 1u);
    EXPECT_EQ(cf[0]->GetType(), b2Shape::e_circle);
    EXPECT_TRUE(cf[0]->IsSensor());
    EXPECT_EQ(cf[0]->GetFilterData().categoryBits, 256);
    const auto* circle = static_cast<const b2CircleShape*>(cf[0]->GetShape());
    // Radius and centre are scaled like vertices: 10/20 = 0.5 and {20,40}/20 = (1, 2). The anchor
    // point below is not scaled, because it is a fraction and not a length.
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 1.0f);
    EXPECT_FLOAT_EQ(circle->m_p.y, 2.0f);
    EXPECT_EQ(cache->anchorPointForShape("cup"), eng::Vec2(0.5f, 0.25f));

    // Unknown names and null bodies add nothing.
    b2Body* other = makeBody();
    EXPECT_FALSE(cache->addFixturesToBody(other, "fairway99"));
    // A failed call must leave the body without fixtures, not just return false.
    EXPECT_EQ(other->GetFixtureList(), nullptr);
    EXPECT_FALSE(cache->addFixturesToBody(nullptr, "cup"));
    EXPECT_EQ(cache->anchorPointForShape("fairway99"), eng::Vec2::ZERO);
}

TEST_F(ShapeCacheTest, LaterFileReplacesBodiesOfTheSameName) {
    // Two themes share body names with different shapes; objects come from a third file.
    writeFile("b2dshape/shapes_field0.plist",
              shapeFile({body("fairway00", "{0,0}", {polygonFixture({kSquare}, 2, 0xFFFF)}),
                         body("edge_start", "{0,0}", {polygonFixture({kTriangle}, 2, 0xFFFF)})}));
    writeFile("b2dshape/shapes_field4.plist",
              shapeFile({body("fairway00", "{0,0}", {polygonFixture({kTriangle}, 16, 0xFFFF)})}));
    // 0x8000 is the highest bit of a 16-bit category, so it must load as a positive number and not
    // overflow.
    writeFile("b2dshape/shapes_object.plist",
              shapeFile({body("obj_onigiri", "{0.5,0}", {circleFixture("16", "{0,16}", 0x8000)})}));
    ShapeCache* cache = ShapeCache::getInstance();
    ASSERT_TRUE(cache->addShapesWithFile("b2dshape/shapes_object.plist"));
    ASSERT_TRUE(cache->addShapesWithFile("b2dshape/shapes_field0.plist"));
    ASSERT_TRUE(cache->addShapesWithFile("b2dshape/shapes_field4.plist"));
    // The files hold 1 + 2 + 1 bodies, but fairway00 occurs twice and the later one takes its
    // place, which leaves 3.
    EXPECT_EQ(cache->getShapeCount(), 3u);

    b2Body* b = makeBody();
    ASSERT_TRUE(cache->addFixturesToBody(b, "fairway00"));
    auto fx = fixtures(b);
    // One fixture, not two: the replacement drops the old polygon instead of adding to it.
    // Category 16 and three vertices both belong to the later file.
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->GetFilterData().categoryBits, 16) << "the Ice theme's fairway, not the Forest one";
    EXPECT_EQ(static_cast<const b2PolygonShape*>(fx[0]->GetShape())->m_count, 3);
    // Bodies of earlier files stay reachable by name.
    EXPECT_TRUE(cache->addFixturesToBody(makeBody(), "edge_start"));
    EXPECT_TRUE(cache->addFixturesToBody(makeBody(), "obj_onigiri"));

    // Loading the first theme again brings its shapes back.
    ASSERT_TRUE(cache->addShapesWithFile("b2dshape/shapes_field0.plist"));
    b2Body* again = makeBody();
    cache->addFixturesToBody(again, "fairway00");
    EXPECT_EQ(fixtures(again)[0]->GetFilterData().categoryBits, 2);
}

TEST_F(ShapeCacheTest, BadFilesFailAndLeaveTheCacheAsItWas) {
    ShapeCache* cache = ShapeCache::getInstance();
    writeFile("good.plist", shapeFile({body("fairway00", "{0,0}", {polygonFixture({kSquare}, 2, 0xFFFF)})}));
    // The state each bad file must leave behind: one shape, whose category is 2.
    ASSERT_TRUE(cache->addShapesWithFile("good.plist"));

    // The broken body comes last both in file order and by name, so a loader that walks the bodies
    // either way meets the two good ones first. If it stored bodies as it read them, aaa_new would
    // appear or fairway00 would have category 8.
    auto withFairway = [](const std::string& fixture) {
        // A new body and a replacement of fairway00 before the bad part: nothing may stick.
        return shapeFile({body("aaa_new", "{0,0}", {polygonFixture({kSquare}, 4, 0xFFFF)}),
                          body("fairway00", "{0,0}", {polygonFixture({kTriangle}, 8, 0xFFFF)}),
                          body("zzz_bad", "{0,0}", {fixture})});
    };
    // The reason is a piece of text the error message must contain, which shows that the file was
    // refused for the intended fault and not for some other one.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each text is meant to break one rule. The nine vertices form a convex outline, so just their
    // number is wrong; the repeated point leaves three distinct corners of a proper triangle; and
    // 70000 exceeds the 65535 a 16-bit category can hold.
    const Case cases[] = {
        {"not a plist", "garbage", ""},
        {"no metadata", "<plist version=\"1.0\"><dict><key>bodies</key><dict/></dict></plist>", "ptm_ratio"},
        {"zero ptm", shapeFile({}, "<real>0</real>"), "ptm_ratio"},
        {"no bodies",
         "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>20</real></dict></dict></plist>",
         "bodies"},
        {"two vertices", withFairway(polygonFixture({vertices({"{0,0}", "{10,0}"})}, 2, 1)), "3 to 8"},
        {"nine vertices",
         withFairway(polygonFixture({vertices({"{0,0}", "{10,0}", "{20,1}", "{30,3}", "{40,6}", "{50,10}",
                                               "{60,15}", "{70,21}", "{0,40}"})},
                                    2, 1)),
         "3 to 8"},
        {"not convex",
         withFairway(polygonFixture({vertices({"{0,0}", "{40,0}", "{20,5}", "{40,20}", "{0,20}"})}, 2, 1)),
         "not convex"},
        {"collinear", withFairway(polygonFixture({vertices({"{0,0}", "{10,0}", "{20,0}"})}, 2, 1)),
         "no area"},
        {"same point twice",
         withFairway(polygonFixture({vertices({"{0,0}", "{0,0}", "{20,0}", "{0,20}"})}, 2, 1)), "same place"},
        {"bad vertex", withFairway(polygonFixture({vertices({"{0,0}", "{x,0}", "{0,20}"})}, 2, 1)), "{x,y}"},
        {"vertex not a string", withFairway(polygonFixture({"<integer>1</integer>"}, 2, 1)), "{x,y}"},
        {"no polygons", withFairway(polygonFixture({}, 2, 1)), "polygons"},
        {"category too big", withFairway(polygonFixture({kSquare}, 70000, 1)), "filter_categoryBits"},
        {"unknown type", withFairway("<dict><key>fixture_type</key><string>EDGE</string></dict>"), "EDGE"},
        {"zero radius", withFairway(circleFixture("0", "{0,0}", 1)), "radius"},
        {"bad circle position", withFairway(circleFixture("5", "{0;0}", 1)), "position"},
        {"bad anchor", shapeFile({body("b", "{a,b}", {})}), "anchorpoint"},
    };
    for (const Case& c : cases) {
        writeFile("bad.plist", c.text);
        std::string error;
        EXPECT_FALSE(cache->addShapesWithFile("bad.plist", &error)) << c.name;
        // rfind with position 0 can match at the start alone, so this asks that the message begins
        // with the file's name.
        EXPECT_EQ(error.rfind("bad.plist: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(cache->getShapeCount(), 1u) << c.name;
        EXPECT_FALSE(cache->hasShape("aaa_new")) << c.name;
        // Asserted because the next line dereferences the entry and would crash if the failed load
        // had dropped it.
        ASSERT_NE(cache->getBody("fairway00"), nullptr);
        EXPECT_EQ(cache->getBody("fairway00")->fixtures[0].categoryBits, 2) << c.name;
    }
    // Called without an error string, which is optional: a failure is then reported by the result
    // alone.
    EXPECT_FALSE(cache->addShapesWithFile("missing.plist"));
    EXPECT_EQ(cache->getShapeCount(), 1u);
    cache->removeAllShapes();
    EXPECT_EQ(cache->getShapeCount(), 0u);
}

}  // namespace
