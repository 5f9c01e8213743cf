// Building holes from ground pieces: slots, widths, edges, cups and covers, every table row.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "CourseFixture.h"
#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "field/Box2DManager.h"
#include "field/RayCast.h"
#include "sprite/JSprite.h"

namespace {

// Piece widths as the ground descriptions give them (independent of the generated pictures).
std::map<std::string, float> pieceWidths(int theme) {
    std::map<std::string, float> widths;
    const char* src = std::getenv("GOLF_SOURCE_DIR");
    std::ifstream in(std::string(src != nullptr ? src : ".") + "/assets/ground/field" +
                     std::to_string(theme) + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word, name;
        float w = 0.f;
        if (ls >> word >> name >> w && word == "piece") widths[name] = w;
    }
    return widths;
}

int categoryUnder(b2World* world, float x, float fromY, float& hitY) {
    RayCast probe;
    probe.setWorld(world);
    probe.setRayCast(1, b2Vec2(x / 20.f, fromY / 20.f), b2Vec2(x / 20.f, 0.f), nullptr);
    hitY = probe.getPoint().y * 20.f;
    return probe.isHit() ? probe.getCategories() : 0;
}

}  // namespace

TEST_F(CourseWorld, ForestHole4LaysSevenPiecesBetweenItsEdges) {
    useCourse(0);
    GameUtil::setRandomSeed(7);
    ASSERT_NE(build(4), nullptr);
    const auto widths = pieceWidths(0);
    ASSERT_FALSE(widths.empty()) << "assets/ground/field0.txt not found under GOLF_SOURCE_DIR";
    // Row 4: fairway03 fairway01 rough01 hazard01 fairway02 green03_hole1 (picture green03) bunker01.
    const char* pictures[7] = {"fairway03", "fairway01", "rough01", "hazard01",
                               "fairway02", "green03",   "bunker01"};
    ASSERT_EQ(field->getPieceCount(), 7);
    float x = 0.f;
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(widths.count(pictures[i])) << pictures[i];
        EXPECT_FLOAT_EQ(field->getPieceX(i), x) << i;
        ASSERT_NE(field->groundBodies[i], nullptr) << i;
        EXPECT_FLOAT_EQ(field->groundBodies[i]->GetPosition().x * 20.f, x) << i;
        x += widths.at(pictures[i]) - 1.f;
    }
    EXPECT_FLOAT_EQ(info.holeLength, x);
    EXPECT_STREQ(field->getPieceBody(5), "green03_hole1");
    EXPECT_STREQ(field->getPieceBody(7), "edge_start");
    EXPECT_STREQ(field->getPieceBody(8), "edge_end");
    ASSERT_NE(field->groundBodies[7], nullptr);
    ASSERT_NE(field->groundBodies[8], nullptr);
    EXPECT_FLOAT_EQ(field->groundBodies[7]->GetPosition().x, 0.f);
    EXPECT_FLOAT_EQ(field->groundBodies[8]->GetPosition().x * 20.f, info.holeLength);
    EXPECT_EQ(field->groundBodies[9], nullptr);

    EXPECT_EQ(info.par, 3);
    EXPECT_EQ(info.holeIndex, 4);
    EXPECT_STREQ(info.courseName, "Korea");
    EXPECT_FLOAT_EQ(info.cupX, field->getPieceX(5) + 276.f);
    EXPECT_FLOAT_EQ(info.cupY, 146.f);
    EXPECT_FLOAT_EQ(info.greenStartX, field->getPieceX(5));
    EXPECT_EQ(field->cupCoverFrame, 3);
    ASSERT_EQ(info.hazardCount, 1);
    EXPECT_FLOAT_EQ(info.hazardDropX[0], field->getPieceX(3) + 100.f);
    EXPECT_FLOAT_EQ(Field::sHazardPoss[0], field->getPieceX(3));
    EXPECT_EQ(Field::sHazardPoss[1], Field::FREE_POS);

    // Pictures sit at the cursor under the first ground sprite.
    eng::Sprite* first = field->firstGroundSprite;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), root);
    EXPECT_GE(first->getChildrenCount(), 6u);

    // Ground kinds take field objects (0x8000) whatever the file says.
    int grounds = 0;
    for (int i = 0; i < 7; ++i)
        for (b2Fixture* f = field->groundBodies[i]->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            const b2Filter& filter = f->GetFilterData();
            if ((filter.categoryBits & 94) == 0) continue;
            ++grounds;
            EXPECT_NE(filter.maskBits & 0x8000, 0) << filter.categoryBits;
        }
    EXPECT_GT(grounds, 7);
    // The holed body has its cup floor under the cup.
    float y = 0.f;
    EXPECT_NE(categoryUnder(world, info.cupX, 400.f, y) & 64, 0);

    // The flag is raised by the build: raising it again changes nothing.
    ASSERT_NE(field->flagSprite, nullptr);
    EXPECT_TRUE(field->isHolecupFlagPut());
    field->actHolecupFlag(true, true);
    EXPECT_EQ(field->flagSprite->getNumberOfRunningActions(), 0);
    field->actHolecupFlag(false, true);
    EXPECT_FALSE(field->isHolecupFlagPut());
    EXPECT_EQ(field->flagSprite->getNumberOfRunningActions(), 2);
}

