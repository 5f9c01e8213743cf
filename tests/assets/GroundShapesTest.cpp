// Lays every ground piece of every course alone in a Box2D world and checks what the round
// relies on: join heights along every table row, the tee, cups that hold a dropped ball,
// water with dry drop points, bottomless out-of-bounds gaps, and pictures that match bodies.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTree.h"
#include "engine/physics/ShapeCache.h"

namespace {

using assettest::FrameRect;

// Ties the number used in the course rows to the name of a body. Declared ahead of the include
// below, whose name tables are arrays of this type.
struct PieceName {
    int code;
    const char* name;
};
#include "CourseTables.inc"

// One hole of a green, in pixels of its piece: ox is the middle of the hole and cy the upper limit
// of its lip. For {276, 151} the lips are looked for at x 260 and 292, with heights from 146 to
// 151.
struct Cup {
    const char* body;
    float ox, cy;
    const char* cover;
};

// What the tests need to know about one course. The name and row tables are borrowed arrays with
// separate counts. Each code in hazardCodes needs an entry in drops, the x of its drop point,
// because the water test looks it up with at(), which throws on a missing key.
struct Theme {
    const char* name;
    const char* shapeFile;
    const PieceName* names;
    size_t nameCount;
    const char** rows;
    size_t rowCount;
    std::vector<std::string> sheets;
    std::vector<int> hazardCodes, obCodes, fillers;
    std::map<int, float> drops;
    std::vector<Cup> cups;
    std::vector<std::string> extraRows;  // adjacencies of random holes
};

// Fills four fields of Theme in a row: N(Forest) gives kForestNames, its length, kForestRows, its
// length. The order must match names, nameCount, rows, rowCount. The sizeof division works because
// the tables are real arrays here, not pointers.
#define N(t)                                                               \
    k##t##Names, sizeof(k##t##Names) / sizeof(k##t##Names[0]), k##t##Rows, \
        sizeof(k##t##Rows) / sizeof(k##t##Rows[0])

// Built once on first use and then shared. The position in this list is the test parameter, so a
// new course also needs a larger range in the INSTANTIATE line near the end.
const std::vector<Theme>& themes() {
    static const std::vector<Theme> t = {
        {"Forest",
         "shapes_field0",
         N(Forest),
         {"field00_00", "field00_01", "field00_02"},
         {15, 16},
         {17, 18},
         {1, 2, 3},
         {{15, 55}, {16, 100}},
         {{"green00_hole1", 276, 151, "holecup_cover00.png"},
          {"green01_hole1", 276, 180, "holecup_cover01.png"},
          {"green02_hole1", 340, 188, "holecup_cover10.png"},
          {"green03_hole1", 276, 146, "holecup_cover11.png"}},
         {"1 23 2", "3 24 1", "2 25 3"}},
        {"Cemetery",
         "shapes_field1",
         N(Cemetery),
         {"field01_00", "field01_01", "field01_02"},
         {16, 17},
         {18, 19},
         {1, 2},
         {{16, 90}, {17, 52}},
         {{"green00_hole1", 186, 157, "holecup_cover00.png"},
          {"green00_hole2", 342, 157, "holecup_cover01.png"},
          {"green01_0_hole1", 261, 161, "holecup_cover10.png"},
          {"green01_1_hole2", 20, 162, "holecup_cover11.png"},
          {"green01_1_hole3", 342, 159, "holecup_cover12.png"}},
         {"1 20 2", "2 21 22 1"}},
        {"ThemePark",
         "shapes_field2",
         N(ThemePark),
         {"field02_00", "field02_01", "field02_02", "field02_02_1", "field02_03"},
         {27, 28},
         {29, 30, 31},
         {1, 2, 3, 4, 5, 6, 7},
         {{27, 114}, {28, 10}},
         {{"green00_hole1", 199, 161, "holecup_cover00.png"},
          {"green00_hole2", 368, 159, "holecup_cover01.png"},
          {"green01_0_hole1", 232, 162, "holecup_cover10.png"},
          {"green01_1_hole2", 19, 158, "holecup_cover11.png"},
          {"green01_1_hole3", 258, 161, "holecup_cover12.png"}},
         {"7 32 6", "3 33 34 5", "1 12 13 2", "1 12 26 32 1", "1 33 34 13 1"}},
        {"City",
         "shapes_field3",
         N(City),
         {"field03_00", "field03_01", "field03_02"},
         {19, 20},
         {21, 22},
         {1, 2},
         {{19, 30}, {20, 30}},
         {{"green00_hole1", 161, 156, "holecup_cover00.png"},
          {"green00_hole2", 372, 155, "holecup_cover01.png"},
          {"green01_0_hole1", 193, 153, "holecup_cover10.png"},
          {"green01_1_hole2", 19, 155, "holecup_cover11.png"},
          {"green01_1_hole3", 342, 157, "holecup_cover12.png"}},
         {"1 23 2", "2 24 25 1"}},
        {"Ice",
         "shapes_field4",
         N(Ice),
         {"field04_00", "field04_01", "field04_02", "field04_03"},
         {20, 21},
         {22, 23},
         {1, 2, 3},
         {{20, 90}, {21, 90}},
         {{"green00_hole1", 186, 157, "holecup_cover00.png"},
          {"green00_hole2", 342, 157, "holecup_cover01.png"},
          {"green01_hole1", 167, 160, "holecup_cover10.png"},
          {"green01_hole2", 364, 166, "holecup_cover11.png"},
          {"green02_hole1", 167, 151, "holecup_cover20.png"},
          {"green02_hole2", 335, 174, "holecup_cover21.png"},
          {"green03_hole1", 161, 175, "holecup_cover30.png"},
          {"green03_hole2", 366, 138, "holecup_cover31.png"},
          {"green04_0_hole1", 261, 161, "holecup_cover40.png"},
          {"green04_1_hole2", 20, 162, "holecup_cover41.png"},
          {"green04_1_hole3", 342, 159, "holecup_cover42.png"}},
         {"1 24 3", "2 28 29 1"}},
    };
    return t;
}

// Takes the first entry with the code; an unknown code gives an empty name.
std::string nameOf(const Theme& t, int code) {
    for (size_t i = 0; i < t.nameCount; ++i)
        if (t.names[i].code == code) return t.names[i].name;
    return "";
}

// The picture a code shows: holed bodies share their green's picture.
std::string pictureOf(const Theme& t, int code) {
    std::string n = nameOf(t, code);
    // These two codes show the plain fairway picture whatever their body is called, so the name
    // rule below must not be applied to them.
    if (std::string(t.name) == "Cemetery" && (code == 28 || code == 29)) return "fairway00";
    // Cuts the name at "_hole": "green01_1_hole2" becomes "green01_1". A name without that part is
    // returned whole.
    size_t h = n.find("_hole");
    return h == std::string::npos ? n : n.substr(0, h);
}

// Turns "1 23 2" into {1, 23, 2} and stops at the first thing that is not a number. An empty row
// gives an empty list.
std::vector<int> parseRow(const std::string& row) {
    std::vector<int> out;
    std::istringstream in(row);
    int c;
    while (in >> c) out.push_back(c);
    return out;
}

std::map<std::string, FrameRect> themeFrames(const Theme& t) {
    std::map<std::string, FrameRect> all;
    for (const std::string& s : t.sheets) {
        auto f = assettest::sheetFrames(s);
        // insert keeps the first entry for a name, so if two sheets hold the same frame name, the
        // earlier sheet in the list wins.
        all.insert(f.begin(), f.end());
    }
    return all;
}

// An unreadable file just returns false, while a file that does not parse also reports the
// parser's message. The caller's ASSERT ends the test in both cases.
bool loadShapes(const Theme& t) {
    std::vector<uint8_t> bytes;
    if (!assettest::readBytes(assettest::assetDir() + "/b2dshape/" + t.shapeFile + ".plist", bytes))
        return false;
    std::string error;
    bool ok =
        eng::ShapeCache::getInstance()->addShapesWithData(bytes.data(), bytes.size(), t.shapeFile, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

// Pixels per metre. Positions go into Box2D divided by this and come back multiplied, so the
// ball's radius of 8 pixels is 0.4 m.
constexpr float PTM = 20.f;

// One piece alone at the origin, as the round lays slot 0.
class PieceWorld {
  public:
    // The course's shapes must already be in the ShapeCache, since the fixtures are copied onto
    // the body from there by name. ok() tells whether that worked, and tests check it before they
    // trust a probe.
    explicit PieceWorld(const std::string& body) : mWorld(b2Vec2(0, -9.806f)) {
        b2BodyDef def;
        def.type = b2_staticBody;
        mGround = mWorld.CreateBody(&def);
        mOk = eng::ShapeCache::getInstance()->addFixturesToBody(mGround, body);
    }
    bool ok() const { return mOk; }
    b2World& world() { return mWorld; }
    // Another piece at pixel x, as the next slot of a hole.
    bool addPiece(const std::string& body, float x) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(x / PTM, 0);
        return eng::ShapeCache::getInstance()->addFixturesToBody(mWorld.CreateBody(&def), body);
    }

    // Without a hit, y stays 0. Tests that expect a height near 155 can therefore compare y
    // directly and still fail on a hole in the ground.
    struct Hit {
        bool hit = false;
        float y = 0;
        int category = 0;
        bool sensor = false;
    };
    // Nearest fixture accepted by `take` on a ray straight down at pixel x from y 400 to y -50.
    Hit probe(float x, const std::function<bool(const b2Fixture*)>& take, float from = 400) {
        struct Cb : b2RayCastCallback {
            const std::function<bool(const b2Fixture*)>* take;
            Hit best;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float fraction) override {
                // -1 tells Box2D to ignore this fixture and go on with the ray at its current
                // length.
                if (!(*take)(f)) return -1;
                best.hit = true;
                best.y = p.y * PTM;
                best.category = f->GetFilterData().categoryBits;
                best.sensor = f->IsSensor();
                // Shortens the ray to this hit. Box2D reports fixtures in no fixed order, so this
                // is what makes the last accepted hit the nearest one.
                return fraction;
            }
        } cb;
        cb.take = &take;
        // The ray has to start above the terrain: Box2D reports no hit for a polygon that the ray
        // starts inside. Tall bodies therefore need a larger from than the default.
        mWorld.RayCast(&cb, b2Vec2(x / PTM, from / PTM), b2Vec2(x / PTM, -50 / PTM));
        return cb.best;
    }
    // Skips sensors, so over water or a cup the result is the solid floor below, not the water or
    // the cup zone.
    Hit surface(float x, float from = 400) {
        return probe(
            x, [](const b2Fixture* f) { return !f->IsSensor(); }, from);
    }
    // Every solid category met along the column.
    std::set<int> solidColumn(float x) {
        struct Cb : b2RayCastCallback {
            std::set<int> cats;
            float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
                if (!f->IsSensor()) cats.insert(f->GetFilterData().categoryBits);
                // 1 keeps the ray at full length, so fixtures behind the first one are reported
                // too. Returning the fraction here would hide a second ground kind further down.
                return 1;
            }
        } cb;
        mWorld.RayCast(&cb, b2Vec2(x / PTM, 400 / PTM), b2Vec2(x / PTM, -50 / PTM));
        return cb.cats;
    }
    // Reads the vertices in body coordinates, which equal world coordinates because the first
    // piece lies at the origin. Pieces added later are not looked at. A body without polygons
    // gives -1e9 and so fails a comparison with a width.
    float maxX() const {
        float m = -1e9f;
        for (const b2Fixture* f = mGround->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* s = f->GetShape();
            if (s->GetType() != b2Shape::e_polygon) continue;
            const auto* p = static_cast<const b2PolygonShape*>(s);
            for (int i = 0; i < p->m_count; ++i) m = std::max(m, p->m_vertices[i].x * PTM);
        }
        return m;
    }

    // Drops the ball (radius 8, as the round makes it) at pixel (x, y); records every category it
    // touches. Returns the ball's pixel position after `seconds`.
    b2Vec2 dropBall(float x, float y, float seconds, std::set<int>& touched, float vx = 0,
                    float* highest = nullptr) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x / PTM, y / PTM);
        // vx is in metres per second, unlike the pixel position: 8 means 160 pixels per second.
        def.linearVelocity.Set(vx, 0);
        b2Body* ball = mWorld.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 8 / PTM;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1;
        fd.friction = 0.3f;
        fd.restitution = 0;
        fd.filter.categoryBits = 1;
        // Everything but bit 0, which is the ball's own category, so two balls would not collide
        // with each other.
        fd.filter.maskBits = 0xFFFE;
        ball->CreateFixture(&fd);
        // Box2D calls BeginContact for sensors as well, so water (32) and the cup zone (256) get
        // into the set though they do not stop the ball. The ball's own category 1 is added too.
        struct Listener : b2ContactListener {
            std::set<int>* touched;
            void BeginContact(b2Contact* contact) override {
                touched->insert(contact->GetFixtureA()->GetFilterData().categoryBits);
                touched->insert(contact->GetFixtureB()->GetFilterData().categoryBits);
            }
        } listener;
        listener.touched = &touched;
        mWorld.SetContactListener(&listener);
        // Fixed steps of a sixtieth of a second; the product is cut to a whole number, so 0.25
        // seconds makes 15 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            mWorld.Step(1 / 60.f, 8, 3);
            if (highest) *highest = std::max(*highest, ball->GetPosition().y * PTM);
        }
        // The world keeps just a pointer to the listener, which ends with this call, so it has to
        // be unset before returning.
        mWorld.SetContactListener(nullptr);
        // Copied before the ball is destroyed, since the body must not be read afterwards. With
        // the ball gone, the same world can take the next drop.
        b2Vec2 p = ball->GetPosition();
        mWorld.DestroyBody(ball);
        return b2Vec2(p.x * PTM, p.y * PTM);
    }

  private:
    b2World mWorld;
    b2Body* mGround = nullptr;
    bool mOk = false;
};

