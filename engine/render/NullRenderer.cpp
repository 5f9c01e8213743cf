/*
 * Stands in for a GL backend by turning each draw, scissor and stencil call into a Record,
 * appended in call order. Scissor and stencil calls also set mScissorOn and mStencilState, which
 * later draws copy into their records; beginFrame() clears the records but not these two states.
 * Textures exist only as handles and counters, with a generation number that tells handles made
 * before a simulated context loss from current ones.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"

namespace eng {

NullRenderer::NullRenderer() {
    // Clearing a vector keeps its capacity, so frames of up to 4096 records need no reallocation.
    mRecords.reserve(4096);
}

void NullRenderer::beginFrame() {
    mRecords.clear();
}

void NullRenderer::endFrame() {
    ++mFrames;
}

namespace {
struct Bounds {
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    bool empty = true;
    // The first point sets the box, so the zeros it starts with never stretch it. Under a pure
    // shift of (3, 4), the points (0, 0) and (10, 5) give x 3..13 and y 4..9, which rect() returns
    // as origin (3, 4) and size 10 by 5.
    void add(const Mat& m, const Vec2& v) {
        const float x = m.a * v.x + m.c * v.y + m.tx;
        const float y = m.b * v.x + m.d * v.y + m.ty;
        if (empty) {
            minX = maxX = x;
            minY = maxY = y;
            empty = false;
            return;
        }
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
    }
    Rect rect() const { return Rect(minX, minY, maxX - minX, maxY - minY); }
};
}  // namespace

void NullRenderer::drawQuads(const QuadCommand& cmd) {
    if (!cmd.quads || cmd.quadCount <= 0 || isDrawingSkipped()) return;
    mRecords.emplace_back();
    Record& r = mRecords.back();
    r.kind = Kind::QUAD;
    r.texture = cmd.texture;
    // The default is resolved here so that countQuads() can match by program pointer even when the
    // command named none.
    r.program = cmd.program ? cmd.program : GLProgramCache::getInstance()->getDefaultProgram(true);
    r.blend = cmd.blend;
    r.color = cmd.quads[0].bl.color;
    r.count = cmd.quadCount;
    Bounds b;
    for (int i = 0; i < cmd.quadCount; ++i) {
        const Quad& q = cmd.quads[i];
        // All four corners are needed: under a rotation, two opposite ones no longer span the
        // quad.
        b.add(cmd.transform, q.bl.vertex);
        b.add(cmd.transform, q.br.vertex);
        b.add(cmd.transform, q.tl.vertex);
        b.add(cmd.transform, q.tr.vertex);
    }
    r.worldBounds = b.rect();
    r.stencilWrite = mStencilState == 1;
    r.stencilMasked = mStencilState == 2;
    r.scissored = mScissorOn;
}

void NullRenderer::drawTriangles(const TrianglesCommand& cmd) {
    if (!cmd.vertices || cmd.vertexCount <= 0 || isDrawingSkipped()) return;
    Record r;
    r.kind = Kind::TRIANGLES;
    r.program = cmd.program ? cmd.program : GLProgramCache::getInstance()->getDefaultProgram(false);
    r.blend = cmd.blend;
    r.color = cmd.vertices[0].color;
    r.count = cmd.vertexCount;
    Bounds b;
    // Bounds and count cover the whole vertex array; the command's indices are not consulted.
    for (int i = 0; i < cmd.vertexCount; ++i) b.add(cmd.transform, cmd.vertices[i].vertex);
    r.worldBounds = b.rect();
    r.stencilWrite = mStencilState == 1;
    r.stencilMasked = mStencilState == 2;
    r.scissored = mScissorOn;
    mRecords.push_back(r);
}

void NullRenderer::setScissorEnabled(bool enabled) {
    // Scissor and stencil calls are recorded even while drawing is skipped; only the two draw
    // methods check for that.
    mScissorOn = enabled;
    Record r;
    r.kind = enabled ? Kind::SCISSOR_ON : Kind::SCISSOR_OFF;
    mRecords.push_back(r);
}

void NullRenderer::setScissorBox(int x, int y, int width, int height) {
    Record r;
    r.kind = Kind::SCISSOR_BOX;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    mRecords.push_back(r);
}

void NullRenderer::beginStencil() {
    mStencilState = 1;
    Record r;
    r.kind = Kind::STENCIL_BEGIN;
    mRecords.push_back(r);
}

void NullRenderer::stencilDrawContent() {
    mStencilState = 2;
    Record r;
    r.kind = Kind::STENCIL_CONTENT;
    mRecords.push_back(r);
}

void NullRenderer::endStencil() {
    mStencilState = 0;
    Record r;
    r.kind = Kind::STENCIL_END;
    mRecords.push_back(r);
}

bool NullRenderer::uploadTexture(uintptr_t& handle, const uint8_t* rgba8888, int width, int height) {
    // One shot, and tested before the arguments, so even a call with a bad size uses it up. Failed
    // uploads leave the handle and counters alone.
    if (mFailNextUpload) {
        mFailNextUpload = false;
        return false;
    }
    if ((!rgba8888 && mPixelsWanted) || width <= 0 || height <= 0) return false;
    ++mUploads;
    // Handles carry the context generation, so one from before a loss makes a new texture.
    if (handle == 0 || (handle >> 32) != mGeneration) {
        // The generation sits above the low 32 bits: generation 1 and number 5 give 0x100000005. A
        // current handle skips this block, so a reload counts as an upload but not as another live
        // texture.
        handle = (static_cast<uintptr_t>(mGeneration) << 32) | mNextHandle++;
        ++mLiveTextures;
    }
    return true;
}

void NullRenderer::deleteTexture(uintptr_t handle) {
    // A handle from before a loss is ignored, because the live count was zeroed then; subtracting
    // it would take away a texture uploaded since.
    if (handle != 0 && (handle >> 32) == mGeneration && mLiveTextures > 0) --mLiveTextures;
}

bool NullRenderer::buildProgram(GLProgram& program) {
    program.setBackendHandle(mNextHandle++);
    return true;
}

void NullRenderer::invalidateStateCache() {
    ++mInvalidations;
}

void NullRenderer::simulateContextLoss() {
    // Every backend object dies with the context; handles held by textures are now stale.
    mLiveTextures = 0;
    ++mContextLosses;
    // Going from 1 to 2 makes 0x100000005 stale, as its upper part is still 1. Numbering carries
    // on, and the textures' owners are not told; they get new handles when they upload again.
    ++mGeneration;
}

// Adds up quads, not commands: records of 3 and 5 quads give 8. A null filter matches everything,
// so it cannot pick out untextured quads.
int NullRenderer::countQuads(const Texture2D* texture, const GLProgram* program) const {
    int n = 0;
    for (const Record& r : mRecords) {
        if (r.kind != Kind::QUAD) continue;
        if (texture && r.texture != texture) continue;
        if (program && r.program != program) continue;
        n += r.count;
    }
    return n;
}

// Counts records, so a batch of many quads is one here.
int NullRenderer::countKind(Kind kind) const {
    int n = 0;
    for (const Record& r : mRecords) n += r.kind == kind ? 1 : 0;
    return n;
}

}  // namespace eng
