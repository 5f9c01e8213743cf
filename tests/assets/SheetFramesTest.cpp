// The packed sheets hold exactly the manifest's frames, unrotated, inside their textures, and the
// sheets a scene loads together never share a frame name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "AssetTree.h"
#include "Manifest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace {

// Both statics are set on the first call, so the list is parsed once for all tests. The
// expectation runs on each call, so a failed load fails every test that uses the manifest and not
// just the first.
const assetgen::Manifest& manifest() {
    static assetgen::Manifest m;
    static bool loaded = m.load(assettest::sourceDir() + "/assets/sheets.txt");
    EXPECT_TRUE(loaded);
    return m;
}

// Width and height from the PNG header.
bool pngSize(const std::string& path, int& w, int& h) {
    std::vector<uint8_t> b;
    // A PNG starts with an 8-byte signature, then the length and the type of its first chunk,
    // IHDR, whose name begins at byte 12. The sizes take bytes 16 to 23, hence the minimum of 24.
    if (!assettest::readBytes(path, b) || b.size() < 24 || b[0] != 0x89 || b[1] != 'P' || b[12] != 'I')
        return false;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 0 is 256.
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return true;
}

TEST(SheetFrames, EverySheetHoldsExactlyItsManifestFramesInsideItsTexture) {
    ASSERT_FALSE(manifest().sheets().empty());
    for (const assetgen::SheetDef& sheet : manifest().sheets()) {
        // The empty suffix is the sheet itself. Each variant adds its suffix to the base name and
        // must hold the same frames at the same sizes.
        std::vector<std::string> variants = {""};
        variants.insert(variants.end(), sheet.variants.begin(), sheet.variants.end());
        for (const std::string& v : variants) {
            std::string base = sheet.base + v;
            eng::PlistValue root;
            std::string error;
            ASSERT_TRUE(assettest::loadPlist(base + ".plist", root, &error)) << error;
            const eng::PlistValue* meta = root.find("metadata");
            ASSERT_NE(meta, nullptr) << base;
            const eng::PlistValue* texName = meta->find("textureFileName");
            ASSERT_NE(texName, nullptr) << base;
            // The name must carry the variant's suffix too, or a variant would draw from the
            // texture of the base sheet.
            EXPECT_EQ(texName->asString(), base + ".png");
            int tw = 0, th = 0;
            ASSERT_TRUE(pngSize(assettest::assetDir() + "/" + texName->asString(), tw, th)) << base;
            auto frames = assettest::sheetFrames(base);
            std::set<std::string> expected;
            for (const assetgen::FrameSpec& f : sheet.frames) {
                expected.insert(f.name);
                auto it = frames.find(f.name);
                // Must stop the test, as the iterator is used right after it.
                ASSERT_NE(it, frames.end()) << base << " lacks " << f.name;
                EXPECT_FALSE(it->second.rotated) << f.name;
                EXPECT_EQ(it->second.w, f.width) << f.name;
                EXPECT_EQ(it->second.h, f.height) << f.name;
                EXPECT_GE(it->second.x, 0);
                EXPECT_GE(it->second.y, 0);
                // The right and bottom edges may touch the border: a frame at x 100 with width 28
                // fits a texture 128 wide.
                EXPECT_LE(it->second.x + it->second.w, tw) << f.name;
                EXPECT_LE(it->second.y + it->second.h, th) << f.name;
            }
            // Every expected frame was found above, so equal counts leave no room for extra ones.
            // The set counts a name listed twice once.
            EXPECT_EQ(frames.size(), expected.size()) << base << " holds frames the manifest does not list";
        }
    }
}

TEST(SheetFrames, LoosePicturesExistAtTheirSizes) {
    ASSERT_FALSE(manifest().files().empty());
    for (const assetgen::FileDef& f : manifest().files()) {
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(assettest::assetDir() + "/" + f.path, w, h)) << f.path;
        EXPECT_EQ(w, f.spec.width) << f.path;
        EXPECT_EQ(h, f.spec.height) << f.path;
    }
}

TEST(SheetFrames, SheetsLoadedTogetherNeverShareAFrameName) {
    ASSERT_FALSE(manifest().scenes().empty());
    for (const assetgen::SceneDef& scene : manifest().scenes()) {
        std::map<std::string, std::string> owner;
        // A set, so that a sheet listed twice in a scene does not collide with itself.
        std::set<std::string> bases(scene.sheets.begin(), scene.sheets.end());
        for (const std::string& base : bases) {
            auto frames = assettest::sheetFrames(base);
            // A missing sheet gives an empty map, which would pass the search for shared names
            // unnoticed.
            EXPECT_FALSE(frames.empty()) << scene.name << ": sheet " << base << " missing";
            for (const auto& f : frames) {
                auto it = owner.find(f.first);
                EXPECT_TRUE(it == owner.end()) << scene.name << ": " << f.first << " in " << base << " and "
                                               << (it == owner.end() ? "" : it->second);
                // The later sheet becomes the owner, so a third sheet with the same name is
                // reported against the second.
                owner[f.first] = base;
            }
        }
    }
}