// Runs each TEST_P once for each course; the parameter is the index into themes(). The fixture
// loads that course's shapes and picture frames before the test body starts.
class GroundShapes : public ::testing::TestWithParam<size_t> {
  protected:
    const Theme& theme() const { return themes()[GetParam()]; }
    void SetUp() override {
        // The cache is shared by all tests, and courses use the same body names: each of the five
        // has a "green00_hole1". Without clearing, a body of the previous course could stand in
        // for a missing one.
        eng::ShapeCache::getInstance()->removeAllShapes();
        ASSERT_TRUE(loadShapes(theme()));
        frames = themeFrames(theme());
        ASSERT_FALSE(frames.empty()) << "theme sheets missing";
    }
    // The width in pixels of the picture that a code shows, or 0 when there is none, which the
    // existence test turns into a failure.
    float widthOf(int code) {
        auto it = frames.find(pictureOf(theme(), code) + ".png");
        return it == frames.end() ? 0 : it->second.w;
    }
    std::map<std::string, FrameRect> frames;
};

// Checks the names that the other tests rely on: a body and a picture for each table code, the two
// edge bodies, the cup bodies with their covers, and the cup and flag pictures.
TEST_P(GroundShapes, EveryTableBodyAndPictureExists) {
    const Theme& t = theme();
    auto* cache = eng::ShapeCache::getInstance();
    for (size_t i = 0; i < t.nameCount; ++i) {
        EXPECT_TRUE(cache->hasShape(t.names[i].name)) << t.name << " body " << t.names[i].name;
        EXPECT_GT(widthOf(t.names[i].code), 0) << t.name << " picture of " << t.names[i].name;
    }
    EXPECT_TRUE(cache->hasShape("edge_start"));
    EXPECT_TRUE(cache->hasShape("edge_end"));
    for (const Cup& c : t.cups) {
        EXPECT_TRUE(cache->hasShape(c.body)) << c.body;
        EXPECT_EQ(frames.count(c.cover), 1u) << c.cover;
    }
    EXPECT_EQ(frames.count("hole_cup.png"), 1u);
    EXPECT_EQ(frames.count("hole_cup_flag.png"), 1u);
}

