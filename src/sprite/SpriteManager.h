#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "sprite/RsrcData.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
class Texture2D;
class Layer;
class LayerColor;
class ParticleSystem;
class GLProgram;
class Action;
}  // namespace eng

class JSprite;
class GraySprite;
class SkeletonSprite;
class NumberSprite;
class JString;
struct CURL_DATA_;
template <typename T>
class XVector;
template <typename T>
class XArray;

// A texture decoded from encoded image bytes held in memory, so it can be rebuilt after a lost
// graphics context.
struct TEXTURE_DATA_ {
    eng::Texture2D* texture;  // one reference held by the list
    uint8_t* bytes;           // owned copy of the encoded image (new[])
    int32_t length;
};

// One digit sheet: frame-name pattern with a two-character '%' field (or one picture of cells
// side by side) and the advances of its cells in unscaled sheet points.
struct NUM_DATA_ {
    const char* pattern;
    float digitWidth;
    float commaWidth;
    float pointWidth;
    float unitWidth;
    int32_t unitCount;
};

// The program's single entry point for putting images on screen: sheets, every node kind the game
// uses, the z-order rule, placement against the screen, uniform geometry queries, visibility,
// colour, gray drawing and textures from memory. Static operations only; frame thread only.
//
// Ownership: created nodes are handed to their parent (a null parent leaves them unattached and
// autoreleased). Arrays returned hold borrowed pointers; the caller frees the array, never the
// nodes. Every operation takes a null node and returns 0, false or null. Positions are points in
// the parent's space; colours are 0xAARRGGBB.
class SpriteManager {
  public:
    static constexpr int Z_BACK = -99;
    static constexpr int TAG_ACTION = 99;
    static constexpr int TAG_BUTTON = 109;

    // ---- static state ---------------------------------------------------------------------
    static XVector<JSprite*> mAniSprites;        // borrowed; sprites made tiled and animated
    static XVector<eng::Node*> mUselessSprites;  // borrowed; hidden sprites kept for reuse
    static int32_t mSpriteZIndex;
    static int32_t mOldSpriteZIndex;
    static bool mIsReorderChild;
    static float mTmpRect[4];  // result of getSpriteRect, overwritten by each call
    static eng::GLProgram* sGLProgramGray;
    static XVector<TEXTURE_DATA_*> mTextureDatas;

    // Empties mAniSprites and mUselessSprites without touching the nodes.
    static void clearDatas();
    static void addUselessSprite(eng::Node* node);
    static JSprite* getUselessSprite(const RSRC_DATA* descriptor);
    // Drops a sprite from both lists (the sprite's destructor calls it).
    static void forgetSprite(eng::Node* node);

    // ---- sheets ---------------------------------------------------------------------------
    static bool createSpriteFrame(const char* name);  // loads name + ".plist"
    static void createSpriteFrames(const char* const* names, int count);
    static void clearSpriteFrameNTexture(const char* name);
    static void clearSpriteFrameNTextures(const char* const* names, int count);
    static eng::SpriteFrame* getEgSpriteFrame(const char* name);

    static eng::Color4B getColor4(uint32_t color);
    static eng::Color3B getColor3(uint32_t color);

    // ---- attaching and placing ---------------------------------------------------------------
    // z 0 means on top of everything attached so far: the z used is the parent's child count.
    // Returns the z used, 0 when either pointer is null.
    static int addChild(eng::Node* parent, eng::Node* node, int z);
    // mode 0 at (x, y); 1 at the UI-adapted position; 2 centred and scaled to cover the screen.
    static void setEgNode(eng::Node* node, eng::Node* parent, int z, float x, float y, bool visible,
                          int mode);
    static float getUIPosX(float x);
    static float getUIPosY(float y);
    static void getUIPosition(float& x, float& y);
    static void setUISpritePosition(eng::Node* node, float x, float y);
    static void setUISpritePosX(eng::Node* node, float x);
    static void setUISpritePosY(eng::Node* node, float y);
    static void setSpritePosition(eng::Node* node, float x, float y);
    static void setSpritePosition(eng::Node* node, float x, float y, const RSRC_DATA* descriptor);
    static void setSpritePosX(eng::Node* node, float x);
    static void setSpritePosY(eng::Node* node, float y);
    static void moveSprite(eng::Node* node, float dx, float dy);
    static eng::Vec2 getSpritePos(eng::Node* node);
    static float getSpritePosX(eng::Node* node);
    static float getSpritePosY(eng::Node* node);
    static void reorderSprite(eng::Node* node, int z);
    static void setBGSpritePosition(eng::Node* node, float x, float y);
    static void setBGSpritePosX(eng::Node* node, float x);
    static void setBGSpritePosY(eng::Node* node, float y);

