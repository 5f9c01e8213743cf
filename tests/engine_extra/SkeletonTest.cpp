/*
 * Checks the skeleton format from its JSON text up to the node that plays and draws it. The plain
 * tests parse the sample atlas and skeleton in memory, evaluate poses at chosen times, and feed in
 * broken variants to see the error text. The node tests write the same samples to disk, run a
 * scene and step the Director's loop, so completion notices, pausing and removal happen as they
 * would in real frames. The last test loads the examples from the format document. Nearly all
 * expected numbers follow from the two samples, which makes a change to them felt throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "ExtraFixture.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/TextureCache.h"

using eng::SkeletonAtlas;
using eng::SkeletonData;
using eng::SkeletonNode;

namespace {

// The regions reach x = 48 + 16 = 64, so the picture must be at least 64 wide; one test relies on
// this by supplying a narrower one.
const char* kAtlas = R"({
  "image": "emoji.png",
  "regions": {
    "face.png": { "x": 0, "y": 0, "w": 32, "h": 32 },
    "eye.png": { "x": 32, "y": 0, "w": 8, "h": 8 },
    "eye_closed.png": { "x": 40, "y": 0, "w": 8, "h": 4 },
    "bar.png": { "x": 48, "y": 0, "w": 16, "h": 8 }
  }
})";

// The head sits at (0, 16), the eye at (6, 20) and the arm at (0, 30) in skeleton space. The
// bounds run from x −16 to 16 and from y 0 to 40. The arm slot starts without an attachment, so it
// draws only in the "arm" animation. "oh" leaves out its duration, and "instant" has neither keys
// nor duration. The rejection test edits this text by exact search, so spacing and wording matter
// as much as the values.
const char* kSkeleton = R"({
  "format": "eng-skeleton", "version": 1,
  "bounds": [-16, 0, 32, 40],
  "bones": [
    { "name": "root" },
    { "name": "head", "parent": "root", "y": 16 },
    { "name": "eye", "parent": "head", "x": 6, "y": 4 },
    { "name": "arm", "parent": "root", "x": 0, "y": 30, "rotation": 90 }
  ],
  "slots": [
    { "name": "face", "bone": "head", "attachment": "face" },
    { "name": "eye", "bone": "eye", "attachment": "eye" },
    { "name": "arm", "bone": "arm" }
  ],
  "attachments": {
    "face": { "region": "face.png" },
    "eye": { "region": "eye.png" },
    "eye_closed": { "region": "eye_closed.png" },
    "bar": { "region": "bar.png", "width": 20, "height": 10 }
  },
  "animations": {
    "happy": {
      "duration": 1,
      "bones": { "head": {
        "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 0, "y": 10 }, { "time": 1, "x": 0, "y": 0 } ],
        "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } },
      "slots": { "eye": {
        "attachment": [ { "time": 0, "name": "eye" }, { "time": 0.5, "name": "eye_closed" } ],
        "color": [ { "time": 0, "color": "FFFFFFFF" }, { "time": 1, "color": "FFFFFF00" } ] } }
    },
    "oh": { "bones": { "head": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 0.4, "x": 2, "y": 0.5 } ] } } },
    "wink": { "duration": 0.5, "slots": { "face": { "attachment": [ { "time": 0, "name": null } ] } } },
    "arm": { "duration": 0.5, "slots": { "face": { "attachment": [ { "time": 0, "name": null } ] },
                                          "eye": { "attachment": [ { "time": 0, "name": null } ] },
                                          "arm": { "attachment": [ { "time": 0, "name": "bar" } ] } } },
    "instant": {}
  }
})";

// Uses strlen, so the sample must hold no zero byte. The path gives the folder in which the image
// name is looked up. No error string is requested; a failure shows up as an empty pointer.
std::shared_ptr<SkeletonAtlas> atlas() {
    return SkeletonAtlas::parse(reinterpret_cast<const uint8_t*>(kAtlas), strlen(kAtlas), "spine/emoji.atlas",
                                nullptr);
}

// Builds a new atlas for each call, so cases share nothing. The length is passed along, which lets
// a zero byte inside the JSON reach the parser.
std::shared_ptr<SkeletonData> parse(const std::string& json, std::string* error = nullptr) {
    return SkeletonData::parse(reinterpret_cast<const uint8_t*>(json.data()), json.size(), "spine/emoji.json",
                               atlas(), error);
}

TEST(SkeletonData, EvaluatesLinearKeysRelativeToTheSetupPose) {
    std::string error;
    auto data = parse(kSkeleton, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->getAtlas()->getImagePath(), "spine/emoji.png");
    const int head = data->findBone("head"), eye = data->findSlot("eye");
    const int happy = data->findAnimation("happy"), oh = data->findAnimation("oh");
    // Unknown names give a negative index, which the duration lookup below must not use.
    ASSERT_GE(happy, 0);
    ASSERT_GE(oh, 0);
    EXPECT_FLOAT_EQ(data->getAnimations()[static_cast<size_t>(oh)].duration, 0.4f)
        << "last key when not given";

    struct Case {
        int animation;
        float time;
        float headY, headRotation, headScaleX, headScaleY;
        const char* eyeAttachment;
        float eyeAlpha;
    };
    // Translation and rotation keys are added to the setup pose: at 0.25 s the head is halfway to
    // its 10-unit rise, 16 + 5 = 21, and has turned 90 × 0.25 = 22.5. Scale runs the same way, so
    // "oh" at 0.2 of 0.4 s gives 1.5 and 0.75. Attachments do not blend; they switch exactly at
    // their key, so 0.5 s already shows the closed eye.
    const Case cases[] = {
        {happy, 0.f, 16, 0, 1, 1, "eye", 1},
        {happy, 0.25f, 21, 22.5f, 1, 1, "eye", 0.75f},
        {happy, 0.5f, 26, 45, 1, 1, "eye_closed", 0.5f},
        {happy, 0.75f, 21, 67.5f, 1, 1, "eye_closed", 0.25f},
        {happy, 5.f, 16, 90, 1, 1, "eye_closed", 0},  // clamped to the end
        {oh, 0.2f, 16, 0, 1.5f, 0.75f, "eye", 1},
        {-1, 0.3f, 16, 0, 1, 1, "eye", 1},  // no animation: setup pose
    };
    // One pose is reused for all cases on purpose: each call must start again from the setup pose.
    // The last case, which follows "oh", would otherwise still show its scale.
    SkeletonData::Pose pose;
    for (const Case& c : cases) {
        data->applyAnimation(c.animation, c.time, pose);
        const auto& b = pose.bones[static_cast<size_t>(head)];
        EXPECT_FLOAT_EQ(b.y, c.headY) << c.animation << " @" << c.time;
        EXPECT_FLOAT_EQ(b.rotation, c.headRotation) << c.animation << " @" << c.time;
        EXPECT_FLOAT_EQ(b.scaleX, c.headScaleX) << c.animation << " @" << c.time;
        EXPECT_FLOAT_EQ(b.scaleY, c.headScaleY) << c.animation << " @" << c.time;
        const auto& s = pose.slots[static_cast<size_t>(eye)];
        // The attachment is an index, and a negative one means an empty slot, so it is checked
        // before it is used below.
        ASSERT_GE(s.attachment, 0);
        EXPECT_EQ(data->getAttachments()[static_cast<size_t>(s.attachment)].name, c.eyeAttachment);
        EXPECT_NEAR(s.color.a, c.eyeAlpha, 1e-6) << c.animation << " @" << c.time;
    }

    // A bone rotated 90° counter-clockwise carries its 20×10 picture upright.
    data->applyAnimation(data->findAnimation("arm"), 0, pose);
    std::vector<SkeletonData::Affine> world;
    std::vector<SkeletonData::Quad> quads;
    // "arm" empties the face and eye slots and fills only its own, and an empty slot yields no
    // quad. world receives the bone transforms and quads the result.
    data->computeQuads(pose, world, quads);
    ASSERT_EQ(quads.size(), 1u);
    // The corners run from bottom left counter-clockwise in the picture's own frame. The first is
    // (-10, -5); turned by 90° it becomes (5, -10), and the bone at (0, 30) moves it to (5, 20).
    // The 20×10 size comes from the attachment and overrides the region's 16×8.
    const float expectX[4] = {5, 5, -5, -5}, expectY[4] = {20, 40, 40, 20};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(quads[0].x[k], expectX[k], 1e-4) << k;
        EXPECT_NEAR(quads[0].y[k], expectY[k], 1e-4) << k;
    }
}

TEST(SkeletonData, RejectsBadFilesWithAClearMessage) {
    const std::string ok(kSkeleton);
    // Replaces the first match only, so the search text must be long enough to hit the intended
    // place. A text that is not found fails the test, since the unchanged sample would otherwise
    // be parsed as if it were broken.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = ok;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    // Each case breaks one thing and expects the message to name it. Without its parent the head
    // becomes a second root. The out-of-order run ends with 0.05 after 0.1. In the UTF-8 case the
    // byte C3 announces a second byte, but 28 cannot be one. The nul case gives its length of 13,
    // twelve characters and the zero, because the literal would otherwise stop before it. 1e300 is
    // a valid JSON number but too large for a float.
    const Case cases[] = {
        {"not json", "{ nope", "not JSON"},
        {"array", "[]", "not an object"},
        {"trailing bytes", ok + "}", "not JSON"},
        {"wrong format", with("eng-skeleton", "other"), "format"},
        {"wrong version", with("\"version\": 1", "\"version\": 2"), "version"},
        {"no bounds", with("\"bounds\": [-16, 0, 32, 40],", ""), "bounds"},
        {"empty bounds", with("[-16, 0, 32, 40]", "[0, 0, 0, 40]"), "bounds"},
        {"unknown parent", with("\"parent\": \"head\", \"x\": 6", "\"parent\": \"tail\", \"x\": 6"), "tail"},
        {"parent comes later",
         with("{ \"name\": \"head\", \"parent\": \"root\"", "{ \"name\": \"head\", \"parent\": \"eye\""),
         "comes later"},
        {"second root", with("{ \"name\": \"head\", \"parent\": \"root\",", "{ \"name\": \"head\","),
         "parent"},
        {"duplicate bone", with("{ \"name\": \"eye\", \"parent\"", "{ \"name\": \"head\", \"parent\""),
         "duplicate"},
        {"slot on unknown bone", with("\"bone\": \"head\", \"attachment\": \"face\"", "\"bone\": \"neck\""),
         "neck"},
        {"region not in atlas", with("\"region\": \"face.png\"", "\"region\": \"nose.png\""), "nose.png"},
        {"unknown attachment", with("\"attachment\": \"face\"", "\"attachment\": \"mask\""), "mask"},
        {"bad colour", with("\"color\": \"FFFFFF00\"", "\"color\": \"red\""), "color"},
        {"string number", with("\"y\": 16", "\"y\": \"16\""), "not a number"},
        {"huge number", with("\"y\": 16", "\"y\": 1e300"), "out of range"},
        {"negative time",
         with("{ \"time\": 0.5, \"x\": 0, \"y\": 10 }", "{ \"time\": -1, \"x\": 0, \"y\": 10 }"),
         "negative time"},
        {"keys out of order",
         with("{ \"time\": 1, \"angle\": 90 }",
              "{ \"time\": 0, \"angle\": 90 }, { \"time\": -0, \"angle\": 1 }, { \"time\": 0.0, \"angle\": 2 "
              "}, { \"time\": 0.1, \"angle\": 2 }, { \"time\": 0.05, \"angle\": 2 }"),
         "out of time order"},
        {"unknown timeline", with("\"rotate\":", "\"shear\":"), "shear"},
        {"timeline for unknown bone", with("\"bones\": { \"head\": {", "\"bones\": { \"hat\": {"), "hat"},
        {"key without value", with("{ \"time\": 0, \"angle\": 0 }", "{ \"time\": 0 }"), "angle"},
        {"empty name", with("{ \"name\": \"root\" }", "{ \"name\": \"\" }"), "empty or overlong"},
        {"attachment named twice", with("\"eye\": { \"region\": \"eye.png\" }", "\"eye\": {}, \"eye\": {}"),
         "key \"eye\" repeated"},
        {"not UTF-8", with("\"name\": \"root\"", "\"name\": \"r\xC3\x28t\""), "not JSON"},
        {"byte-order mark", "\xEF\xBB\xBF" + ok, "byte-order mark"},
        {"nul byte", with("\"version\": 1", std::string("\"version\": 1\0", 13)), "not JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.json, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // The message must begin with the path and a colon, so that a log line shows at once which
        // file is at fault.
        EXPECT_EQ(error.rfind("spine/emoji.json: ", 0), 0u) << c.name << ": " << error;
    }

    std::string error;
    // The text is exactly 30 bytes long, and that length is written out by hand; it must change
    // with the literal. An atlas without regions is rejected.
    EXPECT_FALSE(SkeletonAtlas::parse(
        reinterpret_cast<const uint8_t*>("{\"image\":\"a.png\",\"regions\":{}}"), 30, "a.atlas", &error));
    EXPECT_NE(error.find("regions"), std::string::npos) << error;
    // A region starting left of the picture has no pixels to show there.
    const char* negative = R"({"image":"a.png","regions":{"r":{"x":-1,"y":0,"w":2,"h":2}}})";
    EXPECT_FALSE(SkeletonAtlas::parse(reinterpret_cast<const uint8_t*>(negative), strlen(negative), "a.atlas",
                                      &error));
    const char* twice =
        R"({"image":"a.png","regions":{"r":{"x":0,"y":0,"w":2,"h":2},"r":{"x":2,"y":0,"w":2,"h":2}}})";
    EXPECT_FALSE(
        SkeletonAtlas::parse(reinterpret_cast<const uint8_t*>(twice), strlen(twice), "a.atlas", &error));
    // A repeated name is reported as a JSON error, before regions are looked at one by one.
    // Matching at position 0 also shows that the message left by the previous call was replaced.
    EXPECT_EQ(error.rfind("a.atlas: not JSON (", 0), 0u) << error;
    EXPECT_NE(error.find("\"r\" repeated"), std::string::npos) << error;
    // Members keep the file's order: regions are numbered as written, not sorted.
    const char* order =
        R"({"image":"a.png","regions":{"z":{"x":0,"y":0,"w":2,"h":2},"a":{"x":2,"y":0,"w":2,"h":2}}})";
    // From here on this variable hides the atlas() helper of the same name.
    auto atlas =
        SkeletonAtlas::parse(reinterpret_cast<const uint8_t*>(order), strlen(order), "a.atlas", &error);
    ASSERT_TRUE(atlas) << error;
    // "z" is written first and gets 0; sorting by name would have swapped the two numbers.
    EXPECT_EQ(atlas->findRegion("z"), 0);
    EXPECT_EQ(atlas->findRegion("a"), 1);
}

// Puts the three sample files on disk under matching names and starts an empty scene, to which the
// tests add their nodes.
class SkeletonNodeTest : public engtest::ExtraFixture {
  protected:
    void SetUp() override {
        ExtraFixture::SetUp();
        writeFile("spine/emoji.json", kSkeleton);
        writeFile("spine/emoji.atlas", kAtlas);
        writePng("spine/emoji.png", 64, 32);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    // Each call to mainLoop without an argument advances one frame of 1/60 s, so 60 frames make
    // one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop();
    }
    eng::Scene* scene = nullptr;
};

TEST_F(SkeletonNodeTest, LoopingAnimationNotifiesEveryCompletion) {
    SkeletonNode* node = SkeletonNode::createWithFile("spine/emoji.json", "spine/emoji.atlas");
    ASSERT_NE(node, nullptr);
    // The size comes from the bounds, 32×40. The skeleton's origin lies 16 from the left edge and
    // on the bottom edge, hence the anchor 16 / 32 = 0.5 and 0.
    EXPECT_EQ(node->getContentSize(), eng::Size(32, 40));
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0.f)) << "the skeleton origin";
    scene->addChild(node);

    std::vector<std::pair<std::string, int>> notices;
    node->setCompletionListener([&](SkeletonNode* n, int track, const std::string& name, int count) {
        EXPECT_EQ(n, node);
        EXPECT_EQ(track, 0);
        notices.emplace_back(name, count);
    });
    // A refused call must leave nothing playing; had "dance" started, its notice would appear in
    // the list below.
    EXPECT_FALSE(node->setAnimation(0, "dance", true));
    EXPECT_FALSE(node->setAnimation(1, "happy", true)) << "only track 0";
    ASSERT_TRUE(node->setAnimation(0, "happy", true));
    // The loop ends at 1 s and 2 s, giving two notices with a rising count, and 0.5 s of the third
    // round remain. The time is compared with a tolerance because it is summed from many small
    // steps.
    frames(150);  // 2.5 s of a 1 s loop
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, int>>{{"happy", 1}, {"happy", 2}}));
    EXPECT_NEAR(node->getAnimationTime(), 0.5f, 1e-3);
    EXPECT_FALSE(node->isAnimationComplete());

    // Paused with the node: time stands still.
    node->pause();
    frames(30);
    EXPECT_NEAR(node->getAnimationTime(), 0.5f, 1e-3);
    node->resume();

    // Once: one notice, then it keeps its last pose.
    notices.clear();
    // A new animation starts its count at 1 again. "oh" lasts 0.4 s, so most of the 60 frames run
    // after its end and must neither repeat the notice nor move the time past 0.4.
    ASSERT_TRUE(node->setAnimation(0, "oh", false));
    frames(60);
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, int>>{{"oh", 1}}));
    EXPECT_TRUE(node->isAnimationComplete());
    EXPECT_FLOAT_EQ(node->getAnimationTime(), 0.4f);

    // A zero-length loop completes once per frame, not forever within one.
    notices.clear();
    // Taking the length off the remaining time would never reach an end when the length is 0, so
    // one notice per frame is the limit.
    ASSERT_TRUE(node->setAnimation(0, "instant", true));
    frames(3);
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(SkeletonNodeTest, ListenerMayRemoveTheNodeOrSwitchAnimation) {
    SkeletonNode* boss = SkeletonNode::createWithFile("spine/emoji.json", "spine/emoji.atlas");
    ASSERT_NE(boss, nullptr);
    scene->addChild(boss);
    int hits = 0;
    // Changing the animation from inside its own completion notice must work: the node has to
    // carry on with the new one and not finish handling "oh".
    boss->setCompletionListener([&](SkeletonNode* n, int, const std::string& name, int) {
        ++hits;
        if (name == "oh") n->setAnimation(0, "happy", true);  // back to idle after the hit
    });
    boss->setAnimation(0, "oh", false);
    // "oh" ends after 24 frames, which leaves "happy" only about 0.1 s into its first second, so
    // there is just one notice so far.
    frames(30);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(boss->getAnimationName(), "happy");

    // Taken while the node is still in the scene, so that a lower count later shows it is gone.
    const int live = eng::Ref::getLiveCount();
    boss->setCompletionListener([&](SkeletonNode* n, int, const std::string&, int) {
        ++hits;
        // The node may lose its last owner inside this call, so the code that called the listener
        // must keep it alive until it returns and then stop.
        n->removeFromParentAndCleanup(true);
    });
    // A huge frame would be many completions; the node leaves at the first.
    eng::Director::getInstance()->mainLoop(10.f);
    // Two ordinary frames follow to show that no further notice arrives after the removal. boss
    // must not be used from here on.
    frames(2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_LT(eng::Ref::getLiveCount(), live) << "the removed node was freed";
}

TEST_F(SkeletonNodeTest, DrawsQuadsWithFlipAndOpacity) {
    SkeletonNode* node = SkeletonNode::createWithFile("spine/emoji.json", "spine/emoji.atlas");
    ASSERT_NE(node, nullptr);
    // The pose has to apply at once: no frame runs between this call and the draw below.
    ASSERT_TRUE(node->setAnimation(0, "wink", true));  // the face hidden: only the eye draws
    eng::NullRenderer renderer;
    node->setOpacity(128);
    node->draw(&renderer, eng::Mat::IDENTITY);
    ASSERT_EQ(renderer.getRecords().size(), 1u);
    auto rec = renderer.getRecords()[0];
    EXPECT_EQ(rec.texture, node->getTexture());
    EXPECT_EQ(rec.count, 1);
    EXPECT_EQ(rec.color.a, 128);
    EXPECT_EQ(rec.color.r, 128) << "premultiplied";
    // The eye is at skeleton (6, 20), 8×8; the box starts at x −16.
    EXPECT_EQ(rec.worldBounds, eng::Rect(18, 16, 8, 8));

    node->setFlipX(true);
    EXPECT_TRUE(node->isFlipX());
    // Cleared so that index 0 is the flipped draw. Mirroring inside the 32-wide box gives x = 32 -
    // 18 - 8 = 6.
    renderer.clearRecords();
    node->draw(&renderer, eng::Mat::IDENTITY);
    EXPECT_EQ(renderer.getRecords()[0].worldBounds, eng::Rect(6, 16, 8, 8)) << "mirrored within the box";

    // Anchor moves the box like any node's: the chest's anchor.
    node->setAnchorPoint(eng::Vec2(0.5f, 0.6991892f));
    node->setPosition(100, 100);
    // The anchor point is placed at (100, 100), so the bottom edge lies 40 × 0.6991892, about
    // 27.97, below it.
    EXPECT_NEAR(node->getBoundingBox().getMinY(), 100 - 40 * 0.6991892f, 1e-3);
}

TEST_F(SkeletonNodeTest, MissingOrMismatchedFilesGiveNull) {
    // One file is missing at a time while the other is good, so each path is shown to fail by
    // itself.
    EXPECT_EQ(SkeletonNode::createWithFile("spine/none.json", "spine/emoji.atlas"), nullptr);
    EXPECT_EQ(SkeletonNode::createWithFile("spine/emoji.json", "spine/none.atlas"), nullptr);
    writePng("spine/emoji.png", 40, 32);  // too small for the 64-wide atlas
    EXPECT_EQ(SkeletonNode::createWithFile("spine/emoji.json", "spine/emoji.atlas"), nullptr);
    EXPECT_EQ(SkeletonNode::createWithData(nullptr), nullptr);
    writePng("spine/emoji.png", 64, 32);
    // Drops whatever the cache holds under this name, so the restored picture is read and not the
    // narrow one from before.
    eng::TextureCache::getInstance()->removeTextureForKey("spine/emoji.png");
    // One loaded atlas serving a skeleton file.
    EXPECT_NE(SkeletonNode::createWithAtlas("spine/emoji.json", atlas()), nullptr);
    // The same skeleton file that loads with an atlas gives no node without one.
    EXPECT_EQ(SkeletonNode::createWithAtlas("spine/emoji.json", nullptr), nullptr);
}

}  // namespace

namespace {

// The format document is what the asset generator writes from: its two examples must load.
TEST(SkeletonFormatDocument, ExamplesLoad) {
    // The source tree: from the test environment, else from where this file was compiled.
    const char* env = std::getenv("GOLF_SOURCE_DIR");
    // Cuts the path at its last "/tests/", so "/src/tests/engine_extra/SkeletonTest.cpp" becomes
    // "/src". This works only if the compiler was given a path that contains that folder;
    // otherwise GOLF_SOURCE_DIR has to be set.
    std::string source = env ? env : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
    std::ifstream in(source + "/engine/scene/SkeletonFormat.md");
    ASSERT_TRUE(in);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> blocks;
    // Collects the text between each opening json fence and the next closing one. The search
    // resumes behind the closing fence, so a fence is never taken twice.
    for (size_t at = doc.find("```json\n"); at != std::string::npos; at = doc.find("```json\n", at)) {
        // The opening fence is 8 characters long, including its line break.
        at += 8;
        const size_t end = doc.find("```", at);
        // An unclosed fence ends the test here, as the length below would otherwise be worked out
        // from npos.
        ASSERT_NE(end, std::string::npos);
        blocks.push_back(doc.substr(at, end - at));
        at = end + 3;
    }
    // Order matters: the atlas example must come first in the document, the skeleton that uses it
    // second. Adding another json block breaks this check.
    ASSERT_EQ(blocks.size(), 2u);
    std::string error;
    auto docAtlas = SkeletonAtlas::parse(reinterpret_cast<const uint8_t*>(blocks[0].data()), blocks[0].size(),
                                         "spine/char_emoticons/emoji.atlas", &error);
    ASSERT_TRUE(docAtlas) << error;
    EXPECT_EQ(docAtlas->getImagePath(), "spine/char_emoticons/emoji.png");
    auto data = SkeletonData::parse(reinterpret_cast<const uint8_t*>(blocks[1].data()), blocks[1].size(),
                                    "emoji.json", docAtlas, &error);
    ASSERT_TRUE(data) << error;
    // "normal" must be the first animation in the example, which is also why index 0 is used for
    // its duration.
    EXPECT_EQ(data->findAnimation("normal"), 0);
    EXPECT_FLOAT_EQ(data->getAnimations()[0].duration, 1.f);
}

}  // namespace
