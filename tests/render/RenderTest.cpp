// A small scene drawn for real offscreen, checked at chosen pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GlTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Batch.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/Requires.h"

namespace eng {
namespace test {
namespace {

// 16x16 sheet: red, blue, white and green 8x8 cells.
void writeSheet(const std::string& dir, const std::string& base) {
    std::vector<uint8_t> px(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &px[(y * 16 + x) * 4];
            const bool right = x >= 8, lower = y >= 8;  // image rows top first
            const uint8_t cell[4][3] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 255}, {0, 255, 0}};
            // Gives 0 to 3 in reading order. Pixel (10, 3) is right and upper, so it takes cell 1,
            // blue.
            const int c = (lower ? 2 : 0) + (right ? 1 : 0);
            p[0] = cell[c][0];
            p[1] = cell[c][1];
            p[2] = cell[c][2];
            p[3] = 255;
        }
    }
    // A failed write leaves this helper before the plist is made, but does not by itself stop the
    // caller.
    ASSERT_TRUE(writePng(dir + "/" + base + ".png", 16, 16, px));
    std::ofstream plist(dir + "/" + base + ".plist");
    // The frame rectangles must agree with the cells painted above; both count from the top left
    // corner of the image.
    plist << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>red.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>rotated</key><false/></dict>
<key>blue.png</key><dict><key>frame</key><string>{{8,0},{8,8}}</string><key>rotated</key><false/></dict>
<key>white.png</key><dict><key>frame</key><string>{{0,8},{8,8}}</string><key>rotated</key><false/></dict>
<key>green.png</key><dict><key>frame</key><string>{{8,8},{8,8}}</string><key>rotated</key><false/></dict>
</dict>
<key>metadata</key><dict><key>textureFileName</key><string>)"
          << base << R"(.png</string></dict>
</dict></plist>
)";
}

// Clips its children to a window-pixel box through the renderer, as the game's layers do.
class ScissorNode : public Node {
  public:
    // The node comes back autoreleased, so callers hand it to a parent instead of deleting it.
    static ScissorNode* create(int x, int y, int w, int h) {
        auto* n = new ScissorNode();
        n->init();
        n->box_[0] = x;
        n->box_[1] = y;
        n->box_[2] = w;
        n->box_[3] = h;
        n->autorelease();
        return n;
    }
    // The box is set before the children are visited and applies to them alone. It is in window
    // pixels, so the node's own position does not move it. Afterwards the scissor is switched off,
    // not put back to an earlier box, so these nodes stand side by side in the tests and not
    // inside one another.
    void visit() override {
        Renderer* r = Director::getInstance()->getRenderer();
        r->setScissorEnabled(true);
        r->setScissorBox(box_[0], box_[1], box_[2], box_[3]);
        Node::visit();
        r->setScissorEnabled(false);
    }

  private:
    int box_[4] = {};
};

// A missing frame is recorded as a failure, but an empty sprite is still returned, so callers can
// pass the result straight to addChild without a null check.
Sprite* frameSprite(const char* name, float x, float y, float scale) {
    Sprite* s = Sprite::createWithSpriteFrameName(name);
    EXPECT_NE(s, nullptr) << name;
    if (!s) return Sprite::create();
    s->setPosition(Vec2(x, y));
    s->setScale(scale);
    return s;
}

// The tolerance applies to each channel by itself, and alpha is not compared. Exact colours use 0;
// blended ones leave room for rounding.
void expectColor(const Rgba& got, int r, int g, int b, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, r, tolerance) << what;
    EXPECT_NEAR(got.g, g, tolerance) << what;
    EXPECT_NEAR(got.b, b, tolerance) << what;
}

// Gives each test the colour sheet, loaded as sprite frames, and an empty running scene. Tests add
// nodes to `scene_`, call drawFrame() and then probe the window.
class RenderScene : public OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function alone. Without
        // this check the rest would go on with no GL context.
        if (IsSkipped() || HasFatalFailure()) return;
        writeSheet(assetDir_, "sheet");
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
    }
    Scene* scene_ = nullptr;
};

