#pragma once
// Decoded picture: RGBA8888 rows top to bottom, alpha premultiplied. Decoding detects the format
// from the bytes (PNG or JPEG, through ImageDecoder). Outside bytes: a failure returns false with
// one log line naming the source; sides above MAX_SIDE pixels are refused.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image {
  public:
    static constexpr int MAX_SIDE = 4096;

    // PIXELS decodes; SIDES takes the sides only, leaving no pixels (for a renderer that throws
    // them away): the header and the structure are checked, not the compressed data.
    enum class Content { PIXELS, SIDES };

    // `source` names the bytes in log lines.
    bool initWithEncodedData(const uint8_t* bytes, size_t size, const std::string& source = "<memory>",
                             Content content = Content::PIXELS);
    bool initWithFile(const std::string& name, Content content = Content::PIXELS);
    // Takes raw RGBA8888 pixels (premultiplied); false on bad sizes.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    // Null for an image of Content::SIDES.
    const uint8_t* getData() const { return mPixels.empty() ? nullptr : mPixels.data(); }
    size_t getDataSize() const { return mPixels.size(); }

  private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;
};

}  // namespace eng
