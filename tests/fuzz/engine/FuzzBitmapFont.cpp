// AngelCode text .fnt: parse, then query what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto font = eng::BitmapFont::parse(data, size, "fuzz/font.fnt", &error);
    if (!font) {
        // A rejected font must come with a reason.
        if (error.empty()) std::abort();
        return 0;
    }
    // Only the ASCII range is queried. A glyph that was accepted must end within the page width
    // and name an existing page.
    for (char32_t c = 0; c < 128; ++c) {
        const eng::BitmapFont::Char* ch = font->findChar(c);
        if (ch && (ch->x + ch->width > font->getPageWidth() ||
                   ch->page >= static_cast<int>(font->getPages().size())))
            std::abort();
        (void)font->getKerning(c, c + 1);
    }
    return 0;
}