// Measures the surface height at both ends of each piece first, then walks the rows and compares
// the right end of one piece with the left end of the next. A code that is not in the name table
// would read as heights 0 and 0.
TEST_P(GroundShapes, BodiesSpanTheirPicturesAndJoinAlongEveryRow) {
    const Theme& t = theme();
    std::map<int, std::pair<float, float>> ends;  // code -> (left, right) surface height
    for (size_t i = 0; i < t.nameCount; ++i) {
        int code = t.names[i].code;
        PieceWorld w(t.names[i].name);
        ASSERT_TRUE(w.ok()) << t.names[i].name;
        float width = widthOf(code);
        // The body stops one pixel short of the picture's width: a picture 511 wide has a body
        // that ends at 510. The next piece starts there, so neighbouring pictures overlap by one
        // column.
        EXPECT_FLOAT_EQ(w.maxX(), width - 1) << t.names[i].name << " must end on its picture's last column";
        // Just inside both ends, because a ray exactly on an edge may miss.
        auto l = w.surface(0.01f), r = w.surface(width - 1.01f);
        ASSERT_TRUE(l.hit && r.hit) << t.names[i].name;
        ends[code] = {l.y, r.y};
    }
    std::vector<std::string> rows(t.rows, t.rows + t.rowCount);
    rows.insert(rows.end(), t.extraRows.begin(), t.extraRows.end());
    for (const std::string& row : rows) {
        std::vector<int> codes = parseRow(row);
        ASSERT_FALSE(codes.empty());
        // With both ends of each row at 155, rows can follow one another in any order without a
        // step.
        EXPECT_NEAR(ends[codes.front()].first, 155, 0.05) << t.name << " row '" << row << "' starts off 155";
        EXPECT_NEAR(ends[codes.back()].second, 155, 0.05) << t.name << " row '" << row << "' ends off 155";
        for (size_t i = 0; i + 1 < codes.size(); ++i)
            EXPECT_NEAR(ends[codes[i]].second, ends[codes[i + 1]].first, 0.05)
                << t.name << " join " << nameOf(t, codes[i]) << " -> " << nameOf(t, codes[i + 1]);
    }
}

