// What the null renderer records for a frame.
#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace eng;
using Kind = NullRenderer::Kind;

namespace {

// The first test builds one scene, runs a frame and checks the record list by position. The second
// needs no frame: it reads the bounds and vertices straight from a DrawNode.
class RendererTest : public engtest::EngineTest {};

// Clips its subtree with the scissor box, as the game's clip layers do.
class ScissorNode : public Node {
  public:
    static ScissorNode* create() {
        ScissorNode* n = new ScissorNode();
        n->autorelease();
        return n;
    }
    // The scissor calls enclose Node::visit, so the records of the whole subtree fall between on
    // and off. Without the final call, siblings drawn later would be clipped too.
    void visit() override {
        Renderer* r = Director::getInstance()->getRenderer();
        r->setScissorEnabled(true);
        // These numbers go to the renderer as they are. The test's scene is scaled by 2, yet the
        // recorded x is still 10 and the height still 50.
        r->setScissorBox(10, 20, 100, 50);
        Node::visit();
        r->setScissorEnabled(false);
    }
};

// Reduces the records to their kinds, so that one comparison checks the order of the whole frame.
std::vector<Kind> kindsOf(const std::vector<NullRenderer::Record>& records) {
    std::vector<Kind> kinds;
    for (const auto& r : records) kinds.push_back(r.kind);
    return kinds;
}

}  // namespace

TEST_F(RendererTest, FrameRecordsQuadsByTextureAndProgramWithScissorAndStencilInOrder) {
    writePng("a.png", 32, 16);
    writePng("b.png", 8, 8);
    Texture2D* ta = TextureCache::getInstance()->addImage("a.png");
    Texture2D* tb = TextureCache::getInstance()->addImage("b.png");
    GLProgramCache* programs = GLProgramCache::getInstance();
    GLProgram* standard = programs->getGLProgram("ShaderPositionTextureColor");
    GLProgram* gray = programs->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_GRAY);
    // The test stops here if a program is missing, because the pointers are used and compared
    // below.
    ASSERT_TRUE(standard && gray && programs->getGLProgram("ShaderPositionColor"));
    EXPECT_EQ(programs->getGLProgram("NoSuchProgram"), nullptr);
    EXPECT_NE(gray->getFragmentSource().find("0.299, 0.587, 0.114"), std::string::npos);
    EXPECT_EQ(gray->getVertexSource(), GLProgramCache::positionTextureColorVert());

    Scene* scene = Scene::create();
    // With the anchor at the origin, the scale of 2 simply doubles every coordinate, so expected
    // pixel bounds are twice the point values.
    scene->setAnchorPoint(Vec2::ZERO);
    scene->setScale(2.f);
    Director::getInstance()->runWithScene(scene);
    LayerColor* bg = LayerColor::create(Color4B(0, 0, 0, 255), 400.f, 240.f);
    // z -1 puts the fill before the other children, which share z 0 and draw in the order they
    // were added. The record indices below depend on this.
    scene->addChild(bg, -1);

    Sprite* a = Sprite::createWithTexture(ta);
    a->setPosition(50.f, 50.f);  // anchor (0.5, 0.5): covers 34..66 x 42..58 in points
    scene->addChild(a);
    Sprite* b = Sprite::createWithTexture(tb);
    // b and glow share a texture but differ in program, colour and blend, so records 2 and 3 show
    // that this state is kept for each sprite.
    b->setShaderProgram(gray);
    b->setColor(Color3B(255, 0, 0));
    b->setOpacity(128);
    scene->addChild(b);
    Sprite* glow = Sprite::createWithTexture(tb);
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(glow);

    ScissorNode* clip = ScissorNode::create();
    clip->addChild(Sprite::createWithTexture(ta));
    scene->addChild(clip);

    DrawNode* stencil = DrawNode::create();
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    stencil->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 1.f, Color4F(1, 1, 1, 1));
    ClippingNode* masked = ClippingNode::create(stencil);
    masked->setPosition(100.f, 0.f);
    masked->addChild(Sprite::createWithTexture(tb));
    scene->addChild(masked);
    Sprite* hidden = Sprite::createWithTexture(ta);
    // A hidden sprite must leave no record. It uses texture ta, so drawing it would raise that
    // texture's count from 2 to 3.
    hidden->setVisible(false);
    scene->addChild(hidden);

    Director::getInstance()->mainLoop();
    const auto& rec = renderer()->getRecords();
    // This has to be an assertion that ends the test, since the checks below index up to rec[11]
    // and a shorter list would be read out of range.
    ASSERT_EQ(kindsOf(rec),
              (std::vector<Kind>{Kind::TRIANGLES, Kind::QUAD, Kind::QUAD, Kind::QUAD, Kind::SCISSOR_ON,
                                 Kind::SCISSOR_BOX, Kind::QUAD, Kind::SCISSOR_OFF, Kind::STENCIL_BEGIN,
                                 Kind::TRIANGLES, Kind::STENCIL_CONTENT, Kind::QUAD, Kind::STENCIL_END}));
    // The colour layer's fill, in world pixels.
    EXPECT_EQ(rec[0].worldBounds, Rect(0, 0, 800, 480));
    EXPECT_EQ(rec[0].program, programs->getGLProgram("ShaderPositionColor"));
    // Sprite a: standard program, premultiplied blend, world bounds scaled by the scene.
    EXPECT_EQ(rec[1].texture, ta);
    EXPECT_EQ(rec[1].program, standard);
    EXPECT_EQ(rec[1].blend, BlendFunc::ALPHA_PREMULTIPLIED);
    // The point box 34..66 x 42..58 doubles to an origin of (68, 84) and a size of 64 x 32.
    EXPECT_EQ(rec[1].worldBounds, Rect(68, 84, 64, 32));
    // Sprite b: gray program, colour premultiplied by its opacity.
    EXPECT_EQ(rec[2].texture, tb);
    EXPECT_EQ(rec[2].program, gray);
    // Red becomes 255 * 128 / 255 = 128, while alpha stays 128.
    EXPECT_EQ(rec[2].color, Color4B(128, 0, 0, 128));
    EXPECT_EQ(rec[3].blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(rec[5].x, 10);
    EXPECT_EQ(rec[5].height, 50);
    EXPECT_TRUE(rec[6].scissored);
    // Record 11 is the masked sprite, drawn after the scissor node has finished, so the scissor
    // must no longer apply.
    EXPECT_FALSE(rec[11].scissored);
    // The stencil polygon goes to the stencil only, in the clipping node's space; the child is masked.
    EXPECT_TRUE(rec[9].stencilWrite);
    EXPECT_EQ(rec[9].worldBounds.getMinX(), 199.f);  // (100 - border/2) * 2
    EXPECT_TRUE(rec[11].stencilMasked);
    EXPECT_EQ(renderer()->countQuads(ta), 2);
    // A null texture matches any texture, so this counts by program alone and finds just b.
    EXPECT_EQ(renderer()->countQuads(nullptr, gray), 1);
    // The five quads are a, b, glow, the scissored sprite and the masked sprite. The fill and the
    // stencil shape are recorded as triangles and do not count.
    EXPECT_EQ(renderer()->countQuads(), 5);

    // The stencil is redrawn at run time; an empty stencil shows nothing.
    stencil->clear();
    masked->setStencil(nullptr);
    Director::getInstance()->mainLoop();
    EXPECT_EQ(renderer()->countKind(Kind::STENCIL_BEGIN), 0);
    // Only the masked sprite is gone, so 5 - 1 = 4. The quad counts cover the latest frame alone,
    // while the frame count keeps growing.
    EXPECT_EQ(renderer()->countQuads(), 4);
    EXPECT_EQ(renderer()->getFrameCount(), 2);
}