// Puts each feature in its own part of the 160 x 120 window, so that one picture can check them
// all. Probes come in pairs where possible: one point that must be painted and one close by that
// must not.
TEST_F(RenderScene, SpritesRotationGrayScissorStencilAndAdditiveParticle) {
    // Sheet sprites, one scaled, one rotated 45 degrees and scaled.
    scene_->addChild(frameSprite("red.png", 20, 100, 2.f));
    // Scaled by 3, the 8 pixel cell is a 24 pixel square reaching 12 from its centre. Turned by 45
    // degrees, its tips reach about 17.
    Sprite* diamond = frameSprite("blue.png", 60, 100, 3.f);
    diamond->setRotation(45.f);
    scene_->addChild(diamond);

    // The gray program on a red sprite.
    Sprite* gray = frameSprite("red.png", 100, 100, 2.f);
    gray->setShaderProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_GRAY));
    scene_->addChild(gray);

    // Additive particle over a dark blue patch: one still particle at the emitter.
    LayerColor* patch = LayerColor::create(Color4B(0, 0, 128, 255), 30, 30);
    // The patch covers x 120 to 150 and y 85 to 115, which leaves a blue rim around the 10 pixel
    // particle at (135, 100).
    patch->setPosition(Vec2(120, 85));
    scene_->addChild(patch);
    ParticleSystem* ps = ParticleSystem::createWithTotalParticles(1);
    ASSERT_NE(ps, nullptr);
    SpriteFrame* white = SpriteFrameCache::getInstance()->getSpriteFrameByName("white.png");
    ASSERT_NE(white, nullptr);
    // The white cell adds no colour of its own, so the particle shows exactly its start colour.
    ps->setTextureWithRect(white->getTexture(), white->getRect());
    ps->setDuration(ParticleSystem::DURATION_INFINITY);
    // At 1000 a second the single particle comes out in the first update, and its ten second life
    // keeps it there for the probes. All variances and the speed are zero, so its place, size and
    // colour are the same in each run.
    ps->setEmissionRate(1000.f);
    ps->setLife(10.f);
    ps->setLifeVar(0.f);
    ps->setSpeed(0.f);
    ps->setSpeedVar(0.f);
    ps->setPosVar(Vec2::ZERO);
    ps->setStartSize(10.f);
    ps->setStartSizeVar(0.f);
    ps->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    ps->setStartColor(Color4F(1.f, 0.f, 0.f, 1.f));
    ps->setStartColorVar(Color4F(0, 0, 0, 0));
    ps->setEndColor(Color4F(1.f, 0.f, 0.f, 1.f));
    ps->setEndColorVar(Color4F(0, 0, 0, 0));
    // Adding red to the patch gives (255, 0, 128). Ordinary blending of an opaque particle would
    // hide the blue and give (255, 0, 0).
    ps->setBlendFunc(BlendFunc::ADDITIVE);
    ps->setPosition(Vec2(135, 100));
    scene_->addChild(ps);

    // Scissor: a green square cut to the box (10, 10)-(30, 30).
    ScissorNode* cut = ScissorNode::create(10, 10, 20, 20);
    // The layer is 40 pixels wide and high from the origin, so (5, 5) and (35, 35) lie on it and
    // are black only because of the scissor.
    cut->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 40, 40));
    scene_->addChild(cut);

    // Stencil: a yellow square shown only inside a triangle.
    DrawNode* triangle = DrawNode::create();
    // A point is inside when its distances from the corner at (0, 0) add up to less than 40. With
    // the clip node at (50, 10), probe (55, 15) gives 5 + 5 and is inside, while (85, 45) gives 35
    // + 35 and is outside, though still on the yellow square.
    const Vec2 corners[3] = {Vec2(0, 0), Vec2(40, 0), Vec2(0, 40)};
    triangle->drawPolygon(corners, 3, Color4F(1, 1, 1, 1), 1.f, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(triangle);
    clip->setPosition(Vec2(50, 10));
    clip->addChild(LayerColor::create(Color4B(255, 255, 0, 255), 40, 40));
    scene_->addChild(clip);

    drawFrame();  // the particle is emitted in the first frame's update
    drawFrame();

    expectColor(pixel(20, 100), 255, 0, 0, 0, "scaled sprite");
    // The red sprite is 16 pixels wide and ends at x = 28.
    expectColor(pixel(30, 100), 0, 0, 0, 0, "beside the scaled sprite");
    expectColor(pixel(60, 100), 0, 0, 255, 0, "rotated sprite centre");
    // 14 pixels from the centre is past the unrotated edge at 12 and short of the tip at 17.
    expectColor(pixel(74, 100), 0, 0, 255, 0, "diamond tip, outside the unrotated square");
    // This point is 11 from the centre on both axes, inside the unrotated square. Their sum, 22,
    // is more than 17, so the diamond misses it.
    expectColor(pixel(71, 111), 0, 0, 0, 0, "square corner, outside the diamond");
    // Red counts for about 0.3 in the usual brightness formula, and 0.3 of 255 is about 76.
    expectColor(pixel(100, 100), 76, 76, 76, 2, "gray program");
    expectColor(pixel(135, 100), 255, 0, 128, 1, "additive particle over blue");
    expectColor(pixel(123, 88), 0, 0, 128, 1, "blue patch beside the particle");
    expectColor(pixel(15, 15), 0, 255, 0, 0, "inside the scissor box");
    expectColor(pixel(5, 5), 0, 0, 0, 0, "scissored off below");
    expectColor(pixel(35, 35), 0, 0, 0, 0, "scissored off above");
    expectColor(pixel(55, 15), 255, 255, 0, 0, "inside the stencil triangle");
    expectColor(pixel(85, 45), 0, 0, 0, 0, "stencil square outside the triangle");
}

