#pragma once
// Text nodes, two kinds behind one class (ask `isBitmapFont()`):
// - TrueType (createWithTTF): UTF-8 text rendered through FreeType into a texture of its own, so
//   the label is a Sprite of that texture. The content size is the text box: the given
//   dimensions, or the measured text where a dimension is 0 (width 0: no wrapping). Lines wrap at
//   spaces in Latin text and between any two characters in CJK text; '\n' always breaks. Text
//   taller or wider than a fixed box is cut at the box.
// - Bitmap font (createWithBMFont): an AngelCode text .fnt with its page images, drawn as one
//   quad per glyph. Content size: the widest line (or the given line width) × lines × line height.
// Colour and opacity tint the glyphs (white in the texture). Metrics are real headless.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Sprite.h"

namespace eng {

class FontFace;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Sprite {
  public:
    // Largest texture side a TrueType label renders; a larger box is cut to it.
    static constexpr int MAX_TEXTURE_SIDE = 4096;

    // `fontSize` in points. `dimensions`: (w, 0) wraps at w with automatic height; (w, h) is a
    // fixed box; (0, 0) one line per '\n'. Null when the font cannot be opened (logged).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                float boxWidth, TextHAlignment hAlignment, TextVAlignment vAlignment);
    // `maxLineWidth` > 0 wraps and sets the content width. Null when the .fnt or a page image is
    // missing or bad (logged). Characters the font lacks are skipped.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);

    ~Label() override;

    // Re-lays out (and for TrueType re-renders) only when the text changed.
    void setString(const std::string& text);
    const std::string& getString() const { return mText; }

    bool isBitmapFont() const { return mBitmapFont != nullptr; }

    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return mDimensions; }
    void setMaxLineWidth(float width);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, mVAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(mHAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return mHAlignment; }
    TextVAlignment getVerticalAlignment() const { return mVAlignment; }

    float getFontSize() const { return mFontSize; }
    int getLineCount() const { return mLineCount; }
    float getLineHeight() const;
    // Width of each laid-out line in points (for tests and measuring).
    const std::vector<float>& getLineWidths() const { return mLineWidths; }

    // Renders every TrueType label's texture again into the same texture objects, after a lost
    // context (their old backend handles are dropped, not deleted). Returns the count.
    static int reloadAllTrueTypeLabels();

    // Room for `count` bitmap glyphs, so that a text changing up to that length allocates nothing.
    void reserveGlyphs(int count);

    void draw(Renderer* renderer, const Mat& transform) override;

  protected:
    Label() = default;
    void updateColor() override;

  private:
    bool initTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                 TextHAlignment h, TextVAlignment v);
    bool initBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                    float maxLineWidth);
    void relayout();
    void renderTrueType();
    void layoutBitmapFont();
    // One line of plain text that fits its box (or has none), with no temporaries; false, and
    // nothing changed, when it would wrap.
    bool layoutBitmapLine();
    void pushGlyph(const BitmapFont::Char& c, float x, float lineTop);
    void refreshGlyphColors();

    std::string mText;
    std::string mFontFile;
    float mFontSize = 0;
    Size mDimensions;
    TextHAlignment mHAlignment = TextHAlignment::LEFT;
    TextVAlignment mVAlignment = TextVAlignment::TOP;
    int mLineCount = 0;
    std::vector<float> mLineWidths;

    // TrueType
    std::shared_ptr<FontFace> mFace;

    // Bitmap font
    std::shared_ptr<BitmapFont> mBitmapFont;
    std::vector<Texture2D*> mPages;  // retained, by page id
    std::vector<Quad> mGlyphQuads;
    std::vector<int> mGlyphPages;  // page of each quad
    std::vector<Quad> mBatch;      // scratch for draw
};

}  // namespace eng
