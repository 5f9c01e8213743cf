#pragma once
// Decodes encoded picture bytes (PNG through libspng, JPEG through stb_image; detected from the
// data) to RGBA8888 rows, top row first, straight alpha. Outside bytes: structure the decoder library would mishandle is refused
// before it runs (JPEG Huffman tables with more than 256 codes, or scans using tables never
// defined; PNG chunks longer than the data); sides are read from the header before decoding and
// capped at maxSide (at most MAX_SIDE); and no block of the decoder grows past what a MAX_SIDE
// picture of 8-bit channels needs, so compressed data that inflates past its picture is refused,
// not followed (16-bit pictures are taken up to about 2900 x 2900).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class ImageDecoder {
  public:
    static constexpr int MAX_SIDE = 4096;

    // False with a reason on failure; `rgba` is then empty.
    static bool decode(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                       std::vector<uint8_t>& rgba, std::string& reason);

    // What `decode` checks before decoding, and the sides, without decoding the pixels: the
    // compressed data is not checked beyond a PNG's chunks reaching its end. False with a reason
    // on failure.
    static bool readSides(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                          std::string& reason);

    // The sides a PNG header declares; false when the bytes do not start as a PNG.
    static bool pngDeclaredSize(const uint8_t* bytes, size_t size, unsigned long long& width,
                                unsigned long long& height);
    // False when a PNG chunk claims more bytes than follow it. Other data passes.
    static bool pngChunksFit(const uint8_t* bytes, size_t size);
    // False when a JPEG stream holds a Huffman table of more than 256 codes or a scan uses a table
    // not defined before it. Other data passes.
    static bool jpegTablesAreSane(const uint8_t* bytes, size_t size);

  private:
    // The checks common to `decode` and `readSides`; `isPng` says which decoder takes the data.
    static bool checkHeader(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                            bool& isPng, std::string& reason);
    static bool decodePng(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                          std::vector<uint8_t>& rgba, std::string& reason);
};

}  // namespace eng