TEST_F(RenderScene, LabelsInKoreanAndEnglishPutInkInsideTheirBoxOnly) {
    const std::string font = cjkFontPath();
    GOLF_REQUIRE(!font.empty(), "fonts-wqy-microhei is not installed");
    struct Case {
        const char* text;
        float x, y;
    };
    const Case cases[] = {{"Golf", 10, 70}, {"골프", 10, 20}};
    std::vector<Label*> labels;
    for (const Case& c : cases) {
        Label* l = Label::createWithTTF(c.text, font, 24.f);
        ASSERT_NE(l, nullptr) << c.text;
        // With the anchor at the bottom left corner the label's position is also the origin of its
        // box, so the same numbers serve for reading the pixels back.
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(Vec2(c.x, c.y));
        scene_->addChild(l);
        labels.push_back(l);
    }
    drawFrame();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const Size box = labels[i]->getContentSize();
        // An empty label would make the pixel counts below meaningless, so a box of real size is
        // required first.
        ASSERT_GT(box.width, 10.f);
        ASSERT_GT(box.height, 10.f);
        std::vector<uint8_t> px;
        const int x0 = static_cast<int>(cases[i].x), y0 = static_cast<int>(cases[i].y);
        const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
        ASSERT_TRUE(renderer()->readPixels(x0, y0, w, h, &px));
        int ink = 0;
        // Steps over four bytes a pixel and looks at red alone. Faint edge pixels at half
        // brightness or less do not count.
        for (size_t p = 0; p < px.size(); p += 4) ink += px[p] > 128 ? 1 : 0;
        // More than a twentieth of the box must be bright: a box of 50 x 30 needs at least 76
        // pixels.
        EXPECT_GT(ink, w * h / 20) << "glyphs drawn inside the box";
        // The width was cut to a whole number, so a box 50.7 wide still touches column 50.
        // Starting one column further on leaves that one out of the check.
        ASSERT_TRUE(renderer()->readPixels(x0 + w + 1, y0, 10, h, &px));
        for (size_t p = 0; p < px.size(); p += 4) ASSERT_EQ(px[p], 0) << "ink right of the box";
    }
}

