// Writes small PNG, JPEG, BMP and TGA seeds for the image fuzz target (no binaries committed).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Fills two 5 by 3 pixel patterns, one RGBA and one gray, and writes them as five image files into
// the folder named by the single argument. The first failed write ends the chain and makes the
// exit code 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <dir>\n", argv[0]);
        return 1;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    const int w = 5, h = 3;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    // The cast wraps modulo 256: byte 7 is 7 * 37 + 11 = 270, stored as 14.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> gray(static_cast<size_t>(w * h));
    for (size_t i = 0; i < gray.size(); ++i) gray[i] = static_cast<uint8_t>(i * 16);
    // The BMP call takes three bytes per pixel, so it reads the first 45 of the 60 bytes.
    bool ok = stbi_write_png((dir + "/rgba.png").c_str(), w, h, 4, rgba.data(), w * 4) &&
              stbi_write_png((dir + "/gray.png").c_str(), w, h, 1, gray.data(), w) &&
              stbi_write_jpg((dir + "/rgb.jpg").c_str(), w, h, 4, rgba.data(), 80) &&
              stbi_write_bmp((dir + "/rgb.bmp").c_str(), w, h, 3, rgba.data()) &&
              stbi_write_tga((dir + "/rgba.tga").c_str(), w, h, 4, rgba.data());
    return ok ? 0 : 1;
}
