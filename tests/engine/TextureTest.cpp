// Images, textures, sheets and their caches, and the reload after a lost context.
#include <string>

#include "EngineFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/ImageDecoder.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

using namespace eng;

namespace {

// Fixture for the sheet tests. writeSheet writes only the plist, so a test has to put the texture
// file in place itself before it loads the sheet.
class TextureTest : public engtest::EngineTest {
  protected:
    // A sheet "<base>.plist" naming `texture`, with two 16 x 16 frames side by side.
    void writeSheet(const std::string& base, const std::string& texture, const std::string& frameA,
                    const std::string& frameB) {
        // Frame A sits at x 0 and frame B at x 16, so the texture needs at least 32 x 16 pixels to
        // hold both. Only frame A states that it is not rotated; frame B leaves the key out, so a
        // successful load also shows that the key is optional.
        writeFile(base + ".plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>frames</key><dict>"
                  "<key>" +
                      frameA +
                      "</key><dict><key>frame</key><string>{{0,0},{16,16}}</string>"
                      "<key>rotated</key><false/></dict>"
                      "<key>" +
                      frameB +
                      "</key><dict><key>frame</key><string>{{16,0},{16,16}}</string></dict>"
                      "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                      "<key>textureFileName</key><string>" +
                      texture + "</string></dict></dict></plist>");
    }
};

}  // namespace

