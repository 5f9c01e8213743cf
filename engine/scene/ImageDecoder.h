#pragma once
// Decodes encoded picture bytes (PNG or JPEG, detected from the data) to RGBA8888 rows, top row
// first, straight alpha. Outside bytes: structure the decoder library would mishandle is refused
// before it runs (JPEG Huffman tables with more than 256 codes, or scans using tables never
// defined; PNG chunks longer than the data), and sides are capped at maxSide.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class ImageDecoder {
  public:
    // False with a reason on failure; `rgba` is then empty.
    static bool decode(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                       std::vector<uint8_t>& rgba, std::string& reason);

    // False when a PNG chunk claims more bytes than follow it. Other data passes.
    static bool pngChunksFit(const uint8_t* bytes, size_t size);
    // False when a JPEG stream holds a Huffman table of more than 256 codes or a scan uses a table
    // not defined before it. Other data passes.
    static bool jpegTablesAreSane(const uint8_t* bytes, size_t size);
};

}  // namespace eng
