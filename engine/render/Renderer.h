#pragma once
// What a frame draws, in drawing order. Nodes call these from `draw`; a backend turns them into GL
// calls (batching as it likes, but never across a scissor or stencil change) or, for the null
// backend, records them.
//
// Coordinates: vertices are in the drawing node's space; `transform` maps them to world space,
// which is window pixels with the origin at the lower left. Colours are premultiplied by the
// caller when the blend expects it (sprites do it).
//
// Textures reach the backend through `uploadTexture`/`deleteTexture`: Texture2D calls them with
// decoded RGBA8888 pixels (premultiplied alpha) and stores the handle the backend returns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;
class GLProgram;

struct V2F_C4B_T2F {
    Vec2 vertex;
    Color4B color;
    float u = 0.f;
    float v = 0.f;
};

// Corners: bl, br, tl, tr (a triangle strip).
struct Quad {
    V2F_C4B_T2F bl, br, tl, tr;
};

struct V2F_C4B {
    Vec2 vertex;
    Color4B color;
};

struct QuadCommand {
    const Texture2D* texture = nullptr;  // borrowed; null draws untextured
    const GLProgram* program = nullptr;  // borrowed; null means the standard textured program
    BlendFunc blend;
    Mat transform;
    const Quad* quads = nullptr;  // borrowed for the call only
    int quadCount = 0;
};

// Untextured triangles (triangle list). Indices are optional: null draws vertices in order.
struct TrianglesCommand {
    const GLProgram* program = nullptr;  // null means the standard position-colour program
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Mat transform;
    const V2F_C4B* vertices = nullptr;
    int vertexCount = 0;
    const uint16_t* indices = nullptr;
    int indexCount = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Frame bracket; the Director calls these around the visit.
    virtual void beginFrame() {}
    virtual void endFrame() {}
    virtual void clear(const Color4F& color) { (void)color; }

    virtual void drawQuads(const QuadCommand& cmd) = 0;
    virtual void drawTriangles(const TrianglesCommand& cmd) = 0;

    // Scissor test with a box in window pixels (bottom-left origin).
    virtual void setScissorEnabled(bool enabled) = 0;
    virtual void setScissorBox(int x, int y, int width, int height) = 0;

    // Stencil clipping: begin clears the stencil and routes the following draws into it only;
    // `stencilDrawContent` switches to drawing colour where the stencil was drawn; end turns the
    // stencil test off. Not nestable (no caller needs it).
    virtual void beginStencil() = 0;
    virtual void stencilDrawContent() = 0;
    virtual void endStencil() = 0;

    // Texture backend hooks. `handle` receives the backend's name for the texture; upload of an
    // existing handle replaces its contents (reload into the same object). `rgba8888` is null
    // only when `wantsPixels` is false. False on failure.
    virtual bool uploadTexture(uintptr_t& handle, const uint8_t* rgba8888, int width, int height) = 0;
    virtual void deleteTexture(uintptr_t handle) = 0;
    // Program hooks. `buildProgram` compiles and links with the fixed attribute slots.
    virtual bool buildProgram(GLProgram& program) = 0;
    virtual void deleteProgram(GLProgram& program) { (void)program; }
    // Called after a lost context before anything is reloaded: forget every cached GL state.
    virtual void invalidateStateCache() {}
    // Restores the backend's default GL state (blend on, depth off...).
    virtual void restoreDefaults() {}
    // Writes the last frame as a PNG file. False when the backend keeps no pixels (null) or the
    // file cannot be written.
    // Textures uploaded since the renderer was made (reloads included).
    virtual int getUploadCount() const { return 0; }
    // Draw calls of the last finished frame; -1 when the backend does not batch into real draws.
    virtual int getLastFrameDrawCalls() const { return -1; }
    virtual bool saveScreenshot(const std::string& path) {
        (void)path;
        return false;
    }

    // While on, nothing of the frame is looked at: visits still run every node's own visit (game
    // logic lives there) but skip the world matrices and `draw`, and a backend draws nothing.
    void setDrawingSkipped(bool skipped) { mDrawingSkipped = skipped; }
    bool isDrawingSkipped() const { return mDrawingSkipped; }
    // False when the backend throws texture contents away: textures then take their sides from
    // the picture's header and upload no pixels (Image::Content::SIDES).
    virtual bool wantsPixels() const { return true; }

    // Matrix stack used by Node::visit; the top is the transform of the node being visited.
    void pushMatrix(const Mat& m);
    void popMatrix();
    const Mat& getCurrentMatrix() const;
    size_t getMatrixDepth() const { return mMatrixStack.size(); }

  protected:
    Renderer();

  private:
    std::vector<Mat> mMatrixStack;
    bool mDrawingSkipped = false;
};

}  // namespace eng