// Walks one good PNG and one good JPEG through the decoder and the cache, then damages copies of
// them in one place at a time. The undamaged bytes pass the same checks, which ties a refusal to
// the damage.
TEST_F(TextureTest, ImagesKeepRealSizesAndBadBytesGiveNull) {
    std::vector<uint8_t> png = engtest::makePng(37, 21, 0xFF000080u);
    Image image;
    ASSERT_TRUE(image.initWithEncodedData(png.data(), png.size()));
    EXPECT_EQ(image.getWidth(), 37);
    EXPECT_EQ(image.getHeight(), 21);
    // Premultiplied: red at half alpha becomes (128, 0, 0, 128).
    EXPECT_EQ(image.getData()[0], 128);
    EXPECT_EQ(image.getData()[3], 128);

    Texture2D* t = TextureCache::getInstance()->addImageFromMemory("photo:1", png);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 37);
    EXPECT_EQ(t->getContentSize(), Size(37.f, 21.f));
    // A second request under a known key returns the object already cached, not a new texture.
    EXPECT_EQ(TextureCache::getInstance()->addImageFromMemory("photo:1", png), t);

    // JPEG photos (format from the bytes, whatever the key says).
    std::vector<uint8_t> jpeg = engtest::makeJpeg(40, 30, 0x2080C0FFu);
    Texture2D* photo = TextureCache::getInstance()->addImageFromMemory("photo.png", jpeg);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), Size(40.f, 30.f));

    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    // A Huffman table of 300 codes: the decoder library would write past its tables.
    std::vector<uint8_t> badJpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00};
    // These are the sixteen counts of a Huffman table, one per code length: 15 times 20 plus a
    // final 0 makes 300 codes, while symbols are single bytes and allow at most 256.
    for (int i = 0; i < 15; ++i) badJpeg.push_back(20);
    badJpeg.push_back(0);
    // Supplies the 300 symbol bytes the counts call for. The segment length 0x13 = 19 covers only
    // its own two bytes, the table id and the sixteen counts.
    badJpeg.resize(badJpeg.size() + 300, 0);
    EXPECT_FALSE(ImageDecoder::jpegTablesAreSane(badJpeg.data(), badJpeg.size()));
    EXPECT_TRUE(ImageDecoder::jpegTablesAreSane(jpeg.data(), jpeg.size()));
    // A scan using Huffman tables no DHT defined: the library would decode from garbage.
    std::vector<uint8_t> undefinedTables = jpeg;
    // Finds the start-of-scan marker FF DA. After it come two length bytes, the component count at
    // i + 4, the component id at i + 5 and the table selectors at i + 6, so the loop bound keeps
    // that last write inside the vector.
    for (size_t i = 0; i + 6 < undefinedTables.size(); ++i) {
        if (undefinedTables[i] == 0xFF && undefinedTables[i + 1] == 0xDA) {
            undefinedTables[i + 6] = 0x23;  // first component: DC table 2, AC table 3
            break;
        }
    }
    EXPECT_FALSE(ImageDecoder::jpegTablesAreSane(undefinedTables.data(), undefinedTables.size()));
    // The table check was called directly above; here the same bytes take the texture path, which
    // has to answer with null and not with a half-filled texture.
    EXPECT_EQ(Texture2D::createWithData(undefinedTables.data(), undefinedTables.size()), nullptr);
    EXPECT_EQ(Texture2D::createWithData(badJpeg.data(), badJpeg.size()), nullptr);
    // A GIF signature followed by two screen sides of 65535 and nothing more, so the bytes look
    // like a known format but hold no picture.
    const std::vector<uint8_t> junk = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Texture2D::createWithData(truncated.data(), truncated.size()), nullptr);
    EXPECT_EQ(Texture2D::createWithData(junk.data(), junk.size()), nullptr);
    EXPECT_EQ(Texture2D::createWithData(nullptr, 0), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImageFromMemory("photo:2", truncated), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->addImage("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);

    // A chunk claiming a gigabyte that is not there: refused before the library reserves it.
    std::vector<uint8_t> greedy = png;
    greedy[33] = 0x40;  // the chunk after IHDR (8 + 25 bytes in): length 0x40xxxxxx
    EXPECT_FALSE(ImageDecoder::pngChunksFit(greedy.data(), greedy.size()));
    // The unedited PNG passes, so the one changed length byte is what makes pngChunksFit refuse
    // the copy.
    EXPECT_TRUE(ImageDecoder::pngChunksFit(png.data(), png.size()));
    EXPECT_EQ(Texture2D::createWithData(greedy.data(), greedy.size()), nullptr);

    // Too large for the engine: refused before decoding pixels.
    std::vector<uint8_t> huge = engtest::makePng(1, 1, 0xFFFFFFFFu);
    // The width is big-endian in bytes 16 to 19, after the 8-byte signature, the 4-byte chunk
    // length and the 4-byte chunk type. The bytes 00 01 00 00 read as 65536.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // width 65536 in IHDR
    EXPECT_EQ(Texture2D::createWithData(huge.data(), huge.size()), nullptr);
}

// Covers the whole 256 x 256 table of channel value against alpha in one picture. PNG is lossless,
// so the expected results can be worked out from the source array.
TEST_F(TextureTest, PremultipliedChannelsRoundForEveryChannelAndAlpha) {
    // Pixel (c, a) holds channel values c, 255 - c, c and alpha a.
    std::vector<uint8_t> rgba;
    // Alpha selects the row and the channel value the column, so pixel (c, a) starts at byte 4 *
    // (256 * a + c).
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) rgba.insert(rgba.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c), uint8_t(a)});
    std::vector<uint8_t> png = engtest::makePngOf(256, 256, rgba);
    Image image;
    ASSERT_TRUE(image.initWithEncodedData(png.data(), png.size()));
    // Mismatches are counted and checked once at the end, so a rounding error gives one failure
    // and not thousands.
    int wrong = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Adding 127 before the division rounds to the nearest integer. For c = 255 and a = 128 it
        // gives 32767 / 255 = 128; for c = 1 the result goes from 0 at a = 127 (254 / 255) to 1 at
        // a = 128 (255 / 255).
        for (size_t k = 0; k < 3; ++k) wrong += image.getData()[i + k] != (rgba[i + k] * a + 127) / 255;
        wrong += image.getData()[i + 3] != a;
    }
    EXPECT_EQ(wrong, 0);
}