// Frames the round and the title look up by computed names.
TEST(SheetFrames, ComputedFrameNamesExist) {
    auto comm = assettest::sheetFrames("comm");
    for (const char* pattern : {"num01_", "num02_", "num03_", "num04_", "num05_"})
        for (int i = 0; i <= 16; ++i) {
            char name[32];
            // Two digits with a leading zero: 7 gives "num01_07.png". Each pattern needs all 17
            // names from 00 to 16.
            snprintf(name, sizeof name, "%s%02d.png", pattern, i);
            EXPECT_EQ(comm.count(name), 1u) << name;
        }
    auto bg = assettest::sheetFrames("field00_bg1");
    const float widths[] = {289, 449, 279};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            // The first digit selects the width and the second does not change it: "bg_near10.png"
            // to "bg_near12.png" are all 449 wide.
            std::string name = "bg_near" + std::to_string(a) + std::to_string(b) + ".png";
            ASSERT_EQ(bg.count(name), 1u) << name;
            EXPECT_EQ(bg[name].w, widths[a]) << name;
        }
    auto golfers0 = assettest::sheetFrames("golfer0"), golfers1 = assettest::sheetFrames("golfer1"),
         golfers2 = assettest::sheetFrames("golfer2");
    // The list leaves out 9, so no frames are demanded for it.
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13})
        for (int f = 0; f <= 8; ++f) {
            char name[40];
            snprintf(name, sizeof name, "golfer%d_shot%02d.png", p, f);
            // The counts of the three sheets are added: 0 means the frame is missing and 2 or more
            // that it is packed twice. Which sheet holds it does not matter.
            EXPECT_EQ(golfers0.count(name) + golfers1.count(name) + golfers2.count(name), 1u) << name;
        }
}

}  // namespace

// The engine loads each sheet by its base name, finds every frame, and the release by the
// "<base>.pvr.ccz" key frees the texture.
TEST(SheetFrames, EngineLoadsAndReleasesEverySheet) {
    eng::FileUtils::getInstance()->setSearchPaths({assettest::assetDir() + "/"});
    auto* frames = eng::SpriteFrameCache::getInstance();
    auto* textures = eng::TextureCache::getInstance();
    for (const assetgen::SheetDef& sheet : manifest().sheets()) {
        std::string base = sheet.base;
        ASSERT_TRUE(frames->addSpriteFramesWithFile(base + ".plist")) << base;
        for (const assetgen::FrameSpec& f : sheet.frames) {
            eng::SpriteFrame* frame = frames->getSpriteFrameByName(f.name);
            ASSERT_NE(frame, nullptr) << base << " " << f.name;
            EXPECT_EQ(frame->getOriginalSize().width, f.width) << f.name;
        }
        // The texture is found under this key although the property list names a ".png" file.
        EXPECT_NE(textures->getTextureForKey(base + ".pvr.ccz"), nullptr) << base;
        textures->removeTextureForKey(base + ".pvr.ccz");
        frames->removeSpriteFramesFromFile(base + ".plist");
        // The texture and the frames are released separately; a frame still found by name would
        // mean that the second release missed it. This needs at least one frame per sheet.
        EXPECT_EQ(frames->getSpriteFrameByName(sheet.frames.front().name), nullptr) << base;
    }
    eng::AutoreleasePool::drain();
}

// A frame's plates are read once, by the manifest, which refuses one it cannot read instead of
// drawing the frame without it.
TEST(SheetFrames, PlatesAreReadOrRefused) {
    std::vector<assetgen::PlateSpec> plates;
    std::string bad;
    // Plates are separated by semicolons and have four numbers and a colour; the third number is
    // the width, 196 for the first plate.
    ASSERT_TRUE(assetgen::parsePlates("94,35,196,24,panel;1,2,3,4,dark", plates, bad));
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_DOUBLE_EQ(plates[0].w, 196);
    EXPECT_EQ(plates[1].colour, "dark");
    // Too few fields, letters instead of numbers, and a good plate followed by a broken one: a
    // single bad plate refuses the whole list.
    for (const char* wrong : {"94,35,196,panel", "a,b,c,d,panel", "1,2,3,4,panel;5,6"}) {
        EXPECT_FALSE(assetgen::parsePlates(wrong, plates, bad)) << wrong;
        EXPECT_FALSE(bad.empty()) << wrong;
    }
}