    // ---- creators (null when the frame, file or texture is missing) -----------------------
    static eng::Sprite* createEgSprite(eng::Node* parent, const char* name, float x, float y, bool visible);
    static eng::Sprite* createEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                       bool visible);
    static eng::Sprite* createEgSprite(eng::Node* parent, int z, const char* name, float x, float y,
                                       bool visible);
    static eng::Sprite* createUIEgSprite(eng::Node* parent, const char* name, float x, float y, bool visible);
    static eng::Sprite* createUIEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                         bool visible);
    static eng::Sprite* createBGEgSprite(eng::Node* parent, const char* name, float x, float y, float scaleX,
                                         float scaleY, bool visible);
    static eng::Sprite* createBGEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                         float scaleX, float scaleY, bool visible);
    static eng::Sprite* createBGFitEgSprite(eng::Node* parent, bool back, const char* name, bool visible);
    static eng::Sprite* createEgSpriteFile(eng::Node* parent, const char* file, float x, float y,
                                           bool visible);
    static GraySprite* createGraySprite(eng::Node* parent, const char* name, float x, float y, bool gray,
                                        bool visible);
    static GraySprite* createGraySprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                        bool gray, bool visible);
    static GraySprite* createGraySprite(eng::Node* parent, int z, const char* name, float x, float y,
                                        bool gray, bool visible);
    static JSprite* createSprite(eng::Node* parent, const char* name, float x, float y, bool visible);
    // `reserved` is not read.
    static JSprite* createTiledSprite(eng::Node* parent, const char* const* names, int count, float x,
                                      float y, bool visible, bool back, int reserved, int32_t flags);
    // Unattached; delay in seconds.
    static JSprite* createTiledSprite(const char* const* names, int count, bool animated, float delay);
    static SkeletonSprite* createSkeletonSprite(eng::Node* parent, const char* skeletonFile,
                                                const char* atlasFile, float x, float y, bool visible);
    static void setSkeletonAnimation(SkeletonSprite* sprite, const char* name, bool loop, int track = 0);
    // type 0-8: explosion, fire, fireworks, flower, galaxy, meteor, rain, smoke, sun.
    static eng::ParticleSystem* createParticle(eng::Node* parent, const char* frameName, int type, float x,
                                               float y, float duration, float speed, float life,
                                               float endSpin);
    static eng::ParticleSystem* createParticle(eng::Node* parent, const PARTICLE_DATA* data);
    static eng::ParticleSystem* getParticle(eng::Node* parent, int tag);
    static eng::ParticleSystem* isActiveParticle(eng::Node* parent, int tag);
    static void pauseParticle(eng::Node* parent, int tag);
    static void resumeParticle(eng::Node* parent, int tag);
    static void stopParticle(eng::Node* parent, int tag);
    static void resetParticle(eng::Node* parent, int tag);
    static eng::Layer* createLayer(eng::Node* parent, bool visible);
    static eng::Layer* createLayer(eng::Node* parent, float w, float h, bool visible);
    static eng::LayerColor* createLayerColor(eng::Node* parent, uint32_t color, bool visible);
    static eng::LayerColor* createLayerColor(eng::Node* parent, uint32_t color, float w, float h,
                                             bool visible);
    static eng::Node* createEgNode(eng::Node* parent, float x, float y, float w, float h, bool visible);

    // From a descriptor: the name override (or the descriptor's name), at (dx + x, dy + y).
    static JSprite* createSprite(eng::Node* parent, const char* name, const RSRC_DATA* descriptor, float dx,
                                 float dy, bool visible);
    static JSprite* createSprite(eng::Node* parent, const RSRC_DATA* descriptor, bool visible);
    // One node per descriptor of a contiguous array. The plain form is new[]; delete[] it.
    static JSprite** createSprites(eng::Node* parent, const RSRC_DATA* descriptors, int count, bool visible);
    static XArray<JSprite*>* createSpritesArray(eng::Node* parent, const RSRC_DATA* descriptors, int count,
                                                bool visible);
    static XVector<JSprite*>* createSpritesVector(eng::Node* parent, const RSRC_DATA* descriptors, int count,
                                                  bool visible);
    // Holes give null entries; keys may be null.
    static XArray<JSprite*>* createSpritesArray(eng::Node* parent, const RSRC_KEYS* keys,
                                                const RSRC_DATAS* datas, float dx, float dy, bool visible);
    // An empty or null group gives a null row.
    static XArray<XArray<JSprite*>*>* createSpritesArray(eng::Node* parent, const RSRC_KEY2S* key2s,
                                                         const RSRC_DATA2S* data2s, float dx, float dy,
                                                         bool visible);
    // Frame list from one name ('%' pattern or a grid cut of one frame); empty when nothing found.
    static std::vector<eng::SpriteFrame*> getTiledFrames(const char* name, int32_t flags, int cellW,
                                                         int cellH);

    // Sprites from encoded image bytes (fewer than 10 bytes, or undecodable, give null).
    static eng::Sprite* createEgSpriteData(eng::Node* parent, bool back, const uint8_t* bytes, int length,
                                           float x, float y, bool visible);
    static eng::Sprite* createEgSpriteData(eng::Node* parent, bool back, CURL_DATA_* request, float x,
                                           float y, bool visible);
    // Blocking download through NetworkUtil.
    static eng::Sprite* getURLSprite(const char* url, eng::Node* parent, float x, float y, bool back,
                                     bool visible);
    static eng::Sprite* getURLSprite(CURL_DATA_* request, eng::Node* parent, float x, float y, bool back,
                                     bool visible);

    static void setSprite(JSprite* sprite, eng::Node* parent, int32_t flags, float x, float y, bool visible,
                          bool back);
    static void setUISprite(JSprite* sprite, eng::Node* parent, int32_t flags, float x, float y, bool visible,
                            bool back);

    // ---- geometry (JSprite: frame size unscaled; layer: the screen; others: content size) ---
    static float getSpriteWidth(eng::Node* node);
    static float getSpriteHeight(eng::Node* node);
    static eng::Size getSpriteWH(eng::Node* node);
    static float getSpriteLeft(eng::Node* node);
    static float getSpriteBottom(eng::Node* node);
    static float getSpriteRight(eng::Node* node);
    static float getSpriteTop(eng::Node* node);
    // Walk up the parents, stopping below the scene.
    static float getSpriteAbsLeft(eng::Node* node);
    static float getSpriteAbsBottom(eng::Node* node);
    static float getSpriteAbsRight(eng::Node* node);
    static float getSpriteAbsTop(eng::Node* node);
    // The centre of the node's rectangle on the design screen.
    static void getSpriteAbsCentre(eng::Node* node, float& x, float& y);
    static float getSpriteAbsPosX(eng::Node* node);
    static float getSpriteAbsPosY(eng::Node* node);
    static eng::Vec2 getSpriteAbsPos(eng::Node* node);
    static float getSpriteAbsScaleX(eng::Node* node, bool throughScene);
    static float getSpriteAbsScaleY(eng::Node* node, bool throughScene);
    static eng::Vec2 getSpriteAbsScale(eng::Node* node, bool throughScene);
    // (left, bottom, right, top) in mTmpRect.
    static float* getSpriteRect(eng::Node* node);
    static bool contains(eng::Node* node, float x, float y, bool fromScreen);
    static bool contains(eng::Node* node, eng::Node* other, float x, float y);
    static bool contains(const RSRC_DATA* descriptor, float x, float y);
    static bool contains(const RSRC_DATA* descriptors, int index, int origin, float x, float y);
    static bool isVisibleSprite(eng::Node* node);
    static bool isSpriteTouch(eng::Node* node, float x, float y);
    static bool intersects(eng::Node* node, float x, float y, float w, float h);
    static bool intersects(eng::Node* node, eng::Node* other);
    // rect as two corners (x1, y1, x2, y2).
    static bool intersects(eng::Node* node, const float* rect);
    // Screen rectangle (pixels) of a JSprite's clip rectangle.
    static eng::Rect getSpriteClipRect(JSprite* sprite);

    // ---- appearance ---------------------------------------------------------------------------
    static void setSpriteColor(eng::Node* node, uint32_t color);
    static void setLayerColor(eng::Node* node, uint32_t color);
    static uint32_t getSpriteColor(eng::Node* node);
    static void setSpriteAlpha(eng::Node* node, int alpha, bool recursive);
    static void setSpriteAlphaRate(eng::Node* node, float rate, bool recursive);
    static int getSpriteAlpha(eng::Node* node);
    static float getSpriteAlphaRate(eng::Node* node);
    static void setGray(eng::Node* node, bool gray);
    static eng::GLProgram* getEgGLProgramGray(bool rebuild);
    // True when the flip changed; the anchor is mirrored so the box stays.
    static bool setFlipXSprite(eng::Node* node, bool flip);
    static bool setFlipYSprite(eng::Node* node, bool flip);
    static bool isFlipXSprite(eng::Node* node);
    static bool isFlipYSprite(eng::Node* node);
    // Degrees clockwise, brought once into range; returns the angle applied.
    static float rotateSprite(eng::Node* node, float degrees);
    static void setWidthSprite(eng::Node* node, float w);
    static void setHeightSprite(eng::Node* node, float h);
    static void setWidthHeightSprite(eng::Node* node, float w, float h);
    static void addWidthSprite(eng::Node* node, float dw);
    static void addHeightSprite(eng::Node* node, float dh);
    static void addWidthHeightSprite(eng::Node* node, float dw, float dh);

    // ---- visibility and grouping -------------------------------------------------------------
    static void setVisibleSprites(eng::Node* const* nodes, int count, bool visible);
    static void setVisibleSprites(eng::Node* const* nodes, int from, int to, bool visible);
    static void setVisibleSprites(XVector<JSprite*>* nodes, bool visible);
    static void setVisibleSprites(XVector<JSprite*>* nodes, int from, int to, bool visible);
    static void setVisibleSprites(XArray<JSprite*>* nodes, bool visible);
    static void setVisibleSprites(XArray<JSprite*>* nodes, int from, int to, bool visible);
    static void setVisibleSprites(XArray<XArray<JSprite*>*>* nodes, bool visible);
    static void setVisibleSprites(eng::Node* const* const* rows, int rowCount, int colCount, bool visible);
    static void setVisibleSprites(XVector<XVector<JSprite*>*>* nodes, bool visible);
    static void setVisibleAllSprites(XArray<JSprite*>* nodes, bool visible);
    static void setVisibleAllSprites(XVector<JSprite*>* nodes, bool visible);
    // Shows and raises (z counter, when mIsReorderChild) or hides (z 999999).
    static void setEntityVisible(eng::Node* node, bool visible);
    static void setInVisibleSprites(eng::Node* const* nodes, int count);
    static void setInVisibleSprites(XArray<JSprite*>* nodes);
    static void setInVisibleSprites(XVector<JSprite*>* nodes);
    static void initEntityZIndex(int z = 0);
    static void setPauseResumeActionSprite(eng::Node* node, bool pause);
    static eng::Action* isSpriteAction(eng::Node* node, int tag);
    // Frees containers; never the nodes. Null pointers are set to null after.
    static void clearShapes(JSprite**& array);
    static void clearShapes(XArray<JSprite*>*& array);
    static void clearShapes(XVector<JSprite*>*& vector);
    static void clearShapes(XArray<XArray<JSprite*>*>*& array);
    static void clearShapes(XVector<XVector<JSprite*>*>*& vector);
    // Plain arrays: the entries are zeroed; the array is freed (delete[]) when `release`.
    static void clearShapes(eng::Node** array, int count, bool release);
    // Two and three levels (rows of colCount, tables of rowCount rows): every entry is zeroed;
    // with `release` each row, table and the outer array is freed (delete[]). Null rows are skipped.
    static void clearShapes(eng::Node*** rows, int rowCount, int colCount, bool release);
    static void clearShapes(eng::Node**** tables, int tableCount, int rowCount, int colCount, bool release);

    // ---- frame sprites --------------------------------------------------------------------------
    static int getTileIndex(eng::Node* node);
    static bool setTileIndex(eng::Node* node, int index);
    static bool setTileIndex(eng::Node* node, int index, bool visible);
    static void setNextTileSprite(eng::Node* node);
    static void setNextTileSprite(eng::Node* node, int n);
    static bool isLastTileSprite(eng::Node* node);
    static bool isEndAnimated(eng::Node* node);
    static void startAnimate(eng::Node* node, float milliseconds, bool loop, bool hide);
    static void startAnimate(eng::Node* node, float milliseconds, bool loop);
    static void startAnimateRandom(eng::Node* node, float milliseconds, bool loop, bool hide);
    static void stopAnimate(eng::Node* node);
    static void endAnimate(eng::Node* node);
    static void setAnimateSprite(eng::Node* node, float milliseconds, bool on);
    // Pause / resume every sprite of mAniSprites.
    static void stopAnimate();
    static void startAnimate();
    static void setSpriteClip(eng::Node* node);
    static void setSpriteGauge(eng::Node* node, float fractionW, float fractionH);
    static void setSpriteGaugeW(eng::Node* node, float fraction);
    static void setSpriteGaugeH(eng::Node* node, float fraction);

    // ---- button feedback (action tag 109) -----------------------------------------------------
    // A tiled JSprite steps a frame (wrapping); any other node scales to `scale` over `seconds`.
    static void touchDownBtnSprite(eng::Node* node, int pressed, float scale, float seconds);
    static void touchUpBtnSprite(eng::Node* node, int pressed, float scale, float seconds);
    static void touchDownBtnSpriteScale(eng::Node* node, float scale, float seconds);
    static void touchUpBtnSpriteScale(eng::Node* node, float scale, float seconds);
    // View point -> scene design points.
    static void changeTouchPoint(float& x, float& y);

    // ---- textures from memory -----------------------------------------------------------------
    // Into `texture` when given (reload), else a new texture recorded in mTextureDatas. Fewer than
    // 10 bytes return `texture` unchanged; a decoding failure returns null.
    static eng::Texture2D* createTexture2DData(const uint8_t* bytes, int length, eng::Texture2D* texture);
    static void chkTextureDatas();
    static void reloadTextureDatas();
    static void reloadSpriteDatas();
    // Pictures are measured first and refused above NetworkUtil::MAX_IMAGE_PIXELS (outside bytes).

    // ---- text, numbers -------------------------------------------------------------------------
    static const char* FONT_TTF;
    static const char* FONT_BMP[2];
    // Kept for callers that choose a font by language; every language uses the one TrueType font.
    static void setFontName(const char* name);
    // No shared loading sprite exists; kept so the scene manager's call stays valid.
    static void reorderLoadingSprite(eng::Node* root);

    // TrueType label (size in reference points, point size size * 0.75); hAlign 0 left, 1 centre,
    // 2 right. `h` and `reserved` are not read.
    static eng::Node* createTextSprite(eng::Node* parent, const char* text, float x, float y, float w,
                                       float h, float size, uint32_t color, int hAlign, bool visible,
                                       bool uiPos, int reserved = 0);
    static eng::Node* createTextSpriteAlign(eng::Node* parent, const char* text, float x, float y, float w,
                                            float h, float size, uint32_t color, int hAlign, int vAlign,
                                            bool visible, bool uiPos, int reserved = 0);
    // font -1 means 1 ("fonts/font0_outline.fnt").
    static eng::Node* createTextSpriteBMPFont(eng::Node* parent, const char* text, float x, float y, float w,
                                              float h, float size, uint32_t color, int hAlign, bool visible,
                                              int font = -1, float scaleX = 1.f, float scaleY = 1.f);
    static bool changeText(eng::Node* node, const char* text);
    static bool changeText(eng::Node* node, int value, bool comma, bool plus);
    static bool changeText(eng::Node* node, long long value, bool comma, bool plus);
    static bool changeText(eng::Node* node, double value, bool plus, int decimals, bool comma);
    static bool changeText(eng::Node* node, float value, bool plus, int decimals, bool comma);
    static bool setTxtSpriteTime(eng::Node* node, int seconds, bool cap99, bool withHours, bool padHours);
    static void setAddCntSpriteTxt(eng::Node* node, float rise, float seconds, int count, bool setText);
    static void setAddCntSpriteTxtPos(eng::Node* node, float x, float y, float rise, float seconds, int count,
                                      bool setText);
    static void getTxtTime(JString& text, int seconds, bool cap99, bool withHours, bool padHours);
    // fields: 1 days, 2 hours, 4 minutes, 8 seconds, 16 milliseconds; units may be null.
    static void getTxtTimer(JString& text, double seconds, const char* const* units, int fields,
                            bool compact);
    // Null outside 0-5.
    static const NUM_DATA_* getNumData(int index);
    static NumberSprite* createNumberSprite(eng::Node* parent, const NUM_DATA_* numData, float x, float y,
                                            float w, float h, int digits, int align, uint32_t color, int size,
                                            bool visible, int spacing, bool sign, bool comma, int decimals,
                                            int unit);

  private:
    static bool setSkeletonFlip(eng::Node* node, bool horizontal, bool flip);
    static bool isSkeletonFlip(eng::Node* node, bool horizontal);
};
