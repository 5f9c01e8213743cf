/*
 * Holds shader sources and has the Director's renderer turn them into a backend object. mLinked
 * decides whether that renderer must delete the old object before a relink or on destruction.
 */
#include "engine/render/GLProgram.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

GLProgram* GLProgram::createWithSources(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource, bool textured) {
    if (vertexSource.empty() || fragmentSource.empty()) return nullptr;
    GLProgram* p = new GLProgram();
    p->mName = name;
    p->mVertexSource = vertexSource;
    p->mFragmentSource = fragmentSource;
    p->mTextured = textured;
    p->autorelease();
    return p;
}

GLProgram::~GLProgram() {
    Director* director = Director::peekInstance();
    // With no Director left there is no renderer to ask, so the delete is skipped.
    if (mLinked && director) director->getRenderer()->deleteProgram(*this);
}

bool GLProgram::link() {
    if (mLinked) Director::getInstance()->getRenderer()->deleteProgram(*this);
    mLinked = Director::getInstance()->getRenderer()->buildProgram(*this);
    return mLinked;
}

void GLProgram::reset() {
    // Clearing mLinked keeps the next link() from deleting a handle that died with its context.
    mLinked = false;
    mBackendHandle = 0;
}

void GLProgram::updateUniforms() {}

}  // namespace eng
