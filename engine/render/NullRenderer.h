#pragma once
// The headless backend: nothing is drawn; every command of the current frame is recorded in order
// so tests can assert on it. Records are cleared by `beginFrame` (buffers are reused).
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
  public:
    enum class Kind {
        QUAD,
        TRIANGLES,
        SCISSOR_ON,
        SCISSOR_OFF,
        SCISSOR_BOX,
        STENCIL_BEGIN,
        STENCIL_CONTENT,
        STENCIL_END
    };

    struct Record {
        Kind kind = Kind::QUAD;
        const Texture2D* texture = nullptr;
        const GLProgram* program = nullptr;  // resolved: never null for QUAD/TRIANGLES
        BlendFunc blend;
        Color4B color;     // first vertex
        Rect worldBounds;  // bounding box of the vertices in world pixels (QUAD/TRIANGLES)
        int count = 0;     // quads or vertices
        int x = 0, y = 0, width = 0, height = 0;  // SCISSOR_BOX
        bool stencilMasked = false;               // drawn while a stencil mask was active
        bool stencilWrite = false;                // drawn into the stencil
        bool scissored = false;                   // drawn with the scissor test on
    };

    NullRenderer();

    void beginFrame() override;
    void endFrame() override;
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
    void invalidateStateCache() override;

    // Records of the current (or last finished) frame.
    const std::vector<Record>& getRecords() const { return mRecords; }
    // On (the default), textures are decoded as a GL backend needs them; off, they are made from
    // their pictures' sides alone (a headless run nobody looks at).
    void setPixelsWanted(bool on) { mPixelsWanted = on; }
    bool wantsPixels() const override { return mPixelsWanted; }
    // Quads drawn this frame, optionally only those of one texture / program.
    int countQuads(const Texture2D* texture = nullptr, const GLProgram* program = nullptr) const;
    int countKind(Kind kind) const;
    void clearRecords() { mRecords.clear(); }

    bool isScissorEnabled() const { return mScissorOn; }
    int getFrameCount() const { return mFrames; }
    int getUploadCount() const override { return mUploads; }
    int getLiveTextureCount() const { return mLiveTextures; }
    // Drops every backend object as a lost GL context would (live textures -> 0).
    void simulateContextLoss();
    int getContextLossCount() const { return mContextLosses; }
    int getInvalidationCount() const { return mInvalidations; }
    // Makes the next upload fail (to test failure paths).
    void failNextUpload() { mFailNextUpload = true; }

  private:
    std::vector<Record> mRecords;
    bool mPixelsWanted = true;
    bool mScissorOn = false;
    int mStencilState = 0;  // 0 off, 1 writing, 2 masking
    int mFrames = 0;
    int mUploads = 0;
    int mLiveTextures = 0;
    uintptr_t mNextHandle = 1;
    uintptr_t mGeneration = 1;
    bool mFailNextUpload = false;
    int mContextLosses = 0;
    int mInvalidations = 0;
};

}  // namespace eng
