/*
 * Draws a number from pictures of its digits and keeps it laid out as the value, size or alignment
 * changes. create() builds the sprites once, through initSprite() and partFrame(). After that,
 * setNumber() stores the value and layout() turns it into text, then walks the text to choose
 * frames, place parts and hide the spare ones. Parts are placed in the unscaled space of the first
 * digit, and only at the end is that digit moved inside the node for the alignment. The digit and
 * comma sprites are fixed in number at creation, so the value limit must stay within them.
 */
#include "sprite/NumberSprite.h"

#include <cmath>
#include <string>

#include "core/JString.h"
#include "engine/scene/SpriteFrame.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"

namespace {
// Lets create() use `new` although the constructor of NumberSprite is protected.
struct NumberSpriteMaker : NumberSprite {};
}  // namespace

NumberSprite* NumberSprite::create(const NUM_DATA_* numData, float w, float h, int digits, int align,
                                   uint32_t color, int size, int spacing, bool sign, bool comma, int decimals,
                                   int unit) {
    // partFrame() builds a std::string from the pattern, which must not be done with a null
    // pointer.
    if (!numData || !numData->pattern) return nullptr;
    NumberSprite* n = new NumberSpriteMaker();
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Must come before initSprite(), which centres the first digit on the content height.
    n->setContentSize(eng::Size(w, h));
    if (!n->initSprite(numData, digits, align, color, size, spacing, sign, comma, decimals, unit)) {
        // The node is not autoreleased yet, so this gives up the reference that `new` made.
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

NumberSprite::~NumberSprite() = default;

// Finds the picture of one part: codes 0-9 are the digits, 10 minus, 11 plus, 12 comma, 13 point,
// 14 and up the units. A pattern with '%' names a separate frame per part; without it the part is
// cut out of a single picture. Null means the part is not available.
eng::SpriteFrame* NumberSprite::partFrame(int code) const {
    std::string p(mNumData.pattern);
    size_t pos = p.find('%');
    if (pos != std::string::npos) {
        // The run of '%', at most three, is the minimum number width: code 7 turns "n%%.png" into
        // "n07.png", and code 14 with a single '%' still gives "n14.png".
        size_t run = 1;
        while (run < 3 && pos + run < p.size() && p[pos + run] == '%') ++run;
        char num[8];
        snprintf(num, sizeof num, "%0*d", static_cast<int>(run), code);
        return SpriteManager::getEgSpriteFrame((p.substr(0, pos) + num + p.substr(pos + run)).c_str());
    }
    // One picture: ten digits, minus, plus, comma, point, unit side by side.
    eng::SpriteFrame* base = SpriteManager::getEgSpriteFrame(mNumData.pattern);
    if (!base) return nullptr;
    float x = 0.f, w = mNumData.digitWidth;
    if (code < 12) {
        x = code * mNumData.digitWidth;
    } else if (code == 12) {
        x = 12 * mNumData.digitWidth;
        w = mNumData.commaWidth;
    } else if (code == 13) {
        x = 12 * mNumData.digitWidth + mNumData.commaWidth;
        w = mNumData.pointWidth;
    } else {
        // With digits 20 wide and comma and point 8 each, the unit starts at 12 * 20 + 8 + 8 =
        // 256. Codes from 14 up share this one cell.
        x = 12 * mNumData.digitWidth + mNumData.commaWidth + mNumData.pointWidth;
        w = mNumData.unitWidth;
    }
    const eng::Rect& r = base->getRect();
    // A part of zero width, or one that would reach past the picture, counts as absent; half a
    // point is allowed for rounding.
    if (w <= 0 || x + w > r.size.width + 0.5f) return nullptr;
    // The base frame may itself be a region of a larger texture, so its origin is added to the
    // offset.
    return eng::SpriteFrame::createWithTexture(base->getTexture(),
                                               eng::Rect(r.origin.x + x, r.origin.y, w, r.size.height));
}

// Builds the parts and shows 0. Only a missing digit frame or digit sprite makes it fail; without
// a sign, comma, point or unit picture the number is drawn without that part.
bool NumberSprite::initSprite(const NUM_DATA_* numData, int digits, int align, uint32_t color, int size,
                              int spacing, bool sign, bool comma, int decimals, int unit) {
    mNumData = *numData;
    mDigits = digits < 1 ? 1 : (digits > MAX_DIGITS ? MAX_DIGITS : digits);
    // The limit covers the whole part only: 3 digits give 10^3 - 1 = 999.
    mMaxValue = std::pow(10.0, mDigits) - 1;
    mSign = sign;
    mDecimals = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    mComma = comma;

    std::vector<eng::SpriteFrame*> digitFrames;
    for (int i = 0; i < 10; ++i) {
        eng::SpriteFrame* f = partFrame(i);
        if (!f) return false;
        digitFrames.push_back(f);
    }
    // Decimals get sprites of their own: 5 digits with 2 decimals make 7.
    for (int i = 0; i < mDigits + mDecimals; ++i) {
        JSprite* d = JSprite::spriteWithSpriteFrames(digitFrames, false, 0.f);
        if (!d) return false;
        d->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        // Only the first digit hangs on the node itself. The others are centred on half of its
        // height because they live in its space, and the left-edge anchor makes their x the left
        // side.
        if (i == 0) {
            mSpriteFirst = d;
            d->setPositionY(getContentSize().height / 2);
            addChild(d, 0);
        } else {
            d->setPositionY(mSpriteFirst->getHeight() / 2);
            mSpriteFirst->addChild(d, i);
        }
        mSpriteNums.addElement(d);
    }
    float half = mSpriteFirst->getHeight() / 2;
    auto attach = [&](eng::Node* n) {
        n->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        n->setPositionY(half);
        n->setVisible(false);
        mSpriteFirst->addChild(n, 0);
    };
    if (mSign) {
        eng::SpriteFrame* minus = partFrame(10);
        eng::SpriteFrame* plus = partFrame(11);
        if (minus && plus) {
            mSpriteSign = JSprite::spriteWithSpriteFrames({minus, plus}, false, 0.f);
            if (mSpriteSign) attach(mSpriteSign);
        }
    }
    if (mComma) {
        // One comma per full group of three, less one when the leading group is full: 7 digits
        // need 2, 6 digits need 6 / 3 - 1 = 1, and 3 digits need none.
        int n = mDigits / 3 - (mDigits % 3 == 0 ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            GraySprite* c = GraySprite::createWithSpriteFrame(partFrame(12));
            if (!c) break;
            attach(c);
            mSpriteCommas.addElement(c);
        }
    }
    if (mDecimals > 0) {
        mSpriteDot = GraySprite::createWithSpriteFrame(partFrame(13));
        if (mSpriteDot) attach(mSpriteDot);
    }
    if (unit >= 0 && unit < mNumData.unitCount) {
        mSpriteUnit = GraySprite::createWithSpriteFrame(partFrame(14 + unit));
        if (mSpriteUnit) attach(mSpriteUnit);
    }
    // Tints only sprites that already exist, so it has to follow the creation of all parts.
    setColor(color);
    mSpacing = spacing;
    // Size and alignment are stored without a layout, so that the setNumber() below does it once
    // for all.
    setSize(size, false);
    setAlign(align, false);
    // Forced, because 0 without a unit equals the initial state and would otherwise return before
    // the first layout.
    setNumber(0.0, true, false);
    return true;
}

void NumberSprite::setNumber(int value, bool showUnit) {
    setNumber(static_cast<double>(value), false, showUnit);
}
// A double holds whole numbers exactly up to 2^53, which is above the largest 15-digit value, so
// no digit that can be shown is lost here.
void NumberSprite::setNumber(long long value, bool showUnit) {
    setNumber(static_cast<double>(value), false, showUnit);
}
void NumberSprite::setNumber(float value, bool showUnit) {
    setNumber(static_cast<double>(value), false, showUnit);
}

// The overload the others end in. Without `force`, an unchanged value and unit state cost no
// layout. mValue keeps the number as given, since the limit is applied in layout().
void NumberSprite::setNumber(double value, bool force, bool showUnit) {
    if (!force && value == mValue && showUnit == mShowUnit) return;
    // NaN never compares equal, so it always gets past the test above and is shown as 0.
    if (std::isnan(value)) value = 0;
    mValue = value;
    mShowUnit = showUnit;
    layout();
}

void NumberSprite::layout() {
    if (!mSpriteFirst) return;
    // Negative values are clamped like positive ones, so the text never needs more digit or
    // comma sprites than exist.
    double v = mValue;
    if (v > mMaxValue) v = mMaxValue;
    if (v < -mMaxValue) v = -mMaxValue;

    // Zero gets no plus sign.
    JString text(mSign && v > 0 ? "+" : "");
    text.addString(v, mDecimals, mComma);

    const float dw = mNumData.digitWidth;
    // Half the spacing goes on each side of a digit. With digits 20 wide, spacing 4 and no sign,
    // "12" puts the second digit at 2 + 20 + 2 = 24 and ends with x = 24 + 2 + 20 = 46.
    const float h = mSpacing / 2.f;
    float x = 0.f;
    int sign = -1;  // 0 minus, 1 plus
    int digitIndex = 0, commaIndex = 0;
    bool dotShown = false;
    for (const char* p = text.getChars(); *p; ++p) {
        char c = *p;
        if (c == '-') {
            if (mSign) sign = 0;
        } else if (c == '+') {
            sign = 1;
        } else if (c >= '0' && c <= '9') {
            JSprite* d = mSpriteNums.elementAt(digitIndex);
            if (!d) break;
            if (digitIndex > 0 || sign >= 0) x += h;
            d->setFrameIndex(c - '0');
            if (digitIndex > 0) d->setPositionX(x);
            d->setVisible(true);
            ++digitIndex;
            x += h + dw;
        } else if (c == ',') {
            if (!mComma) continue;
            GraySprite* s = mSpriteCommas.elementAt(commaIndex++);
            if (!s) continue;
            s->setPositionX(x);
            s->setVisible(true);
            x += mNumData.commaWidth;
        } else if (c == '.') {
            if (!mSpriteDot) break;  // no point sprite: the decimals are dropped
            mSpriteDot->setPositionX(x);
            mSpriteDot->setVisible(true);
            dotShown = true;
            x += mNumData.pointWidth;
        }
    }
    if (mSpriteDot && !dotShown) mSpriteDot->setVisible(false);
    if (mSpriteUnit) {
        if (mShowUnit) {
            mSpriteUnit->setPositionX(x);
            mSpriteUnit->setVisible(true);
            x += mNumData.unitWidth;
        } else {
            mSpriteUnit->setVisible(false);
        }
    }
    mSignShown = mSpriteSign && sign >= 0;
    if (mSpriteSign) {
        if (mSignShown) {
            // The index relies on the {minus, plus} order given in initSprite().
            mSpriteSign->setFrameIndex(sign);
            mSpriteSign->setPositionX(-(h + dw));
            mSpriteSign->setVisible(true);
            x += h + dw;
        } else {
            mSpriteSign->setVisible(false);
        }
    }
    mWidth = x;
    mShownCount = digitIndex;
    for (int i = digitIndex; i < mSpriteNums.size(); ++i) {
        // The first digit is skipped because it is the parent of the other parts.
        if (i > 0) mSpriteNums.elementAt(i)->setVisible(false);
    }
    for (int i = commaIndex; i < mSpriteCommas.size(); ++i) {
        mSpriteCommas.elementAt(i)->setVisible(false);
    }
    // mWidth is unscaled while the node's width is not, so it is multiplied by the scale before
    // the two are compared.
    float scale = mSpriteFirst->getScaleX();
    float x0 = mSignShown ? (2.f * mSpacing + dw) * scale : 0.f;
    float nodeW = getContentSize().width;
    // 1 centres, 2 aligns right, other values align left. A width of 46 at scale 2 in a node 200
    // wide, without a sign, starts at (200 - 92) / 2 = 54 when centred and at 108 when
    // right-aligned.
    if (mAlign == 1) {
        x0 += (nodeW - mWidth * scale) / 2;
    } else if (mAlign == 2) {
        x0 += nodeW - mWidth * scale;
    }
    mSpriteFirst->setPositionX(x0);
}

// Frames were added in the order 0 to 9, so a frame index is the digit itself. Decimals are
// included: 12.5 shown with one decimal gives 1, 2, 5.
std::vector<int> NumberSprite::getShownDigits() const {
    std::vector<int> out;
    for (int i = 0; i < mShownCount; ++i) out.push_back(mSpriteNums.elementAt(i)->getCurrentFrameIndex());
    return out;
}

void NumberSprite::setColor(uint32_t color) {
    if (color == 0 || color == mColor) return;
    mColor = color;
    for (int i = 0; i < mSpriteNums.size(); ++i)
        SpriteManager::setSpriteColor(mSpriteNums.elementAt(i), color);
    for (int i = 0; i < mSpriteCommas.size(); ++i) {
        SpriteManager::setSpriteColor(mSpriteCommas.elementAt(i), color);
    }
    SpriteManager::setSpriteColor(mSpriteDot, color);
    SpriteManager::setSpriteColor(mSpriteUnit, color);
    SpriteManager::setSpriteColor(mSpriteSign, color);
}

// Scales the first digit, and with it its children; a height of 0 or less keeps the scale. The
// alignment depends on the scale, hence the new layout.
void NumberSprite::setSize(int height, bool relayout) {
    mSize = height;
    if (!mSpriteFirst) return;
    float fh = mSpriteFirst->getHeight();
    if (height > 0 && fh > 0) mSpriteFirst->setScale(height / fh);
    if (relayout) layout();
}

void NumberSprite::setAlign(int align, bool relayout) {
    mAlign = align;
    if (relayout) layout();
}

// Changes the limit without a redraw. It shows at the next layout(), which setNumber() skips for
// an unchanged value unless forced.
void NumberSprite::setMaxValue(int digits) {
    if (digits < 1) digits = 1;
    if (digits > mDigits) digits = mDigits;  // never more digits than sprites
    mMaxValue = std::pow(10.0, digits) - 1;
}
