/*
 * Lays out and draws text in two ways, chosen by which font a label holds. Creation loads the
 * font, stores the settings and runs relayout(), and setters run it again when a value really
 * changes. With a TrueType face, relayout() paints the glyphs into a texture that the Sprite base
 * draws. With a bitmap font it builds coloured quads, which draw() sends to the renderer page by
 * page. TrueType labels also register in a shared set, so that their textures can be rebuilt
 * together after a lost context.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/platform/UnicodeText.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/FontFace.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {

// Holds the labels whose TrueType face was loaded. The set is allocated once and never destroyed,
// so a label that dies during static destruction can still erase itself from it.
std::unordered_set<Label*>& liveTrueTypeLabels() {
    static auto* labels = new std::unordered_set<Label*>();
    return *labels;
}

// Offset of a line from the box's left edge: a 60 wide line in a 100 wide box starts at 20 centred
// and at 40 right-aligned. A line wider than the box gives a negative offset for both.
float alignedX(TextHAlignment h, float boxWidth, float lineWidth) {
    switch (h) {
        case TextHAlignment::CENTER:
            return (boxWidth - lineWidth) * 0.5f;
        case TextHAlignment::RIGHT:
            return boxWidth - lineWidth;
        default:
            return 0;
    }
}

// Offset of the text block measured down from the top of the box, as the TrueType raster needs it.
// Text 60 high centred in a box 40 high gives -10, so it is cut equally at top and bottom.
float alignedY(TextVAlignment v, float boxHeight, float textHeight) {
    switch (v) {
        case TextVAlignment::CENTER:
            return (boxHeight - textHeight) * 0.5f;
        case TextVAlignment::BOTTOM:
            return boxHeight - textHeight;
        default:
            return 0;
    }
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = new Label();
    if (!label->initTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        // On failure the creator's own reference is dropped here; on success autorelease() hands
        // it over, so a caller that keeps the label has to retain it.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            float boxWidth, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, fontFile, fontSize, Size(boxWidth, 0), hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    Label* label = new Label();
    if (!label->initBMFont(fntFile, text, hAlignment, maxLineWidth)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label::~Label() {
    // Erasing is harmless for a label that was never registered, such as a bitmap one or one whose
    // font failed to load.
    liveTrueTypeLabels().erase(this);
    for (Texture2D* page : mPages)
        if (page) page->release();
}

bool Label::initTTF(const std::string& text, const std::string& fontFile, float fontSize,
                    const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!Sprite::init()) return false;
    std::string error;
    mFace = FontFace::get(fontFile, fontSize, &error);
    if (!mFace) {
        ENG_LOG("Label: %s", error.c_str());
        return false;
    }
    mFontFile = fontFile;
    mFontSize = fontSize;
    mText = text;
    // Negative sizes become 0, which means automatic. With 0.f as the first argument a NaN also
    // ends up as 0, since the comparison is false.
    mDimensions = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    mHAlignment = h;
    mVAlignment = v;
    // Registered only once mFace is set, because reloadAllTrueTypeLabels() calls renderTrueType(),
    // which dereferences the face without a check.
    liveTrueTypeLabels().insert(this);
    relayout();
    return true;
}

bool Label::initBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                       float maxLineWidth) {
    if (!Sprite::init()) return false;
    std::string error;
    mBitmapFont = BitmapFont::get(fntFile, &error);
    if (!mBitmapFont) {
        ENG_LOG("Label: %s", error.c_str());
        return false;
    }
    // Pages are appended in the font's own order, so a glyph's page number indexes mPages
    // directly. If a later page fails, the ones already retained stay in mPages and the destructor
    // releases them.
    for (const std::string& page : mBitmapFont->getPages()) {
        Texture2D* texture = TextureCache::getInstance()->addImage(page);
        if (!texture) {
            ENG_LOG("Label: %s: page image %s missing or undecodable", fntFile.c_str(), page.c_str());
            mBitmapFont.reset();
            return false;
        }
        texture->retain();
        mPages.push_back(texture);
    }
    mFontFile = fntFile;
    mFontSize = static_cast<float>(mBitmapFont->getFontSize());
    mText = text;
    mHAlignment = h;
    mDimensions = Size(std::max(0.f, maxLineWidth), 0);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == mText) return;
    mText = text;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    // Clamped before the comparison, so asking for -5 when the stored size is 0 counts as no
    // change and costs no layout.
    const Size d(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    if (d == mDimensions) return;
    mDimensions = d;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    setDimensions(Size(width, mDimensions.height));
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == mHAlignment && v == mVAlignment) return;
    mHAlignment = h;
    mVAlignment = v;
    relayout();
}

float Label::getLineHeight() const {
    if (mBitmapFont) return static_cast<float>(mBitmapFont->getLineHeight());
    return mFace ? mFace->getLineHeight() : 0;
}

// The single entry to layout, to be called after the fields it reads have been stored. The bitmap
// font is tested first, and a label with neither font is left as it is.
void Label::relayout() {
    if (mBitmapFont)
        layoutBitmapFont();
    else if (mFace)
        renderTrueType();
}

int Label::reloadAllTrueTypeLabels() {
    int count = 0;
    // Rendering never adds or removes labels, so the set is stable while walked.
    for (Label* label : liveTrueTypeLabels()) {
        // The old context took the backend objects with it: upload anew, never free a stale name.
        if (label->mTexture) label->mTexture->invalidateBackendHandle();
        label->renderTrueType();
        ++count;
    }
    return count;
}

// Wraps the text, sizes the box, paints glyph coverage on the CPU and uploads the result as a
// texture. All of it is redone on each call, which is why the setters return early when nothing
// changed.
void Label::renderTrueType() {
    FontFace& face = *mFace;
    const std::u32string text = UnicodeText::utf8ToCodePoints(mText);
    const std::vector<TextLayout::Line> lines = TextLayout::layout(
        text, mDimensions.width, [&face](char32_t cp) { return face.getGlyph(cp).advance; },
        [&face](char32_t prev, char32_t cp) { return face.getKerning(prev, cp); });
    mLineCount = static_cast<int>(lines.size());
    mLineWidths.clear();
    float widest = 0;
    for (const TextLayout::Line& line : lines) {
        mLineWidths.push_back(line.width);
        widest = std::max(widest, line.width);
    }
    const float lineHeight = face.getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    // An automatic side is rounded up to whole pixels, so a widest line of 41.3 gives a box of 42
    // and its last column is not lost. A given side is kept exactly as set.
    const float boxWidth = mDimensions.width > 0 ? mDimensions.width : std::ceil(widest);
    const float boxHeight = mDimensions.height > 0 ? mDimensions.height : std::ceil(textHeight);
    // Only the pixel size is limited: a box 5000 wide gets a 4096 pixel texture, while alignment
    // still works with 5000.
    const int pixelsWide = std::min(MAX_TEXTURE_SIDE, static_cast<int>(std::ceil(boxWidth)));
    const int pixelsHigh = std::min(MAX_TEXTURE_SIDE, static_cast<int>(std::ceil(boxHeight)));

    Texture2D* texture = nullptr;
    // A side of zero, as when no line has any width and none was given, skips the rendering and
    // leaves the label without a texture.
    if (pixelsWide > 0 && pixelsHigh > 0) {
        // Coverage first (8 bits a pixel), then white premultiplied RGBA for the backend.
        std::vector<uint8_t> coverage(static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh), 0);
        const float top = alignedY(mVAlignment, boxHeight, textHeight);
        for (size_t i = 0; i < lines.size(); ++i) {
            const TextLayout::Line& line = lines[i];
            // The raster's y grows downwards, so each line adds to the baseline, and the ascender
            // leads from the line's top to its baseline.
            const float baseline = top + lineHeight * static_cast<float>(i) + face.getAscender();
            const float left = alignedX(mHAlignment, boxWidth, line.width);
            for (size_t k = 0; k < line.text.size(); ++k) {
                const FontFace::Glyph& g = face.getGlyph(line.text[k]);
                if (g.coverage.empty()) continue;
                const int gx = static_cast<int>(std::lround(left + line.penX[k])) + g.left;
                // The baseline is rounded by itself, so all glyphs of a line share one pixel row;
                // g.top then counts upwards from that row.
                const int gy = static_cast<int>(std::lround(baseline)) - g.top;
                for (int row = 0; row < g.height; ++row) {
                    const int y = gy + row;
                    // Pixels outside the texture are dropped one by one, so a glyph that crosses
                    // an edge is cut there and nothing is written out of bounds.
                    if (y < 0 || y >= pixelsHigh) continue;
                    for (int col = 0; col < g.width; ++col) {
                        const int x = gx + col;
                        if (x < 0 || x >= pixelsWide) continue;
                        uint8_t& dst = coverage[static_cast<size_t>(y) * static_cast<size_t>(pixelsWide) +
                                                static_cast<size_t>(x)];
                        const uint8_t src =
                            g.coverage[static_cast<size_t>(row) * static_cast<size_t>(g.width) +
                                       static_cast<size_t>(col)];
                        // Where glyphs overlap the stronger coverage wins. Adding could overflow
                        // the byte: 200 + 100 would wrap to 44.
                        dst = std::max(dst, src);
                    }
                }
            }
        }
        // White premultiplied by coverage has the same value in all four channels, so coverage 128
        // becomes (128, 128, 128, 128).
        std::vector<uint8_t> rgba(coverage.size() * 4);
        for (size_t p = 0; p < coverage.size(); ++p)
            std::fill_n(rgba.begin() + static_cast<ptrdiff_t>(p * 4), 4, coverage[p]);
        Image image;
        if (image.initWithRawData(rgba.data(), pixelsWide, pixelsHigh)) {
            // The label's own texture object is reused, so a reload keeps the same object.
            if (mTexture && mTexture->initWithImage(image))
                texture = mTexture;
            else
                texture = Texture2D::createWithImage(image);
        }
        if (!texture)
            ENG_LOG("Label: cannot make a %dx%d texture for \"%s\"", pixelsWide, pixelsHigh, mText.c_str());
    }
    if (texture) {
        setTexture(texture);
        setTextureRect(Rect(0, 0, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)));
    } else {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
    }
    // The box, not the texture, is the content: the texture may be cut at MAX_TEXTURE_SIDE.
    setContentSize(Size(boxWidth, boxHeight));
}

namespace {

// One line of ASCII: laid out straight from the bytes, with no temporaries, so a number
// that changes every frame allocates nothing once the label's buffers have grown.
bool isPlainLine(const std::string& text) {
    // The cast matters where char is signed: byte 0xC3 would otherwise be negative and pass as
    // ASCII. A '\r' is let through because layoutBitmapLine() drops it.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80 || ch == '\n') return false;
    return true;
}

}  // namespace

// Runs over the text twice: first to measure, touching no member so that a refusal leaves the
// label unchanged, then to place the quads. Both passes must move the pen alike, or the glyphs
// would not match the measured width.
bool Label::layoutBitmapLine() {
    const BitmapFont& font = *mBitmapFont;
    // The pen as the shared layout moves it: kerning against the previous kept character ('\r' is
    // dropped), and trailing spaces neither drawn nor counted in the width.
    size_t count = 0, kept = 0;
    float width = 0, pen = 0;
    char32_t prev = 0;
    for (char ch : mText) {
        const char32_t cp = static_cast<unsigned char>(ch);
        if (cp == '\r') continue;
        if (count > 0) pen += static_cast<float>(font.getKerning(prev, cp));
        const BitmapFont::Char* c = font.findChar(cp);
        const float advance = c ? static_cast<float>(c->xAdvance) : 0.f;
        ++count;
        if (!TextLayout::isSpace(cp)) {
            // Only a non-space moves these forward. With advances of 10 and no kerning, "A B "
            // ends with kept 3 and width 30, although the pen reaches 40.
            kept = count;
            width = pen + advance;
        }
        pen += advance;
        prev = cp;
    }
    // A line wider than its box wraps: the shared layout does that.
    const float box = mDimensions.width;
    if (box > 0 && width > box) return false;
    mLineCount = 1;
    mLineWidths.clear();
    mLineWidths.push_back(width);
    const float lineHeight = static_cast<float>(font.getLineHeight());
    const float boxWidth = box > 0 ? box : width;
    const float boxHeight = lineHeight;
    const float left = alignedX(mHAlignment, boxWidth, width);
    // Clearing a vector keeps its capacity, so the pushes below reuse the memory of earlier texts.
    mGlyphQuads.clear();
    mGlyphPages.clear();
    pen = 0;
    prev = 0;
    size_t index = 0;
    for (char ch : mText) {
        // index skips '\r' just as count did, so the loop stops right after the last visible
        // character.
        if (index == kept) break;
        const char32_t cp = static_cast<unsigned char>(ch);
        if (cp == '\r') continue;
        if (index > 0) pen += static_cast<float>(font.getKerning(prev, cp));
        // Set before the lookup, so a character the font lacks still takes part in kerning, as it
        // did while measuring; its advance is 0 in both passes.
        prev = cp;
        ++index;
        const BitmapFont::Char* c = font.findChar(cp);
        if (!c) continue;
        const float penX = pen;
        pen += static_cast<float>(c->xAdvance);
        // Tested after the pen has moved: a space has to push the next glyph along even if it has
        // no image.
        if (c->width == 0 || c->height == 0) continue;
        pushGlyph(*c, left + penX, boxHeight);
    }
    refreshGlyphColors();
    setContentSize(Size(boxWidth, boxHeight));
    return true;
}

// Adds one glyph, with `x` the pen position and `lineTop` the top of its line, in coordinates
// where y grows upwards. With lineTop 40, yOffset 5 and height 20, the quad spans y 15 to 35.
// Colour is not set here, so callers finish with refreshGlyphColors().
void Label::pushGlyph(const BitmapFont::Char& c, float x, float lineTop) {
    const Texture2D* page = mPages[static_cast<size_t>(c.page)];
    // At least 1, so that a page reporting no size cannot cause a division by zero below.
    const float tw = static_cast<float>(std::max(1, page->getPixelsWide()));
    const float th = static_cast<float>(std::max(1, page->getPixelsHigh()));
    const float x0 = x + static_cast<float>(c.xOffset);
    const float y1 = lineTop - static_cast<float>(c.yOffset);
    const float x1 = x0 + static_cast<float>(c.width);
    const float y0 = y1 - static_cast<float>(c.height);
    // Page pixels become fractions of the page: x 64 and width 32 on a 256 wide page give u from
    // 0.25 to 0.375. The v values count down from the top of the page, so the top corners take v0
    // and the bottom ones v1.
    const float u0 = static_cast<float>(c.x) / tw, u1 = static_cast<float>(c.x + c.width) / tw;
    const float v0 = static_cast<float>(c.y) / th, v1 = static_cast<float>(c.y + c.height) / th;
    Quad q;
    q.bl.vertex = Vec2(x0, y0);
    q.bl.u = u0;
    q.bl.v = v1;
    q.br.vertex = Vec2(x1, y0);
    q.br.u = u1;
    q.br.v = v1;
    q.tl.vertex = Vec2(x0, y1);
    q.tl.u = u0;
    q.tl.v = v0;
    q.tr.vertex = Vec2(x1, y1);
    q.tr.u = u1;
    q.tr.v = v0;
    mGlyphQuads.push_back(q);
    // Pushed together with the quad: draw() reads both vectors by the same index.
    mGlyphPages.push_back(c.page);
}

void Label::layoutBitmapFont() {
    // Text with other than ASCII bytes, with a '\n', or too wide for its box goes on to the
    // general layout below.
    if (isPlainLine(mText) && layoutBitmapLine()) return;
    const BitmapFont& font = *mBitmapFont;
    const std::u32string text = UnicodeText::utf8ToCodePoints(mText);
    const std::vector<TextLayout::Line> lines = TextLayout::layout(
        text, mDimensions.width,
        [&font](char32_t cp) {
            const BitmapFont::Char* c = font.findChar(cp);
            // A character the font lacks takes no room, and the drawing loop below skips it.
            return c ? static_cast<float>(c->xAdvance) : 0.f;
        },
        [&font](char32_t prev, char32_t cp) { return static_cast<float>(font.getKerning(prev, cp)); });
    mLineCount = static_cast<int>(lines.size());
    mLineWidths.clear();
    float widest = 0;
    for (const TextLayout::Line& line : lines) {
        mLineWidths.push_back(line.width);
        widest = std::max(widest, line.width);
    }
    const float lineHeight = static_cast<float>(font.getLineHeight());
    const float boxWidth = mDimensions.width > 0 ? mDimensions.width : widest;
    // The height follows from the line count alone; a height in mDimensions is not used for bitmap
    // text.
    const float boxHeight = lineHeight * static_cast<float>(lines.size());
    mGlyphQuads.clear();
    mGlyphPages.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLayout::Line& line = lines[i];
        // The first line sits at the top of the box: three lines of 40 have their tops at 120, 80
        // and 40.
        const float lineTop = boxHeight - lineHeight * static_cast<float>(i);
        const float left = alignedX(mHAlignment, boxWidth, line.width);
        for (size_t k = 0; k < line.text.size(); ++k) {
            const BitmapFont::Char* c = font.findChar(line.text[k]);
            if (!c || c->width == 0 || c->height == 0) continue;
            pushGlyph(*c, left + line.penX[k], lineTop);
        }
    }
    refreshGlyphColors();
    setContentSize(Size(boxWidth, boxHeight));
}

// Writes the tint, premultiplied by opacity, to every quad: a channel of 200 at opacity 128
// becomes 100, and alpha stays 128. It must run after each rebuild of the quads.
void Label::refreshGlyphColors() {
    const float alpha = static_cast<float>(mOpacity) / 255.f;
    const Color4B c(static_cast<uint8_t>(std::lround(mColor.r * alpha)),
                    static_cast<uint8_t>(std::lround(mColor.g * alpha)),
                    static_cast<uint8_t>(std::lround(mColor.b * alpha)), mOpacity);
    for (Quad& q : mGlyphQuads) q.bl.color = q.br.color = q.tl.color = q.tr.color = c;
}

// A colour change on a bitmap label rewrites the quads in place and needs no new layout.
void Label::updateColor() {
    if (mBitmapFont)
        refreshGlyphColors();
    else
        Sprite::updateColor();
}

void Label::reserveGlyphs(int count) {
    // A negative count would turn into a huge size_t in the cast below.
    if (count <= 0) return;
    const size_t n = static_cast<size_t>(count);
    mGlyphQuads.reserve(n);
    mGlyphPages.reserve(n);
    // The batch gets the full count too, since all glyphs may lie on one page.
    mBatch.reserve(n);
}

void Label::draw(Renderer* renderer, const Mat& transform) {
    if (!mBitmapFont) {
        Sprite::draw(renderer, transform);
        return;
    }
    // An empty text, or one with only spaces, has no quads and issues no command.
    if (!renderer || mGlyphQuads.empty()) return;
    // One command per page, glyphs in text order within it.
    for (size_t page = 0; page < mPages.size(); ++page) {
        mBatch.clear();
        for (size_t i = 0; i < mGlyphQuads.size(); ++i)
            if (mGlyphPages[i] == static_cast<int>(page)) mBatch.push_back(mGlyphQuads[i]);
        if (mBatch.empty()) continue;
        QuadCommand cmd;
        cmd.texture = mPages[page];
        cmd.program = getShaderProgram();
        cmd.blend = getBlendFunc();
        cmd.transform = transform;
        // Points into mBatch, which is cleared and refilled for the next page, so the pointer
        // holds good only until then.
        cmd.quads = mBatch.data();
        cmd.quadCount = static_cast<int>(mBatch.size());
        renderer->drawQuads(cmd);
    }
}

}  // namespace eng
