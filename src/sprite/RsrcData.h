#pragma once

#include <cstdint>

// A layout entry: image, offset, box, frame layout and appearance animation.
// Descriptors are static data of their users; every pointer here borrows.
struct RSRC_DATA {
    const char* name;  // frame name (or image file for file creators); null = none
    float x;           // added to the position given at creation
    float y;
    int32_t width;  // cell width of a cut frame, box of the hit test, text line width
    int32_t height;
    int32_t flags;    // frame layout bits, see the RSRC_ constants
    int32_t aniType;  // appearance bits (SpriteAnimater); also the tag of the action it starts
    int32_t aniTime;  // packed timing: bits 0-7 tenths of s, 8-15 half turns, 16-23 zoom start tenths
};

constexpr int32_t RSRC_TILED = 0x2000000;     // the sprite has a list of frames
constexpr int32_t RSRC_ANIMATED = 0x4000000;  // frames play by themselves (only with RSRC_TILED)
constexpr int32_t RSRC_TILED_ANIMATED = RSRC_TILED | RSRC_ANIMATED;
constexpr int32_t RSRC_FLIP_V = 0x8000000;
constexpr int32_t RSRC_FLIP_H = 0x10000000;

// Frame layout fields of `flags`. Columns and rows read as at least 1.
inline int rsrcCols(int32_t flags) {
    int c = flags & 0xFF;
    return c < 1 ? 1 : c;
}
inline int rsrcRows(int32_t flags) {
    int r = (flags >> 8) & 0xFF;
    return r < 1 ? 1 : r;
}
// Frame delay in seconds (bits 16-23 are hundredths).
inline float rsrcDelay(int32_t flags) {
    return static_cast<float>((flags >> 16) & 0xFF) / 100.0f;
}
// Every flag test asks for all bits of the mask.
inline bool rsrcHas(int32_t flags, int32_t mask) {
    return (flags & mask) == mask;
}
inline int32_t rsrcMakeFlags(int cols, int rows, int delayHundredths) {
    return (cols & 0xFF) | ((rows & 0xFF) << 8) | ((delayHundredths & 0xFF) << 16);
}

// Counted lists. A null entry is a hole that makes no node.
struct RSRC_DATAS {
    int32_t count;
    const RSRC_DATA* const* datas;
};
struct RSRC_KEYS {
    int32_t count;
    const char* const* names;  // replace the descriptors' own names
};
struct RSRC_DATA2S {
    int32_t count;
    const RSRC_DATAS* const* datas;
};
struct RSRC_KEY2S {
    int32_t count;
    const RSRC_KEYS* const* keys;
};

// One particle effect; `type` 0-8 picks the engine preset (0 explosion ... 8 sun).
struct PARTICLE_DATA {
    const char* frameName;
    int32_t type;
    float x;
    float y;
    float duration;
    float speed;
    float life;
    float endSpin;
};