TEST_F(RendererTest, DrawNodeShapesCoverWhatTheyDraw) {
    DrawNode* d = DrawNode::create();
    // The lambdas run in the loop, not while the table is built, and all draw into the same node.
    // A radius widens the bounds on every side: the segment 0..10 with radius 2 covers -2..12, and
    // the dot at 5 with radius 3 covers 2..8.
    const struct {
        const char* name;
        std::function<void()> draw;
        Rect bounds;
    } cases[] = {
        {"bordered triangle",
         [d] {
             const Vec2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
             // A border of 2 reaches 1 outwards along each edge's normal. That gives -1 at the
             // left and bottom, but 10 + 0.7071 at the right and top, where the slanted edge ends.
             // A mitred tip would reach further.
             d->drawPolygon(tri, 3, Color4F(1, 0, 0, 1), 2.f, Color4F(1, 1, 1, 1));
         },
         Rect(-1.f, -1.f, 11.7071f, 11.7071f)},
        {"segment", [d] { d->drawSegment(Vec2(0, 0), Vec2(10, 0), 2.f, Color4F(1, 1, 1, 1)); },
         Rect(-2, -2, 14, 4)},
        {"dot", [d] { d->drawDot(Vec2(5, 5), 3.f, Color4F(1, 1, 1, 1), 4); }, Rect(2, 2, 6, 6)},
        {"degenerate input draws nothing",
         [d] {
             // Each call has one unusable input: no points, fewer than three points, a zero
             // radius, a negative radius. None may add a vertex, or the bounds would not stay
             // zero.
             d->drawPolygon(nullptr, 5, Color4F(), 1.f, Color4F());
             const Vec2 two[2] = {{0, 0}, {1, 1}};
             d->drawPolygon(two, 2, Color4F(), 1.f, Color4F());
             d->drawDot(Vec2(1, 1), 0.f, Color4F());
             d->drawSegment(Vec2(1, 1), Vec2(1, 1), -1.f, Color4F());
         },
         Rect::ZERO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shapes add up in the node, so without this the bounds would include the earlier cases.
        d->clear();
        c.draw();
        Rect got = d->getDrawnBounds();
        EXPECT_NEAR(got.getMinX(), c.bounds.getMinX(), 1e-3f);
        EXPECT_NEAR(got.getMinY(), c.bounds.getMinY(), 1e-3f);
        EXPECT_NEAR(got.getMaxX(), c.bounds.getMaxX(), 1e-3f);
        EXPECT_NEAR(got.getMaxY(), c.bounds.getMaxY(), 1e-3f);
        // Vertices are drawn as separate triangles, so they must come in threes. Zero vertices
        // also pass.
        EXPECT_EQ(d->getVertices().size() % 3, 0u);
    }
}
