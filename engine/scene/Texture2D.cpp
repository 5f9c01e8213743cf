/*
 * Turns a decoded picture into a backend texture and remembers its size and handle. Both factories
 * build an object, run the matching init, and either release it and give null or hand it out
 * autoreleased. Encoded bytes are first decoded as far as wantedContent asks, then take the same
 * path through initWithImage, which does the upload.
 */
#include "engine/scene/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"

namespace eng {

Texture2D* Texture2D::createWithImage(const Image& image) {
    Texture2D* t = new Texture2D();
    if (!t->initWithImage(image)) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithData(const uint8_t* bytes, size_t size) {
    Texture2D* t = new Texture2D();
    if (!t->initWithData(bytes, size)) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    // peekInstance may give null; then the handle is dropped without a backend call.
    Director* director = Director::peekInstance();
    if (mHandle != 0 && director) director->getRenderer()->deleteTexture(mHandle);
}

Image::Content Texture2D::wantedContent() {
    return Director::getInstance()->getRenderer()->wantsPixels() ? Image::Content::PIXELS : Image::Content::SIDES;
}

bool Texture2D::initWithImage(const Image& image) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if ((!image.getData() && renderer->wantsPixels()) || image.getWidth() <= 0 || image.getHeight() <= 0)
        return false;
    // The upload works on a copy of the handle, so a refused upload leaves mHandle and the size as
    // they were.
    uintptr_t handle = mHandle;
    if (!renderer->uploadTexture(handle, image.getData(), image.getWidth(), image.getHeight())) {
        ENG_LOG("texture upload failed (%dx%d)", image.getWidth(), image.getHeight());
        return false;
    }
    mHandle = handle;
    mWidth = image.getWidth();
    mHeight = image.getHeight();
    return true;
}

bool Texture2D::initWithData(const uint8_t* bytes, size_t size) {
    Image image;
    if (!image.initWithEncodedData(bytes, size, "<memory>", wantedContent())) return false;
    return initWithImage(image);
}

}  // namespace eng
