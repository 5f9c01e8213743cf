/*
 * Checks how many particles a ParticleSystem holds, where it draws them and which particle files
 * it accepts. Tests build a system, step it in fixed 1/60 s frames and compare the live count with
 * what rate, budget and life allow. The auto-remove test runs the Director's main loop instead,
 * because leaving a parent needs a scene that is being run. Particle positions are read back
 * through NullRenderer, from the bounds of the record a draw leaves behind. The random seed is
 * static state shared by the systems, so the fixture sets it before each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExtraFixture.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"

using eng::ParticleSystem;

namespace {

// The expected counts depend on this step: at 1000/s a frame is worth 16.67 emissions, and a
// duration of 0.05 s is three frames.
constexpr float kFrame = 1.f / 60.f;

// Gives the tests a repeatable random sequence, a way to advance a system without a scene, and one
// ready-made short burst.
class ParticleSystemTest : public engtest::ExtraFixture {
  protected:
    void SetUp() override {
        ExtraFixture::SetUp();
        // A fixed seed keeps a test's random draws from depending on which tests ran before it in
        // the same process.
        ParticleSystem::setRandomSeed(7);
    }
    // Calls update directly, so the system needs neither a parent nor a running Director, and time
    // advances by exactly the frames asked for.
    static void step(ParticleSystem* p, int frames) {
        for (int i = 0; i < frames; ++i) p->update(kFrame);
    }
    // The bounce burst: 30 particles at 1000/s over 0.05 s.
    static ParticleSystem* burst() {
        // The preset brings its own values; the setters below replace those that the counts in the
        // tests rest on.
        ParticleSystem* p = ParticleSystem::createWithPreset(ParticleSystem::SUN);
        p->setDuration(0.05f);
        p->setSpeed(200);
        p->setSpeedVar(0);
        p->setLife(1);
        // Without variance a particle lives exactly 1 s, so the frame in which the count drops to
        // zero can be worked out.
        p->setLifeVar(0);
        p->setEndSpin(360);
        p->setStartSize(16);
        p->setEndSize(0);
        // The budget is below what the rate would give: 1000/s over 0.05 s is 50 emissions, so the
        // cap of 30 decides the final count.
        p->setTotalParticles(30);
        p->setEmissionRate(1000);
        p->setStartColor(eng::Color4F(0, 1, 0, 1));
        p->setEndColor(eng::Color4F(0, 1, 0, 0));
        p->setBlendAdditive(true);
        return p;
    }
};

TEST_F(ParticleSystemTest, BurstEmitsAtItsRateUpToItsBudgetThenStops) {
    ParticleSystem* p = burst();
    // One frame is worth 16.67 emissions and whole particles are counted, hence 16. After the
    // second frame the total would be 33, which the budget cuts to 30.
    step(p, 1);
    EXPECT_EQ(p->getParticleCount(), 16) << "1000/s over 1/60 s";
    EXPECT_TRUE(p->isActive());
    step(p, 1);
    EXPECT_EQ(p->getParticleCount(), 30) << "capped by the budget";
    EXPECT_TRUE(p->isFull());
    step(p, 1);
    EXPECT_FALSE(p->isActive()) << "the 0.05 s duration is over";
    // This makes 59 frames in all, one short of the life of the particles born in frame 1. The
    // three frames that follow reach frame 62, by when those born in frame 2 have also lived their
    // 60 frames.
    step(p, 56);
    EXPECT_EQ(p->getParticleCount(), 30) << "lives of 1 s are not over yet";
    step(p, 3);
    EXPECT_EQ(p->getParticleCount(), 0);

    // Restart when still active, as the bounce effect does.
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0);
    // Again 16 and not 17: the reset must also clear the elapsed time and any fraction of an
    // emission left from the first run.
    step(p, 1);
    EXPECT_EQ(p->getParticleCount(), 16);
}

TEST_F(ParticleSystemTest, ContinuousEmitterHoldsSteadyAndStopsOnRequest) {
    ParticleSystem* p = ParticleSystem::createWithTotalParticles(1000);
    p->setDuration(ParticleSystem::DURATION_INFINITY);
    p->setEmissionRate(60);
    p->setLife(1);
    // Three seconds is well past the first life, so births and deaths balance at 60/s × 1 s = 60.
    // The tolerance of 1 allows for rounding at the frame where a life ends.
    step(p, 180);
    EXPECT_NEAR(p->getParticleCount(), 60, 1) << "rate × life";
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    // Stopping ends emission but kills nothing. After half a second the older half of the 60 has
    // died, leaving about 30; 31 more frames outlast the youngest.
    step(p, 30);
    EXPECT_FALSE(p->isActive());
    EXPECT_NEAR(p->getParticleCount(), 30, 1) << "live particles finish their lives";
    step(p, 31);
    EXPECT_EQ(p->getParticleCount(), 0);

    // A huge frame (a blocking download) neither banks emissions nor overruns the budget.
    p->resetSystem();
    p->setTotalParticles(100);
    // At 60/s, 50 s would be worth 3000 emissions, far above the budget of 100 set just before.
    // The check is an upper bound, since how many of them survive such a step is left open.
    p->update(50.f);
    EXPECT_LE(p->getParticleCount(), 100);
}

TEST_F(ParticleSystemTest, AutoRemoveLeavesTheParentFromInsideTheFrame) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    ParticleSystem* p = burst();
    p->setAutoRemoveOnFinish(true);
    p->setTag(0x10002);
    scene->addChild(p);
    // The loop looks the child up by tag and does not touch p, which may be freed once the scene
    // lets go of it. The burst is over after about 62 frames, so 70 is enough and also keeps a
    // failure from looping forever.
    for (int i = 0; i < 70 && scene->getChildByTag(0x10002); ++i) eng::Director::getInstance()->mainLoop();
    EXPECT_EQ(scene->getChildByTag(0x10002), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // Without auto-remove a finished system stays.
    ParticleSystem* kept = burst();
    scene->addChild(kept);
    // The same 70 frames empty this burst too, but the scene still holds it, so reading it
    // afterwards is valid.
    for (int i = 0; i < 70; ++i) eng::Director::getInstance()->mainLoop();
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PresetsCoverTheNineTypesOnly) {
    for (int type = 0; type < ParticleSystem::PRESET_COUNT; ++type) {
        ParticleSystem* p = ParticleSystem::createWithPreset(type);
        ASSERT_NE(p, nullptr) << type;
        EXPECT_GT(p->getTotalParticles(), 0) << type;
        EXPECT_GT(p->getEmissionRate(), 0) << type;
        // Two frames, because a preset that emits fewer than 60 particles a second may have no
        // whole particle after the first.
        step(p, 2);
        EXPECT_GT(p->getParticleCount(), 0) << type;
    }
    // The valid range is 0 to 8; the values just outside each end must give null rather than a
    // default system.
    EXPECT_EQ(ParticleSystem::createWithPreset(-1), nullptr);
    EXPECT_EQ(ParticleSystem::createWithPreset(9), nullptr);
}

// One particle is emitted at x = 100, then the emitter jumps to x = 300 with no update in between.
// Whatever x the draw reports is therefore decided by the position type alone.
TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitter) {
    eng::NullRenderer renderer;
    for (auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::GROUPED}) {
        ParticleSystem* p = ParticleSystem::createWithTotalParticles(1);
        // 100/s is 1.67 emissions in a frame, so the single particle the budget allows is born in
        // the first step.
        p->setEmissionRate(100);
        p->setLife(10);
        p->setStartSize(4);
        p->setPositionType(type);
        p->setBlendAdditive(true);
        p->setPosition(100, 50);
        step(p, 1);
        ASSERT_EQ(p->getParticleCount(), 1);
        p->setPosition(300, 50);
        // The renderer is shared by both passes of the loop; without this the second pass would
        // find the first one's record as well.
        renderer.clearRecords();
        // Drawn with the node's parent-space transform, as a visit from an unscaled parent does.
        p->draw(&renderer, p->getNodeToParentTransform());
        ASSERT_EQ(renderer.getRecords().size(), 1u);
        const auto& rec = renderer.getRecords()[0];
        EXPECT_EQ(rec.blend, eng::BlendFunc::ADDITIVE);
        EXPECT_EQ(rec.count, 1);
        const float x = rec.worldBounds.getMidX();
        if (type == ParticleSystem::PositionType::FREE)
            EXPECT_NEAR(x, 100, 0.01) << "free particle stays where it was emitted";
        else
            EXPECT_NEAR(x, 300, 0.01) << "grouped particle moves with the emitter";
    }
}

// Where the single particle of a system is after `frames` frames, from what it draws.
eng::Vec2 onlyParticleAt(ParticleSystem* p, int frames) {
    for (int i = 0; i < frames; ++i) p->update(kFrame);
    eng::NullRenderer renderer;
    p->draw(&renderer, eng::Mat::IDENTITY);
    // With no record, or more than one, there is no single position to report. NAN makes the
    // caller's EXPECT_NEAR fail, since no comparison with it holds.
    if (renderer.getRecords().size() != 1) return eng::Vec2(NAN, NAN);
    const eng::Rect& r = renderer.getRecords()[0].worldBounds;
    return eng::Vec2(r.getMidX(), r.getMidY());
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticles) {
    // Gravity mode: thrown along +x at 100/s under gravity (0, -100) for 1 s (60 Euler steps).
    ParticleSystem* thrown = ParticleSystem::createWithTotalParticles(1);
    thrown->setPositionType(ParticleSystem::PositionType::GROUPED);
    // High enough that the particle is born in the first frame, so 60 frames are 60 moves.
    thrown->setEmissionRate(1000);
    thrown->setLife(5);
    thrown->setStartSize(2);
    thrown->setAngle(0);
    thrown->setSpeed(100);
    thrown->setGravity(eng::Vec2(0, -100));
    const eng::Vec2 a = onlyParticleAt(thrown, 60);
    EXPECT_NEAR(a.x, 100, 0.01);
    // Velocity changes before position in each step, so the fall is (1 + 2 + … + 60) × 100/3600 =
    // 1830/36 = 50.83. The exact parabola would give 50, which is outside the tolerance, so this
    // pins the integration order too.
    EXPECT_NEAR(a.y, -100 * (1.f / 3600) * 60 * 61 / 2, 0.05);

    // Radius mode: from radius 40 to 0 over a life of 1 s, turning 90°/s from angle 0.
    ParticleSystem* swirl = ParticleSystem::createWithTotalParticles(1);
    swirl->setPositionType(ParticleSystem::PositionType::GROUPED);
    swirl->setEmitterMode(ParticleSystem::Mode::RADIUS);
    swirl->setEmissionRate(1000);
    swirl->setLife(1);
    swirl->setStartSize(2);
    swirl->setAngle(0);
    swirl->setStartRadius(40);
    swirl->setEndRadius(0);
    swirl->setRotatePerSecond(90);
    const eng::Vec2 b = onlyParticleAt(swirl, 30);  // half its life: radius 20 at 45°
    EXPECT_NEAR(b.x, 20 * std::cos(3.14159265f / 4), 0.05);
    EXPECT_NEAR(b.y, 20 * std::sin(3.14159265f / 4), 0.05);
}

// A valid file that the bad cases are cut from, one edit at a time. The text they search for must
// stay in it literally.
const char* kStarPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>0.1</real>
  <key>emissionRate</key><real>600</real>
  <key>particleLifespan</key><real>0.5</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>180</real>
  <key>speed</key><real>150</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-300</real>
  <key>radialAcceleration</key><real>-10</real>
  <key>tangentialAcceleration</key><real>5</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.9</real>
  <key>startColorBlue</key><real>0.2</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>startParticleSize</key><real>24</real>
  <key>finishParticleSize</key><real>4</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>emitterType</key><integer>0</integer>
  <key>textureFileName</key><string>star.png</string>
</dict></plist>
)";

TEST_F(ParticleSystemTest, LoadsParticleFilesAndRejectsBadOnes) {
    writeFile("particle/hit_obj_star.plist", kStarPlist);
    // The plist names the bare file star.png, while the picture lies in the plist's own folder.
    writePng("particle/star.png", 8, 8);
    ParticleSystem* p = ParticleSystem::create("particle/hit_obj_star.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.1f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 600);
    EXPECT_FLOAT_EQ(p->getGravity().y, -300);
    EXPECT_FLOAT_EQ(p->getStartColor().g, 0.9f);
    EXPECT_EQ(p->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 8);
    // 600/s for one frame is 10 particles. Emission ends after 0.1 s and lives last 0.5 s, so 60
    // further frames leave none.
    step(p, 1);
    EXPECT_EQ(p->getParticleCount(), 10);
    step(p, 60);
    EXPECT_EQ(p->getParticleCount(), 0);

    const std::string base(kStarPlist);
    // Edits the first match in a copy of the good file. If the text is not there, find gives npos
    // and replace throws, so a stale pattern cannot pass unnoticed as an unedited file.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    const Case bad[] = {
        {"not a plist", "hello"},
        {"no budget", replaced("<key>maxParticles</key><integer>40</integer>", "")},
        {"not a number", replaced("<real>150</real>", "<string>fast</string>")},
        {"infinite", replaced("<real>150</real>", "<real>inf</real>")},
        {"unknown emitter", replaced("<key>emitterType</key><integer>0</integer>",
                                     "<key>emitterType</key><integer>7</integer>")},
        {"unknown blend", replaced("<integer>770</integer>", "<integer>12345</integer>")},
        {"missing texture", replaced("star.png", "gone.png")},
        {"embedded not base64", replaced("<key>textureFileName</key><string>star.png</string>",
                                         "<key>textureImageData</key><string>!!!</string>")},
    };
    for (const Case& c : bad) {
        writeFile("particle/bad.plist", c.text);
        EXPECT_EQ(ParticleSystem::create("particle/bad.plist"), nullptr) << c.name;
    }
    EXPECT_EQ(ParticleSystem::create("particle/none.plist"), nullptr);

    // A picture embedded as base64 image bytes instead of a file; compressed data is refused.
    const std::vector<uint8_t> png = engtest::makePng(4, 2, 0xFF0000FF);
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    // Encodes three bytes as four digits of six bits. The PNG signature starts 89 50 4E, so n is
    // 0x89504E and the digits are 34, 21, 1 and 14: "iVBO". A missing second or third byte counts
    // as zero in n and its digit becomes '='.
    for (size_t i = 0; i < png.size(); i += 3) {
        const uint32_t n = (png[i] << 16) | ((i + 1 < png.size() ? png[i + 1] : 0) << 8) |
                           (i + 2 < png.size() ? png[i + 2] : 0);
        b64 += kDigits[(n >> 18) & 63];
        b64 += kDigits[(n >> 12) & 63];
        b64 += i + 1 < png.size() ? kDigits[(n >> 6) & 63] : '=';
        b64 += i + 2 < png.size() ? kDigits[n & 63] : '=';
    }
    writeFile("particle/embedded.plist", replaced("<key>textureFileName</key><string>star.png</string>",
                                                  "<key>textureImageData</key><string>" + b64 + "</string>"));
    ParticleSystem* embedded = ParticleSystem::create("particle/embedded.plist");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(embedded->getTexture()->getPixelsHigh(), 2);
    // Unlike "!!!" above, this is well-formed base64, so the refusal has to come from the bytes it
    // holds.
    writeFile("particle/gzip.plist", replaced("<key>textureFileName</key><string>star.png</string>",
                                              "<key>textureImageData</key><string>H4sIAAAA</string>"));
    EXPECT_EQ(ParticleSystem::create("particle/gzip.plist"), nullptr);
}

}  // namespace
