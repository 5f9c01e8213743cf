/*
 * Builds a tiny skeleton asset set on disk and checks that sprites can be made from it, both
 * through SpriteManager by file name and directly from a loaded atlas or shared skeleton data.
 * Each test resets the scene data, writes the files, then puts their folder on the search path
 * before loading. At the end the engine objects are torn down first and the folder is removed
 * after them.
 */
#include "sprite/SkeletonSprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonAtlas.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

// A one-bone skeleton with one picture and one animation, written to a temporary folder.
void writeSkeleton(const std::filesystem::path& dir) {
    // Creates `dir` itself as well, since processDir only works out a path. An ofstream does not
    // create folders, so the writes below would fail without a word.
    std::filesystem::create_directories(dir / "spine");
    std::vector<uint8_t> png = testart::makePng(32, 32);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "spine" / "t.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "spine" / "t.atlas")
        << R"({ "image": "t.png", "regions": { "face.png": { "x": 0, "y": 0, "w": 32, "h": 32 } } })";
    // The names form a chain: slot "face" shows attachment "face", which uses region "face.png" of
    // the atlas above.
    std::ofstream(dir / "spine" / "t.json") << R"({
    "format": "eng-skeleton", "version": 1, "bounds": [-16, 0, 32, 32],
    "bones": [ { "name": "root" } ],
    "slots": [ { "name": "face", "bone": "root", "attachment": "face" } ],
    "attachments": { "face": { "region": "face.png" } },
    "animations": { "hit": { "duration": 0.5 } }
  })";
}

TEST(SkeletonSprite, LoadsAnimatesAndReportsFlipChanges) {
    SceneData::reset();
    std::filesystem::path dir = testart::processDir("golf_sprite_skeleton");
    writeSkeleton(dir);
    eng::FileUtils::getInstance()->addSearchPath(dir.string() + "/");
    eng::Node* root = eng::Node::create();
    SkeletonSprite* s =
        SpriteManager::createSkeletonSprite(root, "spine/t.json", "spine/t.atlas", 100, 50, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), root);
    EXPECT_EQ(s->getPosition(), eng::Vec2(100, 50));
    SpriteManager::setSkeletonAnimation(s, "hit", false, 0);
    EXPECT_EQ(s->getAnimationName(), "hit");
    EXPECT_TRUE(SpriteManager::setFlipXSprite(s, true));
    // The return value tells whether the flip changed: the first call goes from false to true,
    // this one finds it already true.
    EXPECT_FALSE(SpriteManager::setFlipXSprite(s, true));
    EXPECT_TRUE(SpriteManager::isFlipXSprite(s));
    EXPECT_TRUE(SpriteManager::setFlipYSprite(s, true));
    EXPECT_EQ(SpriteManager::createSkeletonSprite(root, "spine/none.json", "spine/t.atlas", 0, 0, true),
              nullptr);
    testart::resetWorld();
    std::filesystem::remove_all(dir);
}

// Several skeletons made against one atlas already loaded share it instead of reading it again.
TEST(SkeletonSprite, SharesAnAtlasAlreadyLoaded) {
    SceneData::reset();
    std::filesystem::path dir = testart::processDir("golf_sprite_skeleton_atlas");
    writeSkeleton(dir);
    eng::FileUtils::getInstance()->addSearchPath(dir.string() + "/");
    std::string error;
    std::shared_ptr<eng::SkeletonAtlas> atlas = eng::SkeletonAtlas::createFromFile("spine/t.atlas", &error);
    ASSERT_NE(atlas, nullptr) << error;
    SkeletonSprite* a = SkeletonSprite::createWithFile("spine/t.json", atlas, 1.f);
    SkeletonSprite* b = SkeletonSprite::createWithFile("spine/t.json", atlas, 2.f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Comparing shared pointers checks identity, so a second atlas with equal content would fail
    // here.
    EXPECT_EQ(a->getSkeletonData()->getAtlas(), atlas);
    EXPECT_EQ(b->getSkeletonData()->getAtlas(), atlas);
    // Both sprites come from the same file, so only the scales 1 and 2 can make the widths differ.
    EXPECT_FLOAT_EQ(b->getContentSize().width, 2 * a->getContentSize().width);
    EXPECT_TRUE(a->setAnimation(0, "hit", true));
    SkeletonSprite* c = SkeletonSprite::createWithData(a->getSkeletonData(), 1.f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getSkeletonData(), a->getSkeletonData());
    EXPECT_EQ(SkeletonSprite::createWithData(nullptr, 1.f), nullptr);
    EXPECT_EQ(SkeletonSprite::createWithFile("spine/none.json", atlas, 1.f), nullptr);
    EXPECT_EQ(
        SkeletonSprite::createWithFile("spine/t.json", std::shared_ptr<const eng::SkeletonAtlas>(), 1.f),
        nullptr);
    testart::resetWorld();
    std::filesystem::remove_all(dir);
}

}  // namespace
