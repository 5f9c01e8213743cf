// Encoded images through Image and Texture2D (null backend).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture2D.h"

// Decodes each input twice, once straight into an Image and once through Texture2D, and aborts
// when the two disagree about success or size. A decoded image must have positive sides and four
// bytes per pixel, so 5 by 3 means 60 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once per process, on the first input.
    static const bool quiet = [] {
        eng::Log::setSink([](const char*) {});
        return true;
    }();
    (void)quiet;
    eng::Image image;
    const bool decoded = image.initWithEncodedData(data, size, "fuzz");
    if (decoded && (image.getWidth() <= 0 || image.getHeight() <= 0 ||
                    image.getDataSize() != static_cast<size_t>(image.getWidth()) * image.getHeight() * 4))
        std::abort();
    eng::Texture2D* texture = eng::Texture2D::createWithData(data, size);
    if ((texture != nullptr) != decoded) std::abort();
    if (texture &&
        (texture->getPixelsWide() != image.getWidth() || texture->getPixelsHigh() != image.getHeight()))
        std::abort();
    eng::AutoreleasePool::drain();
    return 0;
}
