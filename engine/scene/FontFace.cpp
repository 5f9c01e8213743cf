/*
 * Opens font faces through FreeType and rasterises their glyphs on demand. get() looks in a
 * process-wide registry by resolved path and size, and on a miss opens a face over bytes shared by
 * every size of that file. The registry holds faces strongly but the library and bytes weakly: the
 * faces own those, so purgeUnused() is what lets them go.
 */
#include "engine/scene/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>

#include "engine/base/FileUtils.h"

namespace eng {

// A failed start leaves the handle null; get() checks for that before sharing the object, and the
// destructor skips it.
struct FontFace::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

namespace {

struct Registry {
    std::weak_ptr<FontFace::Library> library;
    std::map<std::string, std::weak_ptr<const std::vector<uint8_t>>> files;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces;  // key: path, size * 64
};

Registry& registry() {
    static Registry* r = new Registry();  // never destroyed: faces may outlive static teardown
    return *r;
}

// FreeType's 26.6 fixed point has 6 fraction bits: 96 becomes 1.5.
float fromFixed(FT_Pos v) {
    return static_cast<float>(v) / 64.0f;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::get(const std::string& fontFile, float pointSize, std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<FontFace> {
        if (error) *error = fontFile + ": " + message;
        return nullptr;
    };
    if (!(pointSize > 0 && pointSize <= 1024)) return fail("point size out of range");
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) return fail("font file not found");
    Registry& reg = registry();
    // Sizes are keyed in 1/64 point steps, the unit FreeType is given below: 12.5 becomes 800.
    // Sizes rounding to the same step share one face, which reports the point size of the first
    // request.
    const auto key = std::make_pair(path, static_cast<int>(std::lround(pointSize * 64)));
    auto found = reg.faces.find(key);
    if (found != reg.faces.end()) return found->second;

    std::shared_ptr<Library> library = reg.library.lock();
    if (!library) {
        library = std::make_shared<Library>();
        if (!library->handle) return fail("FreeType failed to start");
        reg.library = library;
    }
    // The lookup adds an empty entry for a new path; if reading then fails, it stays until
    // purgeUnused() sweeps it.
    std::shared_ptr<const std::vector<uint8_t>> bytes = reg.files[path].lock();
    if (!bytes) {
        auto data = std::make_shared<std::vector<uint8_t>>(FileUtils::getInstance()->getDataFromFile(path));
        if (data->empty()) return fail("font file empty or unreadable");
        bytes = data;
        reg.files[path] = bytes;
    }
    FT_Face face = nullptr;
    // FreeType does not copy this memory, so the bytes must outlive the face; the result holds
    // them for that reason.
    if (FT_New_Memory_Face(library->handle, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face) !=
        0)
        return fail("not a font FreeType can read");
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pointSize * 64)), 72, 72) != 0) {
        // No FontFace owns the handle yet, so it has to be closed by hand.
        FT_Done_Face(face);
        return fail("font cannot be scaled to that size");
    }
    std::shared_ptr<FontFace> result(new FontFace());
    result->_library = std::move(library);
    result->_bytes = std::move(bytes);
    result->_face = face;
    result->_pointSize = pointSize;
    result->_ascender = fromFixed(face->size->metrics.ascender);
    result->_descender = fromFixed(face->size->metrics.descender);
    result->_lineHeight = fromFixed(face->size->metrics.height);
    // The descender is negative, so 12 and -4 give 16.
    if (result->_lineHeight <= 0) result->_lineHeight = result->_ascender - result->_descender;
    result->_hasKerning = FT_HAS_KERNING(face);
    reg.faces.emplace(key, result);
    return result;
}

// Faces go before files, because a cached face keeps its bytes alive and their entry would not yet
// count as expired.
void FontFace::purgeUnused() {
    Registry& reg = registry();
    for (auto it = reg.faces.begin(); it != reg.faces.end();) {
        // A count of one is the registry's own reference.
        if (it->second.use_count() == 1)
            it = reg.faces.erase(it);
        else
            ++it;
    }
    for (auto it = reg.files.begin(); it != reg.files.end();) {
        if (it->second.expired())
            it = reg.files.erase(it);
        else
            ++it;
    }
}

// Runs before the members are destroyed, so the library and bytes still exist while the face
// closes.
FontFace::~FontFace() {
    if (_face) FT_Done_Face(static_cast<FT_Face>(_face));
}

bool FontFace::hasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(_face), codePoint) != 0;
}

// A code point the font lacks maps to index 0, the missing glyph. A glyph that fails to load or
// render is cached with zero advance and no bitmap, so it is not tried again.
const FontFace::Glyph& FontFace::getGlyph(char32_t codePoint) {
    auto found = _glyphs.find(codePoint);
    if (found != _glyphs.end()) return *found->second;
    auto glyph = std::make_unique<Glyph>();
    FT_Face face = static_cast<FT_Face>(_face);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        glyph->advance = fromFixed(slot->advance.x);
        const FT_Bitmap& bm = slot->bitmap;
        // A blank glyph, such as a space, keeps its advance but has no coverage.
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.width > 0 && bm.rows > 0) {
            glyph->left = slot->bitmap_left;
            glyph->top = slot->bitmap_top;
            glyph->width = static_cast<int>(bm.width);
            glyph->height = static_cast<int>(bm.rows);
            glyph->coverage.resize(static_cast<size_t>(bm.width) * bm.rows);
            for (unsigned row = 0; row < bm.rows; ++row) {
                // Rows in FreeType's bitmap are pitch bytes apart, which may exceed the width, so
                // each is copied separately into the tightly packed coverage.
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
                std::copy(src, src + bm.width,
                          glyph->coverage.begin() + static_cast<ptrdiff_t>(row) * bm.width);
            }
        }
    }
    // Moving the unique_ptr leaves the Glyph where it is, and so does a later rehash, so the
    // reference holds.
    const Glyph& ref = *glyph;
    _glyphs.emplace(codePoint, std::move(glyph));
    return ref;
}

float FontFace::getKerning(char32_t left, char32_t right) const {
    if (!_hasKerning) return 0;
    FT_Face face = static_cast<FT_Face>(_face);
    FT_Vector delta{};
    // Kerning is looked up by glyph index, not by code point.
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return fromFixed(delta.x);
}

}  // namespace eng
