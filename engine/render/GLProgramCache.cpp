/*
 * Owns the shared table of shader programs and the GLSL text of the three standard ones. The
 * constructor creates those three without linking them, so building waits for a later link() or
 * for reloadDefaultGLPrograms(). The table holds one reference per entry, and two borrowed
 * pointers shadow the default entries so that drawing can skip the name lookup. Those pointers
 * must be refreshed after a change to the table.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/render/GLProgram.h"

namespace eng {

namespace {
GLProgramCache* sInstance = nullptr;

// Shared by the plain textured program and the gray one, so a change to its varyings must be
// matched in both fragment shaders.
const char* kPositionTextureColorVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kPositionTextureColorFrag = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* kPositionColorVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
#else
varying vec4 v_fragmentColor;
#endif
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* kPositionColorFrag = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes 0.299 in all
// three channels. Alpha passes through unchanged, so the blend function suited to the normal
// textured program suits this one too.
const char* kGrayFrag = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float gray = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, c.a);
}
)";
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!sInstance) sInstance = new GLProgramCache();
    return sInstance;
}

void GLProgramCache::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

GLProgramCache::GLProgramCache() {
    struct Std {
        const char* name;
        const char* vert;
        const char* frag;
        bool textured;
    };
    const Std standard[] = {
        {SHADER_POSITION_TEXTURE_COLOR, kPositionTextureColorVert, kPositionTextureColorFrag, true},
        {SHADER_POSITION_COLOR, kPositionColorVert, kPositionColorFrag, false},
        {SHADER_POSITION_TEXTURE_COLOR_GRAY, kPositionTextureColorVert, kGrayFrag, true},
    };
    for (const Std& s : standard) {
        GLProgram* p = GLProgram::createWithSources(s.name, s.vert, s.frag, s.textured);
        // createWithSources returns an autoreleased object; this reference keeps it alive for the
        // table and is given back in the destructor.
        p->retain();
        mPrograms[s.name] = p;
    }
    refreshDefaults();
}

void GLProgramCache::refreshDefaults() {
    mTextured = getGLProgram(SHADER_POSITION_TEXTURE_COLOR);
    mColored = getGLProgram(SHADER_POSITION_COLOR);
}

GLProgramCache::~GLProgramCache() {
    for (auto& e : mPrograms) e.second->release();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
    auto it = mPrograms.find(name);
    return it == mPrograms.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    // Retain comes before the release below, so adding a program again under the name it already
    // has cannot destroy it in between.
    program->retain();
    auto it = mPrograms.find(name);
    if (it != mPrograms.end()) {
        it->second->release();
        it->second = program;
    } else {
        mPrograms[name] = program;
    }
    // A replaced entry may have been one of the two defaults, and its old pointer may now refer to
    // a released program.
    refreshDefaults();
}

void GLProgramCache::reloadDefaultGLPrograms() {
    for (auto& e : mPrograms) {
        // Reset must come first: link() on a program still marked as linked would ask the renderer
        // to delete a handle from the lost context.
        e.second->reset();
        e.second->link();
        e.second->updateUniforms();
    }
}

const char* GLProgramCache::positionTextureColorVert() {
    return kPositionTextureColorVert;
}
const char* GLProgramCache::positionTextureColorFrag() {
    return kPositionTextureColorFrag;
}
const char* GLProgramCache::positionColorVert() {
    return kPositionColorVert;
}
const char* GLProgramCache::positionColorFrag() {
    return kPositionColorFrag;
}
const char* GLProgramCache::grayFrag() {
    return kGrayFrag;
}

}  // namespace eng