// Lays the same flat piece twice and rolls a ball across the seam, where a ball can catch on the
// corner of the second polygon even if the heights agree.
TEST_P(GroundShapes, ABallRollsOverAJoinWithoutHopping) {
    const Theme& t = theme();
    std::string filler = nameOf(t, t.fillers.front());
    PieceWorld w(filler);
    float width = widthOf(t.fillers.front());
    // The offset is width - 1, the place where the first body ends, so there is neither a gap nor
    // an overlap between the two.
    ASSERT_TRUE(w.addPiece(filler, width - 1));
    std::set<int> touched;
    float highest = 0;
    // A ball at rest has its centre at 155 + 8 = 163, so it starts 0.2 above the ground, 60 pixels
    // before the picture's right edge. To pass it must cover more than 160 pixels in two seconds
    // and not rise above 164.5.
    b2Vec2 p = w.dropBall(width - 60, 163.2f, 2.0f, touched, 8.f, &highest);
    EXPECT_GT(p.x, width + 100) << t.name << ": the ball stopped at the join";
    EXPECT_LT(highest, 164.5f) << t.name << ": the ball hopped at the join";
}

TEST_P(GroundShapes, EveryOpeningPieceHasAFlatDryTee) {
    const Theme& t = theme();
    // A hole can open with a filler or with the first piece of a table row; the set removes the
    // duplicates.
    std::set<int> openers(t.fillers.begin(), t.fillers.end());
    for (size_t i = 0; i < t.rowCount; ++i) openers.insert(parseRow(t.rows[i]).front());
    for (int code : openers) {
        PieceWorld w(nameOf(t, code));
        ASSERT_TRUE(w.ok());
        bool water = std::find(t.hazardCodes.begin(), t.hazardCodes.end(), code) != t.hazardCodes.end();
        // The flat stretch has to run from x 100 to 260, or to 240 on a water piece. Category 8 is
        // not accepted as ground for the tee.
        for (float x = 100; x <= (water ? 240.f : 260.f); x += 4) {
            auto h = w.surface(x);
            EXPECT_TRUE(h.hit && std::fabs(h.y - 155) < 0.05f && h.category != 8)
                << t.name << " " << nameOf(t, code) << " tee area at x " << x << ": y " << h.y << " cat "
                << h.category;
        }
        // A ball set on the tee stays there.
        std::set<int> touched;
        // Dropped half a pixel above its resting height of 163. After a second it must still be
        // within a pixel of x 200, so a slight slope would show.
        b2Vec2 p = w.dropBall(200, 163.5f, 1.0f, touched);
        EXPECT_NEAR(p.x, 200, 1.0) << nameOf(t, code);
        EXPECT_NEAR(p.y, 163, 0.6) << nameOf(t, code);
    }
}