// Follows sheets through loading, use by a sprite, removal while in use, names shared between
// sheets, and texture names that do not match the file on disk. Later steps count what the cache
// holds, so each group has to leave the frame cache as the next one expects it.
TEST_F(TextureTest, SheetsLoadFramesAndTheirTextureUnderThePvrKey) {
    writePng("sheets/comm.png", 32, 16);
    writeSheet("sheets/comm", "comm.png", "btn.png", "fairway00.png");
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheets/comm.plist"));
    EXPECT_TRUE(frames->addSpriteFramesWithFile("sheets/comm.plist")) << "loading twice is harmless";
    // The repeated load must reuse the first texture; a second one would show up in this count.
    EXPECT_EQ(textures->getTextureCount(), 1u);

    SpriteFrame* btn = frames->getSpriteFrameByName("btn.png");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->getRect(), Rect(0, 0, 16, 16));
    // The sheet names comm.png, yet its texture is also found under the .pvr.ccz key. Both names
    // have to reach one object, or removal by one key would leave the texture cached under the
    // other.
    Texture2D* sheetTexture = textures->getTextureForKey("sheets/comm.pvr.ccz");
    EXPECT_EQ(sheetTexture, btn->getTexture());
    EXPECT_EQ(textures->addImage("sheets/comm.png"), sheetTexture);

    // A sprite from a frame: its content size is the frame size; texture coordinates cover it.
    Sprite* s = Sprite::createWithSpriteFrameName("fairway00.png");
    ASSERT_NE(s, nullptr);
    // The test's own reference, given back by the release at the end, keeps the sprite usable
    // after the caches drop its frame and texture.
    s->retain();
    EXPECT_EQ(s->getContentSize(), Size(16.f, 16.f));
    // This frame starts at x 16 of a 32 pixel wide texture, so u runs from 16 / 32 = 0.5 to 32 /
    // 32 = 1.
    EXPECT_FLOAT_EQ(s->getQuad().bl.u, 0.5f);
    EXPECT_FLOAT_EQ(s->getQuad().tr.u, 1.f);
    EXPECT_FLOAT_EQ(s->getQuad().tl.v, 0.f) << "row 0 at the image's origin side";
    // Flipping exchanges the two u ends, so the left corner now reads the frame's right edge, u =
    // 1. The rect itself is unchanged.
    s->setFlipX(true);
    EXPECT_FLOAT_EQ(s->getQuad().bl.u, 1.f);
    // A new frame on a sub-rect of the same texture (grid cutting).
    SpriteFrame* cell = SpriteFrame::createWithTexture(sheetTexture, Rect(16, 8, 8, 8));
    s->setDisplayFrame(cell);
    // Setting a frame also resizes the sprite: 16 x 16 becomes the 8 x 8 of the cell.
    EXPECT_EQ(s->getContentSize(), Size(8.f, 8.f));
    EXPECT_EQ(s->getSpriteFrame(), cell);

    // The theme change: remove by the pvr key and the plist; the sprite keeps its texture.
    textures->removeTextureForKey("sheets/comm.pvr.ccz");
    frames->removeSpriteFramesFromFile("sheets/comm.plist");
    // The count reaches 0 and the .png name stops resolving as well, although removal used the
    // .pvr.ccz key. The sprite still refers to the texture, which is why sheetTexture may be read
    // below.
    EXPECT_EQ(textures->getTextureCount(), 0u);
    EXPECT_EQ(textures->getTextureForKey("sheets/comm.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("btn.png"), nullptr);
    EXPECT_EQ(s->getTexture(), sheetTexture);
    EXPECT_EQ(sheetTexture->getPixelsWide(), 32);

    // Frame names recur across theme sheets: the later sheet owns the name, and removing the
    // earlier one leaves it.
    writePng("theme1.png", 32, 16);
    // The widths differ, 32 against 64, so the width of the texture behind fairway00.png tells
    // which sheet owns the name.
    writePng("theme2.png", 64, 16);
    writeSheet("theme1", "theme1.png", "fairway00.png", "only1.png");
    writeSheet("theme2", "theme2.png", "fairway00.png", "only2.png");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("theme1.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("theme2.plist"));
    frames->removeSpriteFramesFromFile("theme1.plist");
    ASSERT_NE(frames->getSpriteFrameByName("fairway00.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("fairway00.png")->getTexture()->getPixelsWide(), 64);
    // Names that only the removed sheet defined do go; just the name taken over by theme2
    // survives.
    EXPECT_EQ(frames->getSpriteFrameByName("only1.png"), nullptr);
    frames->removeSpriteFramesFromFile("theme2.plist");
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);

    // A sheet naming a packed texture finds the PNG of the same base; a PNG under a packed name
    // decodes by its bytes.
    writePng("packed.png", 32, 16);
    // Only packed.png exists on disk here, while the sheet asks for packed.pvr.ccz.
    writeSheet("packed", "packed.pvr.ccz", "p1.png", "p2.png");
    writeFile("renamed.pvr.ccz", engtest::makePng(32, 16, 0xFFFFFFFFu));
    writeSheet("renamed", "renamed.pvr.ccz", "r1.png", "r2.png");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("packed.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("renamed.plist"));
    // In both cases the texture is cached under the name written in the sheet, whichever file or
    // format supplied the pixels.
    EXPECT_EQ(textures->getTextureForKey("packed.pvr.ccz"),
              frames->getSpriteFrameByName("p1.png")->getTexture());
    EXPECT_EQ(textures->getTextureForKey("renamed.pvr.ccz"),
              frames->getSpriteFrameByName("r2.png")->getTexture());
    s->release();
}

// A sheet is accepted whole or not at all: a failed load must leave no frames behind and no record
// that the file was loaded.
TEST_F(TextureTest, BadSheetsAddNothing) {
    // With t.png present, the bad rect and rotated frame cases cannot fail merely for want of a
    // texture.
    writePng("t.png", 32, 16);
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"no frames",
         "<dict><key>metadata</key><dict><key>textureFileName</key><string>t.png</string></dict></dict>"},
        {"no texture", "<dict><key>frames</key><dict/></dict>"},
        {"missing texture file",
         "<dict><key>frames</key><dict/><key>metadata</key><dict><key>textureFileName</key><string>gone.png</"
         "string>"
         "</dict></dict>"},
        {"bad rect",
         "<dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>{{0,0},{oops}}</string></"
         "dict>"
         "</dict><key>metadata</key><dict><key>textureFileName</key><string>t.png</string></dict></dict>"},
        {"rotated frame",
         "<dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
         "<key>rotated</key><true/></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
         "<string>t.png</string></dict></dict>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round rewrites the same file name. That works because a refused sheet is not
        // remembered as loaded, so the next call reads the new contents.
        writeFile("bad.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\">" + c.body + "</plist>");
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bad.plist"));
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
        EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("bad.plist"));
    }
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("absent.plist"));
}

// After a context loss the renderer's textures are gone but the Texture2D objects remain. Sprites
// hold pointers to those objects, so a reload has to refill them in place and not create
// replacements.
TEST_F(TextureTest, ReloadAfterLostContextRefillsTheSameTextureObjects) {
    NullRenderer* r = renderer();
    writePng("a.png", 20, 10);
    writePng("title/title_txt0.png", 64, 32);
    Texture2D* a = TextureCache::getInstance()->addImage("a.png");
    Texture2D* b = TextureCache::getInstance()->addImage("title/title_txt0.png");
    Texture2D* photo =
        TextureCache::getInstance()->addImageFromMemory("photo", engtest::makePng(8, 8, 0xFFu));
    // Stops the test on a failed load, since the pointers are dereferenced below.
    ASSERT_TRUE(a && b && photo);
    Sprite* s = Sprite::createWithTexture(b);
    s->retain();
    EXPECT_EQ(r->getLiveTextureCount(), 3);
    // Baseline for the upload count, so the reload can be measured as exactly one upload for each
    // of the three textures.
    const int uploads = r->getUploadCount();

    r->simulateContextLoss();
    EXPECT_EQ(r->getLiveTextureCount(), 0);
    // The third texture has no file, and the byte vector passed in was a temporary. It can be
    // reloaded only because the cache side kept what it needs.
    EXPECT_EQ(TextureCache::getInstance()->reloadAllTextures(), 3);
    EXPECT_EQ(r->getUploadCount(), uploads + 3);
    EXPECT_EQ(r->getLiveTextureCount(), 3);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("title/title_txt0.png"), b);
    EXPECT_EQ(s->getTexture(), b);
    EXPECT_EQ(b->getPixelsWide(), 64);
    EXPECT_EQ(photo->getPixelsHigh(), 8);
    EXPECT_NE(a->getBackendHandle(), 0u);

    // A texture the game keeps outside the cache is re-initialised into the same object.
    std::vector<uint8_t> photoBytes = engtest::makePng(4, 2, 0xFFu);
    Texture2D* own = Texture2D::createWithData(photoBytes.data(), photoBytes.size());
    ASSERT_NE(own, nullptr);
    // Needed to hold the texture across the drain-free steps below; the cache has no entry for it.
    own->retain();
    r->simulateContextLoss();
    // Still 3, not 4: the reload covers cached textures only, so whoever keeps one outside the
    // cache must call initWithData on it, as the next step does.
    EXPECT_EQ(TextureCache::getInstance()->reloadAllTextures(), 3);
    EXPECT_TRUE(own->initWithData(photoBytes.data(), photoBytes.size()));
    EXPECT_EQ(r->getLiveTextureCount(), 4);
    own->release();
    // The release above gives back only the test's reference. The pool still holds the one from
    // creation, so the live count falls from 4 to 3 only after the drain.
    AutoreleasePool::drain();
    EXPECT_EQ(r->getLiveTextureCount(), 3);

    // A texture whose file went bad keeps its old size; the rest reload.
    writeFile("a.png", "not an image any more");
    r->simulateContextLoss();
    // The return value counts successes: one of the three fails, and that failure does not stop
    // the other two.
    EXPECT_EQ(TextureCache::getInstance()->reloadAllTextures(), 2);
    EXPECT_EQ(a->getPixelsWide(), 20);

    // Removing from the cache does not free a texture in use.
    TextureCache::getInstance()->removeTextureForKey("title/title_txt0.png");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("title/title_txt0.png"), nullptr);
    // The earlier drain cleared the pool's references and the cache has just dropped its own, so
    // the single one left is the sprite's. Once the sprite is released, b must not be used.
    EXPECT_EQ(b->getReferenceCount(), 1u);
    s->release();
    AutoreleasePool::drain();
}