TEST_F(RenderScene, BitmapFontSkeletonAndDrawNodeDraw) {
    // Bitmap font: one white 8x8 glyph 'A' on its page; the label tints it red.
    std::vector<uint8_t> page(16 * 8 * 4, 255);
    ASSERT_TRUE(writePng(assetDir_ + "/font.png", 16, 8, page));
    {
        // The braces close the stream, so the text is on disk before the label reads it.
        std::ofstream fnt(assetDir_ + "/font.fnt");
        // An advance of 8 equal to the glyph's width sets the letters edge to edge: with the label
        // at x = 10 they cover 10 to 18 and 18 to 26.
        fnt << "info face=\"t\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
               "padding=0,0,0,0 spacing=0,0\n"
               "common lineHeight=8 base=8 scaleW=16 scaleH=8 pages=1 packed=0\n"
               "page id=0 file=\"font.png\"\n"
               "chars count=1\n"
               "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n";
    }
    Label* text = Label::createWithBMFont("font.fnt", "AA");
    ASSERT_NE(text, nullptr);
    text->setAnchorPoint(Vec2(0, 0));
    text->setPosition(Vec2(10, 10));
    // The page is plain white, so multiplying by the label colour gives pure red.
    text->setColor(Color3B(255, 0, 0));
    scene_->addChild(text);

    // Skeleton: one slot showing the sheet's blue cell, drawn 16x16 around the origin.
    {
        // Both streams close at the end of this block, before the skeleton is loaded from the
        // files.
        std::ofstream atlas(assetDir_ + "/skel.atlas");
        // The region must match the blue cell's place in the sheet, 8 pixels in from the left on
        // the top row.
        atlas << R"({"image": "sheet.png", "regions": {"blue.png": {"x": 8, "y": 0, "w": 8, "h": 8}}})";
        std::ofstream json(assetDir_ + "/skel.json");
        json << R"({"format": "eng-skeleton", "version": 1, "bounds": [-8, -8, 16, 16],
            "bones": [{"name": "root"}],
            "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
            "attachments": {"body": {"region": "blue.png", "width": 16, "height": 16}},
            "animations": {}})";
    }
    SkeletonNode* skeleton = SkeletonNode::createWithFile("skel.json", "skel.atlas");
    ASSERT_NE(skeleton, nullptr);
    skeleton->setPosition(Vec2(80, 60));
    scene_->addChild(skeleton);

    // Draw node: a half-transparent green square (straight alpha) with a white border.
    DrawNode* shape = DrawNode::create();
    // The probe at x = 110 lies on this square's left edge, where the 2 pixel border is drawn.
    const Vec2 square[4] = {Vec2(110, 10), Vec2(150, 10), Vec2(150, 50), Vec2(110, 50)};
    shape->drawPolygon(square, 4, Color4F(0, 1, 0, 0.5f), 2.f, Color4F(1, 1, 1, 1));
    scene_->addChild(shape);

    drawFrame();
    expectColor(pixel(13, 13), 255, 0, 0, 0, "first glyph");
    expectColor(pixel(21, 13), 255, 0, 0, 0, "second glyph");
    expectColor(pixel(30, 13), 0, 0, 0, 0, "after the text");
    expectColor(pixel(80, 60), 0, 0, 255, 0, "skeleton slot");
    // The slot is 16 pixels wide and high around (80, 60), so it ends at x = 88 and y = 68. This
    // probe is just within that corner, and the next one, at x = 90, is past the edge.
    expectColor(pixel(87, 67), 0, 0, 255, 0, "skeleton slot corner");
    expectColor(pixel(90, 60), 0, 0, 0, 0, "outside the skeleton");
    // Half of 255 over black is 127.5, so the tolerance of 1 allows rounding either way.
    expectColor(pixel(130, 30), 0, 128, 0, 1, "polygon fill");
    expectColor(pixel(110, 30), 255, 255, 255, 0, "polygon border");
}

