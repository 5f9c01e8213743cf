#pragma once
// A texture: its size in pixels and the backend's handle. Pixels go to the Director's renderer on
// init (Renderer::uploadTexture) and are not kept here. A texture can be re-initialised from a new
// image into the same object (reload after a lost context keeps every sprite's pointer valid).
// One pixel is one point for content sizes.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Image.h"

namespace eng {

class Texture2D : public Ref {
  public:
    // Autoreleased; null when the image is empty or the backend refuses.
    static Texture2D* createWithImage(const Image& image);
    // Decodes encoded bytes (format from the data). Autoreleased; null on failure.
    static Texture2D* createWithData(const uint8_t* bytes, size_t size);

    Texture2D();
    ~Texture2D() override;

    // Into this object (first init or reload). An image without pixels (Image::Content::SIDES)
    // is taken only while the renderer does not want pixels. False leaves the old size and handle
    // untouched.
    bool initWithImage(const Image& image);
    bool initWithData(const uint8_t* bytes, size_t size);

    // What the Director's renderer needs decoded from a picture.
    static Image::Content wantedContent();

    int getPixelsWide() const { return mWidth; }
    int getPixelsHigh() const { return mHeight; }
    Size getContentSize() const { return Size(static_cast<float>(mWidth), static_cast<float>(mHeight)); }
    bool hasPremultipliedAlpha() const { return true; }

    uintptr_t getBackendHandle() const { return mHandle; }
    // Forgets the handle without asking the backend (its context is gone).
    void invalidateBackendHandle() { mHandle = 0; }

    // File the texture was loaded from ("" for memory textures); set by TextureCache.
    const std::string& getSourcePath() const { return mSourcePath; }
    void setSourcePath(const std::string& path) { mSourcePath = path; }

  private:
    int mWidth = 0;
    int mHeight = 0;
    uintptr_t mHandle = 0;
    std::string mSourcePath;
};

}  // namespace eng