TEST_F(TextureTest, WithoutPixelsWantedTexturesTakeTheirHeadersSidesAndBadHeadersStillFail) {
    NullRenderer* r = renderer();
    // Has to come before the first load, because it decides whether pixels are decoded or only the
    // sides are read from the header.
    r->setPixelsWanted(false);
    writePng("sheet.png", 300, 120);
    std::vector<uint8_t> jpeg = engtest::makeJpeg(40, 30, 0x2080C0FFu);
    Texture2D* sheet = TextureCache::getInstance()->addImage("sheet.png");
    Texture2D* photo = TextureCache::getInstance()->addImageFromMemory("photo", jpeg);
    ASSERT_TRUE(sheet && photo);
    EXPECT_EQ(sheet->getContentSize(), Size(300.f, 120.f));
    EXPECT_EQ(photo->getContentSize(), Size(40.f, 30.f));
    EXPECT_EQ(r->getLiveTextureCount(), 2);
    r->simulateContextLoss();
    // A reload works in this mode too, so the refill must not depend on decoded pixels.
    EXPECT_EQ(TextureCache::getInstance()->reloadAllTextures(), 2);

    std::vector<uint8_t> png = engtest::makePng(8, 4, 0xFFu);
    Image sides;
    ASSERT_TRUE(sides.initWithEncodedData(png.data(), png.size(), "png", Image::Content::SIDES));
    // An image read with SIDES has a width and height but a null data pointer, so callers must
    // check before they read pixels.
    EXPECT_EQ(sides.getData(), nullptr);
    EXPECT_EQ(sides.getWidth(), 8);

    // What the header shows is refused as when decoding.
    std::vector<uint8_t> cut(png.begin(), png.begin() + 40);
    std::vector<uint8_t> huge = png;
    // The width was 8, so changing its top byte gives 0x7F000008, over two billion.
    huge[16] = 0x7F;  // width above the side limit
    // Twelve bytes hold the signature and the length of the first chunk, so there are no sides to
    // read.
    std::vector<uint8_t> none(png.begin(), png.begin() + 12);
    // The cut copy keeps 40 bytes: 33 for the signature and IHDR, then 7 that break off inside the
    // next chunk's 8-byte header. Its sides are readable, yet it must still be refused.
    for (const auto& bad : {cut, huge, none, std::vector<uint8_t>{'n', 'o', 'p', 'e'}}) {
        Image image;
        EXPECT_FALSE(image.initWithEncodedData(bad.data(), bad.size(), "bad", Image::Content::SIDES));
        EXPECT_EQ(Texture2D::createWithData(bad.data(), bad.size()), nullptr);
    }

    // A renderer that wants pixels takes no image without them.
    r->setPixelsWanted(true);
    // The image read with SIDES carries no pixels to upload, so it is refused now, while the same
    // PNG bytes decode in full and give a texture.
    EXPECT_EQ(Texture2D::createWithImage(sides), nullptr);
    ASSERT_NE(Texture2D::createWithData(png.data(), png.size()), nullptr);
}