TEST_P(GroundShapes, FillersAreFlatEverywhere) {
    const Theme& t = theme();
    for (int code : t.fillers) {
        PieceWorld w(nameOf(t, code));
        // Stops before width - 1, where the body ends; a probe beyond it would find nothing and
        // read as height 0.
        for (float x = 0.5f; x < widthOf(code) - 1; x += 8)
            EXPECT_NEAR(w.surface(x).y, 155, 0.05) << nameOf(t, code) << " x " << x;
    }
}

TEST_P(GroundShapes, EachColumnHoldsOneGroundKindUnderItsSurface) {
    const Theme& t = theme();
    // Several codes may share one body, so the names are collected in a set and each body is
    // tested once.
    std::set<std::string> bodies;
    for (size_t i = 0; i < t.nameCount; ++i) bodies.insert(t.names[i].name);
    for (const std::string& b : bodies) {
        PieceWorld w(b);
        float width = 0;
        for (size_t i = 0; i < t.nameCount; ++i)
            if (b == t.names[i].name) width = widthOf(t.names[i].code);
        for (float x = 1.5f; x < width - 1; x += 3) {
            std::set<int> cats = w.solidColumn(x);
            // No category at all is accepted, as in the columns of an out-of-bounds gap. Two would
            // mean that one ground kind lies below another.
            EXPECT_LE(cats.size(), 1u) << t.name << " " << b << " column " << x;
            // The kinds that may be solid. 32 (water) and 256 (cup zone) are not in the list
            // because they are sensors, which solidColumn leaves out.
            for (int c : cats)
                EXPECT_TRUE(c == 2 || c == 4 || c == 8 || c == 16 || c == 64 || c == 128)
                    << b << " cat " << c;
            auto s = w.surface(x);
            if (s.hit) {
                EXPECT_LT(s.y, 240) << b;
                EXPECT_GE(s.y, 40) << b << " x " << x << ": a pit this deep would count as out of bounds";
            }
        }
    }
}