TEST_F(CourseWorld, CemeteryPairDrawsTheCupOnEitherGreen) {
    useCourse(1);
    // Row 4 ends "... 3 21 22 19": the cup lies on 21 half the time, else on one of 22's two.
    int on21 = 0, on22a = 0, on22b = 0;
    const int runs = 160;
    for (int r = 0; r < runs; ++r) {
        GameUtil::setRandomSeed(1000 + r);
        ASSERT_NE(build(4), nullptr);
        const int n = field->getPieceCount();
        ASSERT_EQ(n, 12);
        const float x21 = field->getPieceX(9), x22 = field->getPieceX(10);
        EXPECT_FLOAT_EQ(info.greenStartX, x21);
        if (info.cupX == x21 + 261.f) {
            ++on21;
            EXPECT_FLOAT_EQ(info.cupY, 161.f);
            EXPECT_EQ(field->cupCoverFrame, 2);
            EXPECT_STREQ(field->getPieceBody(9), "green01_0_hole1");
            EXPECT_STREQ(field->getPieceBody(10), "green01_1");
        } else if (info.cupX == x22 + 20.f) {
            ++on22a;
            EXPECT_FLOAT_EQ(info.cupY, 162.f);
            EXPECT_EQ(field->cupCoverFrame, 3);
            EXPECT_STREQ(field->getPieceBody(9), "green01_0");
            EXPECT_STREQ(field->getPieceBody(10), "green01_1_hole2");
        } else {
            ++on22b;
            EXPECT_FLOAT_EQ(info.cupX, x22 + 342.f);
            EXPECT_FLOAT_EQ(info.cupY, 159.f);
            EXPECT_EQ(field->cupCoverFrame, 4);
            EXPECT_STREQ(field->getPieceBody(10), "green01_1_hole3");
        }
    }
    EXPECT_GT(on21, runs * 35 / 100);
    EXPECT_LT(on21, runs * 65 / 100);
    EXPECT_GT(on22a, runs / 10);
    EXPECT_GT(on22b, runs / 10);
}

TEST_F(CourseWorld, IcePiece29ShowsItsOwnCovers) {
    useCourse(4);
    int count = 0;
    const char* const* covers = field->getHoleCupCoverRsrcs(count);
    ASSERT_EQ(count, 11);
    bool seen9 = false, seen10 = false;
    for (int r = 0; r < 80 && !(seen9 && seen10); ++r) {
        GameUtil::setRandomSeed(500 + r);
        ASSERT_NE(build(3), nullptr);  // "... 3 28 29 12"
        const float x29 = field->getPieceX(14);
        if (info.cupX < x29) continue;  // 28 took it
        ASSERT_TRUE(field->cupCoverFrame == 9 || field->cupCoverFrame == 10) << field->cupCoverFrame;
        (field->cupCoverFrame == 9 ? seen9 : seen10) = true;
        JSprite* cover = field->cupCoverSprite;
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->getCurrentFrameIndex(), field->cupCoverFrame);
        EXPECT_EQ(cover->getSpriteFrame(),
                  eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(covers[field->cupCoverFrame]));
        EXPECT_FLOAT_EQ(cover->getPositionX(), info.cupX);
        EXPECT_FLOAT_EQ(cover->getPositionY(), info.cupY);
    }
    EXPECT_TRUE(seen9);
    EXPECT_TRUE(seen10);
    EXPECT_STREQ(covers[9], "holecup_cover41.png");
    EXPECT_STREQ(covers[10], "holecup_cover42.png");
}