// Draws a white sprite with each blend function over the same dark blue and compares the result
// with the sum worked out by hand.
TEST_F(RenderScene, BlendFunctionsReachGl) {
    struct Case {
        const char* what;
        BlendFunc blend;
        uint8_t opacity;
        int r, g, b;  // expected over a (0, 0, 128) background with a white sprite
    };
    // In the first case the sprite adds 128 to each channel and keeps about half of the
    // background, so blue is 128 + 64 = 192. In the additive cases blue would be 255 + 128 and
    // stops at 255. In the inverting case white is multiplied by one minus the background, which
    // leaves 127 in blue and 255 elsewhere.
    const Case cases[] = {
        {"premultiplied, half opacity", BlendFunc::ALPHA_PREMULTIPLIED, 128, 128, 128, 192},
        {"additive", BlendFunc::ADDITIVE, 255, 255, 255, 255},
        {"one, one", BlendFunc{blend::ONE, blend::ONE}, 255, 255, 255, 255},
        {"invert", BlendFunc{blend::ONE_MINUS_DST_COLOR, blend::ZERO}, 255, 255, 255, 127},
        {"disabled", BlendFunc::DISABLE, 255, 255, 255, 255},
    };
    const int n = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
    // Fills the whole window, so the colour under each sprite is known.
    scene_->addChild(LayerColor::create(Color4B(0, 0, 128, 255), 160, 120));
    for (int i = 0; i < n; ++i) {
        // The sprites are 8 pixels wide and 20 apart, so none blends with its neighbour.
        Sprite* s = frameSprite("white.png", 10.f + 20.f * i, 60.f, 1.f);
        s->setBlendFunc(cases[i].blend);
        s->setOpacity(cases[i].opacity);
        scene_->addChild(s);
    }
    drawFrame();
    for (int i = 0; i < n; ++i) {
        expectColor(pixel(10 + 20 * i, 60), cases[i].r, cases[i].g, cases[i].b, 2, cases[i].what);
    }
}

// Counts draw calls as well as pixels, since a batch joined wrongly can still give the right
// picture.
TEST_F(RenderScene, BatchesBySheetAndNeverAcrossAScissorChange) {
    // Forty sprites from one sheet, then a second texture: two draw calls.
    for (int i = 0; i < 40; ++i)
        scene_->addChild(frameSprite(i % 2 ? "red.png" : "blue.png", 4.f * i, 10, 1.f));
    std::vector<uint8_t> other(8 * 8 * 4, 255);
    Texture2D* tex = TextureCache::getInstance()->addImageFromMemory("other", encodePng(8, 8, other));
    ASSERT_NE(tex, nullptr);
    Sprite* s = Sprite::createWithTexture(tex);
    s->setPosition(Vec2(100, 100));
    scene_->addChild(s);
    drawFrame();
    // Red and blue frames take turns but share the sheet's texture, so the forty go out in one
    // call, though each overlaps the next. The other texture needs the second.
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 2);

    // Same texture on both sides of a scissor change: the second sprite must be cut away.
    scene_->removeAllChildrenWithCleanup(true);
    scene_->addChild(frameSprite("red.png", 20, 60, 2.f));
    // The box ends at x = 10 and the sprite inside it starts at x = 52, so all of it must vanish.
    // Had it joined the first sprite's batch, it would have been drawn with no scissor.
    ScissorNode* cut = ScissorNode::create(0, 0, 10, 10);
    cut->addChild(frameSprite("red.png", 60, 60, 2.f));
    scene_->addChild(cut);
    drawFrame();
    expectColor(pixel(20, 60), 255, 0, 0, 0, "before the scissor");
    expectColor(pixel(60, 60), 0, 0, 0, 0, "after the scissor");
    // A command cut away entirely by the scissor still counts as a draw call.
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 2);
}