// Takes each cup through four steps in one world: probes of the zone, floor and lips, a ball
// dropped straight in, a slow putt, and a ball set down beside the hole. Each drop has its own set
// of touched categories, so one ball's contacts cannot pass for another's.
TEST_P(GroundShapes, ADroppedBallReachesEachCupFloor) {
    const Theme& t = theme();
    for (const Cup& c : t.cups) {
        PieceWorld w(c.body);
        ASSERT_TRUE(w.ok()) << c.body;
        // The landing probe (skips 128) meets the cup zone, below the lip; the solid floor lies deep
        // enough to hide a ball under the cover.
        auto zone = w.probe(c.ox, [](const b2Fixture* f) { return f->GetFilterData().categoryBits != 128; });
        EXPECT_EQ(zone.category, 256) << c.body;
        EXPECT_LT(zone.y, c.cy - 1) << c.body;
        auto solid = w.surface(c.ox);
        EXPECT_EQ(solid.category, 64) << c.body;
        // The ball is 16 pixels high. On a floor at cy - 21 its top lies at cy - 5, low enough to
        // be hidden.
        EXPECT_LE(solid.y, c.cy - 21) << c.body;
        // Lips on both sides, just outside the walls, between cy - 5 and cy, on green.
        for (float side : {-1.f, 1.f}) {
            // 16 pixels from the middle, to the left and to the right: for ox 276 that is x 260
            // and 292.
            auto lip = w.surface(c.ox + side * 16);
            EXPECT_EQ(lip.category, 16) << c.body;
            EXPECT_GE(lip.y, c.cy - 5) << c.body;
            EXPECT_LE(lip.y, c.cy + 0.05f) << c.body;
        }
        std::set<int> touched;
        b2Vec2 p = w.dropBall(c.ox, c.cy + 20, 2.0f, touched);
        EXPECT_TRUE(touched.count(64)) << c.body << ": the ball never reached the cup floor";
        EXPECT_TRUE(touched.count(256)) << c.body << ": the ball never passed the cup zone";
        EXPECT_LT(p.y, c.cy - 5) << c.body << ": a holed ball lies below the clip line";
        // A slow putt from 40 px away rolls into the hole.
        std::set<int> putt;
        // Holes at x 19 or 20 sit by the left end of their piece, so a start 40 pixels to the left
        // would be off the ground. Those are putted from the right; the others from the left, as
        // from 236 towards 276.
        float side = c.ox < 60 ? 1.f : -1.f, px = c.ox + side * 40;
        // The start is the radius plus 0.3 above the ground. The speed points to the hole: with
        // side -1 it is +2 metres per second, or 40 pixels per second to the right.
        b2Vec2 end = w.dropBall(px, w.surface(px).y + 8.3f, 4.0f, putt, -side * 2.0f);
        EXPECT_TRUE(putt.count(64)) << c.body << ": a slow putt did not drop; it ended at " << end.x << ", "
                                    << end.y;
        // A ball resting well beside the hole does not touch the cup zone.
        std::set<int> beside;
        float bx = c.ox < 60 ? c.ox + 40 : c.ox - 40;
        // 15 steps are enough to land from half a pixel up, and too few for the ball to wander far
        // from where it was set.
        w.dropBall(bx, w.surface(bx).y + 8.5f, 0.25f, beside);
        EXPECT_FALSE(beside.count(256)) << c.body;
    }
}

