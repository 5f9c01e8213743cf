#pragma once
// A shader program: its name, its GLSL sources and the backend's handle. The engine itself never
// compiles anything; `Renderer::buildProgram` does (the null renderer accepts every program).
// Attribute slots are fixed: a_position = 0, a_color = 1, a_texCoord = 2.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

class Renderer;

class GLProgram : public Ref {
  public:
    static constexpr int VERTEX_ATTRIB_POSITION = 0;
    static constexpr int VERTEX_ATTRIB_COLOR = 1;
    static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

    // Autoreleased; null when a source is empty. Not built yet: call link() (or let the cache do it).
    static GLProgram* createWithSources(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource, bool textured);

    const std::string& getName() const { return mName; }
    const std::string& getVertexSource() const { return mVertexSource; }
    const std::string& getFragmentSource() const { return mFragmentSource; }
    // True when the program samples a texture (position-texture-colour vertices).
    bool isTextured() const { return mTextured; }

    // Builds through the Director's renderer. False when the backend refuses (logged there).
    bool link();
    // Forgets the backend object (after a lost context) without touching the sources.
    void reset();
    bool isLinked() const { return mLinked; }
    // Re-reads uniform locations after a link; a no-op for the null backend.
    void updateUniforms();

    // Backend-owned handle (a GL program name for GLES2); 0 when not built.
    uintptr_t getBackendHandle() const { return mBackendHandle; }
    void setBackendHandle(uintptr_t h) { mBackendHandle = h; }

    ~GLProgram() override;

  private:
    GLProgram() = default;
    std::string mName;
    std::string mVertexSource;
    std::string mFragmentSource;
    bool mTextured = true;
    bool mLinked = false;
    uintptr_t mBackendHandle = 0;
};

}  // namespace eng
