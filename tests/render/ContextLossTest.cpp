// A lost GL context: everything is re-created and the same pixels come back.
#include <gtest/gtest.h>

#include <fstream>

#include "GlTestSupport.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {
namespace test {
namespace {

// Draws sprites through the offscreen GLES renderer, makes the GL objects go away and compares
// pixels read back from the framebuffer. One test loses the whole context, rebuilds programs,
// textures and labels in the contextRestored hook and expects an identical frame. The other only
// makes the renderer forget its objects and checks that a texture stays invisible until it is
// filled again. checker supplies the pictures: opaque squares of 2 by 2 pixels that alternate
// between the given colour and black.
std::vector<uint8_t> checker(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            const bool on = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = on ? r : 0;
            p[1] = on ? g : 0;
            p[2] = on ? b : 0;
            p[3] = 255;
        }
    }
    return px;
}

class ContextLoss : public OffscreenTest {};

TEST_F(ContextLoss, ReloadsEveryTextureAndProgramAndDrawsTheSamePixels) {
    // A file texture, a cached memory texture, a memory texture the game keeps itself, a
    // program the game built (gray from the standard vertex source) and a TrueType label.
    ASSERT_TRUE(writePng(assetDir_ + "/file.png", 16, 16, checker(16, 16, 255, 64, 0)));
    Texture2D* fileTex = TextureCache::getInstance()->addImage("file.png");
    ASSERT_NE(fileTex, nullptr);
    const std::vector<uint8_t> memBytes = encodePng(16, 16, checker(16, 16, 0, 200, 255));
    Texture2D* memTex = TextureCache::getInstance()->addImageFromMemory("photo", memBytes);
    ASSERT_NE(memTex, nullptr);
    const std::vector<uint8_t> ownBytes = encodePng(8, 8, checker(8, 8, 255, 255, 0));
    Texture2D* own = Texture2D::createWithData(ownBytes.data(), ownBytes.size());
    ASSERT_NE(own, nullptr);
    // No cache holds this texture, so the test keeps a reference of its own until the release at
    // the end.
    own->retain();

    GLProgram* gray = GLProgram::createWithSources("GameGray", GLProgramCache::positionTextureColorVert(),
                                                   GLProgramCache::grayFrag(), true);
    ASSERT_NE(gray, nullptr);
    // The restore hook does not touch gray itself; the only program reload it calls is the one of
    // the cache gray is registered with here.
    GLProgramCache::getInstance()->addGLProgram(gray, "GameGray");
    ASSERT_TRUE(gray->link());

    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The last row draws the file texture again with the gray program, so a program that was not
    // rebuilt would change pixels even when the textures are right.
    const struct {
        Texture2D* tex;
        float x, y, scale;
        bool gray;
    } sprites[] = {{fileTex, 20, 20, 2.f, false},
                   {memTex, 60, 20, 2.f, false},
                   {own, 100, 20, 3.f, false},
                   {fileTex, 140, 20, 2.f, true}};
    for (const auto& d : sprites) {
        Sprite* s = Sprite::createWithTexture(d.tex);
        ASSERT_NE(s, nullptr);
        s->setPosition(Vec2(d.x, d.y));
        s->setScale(d.scale);
        if (d.gray) s->setShaderProgram(gray);
        scene->addChild(s);
    }
    const std::string font = cjkFontPath();
    // Without the font the label is left out and the rest of the test still runs.
    if (!font.empty()) {
        Label* label = Label::createWithTTF("Par 3 파", font, 20.f);
        ASSERT_NE(label, nullptr);
        label->setPosition(Vec2(80, 80));
        scene->addChild(label);
    }

    drawFrame();
    std::vector<uint8_t> before;
    ASSERT_TRUE(renderer()->readPixels(0, 0, kWidth, kHeight, &before));
    const uint32_t generation = renderer()->getContextGeneration();
    const int liveTextures = renderer()->getLiveTextureCount();
    // The file, memory and privately held textures make three; a label may add more.
    ASSERT_GE(liveTextures, 3);

    SdlRunnerHooks hooks;
    bool restored = false;
    // Captures locals by reference, so the hook must not run once the test body has returned.
    hooks.contextRestored = [&]() {
        restored = true;
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        TextureCache::getInstance()->reloadAllTextures();
        Label::reloadAllTrueTypeLabels();
        // The game re-initialises its own memory textures into the same objects.
        EXPECT_TRUE(own->initWithData(ownBytes.data(), ownBytes.size()));
    };
    runner_.setHooks(hooks);
    ASSERT_TRUE(runner_.simulateContextLoss());
    EXPECT_TRUE(restored);
    // Shows that a new context was really made; without that, equal pixels would prove nothing.
    EXPECT_NE(renderer()->getContextGeneration(), generation);
    drawFrame();
    std::vector<uint8_t> after;
    ASSERT_TRUE(renderer()->readPixels(0, 0, kWidth, kHeight, &after));
    // An equal count means that no texture was left out and none was created twice.
    EXPECT_EQ(renderer()->getLiveTextureCount(), liveTextures);
    size_t differing = 0;
    // Both reads cover the same 160 by 120 area, 76800 bytes at four per pixel, so one index
    // serves both buffers.
    for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "pixels changed across the lost context";

    own->release();
}