// One cup and one cover for the course: moved to the round's layer, they survive the ground
// sprite's removal and follow the next hole's cup.
TEST_F(CourseWorld, OneCupAndCoverFollowEveryHole) {
    useCourse(0);
    eng::Node* layer = eng::Node::create();
    root->addChild(layer, 0);
    GameUtil::setRandomSeed(3);
    build(0);
    eng::Sprite* cup = field->createHoleCup(layer, info, 101);
    JSprite* cover = field->createHoleCupCover(layer, info, 201);
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cup->getParent(), layer);
    EXPECT_EQ(cover->getLocalZOrder(), 201);
    field->actHolecupFlag(false, true);

    build(4);  // removes the old ground sprite first
    EXPECT_EQ(field->cupSprite, cup);
    EXPECT_EQ(field->cupCoverSprite, cover);
    EXPECT_EQ(cup->getParent(), layer);
    EXPECT_FLOAT_EQ(cup->getPositionX(), info.cupX);
    EXPECT_FLOAT_EQ(cover->getPositionY(), info.cupY);
    EXPECT_EQ(cover->getCurrentFrameIndex(), 3);
    // A new hole starts with the flag raised and visible.
    EXPECT_TRUE(field->isHolecupFlagPut());
    EXPECT_FLOAT_EQ(field->flagSprite->getPositionY(), 0.f);
    EXPECT_EQ(field->flagSprite->getOpacity(), 255);

    // Without the round's layer the cup lives on the ground sprite: it is detached before that
    // sprite goes and put on the next one.
    useCourse(0);
    build(0);
    eng::Sprite* onGround = field->cupSprite;
    ASSERT_NE(onGround, nullptr);
    EXPECT_EQ(onGround->getParent(), field->firstGroundSprite);
    build(5);
    EXPECT_EQ(field->cupSprite, onGround);
    EXPECT_EQ(onGround->getParent(), field->firstGroundSprite);
    EXPECT_FLOAT_EQ(onGround->getPositionX(), info.cupX);
}

// The five shape files use the same body names: each build reads its own theme's file, so a
// course played after another stands on its own ground.
TEST_F(CourseWorld, ChangingCourseLaysTheNewThemesShapes) {
    for (int id : {0, 1, 4, 0}) {
        SCOPED_TRACE("course " + std::to_string(id));
        useCourse(id);
        GameUtil::setRandomSeed(21);
        ASSERT_NE(build(0), nullptr);
        float y = 0.f;
        EXPECT_NE(categoryUnder(world, info.cupX, 400.f, y) & 64, 0);
        EXPECT_LT(y, info.cupY - 15.f);
    }
}

class EveryHole : public CourseWorld, public ::testing::WithParamInterface<int> {};

