#pragma once
// Programs by name. The standard ones exist from the start (built lazily on first link):
//   "ShaderPositionTextureColor"  sprites (textured, vertex colour, premultiplied)
//   "ShaderPositionColor"         untextured position-colour (rects, guides, stencil polygons)
//   "ShaderPositionTextureColorGray"  the gray program: rgb -> dot(rgb, (0.299, 0.587, 0.114))
// The game may add its own programs under other names.
#include <string>
#include <unordered_map>

namespace eng {

class GLProgram;

class GLProgramCache {
  public:
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_POSITION_COLOR = "ShaderPositionColor";
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_GRAY = "ShaderPositionTextureColorGray";

    static GLProgramCache* getInstance();
    static void destroyInstance();

    // Borrowed; null when no program has that name.
    GLProgram* getGLProgram(const std::string& name) const;
    // The standard textured or position-colour program without a name lookup (hot path).
    GLProgram* getDefaultProgram(bool textured) const { return textured ? mTextured : mColored; }
    // Retains; replaces a program of the same name.
    void addGLProgram(GLProgram* program, const std::string& name);

    // Resets and relinks every program (after a lost context).
    void reloadDefaultGLPrograms();

    // Sources of the standard programs (GLSL ES 1.00; `precision mediump float` in fragments).
    static const char* positionTextureColorVert();
    static const char* positionTextureColorFrag();
    static const char* positionColorVert();
    static const char* positionColorFrag();
    static const char* grayFrag();

    ~GLProgramCache();

  private:
    GLProgramCache();
    void refreshDefaults();
    std::unordered_map<std::string, GLProgram*> mPrograms;
    GLProgram* mTextured = nullptr;  // borrowed from mPrograms
    GLProgram* mColored = nullptr;
};

}  // namespace eng
