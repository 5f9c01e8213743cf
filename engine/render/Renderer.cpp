/*
 * Keeps the stack of transforms for node visits; a push stores the matrix as given, without
 * multiplying it by the one below.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"

namespace eng {

Renderer::Renderer() {
    mMatrixStack.reserve(64);
}

void Renderer::pushMatrix(const Mat& m) {
    mMatrixStack.push_back(m);
}

void Renderer::popMatrix() {
    ENG_ASSERT(!mMatrixStack.empty(), "popMatrix on an empty stack");
    if (!mMatrixStack.empty()) mMatrixStack.pop_back();
}

const Mat& Renderer::getCurrentMatrix() const {
    // With nothing pushed, drawing happens directly in world space.
    return mMatrixStack.empty() ? Mat::IDENTITY : mMatrixStack.back();
}

}  // namespace eng