// Every row of every course: the hole builds whole, its cup lies on a holed green, and a ball
// dropped at the tee rests on the ground there.
TEST_P(EveryHole, BuildsAndHoldsABallAtTheTee) {
    const int course = GetParam();
    useCourse(course);
    const int rows = course == 0 ? 19 : 18;
    for (int hole = 0; hole < rows; ++hole) {
        SCOPED_TRACE("course " + std::to_string(course) + " hole " + std::to_string(hole));
        GameUtil::setRandomSeed(100 + hole);
        ASSERT_NE(build(hole), nullptr);
        const FIELD_THEME_& t = field->getTheme();
        int codes = 0;
        while (codes < 25 && t.layout[hole][codes] != 0) ++codes;
        EXPECT_EQ(field->getPieceCount(), codes);
        for (int i = 0; i < codes; ++i) {
            ASSERT_NE(field->groundBodies[i], nullptr) << i;
            EXPECT_NE(field->groundBodies[i]->GetFixtureList(), nullptr) << field->getPieceBody(i);
        }
        EXPECT_NE(field->groundBodies[codes], nullptr);
        EXPECT_NE(field->groundBodies[codes + 1], nullptr);
        EXPECT_EQ(info.par, t.par[hole]);
        EXPECT_GT(info.cupX, info.greenStartX);
        EXPECT_GT(info.greenStartX, 0.f);
        EXPECT_LT(info.cupX, info.holeLength);
        float y = 0.f;
        EXPECT_NE(categoryUnder(world, info.cupX, 400.f, y) & 64, 0) << "no cup floor under the cup";

        b2Body* ball = dropBall(info.teeX, info.teeY);
        settle(ball, 600);
        const b2Vec2 p = ball->GetPosition();
        EXPECT_NEAR(p.x * 20.f, info.teeX, 4.f);
        EXPECT_NEAR(p.y * 20.f, info.teeY, 1.5f);
        EXPECT_LT(ball->GetLinearVelocity().Length(), 0.05f);
        int touching = 0;
        for (b2ContactEdge* e = ball->GetContactList(); e != nullptr; e = e->next)
            if (e->contact->IsTouching()) ++touching;
        EXPECT_GE(touching, 1);
        world->DestroyBody(ball);
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, EveryHole, ::testing::Values(0, 1, 2, 3, 4));

// Random holes (distance missions): fillers up to the length, the cup green, two closing fillers;
// mode 4 lays the green pair with the cup on its second piece.
TEST_F(CourseWorld, RandomHolesEndWithTheirCupGreen) {
    struct Case {
        int course;
        int mode;
        int cupCode;  // piece that must hold the cup (0: any Forest cup green)
    } cases[] = {{1, 0, 20}, {1, 4, 22}, {3, 0, 23}, {4, 4, 29}, {2, 0, 32}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("course " + std::to_string(c.course) + " mode " + std::to_string(c.mode));
        useCourse(c.course);
        for (int seed = 0; seed < 6; ++seed) {
            GameUtil::setRandomSeed(40 + seed);
            ASSERT_NE(build(2, 3000.f, c.mode), nullptr);
            const int n = field->getPieceCount();
            ASSERT_GE(n, 5);
            ASSERT_LE(n, 23);
            const int cupPiece = n - 3;
            const int code = field->getPieceCode(cupPiece);
            if (c.cupCode != 0) {
                EXPECT_EQ(code, c.cupCode);
            } else {
                EXPECT_TRUE(code >= 23 && code <= 25) << code;
            }
            EXPECT_GT(info.cupX, field->getPieceX(cupPiece));
            EXPECT_LT(info.cupX, field->getPieceX(cupPiece + 1));
            if (c.mode == 0) {
                EXPECT_GE(field->getPieceX(cupPiece), 3000.f - 200.f - 1.f);
            }
            EXPECT_EQ(info.par, field->getParCnt(2));
            const FIELD_THEME_& t = field->getTheme();
            for (int i : {0, 1, n - 2, n - 1}) {
                const int f = field->getPieceCode(i);
                const bool filler = c.course == 2 ? (c.mode == 4 ? f >= 1 && f <= 6 : f == 1 || f == 7)
                                                  : f >= t.fillerFirst && f <= t.fillerLast;
                EXPECT_TRUE(filler) << "slot " << i << " code " << f;
            }
        }
    }
}

// A row outside the table (a hole plan gone wrong) lays only the edges and reads no table.
TEST_F(CourseWorld, RowsOutsideTheTableLayOnlyTheEdges) {
    useCourse(1);
    for (int row : {-1, 18, 1000}) {
        build(row);
        EXPECT_EQ(field->getPieceCount(), 0) << row;
        EXPECT_NE(field->groundBodies[0], nullptr);
        EXPECT_NE(field->groundBodies[1], nullptr);
        EXPECT_EQ(field->groundBodies[2], nullptr);
        EXPECT_FLOAT_EQ(info.holeLength, 0.f);
        EXPECT_EQ(info.par, 0);
        EXPECT_FLOAT_EQ(info.cupX, 0.f);
    }
    build(0);  // and the next hole is whole again
    EXPECT_EQ(field->getPieceCount(), 7);
}

TEST_F(CourseWorld, CourseNamesFollowTheLanguage) {
    useCourse(4);
    struct Case {
        int lang;
        const char* name;
    } cases[] = {{0, "얼음왕국"}, {1, "Ice Kingdom"}, {2, "氷の王国"},
                 {3, "冰雪王國"}, {5, "Ice Kingdom"}, {-1, "Ice Kingdom"}};
    const int saved = GameBaseData::sLANGUAGE;
    for (const Case& c : cases) {
        GameBaseData::sLANGUAGE = c.lang;
        EXPECT_STREQ(field->getHoleName(3), c.name) << c.lang;
    }
    GameBaseData::sLANGUAGE = saved;
}