TEST_F(ContextLoss, StaleHandlesDrawNothingInsteadOfANewTexture) {
    // GL names restart in a new context, so a texture not yet reloaded must not pick up the
    // object that took its old name.
    const std::vector<uint8_t> redBytes = encodePng(8, 8, checker(8, 8, 255, 0, 0));
    Texture2D* stale = Texture2D::createWithData(redBytes.data(), redBytes.size());
    ASSERT_NE(stale, nullptr);
    stale->retain();
    renderer()->invalidateStateCache();  // as at a loss: every GL object is forgotten
    renderer()->restoreDefaults();
    const std::vector<uint8_t> yellowBytes = encodePng(8, 8, checker(8, 8, 255, 255, 0));
    Texture2D* fresh = Texture2D::createWithData(yellowBytes.data(), yellowBytes.size());
    ASSERT_NE(fresh, nullptr);

    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* a = Sprite::createWithTexture(stale);
    a->setPosition(Vec2(20, 20));
    a->setScale(2.f);
    scene->addChild(a);
    Sprite* b = Sprite::createWithTexture(fresh);
    b->setPosition(Vec2(60, 20));
    b->setScale(2.f);
    scene->addChild(b);
    drawFrame();
    std::vector<uint8_t> px;
    // An 8 by 8 probe centred on the sprite's position (20, 20). It is wider than one checker
    // square even at scale 2, so a drawn texture would show its colour here and not just black.
    ASSERT_TRUE(renderer()->readPixels(16, 16, 8, 8, &px));
    for (size_t i = 0; i < px.size(); i += 4)
        ASSERT_EQ(px[i] + px[i + 1] + px[i + 2], 0) << "stale texture drew";
    ASSERT_TRUE(renderer()->readPixels(56, 16, 8, 8, &px));
    int yellow = 0;
    // Some pixels are enough, since the other squares of the pattern are black.
    for (size_t i = 0; i < px.size(); i += 4) yellow += px[i] == 255 && px[i + 1] == 255 ? 1 : 0;
    EXPECT_GT(yellow, 0);

    // Reloading into the same object makes it draw again.
    EXPECT_TRUE(stale->initWithData(redBytes.data(), redBytes.size()));
    drawFrame();
    int red = 0;
    ASSERT_TRUE(renderer()->readPixels(16, 16, 8, 8, &px));
    // Requiring green to be 0 tells red from yellow, so pixels of the fresh texture would not be
    // counted.
    for (size_t i = 0; i < px.size(); i += 4) red += px[i] == 255 && px[i + 1] == 0 ? 1 : 0;
    EXPECT_GT(red, 0);
    stale->release();
}

}  // namespace
}  // namespace test
}  // namespace eng