// Sprites of two textures in turn share two draw calls while none covers another, and are
// drawn exactly as in the visit order; one that covers an earlier sprite of the other texture
// keeps its place above it.
TEST_F(RenderScene, CommandsJoinEarlierBatchesOnlyWhenNothingBetweenCoversThem) {
    // The vector starts as zeros, so blue, which the loop leaves alone, stays 0 and the pixels are
    // yellow.
    std::vector<uint8_t> yellow(8 * 8 * 4);
    for (size_t i = 0; i < yellow.size(); i += 4) {
        yellow[i] = 255;
        yellow[i + 1] = 255;
        yellow[i + 3] = 255;
    }
    Texture2D* tex = TextureCache::getInstance()->addImageFromMemory("yellow", encodePng(8, 8, yellow));
    ASSERT_NE(tex, nullptr);
    auto other = [tex](float x, float y, float scale) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(Vec2(x, y));
        s->setScale(scale);
        return s;
    };
    // Reds lie along y = 20 and yellows along y = 40, so none touches another. The last two pairs,
    // at x = 168 and 188, are right of the 160 pixel window but still count in the draw calls
    // below.
    for (int i = 0; i < 10; ++i) {
        scene_->addChild(frameSprite("red.png", 8.f + 20.f * i, 20, 1.f));
        scene_->addChild(other(8.f + 20.f * i, 40, 1.f));
    }
    std::vector<uint8_t> strict, reordered;
    // In strict order each change of texture starts a new call, so ten pairs take 20. This picture
    // is the reference for the reordered one.
    renderer()->setReordering(false);
    drawFrame();
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 20);
    ASSERT_TRUE(renderer()->readPixels(0, 0, renderer()->getViewportWidth(), renderer()->getViewportHeight(), &strict));
    // Reordering stays on for the second half of the test, which relies on it.
    renderer()->setReordering(true);
    drawFrame();
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 2);
    ASSERT_TRUE(renderer()->readPixels(0, 0, renderer()->getViewportWidth(), renderer()->getViewportHeight(), &reordered));
    EXPECT_TRUE(strict == reordered) << "reordered batches changed the picture";

    // red, yellow over it, red beside: the second red may join the first, the yellow stays on top.
    scene_->removeAllChildrenWithCleanup(true);
    scene_->addChild(frameSprite("red.png", 60, 60, 2.f));
    scene_->addChild(other(64, 60, 1.f));
    scene_->addChild(frameSprite("red.png", 100, 60, 2.f));
    scene_->addChild(frameSprite("blue.png", 64, 60, 0.5f));  // over the yellow: after it
    drawFrame();
    // The yellow covers x 60 to 68 and the small blue on it 62 to 66, so x = 66 is the first
    // column right of the blue. At x = 56 the red, which starts at 52, is still bare.
    expectColor(pixel(66, 60), 255, 255, 0, 0, "yellow over the first red");
    expectColor(pixel(56, 60), 255, 0, 0, 0, "the first red around it");
    expectColor(pixel(64, 60), 0, 0, 255, 0, "blue over the yellow");
    // Blue uses the same sheet as the reds, but joining them would put it under the yellow, so it
    // needs a third call.
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 3);  // reds, yellow, blue
}

// Tiles side by side that run into each other by up to a pixel may be drawn in any
// order; a thin box inside another one's span is never taken for a neighbour.
TEST(PixelBoxTest, EdgesMeetingWithinAPixelDoNotOverlapButContainedSpansDo) {
    // A box starts empty and grows to take in each point added, so two opposite corners describe
    // it fully.
    auto box = [](float x0, float y0, float x1, float y1) {
        PixelBox b;
        b.add(Vec2(x0, y0));
        b.add(Vec2(x1, y1));
        return b;
    };
    // A shared strip of up to one pixel counts as meeting: 101 against 100 is no overlap, 102
    // against 100 is. The thin line is itself just 0.3 wide, so the width of the shared strip
    // alone would pass it as a neighbour; lying inside the tile is what makes it overlap.
    struct Case {
        PixelBox a, b;
        bool overlap;
        const char* what;
    } cases[] = {
        {box(0, 0, 100.2f, 50), box(100, 0, 200, 50), false, "tiles meeting by 0.2 px"},
        {box(0, 0, 101, 50), box(100, 0, 200, 50), false, "tiles laid a pixel into each other"},
        {box(0, 0, 102, 50), box(100, 0, 200, 50), true, "tiles overlapping by two pixels"},
        {box(0, 0, 100, 50), box(100, 0, 200, 50), false, "tiles touching"},
        {box(50, 10, 50.3f, 40), box(0, 0, 100, 50), true, "a thin line inside a tile"},
        {box(0, 0, 100, 50), box(0, 49.8f, 100, 90), false, "rows meeting by 0.2 px"},
        {box(0, 0, 10, 10), PixelBox(), false, "an empty box"},
    };
    for (const Case& c : cases) {
        // Each pair is asked both ways round, because the answer must not depend on which box
        // comes first.
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what;
    }
}

