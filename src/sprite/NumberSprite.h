#pragma once

#include <cstdint>
#include <vector>

#include "core/XVector.h"
#include "engine/scene/Node.h"
#include "sprite/SpriteManager.h"

class JSprite;
class GraySprite;

// A number drawn with digit frames: sign, thousands commas, decimals and a unit picture. Every
// part is a child of the first digit, so the first digit's scale scales the whole number. Values
// beyond +-(10^digits - 1) show that limit. Widths are unscaled sheet points.
class NumberSprite : public eng::Node {
  public:
    static constexpr int MAX_DIGITS = 15;

    // Autoreleased; null when the digit frames are missing. The node has anchor (0.5, 0.5) and
    // content size w x h; `size` is the digit height in points; `unit` < 0 means none.
    static NumberSprite* create(const NUM_DATA_* numData, float w, float h, int digits, int align,
                                uint32_t color, int size, int spacing, bool sign, bool comma, int decimals,
                                int unit);

    void setNumber(int value, bool showUnit = false);
    void setNumber(long long value, bool showUnit = false);
    void setNumber(float value, bool showUnit = false);
    void setNumber(double value, bool force, bool showUnit);
    // Tints every part; 0 or the current colour does nothing.
    void setColor(uint32_t color);
    void setSize(int height, bool relayout = true);
    void setAlign(int align, bool relayout = true);
    void setMaxValue(int digits);
    float getWidth() const { return mWidth; }
    double getValue() const { return mValue; }
    double getMaxValue() const { return mMaxValue; }

    // Inspection (tests, layout of neighbours).
    JSprite* getFirstSprite() const { return mSpriteFirst; }
    const XVector<JSprite*>& getDigitSprites() const { return mSpriteNums; }
    const XVector<GraySprite*>& getCommaSprites() const { return mSpriteCommas; }
    GraySprite* getDotSprite() const { return mSpriteDot; }
    GraySprite* getUnitSprite() const { return mSpriteUnit; }
    JSprite* getSignSprite() const { return mSpriteSign; }
    // Digits shown by the last setNumber, left to right.
    std::vector<int> getShownDigits() const;

    ~NumberSprite() override;

  protected:
    NumberSprite() = default;

  private:
    bool initSprite(const NUM_DATA_* numData, int digits, int align, uint32_t color, int size, int spacing,
                    bool sign, bool comma, int decimals, int unit);
    eng::SpriteFrame* partFrame(int code) const;
    void layout();

    NUM_DATA_ mNumData{};
    JSprite* mSpriteFirst = nullptr;  // borrowed (child)
    XVector<JSprite*> mSpriteNums;    // borrowed; the first is mSpriteFirst
    XVector<GraySprite*> mSpriteCommas;
    GraySprite* mSpriteDot = nullptr;
    GraySprite* mSpriteUnit = nullptr;
    JSprite* mSpriteSign = nullptr;
    double mMaxValue = 0;
    double mValue = 0;
    int mDigits = 0;
    int mDecimals = 0;
    bool mComma = false;
    bool mSign = false;
    int mAlign = 0;
    uint32_t mColor = 0;
    int mSize = 0;
    int mSpacing = 0;
    float mWidth = 0.f;
    bool mShowUnit = false;
    bool mSignShown = false;
    int mShownCount = 0;
};