// Checks both sides of a water piece: dry, flat ground around the drop point, water in the middle
// over a solid basin, and a right end that is back at 155.
TEST_P(GroundShapes, WaterLiesRightOfADryDropPoint) {
    const Theme& t = theme();
    for (int code : t.hazardCodes) {
        PieceWorld w(nameOf(t, code));
        ASSERT_TRUE(w.ok());
        EXPECT_FLOAT_EQ(widthOf(code), 511) << nameOf(t, code);
        float drop = t.drops.at(code);
        // Covers the full width of a ball that is put on the drop point: for a drop at 55 the
        // probes run from 47 to 63.
        for (float x = drop - 8; x <= drop + 8; x += 2) {
            auto h = w.surface(x);
            EXPECT_TRUE(h.hit && std::fabs(h.y - 155) < 0.05f && (h.category == 2 || h.category == 4))
                << nameOf(t, code) << " drop area x " << x;
            auto water = w.probe(x, [](const b2Fixture* f) { return f->GetFilterData().categoryBits == 32; });
            EXPECT_FALSE(water.hit) << nameOf(t, code) << " water at the drop point";
        }
        auto water = w.probe(255, [](const b2Fixture* f) { return f->GetFilterData().categoryBits == 32; });
        ASSERT_TRUE(water.hit) << nameOf(t, code) << ": no water at the centre";
        EXPECT_TRUE(water.sensor);
        // A plain ball sinks through the water and stops on the basin floor, well above y 0.
        std::set<int> touched;
        // Starts 30 pixels above the water. The water is a sensor and gives no support, so the
        // ball falls through it until the basin stops it.
        b2Vec2 p = w.dropBall(255, water.y + 30, 3.0f, touched);
        EXPECT_TRUE(touched.count(32)) << nameOf(t, code);
        EXPECT_LT(p.y, water.y) << nameOf(t, code);
        // The lowest point of the ball must stay above 40, the same limit that the column test
        // sets for solid ground.
        EXPECT_GT(p.y - 8, 40) << nameOf(t, code);
        EXPECT_NEAR(w.surface(509.5f).y, 155, 0.05) << nameOf(t, code);
    }
}