// GL counts rows from the bottom and the image file from the top, so a picture saved without
// turning it over would have both sprites in the wrong corners.
TEST_F(RenderScene, ScreenshotIsTheLastFrameTopRowFirst) {
    scene_->addChild(frameSprite("red.png", 4, 116, 1.f));   // top left
    scene_->addChild(frameSprite("blue.png", 156, 4, 1.f));  // bottom right
    drawFrame();
    const std::string path = assetDir_ + "/shot.png";
    ASSERT_TRUE(renderer()->saveScreenshot(path));
    Image shot;
    ASSERT_TRUE(shot.initWithFile(path));
    ASSERT_EQ(shot.getWidth(), kWidth);
    ASSERT_EQ(shot.getHeight(), kHeight);
    // Row 2, column 2 of the image, inside the red cell that fills its first eight rows and
    // columns. Each pixel takes four bytes.
    const uint8_t* topLeft = shot.getData() + (2 * kWidth + 2) * 4;
    // Row 117, column 157, three in from the far corner and inside the blue cell.
    const uint8_t* bottomRight = shot.getData() + ((kHeight - 3) * kWidth + kWidth - 3) * 4;
    EXPECT_EQ(topLeft[0], 255);
    EXPECT_EQ(topLeft[2], 0);
    EXPECT_EQ(bottomRight[0], 0);
    EXPECT_EQ(bottomRight[2], 255);
    EXPECT_EQ(topLeft[3], 255);
    // A folder that does not exist must give false.
    EXPECT_FALSE(renderer()->saveScreenshot(assetDir_ + "/no/such/dir/shot.png"));
}

TEST_F(RenderScene, BadProgramIsRefusedAndDrawsNothing) {
    // The vertex shader is a working one, so the refusal comes from the fragment source.
    GLProgram* bad = GLProgram::createWithSources("bad", GLProgramCache::positionTextureColorVert(),
                                                  "void main() { this is not glsl; }", true);
    // Making the program object succeeds even with a bad source; the error shows when the renderer
    // builds it.
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(renderer()->buildProgram(*bad));
    Sprite* s = frameSprite("red.png", 20, 20, 2.f);
    s->setShaderProgram(bad);
    scene_->addChild(s);
    drawFrame();
    expectColor(pixel(20, 20), 0, 0, 0, 0, "nothing drawn with a broken program");
    s->setShaderProgram(nullptr);
}

TEST_F(RenderScene, TrianglesWithAnIndexOutOfRangeAreRefused) {
    int asserts = 0;
    // Counts asserts for this test. The hook refers to a local variable, so it has to be removed
    // before the function ends.
    Log::setAssertHook([&](const char*, const char*, const char*, int) { ++asserts; });
    const V2F_C4B v[3] = {{Vec2(10, 10), Color4B(255, 0, 0, 255)},
                          {Vec2(50, 10), Color4B(255, 0, 0, 255)},
                          {Vec2(10, 50), Color4B(255, 0, 0, 255)}};
    // Three vertices allow the indices 0 to 2, so 7 would read past the end of the array.
    const uint16_t bad[3] = {0, 1, 7};
    TrianglesCommand cmd;
    cmd.vertices = v;
    cmd.vertexCount = 3;
    cmd.indices = bad;
    cmd.indexCount = 3;
    // The command is handed to the renderer directly, without a scene, so the test opens, clears
    // and ends the frame itself. The clear matters, since the probe below expects black.
    renderer()->beginFrame();
    renderer()->clear(Color4F(0, 0, 0, 1));
    renderer()->drawTriangles(cmd);
    renderer()->endFrame();
    Log::setAssertHook({});
    // The whole command is refused with a single assert, and none of its triangles is drawn.
    EXPECT_EQ(asserts, 1);
    EXPECT_EQ(renderer()->getLastFrameDrawCalls(), 0);
    // (15, 15) is inside the triangle that the three vertices describe, so it would be red if the
    // command had been drawn with good indices.
    expectColor(pixel(15, 15), 0, 0, 0, 0, "nothing drawn");
}

}  // namespace
}  // namespace test
}  // namespace eng
