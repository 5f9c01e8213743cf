#pragma once
// The OpenGL ES 2.0 backend. Commands are mapped to window pixels on the CPU and collected in one
// batch while texture, program and blend stay the same; a batch is drawn with one glDrawElements
// when the key changes, at a scissor or stencil change, or at the end of the frame. Submitting a
// quad never calls GL.
//
// Handles given to Texture2D and GLProgram are the renderer's own ids, not GL names: after a lost
// context the GL names are dead (and may be reused by new objects), so every id remembers the
// context generation it was made in, and a stale id is re-created on upload/link and never
// deleted through GL.
//
// Needs a current GLES 2 context on the frame thread for every call after `init`.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gles2/Gles2Batch.h"

namespace eng {

class Gles2Renderer : public Renderer {
  public:
    Gles2Renderer();
    ~Gles2Renderer() override;

    // Sets up buffers and GL defaults for a viewport of width x height pixels. False when the
    // context cannot give what the renderer needs (no stencil bits is only logged).
    bool init(int width, int height);
    // Follows a window resize (pixels).
    void setViewportSize(int width, int height);
    int getViewportWidth() const { return width_; }
    int getViewportHeight() const { return height_; }

    void beginFrame() override;
    void endFrame() override;
    void clear(const Color4F& color) override;
    void drawQuads(const QuadCommand& cmd) override;
    void drawTriangles(const TrianglesCommand& cmd) override;
    void setScissorEnabled(bool enabled) override;
    void setScissorBox(int x, int y, int width, int height) override;
    void beginStencil() override;
    void stencilDrawContent() override;
    void endStencil() override;
    bool uploadTexture(uintptr_t& handle, const uint8_t* rgba8888, int width, int height) override;
    void deleteTexture(uintptr_t handle) override;
    bool buildProgram(GLProgram& program) override;
    void deleteProgram(GLProgram& program) override;
    void invalidateStateCache() override;
    void restoreDefaults() override;

    // Draws whatever is batched (readback and context changes need it).
    void flush();

    // On (the default), a command may join an earlier batch of its texture, program and blend
    // when nothing drawn since covers it; off, batches follow the visit order strictly.
    void setReordering(bool on) { lookBack_ = on ? kLookBack : 1; }

    // RGBA rows of the framebuffer, bottom row first, as GL stores them. Flushes first.
    // False when the box leaves the viewport or is empty.
    bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgba);
    // The whole viewport as a PNG file (top row first). Valid after endFrame and before the
    // buffer swap of a window (an offscreen surface keeps its pixels). False when nothing can
    // be read or the file cannot be written.
    bool saveScreenshot(const std::string& path) override;
    // Pixels as readPixels gives them (bottom row first, width x height RGBA) as an opaque PNG.
    // False when the size does not match or the file cannot be written.
    static bool writePicture(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

    // Draw calls of the frame being drawn and of the last finished one.
    int getDrawCalls() const { return drawCalls_; }
    int getLastFrameDrawCalls() const override { return lastFrameDrawCalls_; }
    int getUploadCount() const override { return uploads_; }
    // Context generation: unique per renderer and context, renewed by invalidateStateCache.
    uint32_t getContextGeneration() const { return generation_; }
    // GL objects alive in the current context (for leak checks in tests).
    int getLiveTextureCount() const;
    int getLiveProgramCount() const;

  private:
    struct TextureRecord {
        uint32_t name = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    struct ProgramRecord {
        uint32_t name = 0;
        int mvp = -1;
        int texture = -1;
        uint32_t mvpSerial = 0;  // projection sent to this program
        bool used = false;
        bool failed = false;  // did not build in this context
    };

    uint32_t textureName(const Texture2D* texture);
    // Compiles and links; the GL name, 0 on failure (logged).
    uint32_t linkProgram(const GLProgram& program);
    ProgramRecord* programRecord(const GLProgram* program);
    ProgramRecord* resolveProgram(const GLProgram* program, const GLProgram* fallback);
    // The batch a command of `key` joins: the latest of that key that no later batch's content
    // overlaps within `box`, else a new one at the end of the segment.
    Gles2Batch* batchFor(const Gles2BatchKey& key, const ProgramRecord* program, size_t vertexCount,
                         const PixelBox& box);
    void drawBatch(size_t index);
    bool segmentUses(uint32_t texture, uint32_t program) const;
    void applyState(const Gles2BatchKey& key, size_t programIndex);
    void ensureBuffers();
    void updateProjection();

    // The segment of the frame since the last state barrier (scissor, stencil, clear, readback):
    // batches_[0, batchCount_) in drawing order. The pool keeps its capacity across frames.
    static constexpr size_t kMaxBatches = 256;
    static constexpr size_t kLookBack = 16;  // batches a command may be drawn ahead of
    std::vector<Gles2Batch> batches_;
    std::vector<size_t> batchPrograms_;  // record of each batch's program
    std::vector<V2F_C4B_T2F> mapped_;  // the command being added, in window pixels
    size_t batchCount_ = 0;
    size_t lookBack_ = kLookBack;
    std::vector<TextureRecord> textures_;  // handle = generation << 32 | (index + 1)
    std::vector<ProgramRecord> programs_;
    std::vector<size_t> freeTextures_;
    std::vector<size_t> freePrograms_;

    uint32_t generation_;
    uint32_t vbo_ = 0, ibo_ = 0;
    int width_ = 0, height_ = 0;
    float mvp_[16] = {};
    uint32_t mvpSerial_ = 1;

    // GL state cache; reset by invalidateStateCache.
    uint32_t boundTexture_ = 0;
    uint32_t usedProgram_ = 0;
    BlendFunc blend_;
    bool stateKnown_ = false;
    int uploads_ = 0;
    bool scissorOn_ = false;
    int scissorBox_[4] = {0, 0, -1, 0};  // width -1: unknown
    int stencilState_ = 0;               // 0 off, 1 writing the mask, 2 drawing through it

    // Standard programs, looked up once a frame (borrowed from GLProgramCache).
    const GLProgram* defaultTextured_ = nullptr;
    const GLProgram* defaultColor_ = nullptr;

    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
};

}  // namespace eng