TEST_P(GroundShapes, OutOfBoundsPiecesAreBottomlessGaps) {
    const Theme& t = theme();
    for (int code : t.obCodes) {
        PieceWorld w(nameOf(t, code));
        ASSERT_TRUE(w.ok());
        EXPECT_FLOAT_EQ(widthOf(code), 511) << nameOf(t, code);
        // The probe accepts anything, sensors included, so the gap must be empty of all fixtures
        // from x 60 to 450. The ends are left out of the check.
        for (float x = 60; x <= 450; x += 10)
            EXPECT_FALSE(w.probe(x, [](const b2Fixture*) { return true; }).hit)
                << nameOf(t, code) << " x " << x;
        std::set<int> touched;
        b2Vec2 p = w.dropBall(255, 170, 2.0f, touched);
        // Even the top of the ball has to be below 0. Free fall for two seconds is about 392
        // pixels, so from 170 the centre ends near -222 if nothing is in the way.
        EXPECT_LT(p.y + 8, 0) << nameOf(t, code) << ": the ball must fall out of bounds";
    }
}

// Both bodies are placed at x 0. The start wall must lie to the left of it and the end wall to the
// right, each leaving the other side open. The rays start at 2100 because a start inside a tall
// wall would give no hit.
TEST_P(GroundShapes, EdgeBodiesWallTheHoleIn) {
    PieceWorld start("edge_start"), end("edge_end");
    ASSERT_TRUE(start.ok() && end.ok());
    EXPECT_EQ(start.surface(-8, 2100).category, 128);
    EXPECT_FALSE(start.surface(8, 2100).hit);
    EXPECT_EQ(end.surface(8, 2100).category, 128);
    EXPECT_FALSE(end.surface(-8, 2100).hit);
}

// The range leaves out its upper bound, so 0 to 5 gives the indices 0 to 4. Course names become
// part of the test names and must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Courses, GroundShapes, ::testing::Range<size_t>(0, 5),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(themes()[i.param].name);
                         });

// Runs once, not for each course, since the object shapes come from one file of their own. It asks
// the cache for the stored fixtures and needs no world: the listed objects carry 0x8000, the rope
// and the dash 0x4000.
TEST(ObjectShapes, EveryObjectBodyHasReactingOrPassiveFixtures) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(assettest::readBytes(assettest::assetDir() + "/b2dshape/shapes_object.plist", bytes));
    auto* cache = eng::ShapeCache::getInstance();
    std::string error;
    ASSERT_TRUE(cache->addShapesWithData(bytes.data(), bytes.size(), "shapes_object", &error)) << error;
    const char* reacting[] = {"obj_onigiri", "obj_jelly",    "obj_octopus", "obj_balloon", "obj_vamp",
                              "obj_samurai", "obj_football", "obj_polar",   "obj_boss0",   "obj_boss1",
                              "obj_boss2",   "obj_boss3",    "obj_chest"};
    for (const char* n : reacting) {
        const eng::ShapeCache::Body* b = cache->getBody(n);
        ASSERT_NE(b, nullptr) << n;
        ASSERT_FALSE(b->fixtures.empty()) << n;
        for (const auto& f : b->fixtures) EXPECT_EQ(f.categoryBits, 0x8000) << n;
    }
    for (const char* n : {"obj_balloon_rope", "obj_dash"}) {
        const eng::ShapeCache::Body* b = cache->getBody(n);
        ASSERT_NE(b, nullptr) << n;
        for (const auto& f : b->fixtures) EXPECT_EQ(f.categoryBits, 0x4000) << n;
    }
    // The rice ball hops with its node at ground + 16: its lowest point is 16 px below its origin.
    const auto* onigiri = cache->getBody("obj_onigiri");
    // Has to hold before the next check, which reads a centre and a radius. Both are in metres,
    // hence the factor PTM.
    ASSERT_EQ(onigiri->fixtures.front().type, eng::ShapeCache::Fixture::Type::CIRCLE);
    EXPECT_NEAR((onigiri->fixtures.front().center.y - onigiri->fixtures.front().radius) * PTM, -16, 0.01);
}

}  // namespace
