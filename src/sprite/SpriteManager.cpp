/*
 * Creates, places, measures, recolours, animates and frees scene nodes through static helpers that
 * callers use without an instance. Creators that take a frame name look it up in the sprite frame
 * cache, so the sheet has to be loaded with createSpriteFrame first; a missing frame yields a null
 * result. New nodes then normally pass through setEgNode, which sets position and visibility and
 * hands over to addChild for the z order. The static lists, the z counter, the scratch rectangle,
 * the gray shader and the texture records are shared by callers, so a change through one helper is
 * seen by the others.
 */
#include "sprite/SpriteManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/JString.h"
#include "core/NetworkUtil.h"
#include "core/XArray.h"
#include "core/XVector.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "screen/SceneData.h"
#include "sprite/CoordinateUtil.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SkeletonSprite.h"

// Animated tiled sprites are entered here on creation so that stopAnimate() and startAnimate()
// without arguments can pause and resume them as a group. No reference is taken when a sprite is
// added, so forgetSprite has to drop it before the object goes away.
XVector<JSprite*> SpriteManager::mAniSprites;
// Hidden nodes parked for reuse by addUselessSprite. As with the animated list, no reference is
// taken on adding, and a destroyed node must have been dropped through forgetSprite.
XVector<eng::Node*> SpriteManager::mUselessSprites;
// Next z value that setEntityVisible hands out. It advances on each showing, even while
// mIsReorderChild is false and the value is not applied.
int32_t SpriteManager::mSpriteZIndex = 0;
// Holds the counter as it stood before the latest initEntityZIndex call, so two calls in a row
// keep just the value set by the first of them.
int32_t SpriteManager::mOldSpriteZIndex = 0;
// While this is false, setEntityVisible changes visibility alone and leaves the node's place among
// its siblings as it was.
bool SpriteManager::mIsReorderChild = false;
// Result buffer of getSpriteRect, ordered left, bottom, right, top. The next call overwrites it.
float SpriteManager::mTmpRect[4] = {0, 0, 0, 0};
// Built on the first request for a gray sprite and retained from then on. Later rebuilds work on
// the same object, so pointers already given to sprites stay good.
eng::GLProgram* SpriteManager::sGLProgramGray = nullptr;
// Each record owns one reference to a texture plus a copy of the encoded picture it came from. The
// copy lets reloadTextureDatas fill the texture again without asking the original source for the
// bytes.
XVector<TEXTURE_DATA_*> SpriteManager::mTextureDatas;

namespace {
bool isLayer(eng::Node* n) {
    return dynamic_cast<eng::Layer*>(n) != nullptr;
}
bool isScene(eng::Node* n) {
    return dynamic_cast<eng::Scene*>(n) != nullptr;
}
// setSpriteAlpha writes opacity to these types alone; other nodes act as containers that it merely
// walks through.
bool isColorCapable(eng::Node* n) {
    return dynamic_cast<eng::Sprite*>(n) || dynamic_cast<eng::LayerColor*>(n) || dynamic_cast<RectSprite*>(n);
}
// Both sizes are cut to whole numbers before comparing, so a camera of 800.4 by 480.9 still counts
// as the design size and no scaling is applied.
bool designSize() {
    return static_cast<int>(SceneData::CAMERA_W) == 800 && static_cast<int>(SceneData::CAMERA_H) == 480;
}

// Gives back the list's own texture reference, so a sprite that still holds one keeps the texture
// alive. The record must already be out of mTextureDatas, or the list would be left with a
// dangling pointer.
void releaseTextureData(TEXTURE_DATA_* d) {
    if (!d) return;
    if (d->texture) d->texture->release();
    delete[] d->bytes;
    delete d;
}
}  // namespace

// ---- lists ------------------------------------------------------------------------------

void SpriteManager::clearDatas() {
    // Empties the two sprite lists; the texture records and the z counters keep their contents.
    mAniSprites.removeAllElements(false);
    mUselessSprites.removeAllElements(false);
}

// The node is hidden but stays attached to its parent. Nothing checks whether it is listed
// already, which is why forgetSprite scans the whole list instead of stopping at the first match.
void SpriteManager::addUselessSprite(eng::Node* node) {
    if (!node) return;
    node->setVisible(false);
    mUselessSprites.addElement(node);
}

// Finds a parked sprite built from the same descriptor, comparing addresses and not contents, and
// takes the most recently parked match. The sprite leaves the list but was hidden when parked and
// may still have its old parent, so the caller has to show and place it.
JSprite* SpriteManager::getUselessSprite(const RSRC_DATA* descriptor) {
    for (int i = mUselessSprites.size() - 1; i >= 0; --i) {
        JSprite* s = dynamic_cast<JSprite*>(mUselessSprites.elementAt(i));
        if (s && s->getRsrcData() == descriptor) {
            mUselessSprites.removeElementAt(i, false);
            return s;
        }
    }
    return nullptr;
}

// Removes all entries for a node that is about to go away. Both loops run from the end, because
// removing an entry shifts the later ones down and a forward loop would step over one. The pointer
// is compared but not used, so this can be called from a destructor.
void SpriteManager::forgetSprite(eng::Node* node) {
    if (!node) return;
    for (int i = mUselessSprites.size() - 1; i >= 0; --i) {
        if (mUselessSprites.elementAt(i) == node) mUselessSprites.removeElementAt(i, false);
    }
    // Compared as nodes: during ~GraySprite the object is no longer a JSprite.
    for (int i = mAniSprites.size() - 1; i >= 0; --i) {
        if (static_cast<eng::Node*>(mAniSprites.elementAt(i)) == node) mAniSprites.removeElementAt(i, false);
    }
}

// ---- sheets -----------------------------------------------------------------------------

bool SpriteManager::createSpriteFrame(const char* name) {
    // The name is the sheet's base name without extension: "ui" loads "ui.plist". False comes back
    // for a null name as well as for a sheet that could not be added.
    if (!name) return false;
    return eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(name) + ".plist");
}

void SpriteManager::createSpriteFrames(const char* const* names, int count) {
    if (!names) return;
    for (int i = 0; i < count; ++i) createSpriteFrame(names[i]);
}

void SpriteManager::clearSpriteFrameNTexture(const char* name) {
    if (!name) return;
    // The texture is looked up under the base name plus ".pvr.ccz", so a sheet whose image was
    // cached under another extension is not matched by this key.
    eng::TextureCache::getInstance()->removeTextureForKey(std::string(name) + ".pvr.ccz");
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string(name) + ".plist");
}

void SpriteManager::clearSpriteFrameNTextures(const char* const* names, int count) {
    if (!names) return;
    for (int i = 0; i < count; ++i) clearSpriteFrameNTexture(names[i]);
}

// Looks in the cache and loads nothing. Creators treat a null result as the signal to return
// before a node is made.
eng::SpriteFrame* SpriteManager::getEgSpriteFrame(const char* name) {
    if (!name) return nullptr;
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Unpacks a colour stored as alpha, red, green, blue from the high byte down: 0x80FF4000 gives red
// 255, green 64, blue 0 and alpha 128.
eng::Color4B SpriteManager::getColor4(uint32_t c) {
    return eng::Color4B((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, (c >> 24) & 0xFF);
}

// Drops the alpha byte; setSpriteColor and setLayerColor therefore apply it separately as opacity.
eng::Color3B SpriteManager::getColor3(uint32_t c) {
    return eng::Color3B((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// ---- attaching and placing ----------------------------------------------------------------

int SpriteManager::addChild(eng::Node* parent, eng::Node* node, int z) {
    // A node that already has a parent is refused, so moving one means detaching it first. Zero is
    // returned on refusal, but also when the first child of a parent is added with z 0, so the
    // result does not tell the two apart.
    if (!parent || !node || node->getParent()) return 0;
    // A z of 0 means "in front of what was added before": with five children present the new node
    // gets z 5. An explicit z of 0 therefore cannot be requested once the parent has children.
    if (z == 0) z = static_cast<int>(parent->getChildrenCount());
    parent->addChild(node, z);
    return z;
}

// Final step of most creators. Mode 1 reads x and y as 800 by 480 design coordinates, mode 2
// ignores them and fills the camera, and other values use them as given. The parent may be null:
// position and visibility are still set and the node stays detached, which the parentless
// createTiledSprite relies on.
void SpriteManager::setEgNode(eng::Node* node, eng::Node* parent, int z, float x, float y, bool visible,
                              int mode) {
    if (!node) return;
    if (mode == 1) {
        node->setPosition(getUIPosX(x), getUIPosY(y));
    } else if (mode == 2) {
        node->setPosition(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);
        const eng::Size& s = node->getContentSize();
        // An empty node keeps its scale, as the ratios below divide by its size.
        if (s.width > 0 && s.height > 0) {
            // The larger ratio is taken so that no gap is left: an 800 by 480 picture on a 960 by
            // 480 camera has ratios 1.2 and 1, is scaled by 1.2 and overlaps the top and bottom
            // edges.
            node->setScale(std::max(SceneData::CAMERA_W / s.width, SceneData::CAMERA_H / s.height));
        }
    } else {
        node->setPosition(x, y);
    }
    node->setVisible(visible);
    addChild(parent, node, z);
}

// Converts from the 800-unit design width to the camera width: with a camera 1200 wide, x 100
// becomes 150. The shortcut for a width of 800 returns the input without going through the float
// arithmetic.
float SpriteManager::getUIPosX(float x) {
    if (static_cast<int>(SceneData::CAMERA_W) == 800) return x;
    return x * SceneData::CAMERA_W / 800.f;
}

float SpriteManager::getUIPosY(float y) {
    if (static_cast<int>(SceneData::CAMERA_H) == 480) return y;
    return y * SceneData::CAMERA_H / 480.f;
}

void SpriteManager::getUIPosition(float& x, float& y) {
    x = getUIPosX(x);
    y = getUIPosY(y);
}

void SpriteManager::setUISpritePosition(eng::Node* node, float x, float y) {
    if (node) node->setPosition(getUIPosX(x), getUIPosY(y));
}
void SpriteManager::setUISpritePosX(eng::Node* node, float x) {
    if (node) node->setPositionX(getUIPosX(x));
}
void SpriteManager::setUISpritePosY(eng::Node* node, float y) {
    if (node) node->setPositionY(getUIPosY(y));
}
void SpriteManager::setSpritePosition(eng::Node* node, float x, float y) {
    if (node) node->setPosition(x, y);
}
// Adds the descriptor's own offset, as createSprite does for descriptors, so a sprite created with
// some dx and dy can later be moved by passing the new pair here.
void SpriteManager::setSpritePosition(eng::Node* node, float x, float y, const RSRC_DATA* d) {
    if (!node) return;
    if (d) {
        x += d->x;
        y += d->y;
    }
    node->setPosition(x, y);
}
void SpriteManager::setSpritePosX(eng::Node* node, float x) {
    if (node) node->setPositionX(x);
}
void SpriteManager::setSpritePosY(eng::Node* node, float y) {
    if (node) node->setPositionY(y);
}
void SpriteManager::moveSprite(eng::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPositionX() + dx, node->getPositionY() + dy);
}
eng::Vec2 SpriteManager::getSpritePos(eng::Node* node) {
    return node ? node->getPosition() : eng::Vec2();
}
float SpriteManager::getSpritePosX(eng::Node* node) {
    return node ? node->getPositionX() : 0.f;
}
float SpriteManager::getSpritePosY(eng::Node* node) {
    return node ? node->getPositionY() : 0.f;
}

// A detached node is passed over, since the z order is held by the parent.
void SpriteManager::reorderSprite(eng::Node* node, int z) {
    if (node && node->getParent()) node->getParent()->reorderChild(node, z);
}

// Places a background so that it still covers a camera of another shape. The factor is multiplied
// into the node's current scale, so outside the design size a second call scales it again; use
// setSpritePosition for later moves.
void SpriteManager::setBGSpritePosition(eng::Node* node, float x, float y) {
    if (!node) return;
    if (!designSize()) {
        float sx = SceneData::CAMERA_W / 800.f, sy = SceneData::CAMERA_H / 480.f;
        // One factor serves both axes, which keeps the picture's proportions. On a 1000 by 480
        // camera sx is 1.25 and sy is 1, so the node grows by 1.25 in both directions.
        float m = std::max(sx, sy);
        node->setScaleX(node->getScaleX() * m);
        node->setScaleY(node->getScaleY() * m);
        // Just the axis with the larger ratio has its coordinate converted. In the 1000 by 480
        // case x 400 becomes 500 and y stays as given.
        if (sx > sy) {
            x *= sx;
        } else {
            y *= sy;
        }
    }
    node->setPosition(x, y);
}

// Unlike setBGSpritePosition this stretches the horizontal axis alone, so proportions change, and
// x is taken in camera units without conversion. The stretch is again multiplied into the current
// scale.
void SpriteManager::setBGSpritePosX(eng::Node* node, float x) {
    if (!node) return;
    if (static_cast<int>(SceneData::CAMERA_W) != 800) {
        node->setScaleX(node->getScaleX() * SceneData::CAMERA_W / 800.f);
    }
    node->setPositionX(x);
}

void SpriteManager::setBGSpritePosY(eng::Node* node, float y) {
    if (!node) return;
    if (static_cast<int>(SceneData::CAMERA_H) != 480) {
        node->setScaleY(node->getScaleY() * SceneData::CAMERA_H / 480.f);
    }
    node->setPositionY(y);
}

// ---- creators -----------------------------------------------------------------------------

eng::Sprite* SpriteManager::createEgSprite(eng::Node* parent, const char* name, float x, float y,
                                           bool visible) {
    // The literal 0 is an int and so picks the overload taking a z value; false in its place would
    // pick the one taking the back flag.
    return createEgSprite(parent, 0, name, x, y, visible);
}

eng::Sprite* SpriteManager::createEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                           bool visible) {
    return createEgSprite(parent, back ? Z_BACK : 0, name, x, y, visible);
}

eng::Sprite* SpriteManager::createEgSprite(eng::Node* parent, int z, const char* name, float x, float y,
                                           bool visible) {
    eng::SpriteFrame* f = getEgSpriteFrame(name);
    if (!f) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(f);
    setEgNode(s, parent, z, x, y, visible, 0);
    return s;
}

eng::Sprite* SpriteManager::createUIEgSprite(eng::Node* parent, const char* name, float x, float y,
                                             bool visible) {
    return createUIEgSprite(parent, false, name, x, y, visible);
}

eng::Sprite* SpriteManager::createUIEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                             bool visible) {
    eng::SpriteFrame* f = getEgSpriteFrame(name);
    if (!f) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(f);
    setEgNode(s, parent, back ? Z_BACK : 0, x, y, visible, 1);
    return s;
}

eng::Sprite* SpriteManager::createBGEgSprite(eng::Node* parent, const char* name, float x, float y,
                                             float scaleX, float scaleY, bool visible) {
    return createBGEgSprite(parent, false, name, x, y, scaleX, scaleY, visible);
}

eng::Sprite* SpriteManager::createBGEgSprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                             float scaleX, float scaleY, bool visible) {
    eng::SpriteFrame* f = getEgSpriteFrame(name);
    if (!f) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(f);
    // Checked here because the scale setters below use the pointer directly, whereas setEgNode
    // accepts null.
    if (!s) return nullptr;
    // The caller's scale has to be in place before setBGSpritePosition, which multiplies the
    // camera factor into it. Set afterwards, it would overwrite that factor.
    s->setScaleX(scaleX);
    s->setScaleY(scaleY);
    setBGSpritePosition(s, x, y);
    s->setVisible(visible);
    addChild(parent, s, back ? Z_BACK : 0);
    return s;
}

// Mode 2 centres and scales the sprite itself, so the two zeros passed as coordinates are not
// used.
eng::Sprite* SpriteManager::createBGFitEgSprite(eng::Node* parent, bool back, const char* name,
                                                bool visible) {
    eng::SpriteFrame* f = getEgSpriteFrame(name);
    if (!f) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(f);
    setEgNode(s, parent, back ? Z_BACK : 0, 0, 0, visible, 2);
    return s;
}

// Takes an image file name, extension included, instead of a frame name, so no sheet needs to be
// loaded.
eng::Sprite* SpriteManager::createEgSpriteFile(eng::Node* parent, const char* file, float x, float y,
                                               bool visible) {
    if (!file) return nullptr;
    eng::Sprite* s = eng::Sprite::create(std::string(file));
    if (!s) {
        ENG_LOG("sprite: image file %s could not be used", file);
        return nullptr;
    }
    setEgNode(s, parent, 0, x, y, visible, 0);
    return s;
}

GraySprite* SpriteManager::createGraySprite(eng::Node* parent, const char* name, float x, float y, bool gray,
                                            bool visible) {
    return createGraySprite(parent, 0, name, x, y, gray, visible);
}

GraySprite* SpriteManager::createGraySprite(eng::Node* parent, bool back, const char* name, float x, float y,
                                            bool gray, bool visible) {
    return createGraySprite(parent, back ? Z_BACK : 0, name, x, y, gray, visible);
}

GraySprite* SpriteManager::createGraySprite(eng::Node* parent, int z, const char* name, float x, float y,
                                            bool gray, bool visible) {
    GraySprite* s = GraySprite::createWithSpriteFrameName(name);
    if (!s) return nullptr;
    s->setGray(gray);
    setEgNode(s, parent, z, x, y, visible, 0);
    return s;
}

// No null check is needed before placing: setEgNode returns at once for a null node, and the null
// then reaches the caller.
JSprite* SpriteManager::createSprite(eng::Node* parent, const char* name, float x, float y, bool visible) {
    JSprite* s = JSprite::spriteWithSpriteFrameName(name);
    setEgNode(s, parent, 0, x, y, visible, 0);
    return s;
}

// Names whose frame is not cached are left out, which closes up the indices: with "a", "b" and "c"
// given and "b" missing, frame 1 shows "c". Callers using setTileIndex have to count loaded
// frames, not names.
JSprite* SpriteManager::createTiledSprite(eng::Node* parent, const char* const* names, int count, float x,
                                          float y, bool visible, bool back, int reserved, int32_t flags) {
    (void)reserved;
    if (!names) return nullptr;
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        if (eng::SpriteFrame* f = getEgSpriteFrame(names[i])) frames.push_back(f);
    }
    bool animated = rsrcHas(flags, RSRC_TILED_ANIMATED);
    JSprite* s = JSprite::spriteWithSpriteFrames(frames, animated, rsrcDelay(flags));
    if (!s) return nullptr;
    if (animated) mAniSprites.addElement(s);
    setSprite(s, parent, flags, x, y, visible, back);
    return s;
}

JSprite* SpriteManager::createTiledSprite(const char* const* names, int count, bool animated, float delay) {
    int32_t flags = rsrcMakeFlags(count, 1, static_cast<int>(std::lround(delay * 100.f))) | RSRC_TILED |
                    (animated ? RSRC_ANIMATED : 0);
    return createTiledSprite(nullptr, names, count, 0, 0, true, false, 0, flags);
}

eng::Layer* SpriteManager::createLayer(eng::Node* parent, bool visible) {
    return createLayer(parent, SceneData::CAMERA_W, SceneData::CAMERA_H, visible);
}

// Touch and accelerometer input are switched off, so the layer is a plain container until the
// caller enables them. The size set here is not what getSpriteWidth and getSpriteHeight report,
// because they answer with the camera size for layers.
eng::Layer* SpriteManager::createLayer(eng::Node* parent, float w, float h, bool visible) {
    eng::Layer* l = eng::Layer::create();
    if (!l) return nullptr;
    l->setContentSize(eng::Size(w, h));
    l->setTouchEnabled(false);
    l->setAccelerometerEnabled(false);
    l->setVisible(visible);
    addChild(parent, l, 0);
    return l;
}

eng::LayerColor* SpriteManager::createLayerColor(eng::Node* parent, uint32_t color, bool visible) {
    return createLayerColor(parent, color, SceneData::CAMERA_W, SceneData::CAMERA_H, visible);
}

// The colour carries alpha in its top byte, so 0x00FF0000 makes a fully transparent layer and
// 0xFFFF0000 a solid red one.
eng::LayerColor* SpriteManager::createLayerColor(eng::Node* parent, uint32_t color, float w, float h,
                                                 bool visible) {
    eng::LayerColor* l = eng::LayerColor::create(getColor4(color), w, h);
    if (!l) return nullptr;
    l->setVisible(visible);
    addChild(parent, l, 0);
    return l;
}

// With the anchor in the middle, x and y name the centre of the w by h box and not its corner.
eng::Node* SpriteManager::createEgNode(eng::Node* parent, float x, float y, float w, float h, bool visible) {
    eng::Node* n = eng::Node::create();
    if (!n) return nullptr;
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    n->setContentSize(eng::Size(w, h));
    setEgNode(n, parent, 0, x, y, visible, 0);
    return n;
}

// Produces the frames of a tiled sprite in one of two ways. A name containing a run of percent
// signs refers to separately stored frames, numbered from 0; another name refers to one frame that
// is cut into a grid. An empty list is returned for a null name or an unknown base frame.
std::vector<eng::SpriteFrame*> SpriteManager::getTiledFrames(const char* name, int32_t flags, int cellW,
                                                             int cellH) {
    std::vector<eng::SpriteFrame*> frames;
    if (!name) return frames;
    int cols = rsrcCols(flags), rows = rsrcRows(flags);
    std::string n(name);
    size_t pos = n.find('%');
    // A percent sign in first position does not count as a placeholder; such a name falls through
    // to the grid branch.
    if (pos != std::string::npos && pos > 0) {
        // Counts up to three percent signs, and the count becomes the number of digits.
        // "num_%%.png" with three columns and one row asks for num_00.png, num_01.png and
        // num_02.png.
        size_t run = 1;
        while (run < 3 && pos + run < n.size() && n[pos + run] == '%') ++run;
        for (int i = 0; i < cols * rows; ++i) {
            char num[16];
            // The width is a minimum: with a single percent sign, index 12 is still written as
            // "12".
            snprintf(num, sizeof num, "%0*d", static_cast<int>(run), i);
            std::string key = n.substr(0, pos) + num + n.substr(pos + run);
            // A missing numbered frame is left out: the list never holds a null frame.
            if (eng::SpriteFrame* f = getEgSpriteFrame(key.c_str())) frames.push_back(f);
        }
        return frames;
    }
    eng::SpriteFrame* base = getEgSpriteFrame(name);
    if (!base) return frames;
    const eng::Rect& r = base->getRect();
    // A cell size from the descriptor replaces the computed one, but the distance between cells
    // below still comes from dividing the base frame.
    float cw = cellW > 0 ? static_cast<float>(cellW) : r.size.width / cols;
    float ch = cellH > 0 ? static_cast<float>(cellH) : r.size.height / rows;
    // Cells are gathered row by row, so the frame index is row times columns plus column. A 200 by
    // 100 frame with four columns and two rows has 50 by 50 cells, and index 6 starts 100 right of
    // and 50 along y from the frame's origin.
    for (int row = 0; row < rows; ++row) {
        for (int k = 0; k < cols; ++k) {
            eng::Rect cell(r.origin.x + k * r.size.width / cols, r.origin.y + row * r.size.height / rows, cw,
                           ch);
            if (eng::SpriteFrame* f = eng::SpriteFrame::createWithTexture(base->getTexture(), cell)) {
                frames.push_back(f);
            }
        }
    }
    return frames;
}

// A non-null name replaces the one in the descriptor, so one descriptor can serve several pictures
// with the same layout. The final position is the descriptor's offset plus dx and dy.
JSprite* SpriteManager::createSprite(eng::Node* parent, const char* name, const RSRC_DATA* d, float dx,
                                     float dy, bool visible) {
    if (!d) return nullptr;
    const char* frame = name ? name : d->name;
    if (!frame) return nullptr;
    JSprite* s = nullptr;
    if (rsrcHas(d->flags, RSRC_TILED)) {
        bool animated = rsrcHas(d->flags, RSRC_TILED_ANIMATED);
        s = JSprite::spriteWithSpriteFrames(getTiledFrames(frame, d->flags, d->width, d->height), animated,
                                            rsrcDelay(d->flags));
        if (s && animated) mAniSprites.addElement(s);
        // When no sprite could be made from the tiles, the name is tried as a single frame. Such a
        // sprite is not entered in mAniSprites, since it has nothing to animate.
        if (!s) s = JSprite::spriteWithSpriteFrameName(frame);
    } else {
        s = JSprite::spriteWithSpriteFrameName(frame);
    }
    if (!s) return nullptr;
    // The stored descriptor is what getUselessSprite later compares, so a sprite without it could
    // not be found for reuse by descriptor.
    s->setRsrcData(d);
    if (rsrcHas(d->flags, RSRC_FLIP_V)) s->setFlipY(true);
    if (rsrcHas(d->flags, RSRC_FLIP_H)) s->setFlipX(true);
    setEgNode(s, parent, 0, dx + d->x, dy + d->y, visible, 0);
    return s;
}

JSprite* SpriteManager::createSprite(eng::Node* parent, const RSRC_DATA* d, bool visible) {
    return createSprite(parent, nullptr, d, 0, 0, visible);
}

// Expects count descriptors lying one after another. Slot i belongs to descriptor i and is null
// when that sprite could not be made. The caller owns the returned array and frees it with
// clearShapes, which leaves the sprites alone.
JSprite** SpriteManager::createSprites(eng::Node* parent, const RSRC_DATA* d, int count, bool visible) {
    if (!d || count <= 0) return nullptr;
    JSprite** out = new JSprite*[count];
    for (int i = 0; i < count; ++i) out[i] = createSprite(parent, &d[i], visible);
    return out;
}

XArray<JSprite*>* SpriteManager::createSpritesArray(eng::Node* parent, const RSRC_DATA* d, int count,
                                                    bool visible) {
    if (!d || count <= 0) return nullptr;
    XArray<JSprite*>* out = new XArray<JSprite*>(count);
    for (int i = 0; i < count; ++i) out->set(i, createSprite(parent, &d[i], visible));
    return out;
}

// Failed sprites are added as null entries, so that positions in the vector still match the
// descriptor indices.
XVector<JSprite*>* SpriteManager::createSpritesVector(eng::Node* parent, const RSRC_DATA* d, int count,
                                                      bool visible) {
    if (!d || count <= 0) return nullptr;
    XVector<JSprite*>* out = new XVector<JSprite*>();
    for (int i = 0; i < count; ++i) out->addElement(createSprite(parent, &d[i], visible));
    return out;
}

// Here the descriptors come as a table of pointers. A missing descriptor skips its slot without
// shifting later ones, and where keys has no name for an index the null passed on makes
// createSprite use the descriptor's name.
XArray<JSprite*>* SpriteManager::createSpritesArray(eng::Node* parent, const RSRC_KEYS* keys,
                                                    const RSRC_DATAS* datas, float dx, float dy,
                                                    bool visible) {
    if (!datas || datas->count <= 0 || !datas->datas) return nullptr;
    XArray<JSprite*>* out = new XArray<JSprite*>(datas->count);
    for (int i = 0; i < datas->count; ++i) {
        const RSRC_DATA* d = datas->datas[i];
        if (!d) continue;
        const char* name = (keys && keys->names && i < keys->count) ? keys->names[i] : nullptr;
        out->set(i, createSprite(parent, name, d, dx, dy, visible));
    }
    return out;
}

// Builds one inner array per group. Empty groups are skipped and keep their index, so code walking
// the result has to expect groups without an array.
XArray<XArray<JSprite*>*>* SpriteManager::createSpritesArray(eng::Node* parent, const RSRC_KEY2S* key2s,
                                                             const RSRC_DATA2S* data2s, float dx, float dy,
                                                             bool visible) {
    if (!data2s || data2s->count <= 0 || !data2s->datas) return nullptr;
    auto* out = new XArray<XArray<JSprite*>*>(data2s->count);
    for (int g = 0; g < data2s->count; ++g) {
        const RSRC_DATAS* ds = data2s->datas[g];
        if (!ds || ds->count <= 0) continue;
        const RSRC_KEYS* keys = (key2s && key2s->keys && g < key2s->count) ? key2s->keys[g] : nullptr;
        out->set(g, createSpritesArray(parent, keys, ds, dx, dy, visible));
    }
    return out;
}

// Flip flags can switch mirroring on but not off: a reused sprite that was flipped stays so when
// the new flags lack the bit. setUISprite differs just in reading x and y as design coordinates.
void SpriteManager::setSprite(JSprite* sprite, eng::Node* parent, int32_t flags, float x, float y,
                              bool visible, bool back) {
    if (!sprite) return;
    if (rsrcHas(flags, RSRC_FLIP_V)) sprite->setFlipY(true);
    if (rsrcHas(flags, RSRC_FLIP_H)) sprite->setFlipX(true);
    setEgNode(sprite, parent, back ? Z_BACK : 0, x, y, visible, 0);
}

void SpriteManager::setUISprite(JSprite* sprite, eng::Node* parent, int32_t flags, float x, float y,
                                bool visible, bool back) {
    if (!sprite) return;
    if (rsrcHas(flags, RSRC_FLIP_V)) sprite->setFlipY(true);
    if (rsrcHas(flags, RSRC_FLIP_H)) sprite->setFlipX(true);
    setEgNode(sprite, parent, back ? Z_BACK : 0, x, y, visible, 1);
}

// ---- images from memory ------------------------------------------------------------------

eng::Texture2D* SpriteManager::createTexture2DData(const uint8_t* bytes, int length,
                                                   eng::Texture2D* texture) {
    // With no texture given, a new one is made and recorded; with one given, it is refilled in
    // place and no second record appears. Input shorter than 10 bytes hands back the argument
    // untouched, which for a new picture means null.
    if (!bytes || length < 10) return texture;
    // Outside bytes: measured from the header and refused when too large, before decoding.
    int w = 0, h = 0;
    if (!NetworkUtil::getImageSize(reinterpret_cast<const char*>(bytes), length, w, h)) {
        ENG_LOG("sprite: picture refused (not a known format or too large)");
        return nullptr;
    }
    eng::Image image;
    if (!image.initWithEncodedData(bytes, static_cast<size_t>(length), "<picture>")) return nullptr;
    if (texture) return texture->initWithImage(image) ? texture : nullptr;
    eng::Texture2D* t = new eng::Texture2D();  // the list's reference
    if (!t->initWithImage(image)) {
        // The object is not in the list yet, so its one reference has to be given up here or it
        // would leak.
        t->release();
        return nullptr;
    }
    // The bytes are copied because the caller's buffer may be gone by the time of a reload. The
    // record takes over the reference held by t, so the returned pointer is borrowed and the
    // caller must not release it.
    TEXTURE_DATA_* d = new TEXTURE_DATA_{t, new uint8_t[length], length};
    std::memcpy(d->bytes, bytes, static_cast<size_t>(length));
    mTextureDatas.addElement(d);
    return t;
}

// A count of 1 means that the list is the last holder, so the picture is no longer shown and both
// texture and bytes can go. Run it after sprites have been made from new textures: one that has
// just been created also has a count of 1.
void SpriteManager::chkTextureDatas() {
    for (int i = mTextureDatas.size() - 1; i >= 0; --i) {
        TEXTURE_DATA_* d = mTextureDatas.elementAt(i);
        if (d && d->texture && d->texture->getReferenceCount() > 1) continue;
        mTextureDatas.removeElementAt(i, false);
        releaseTextureData(d);
    }
}

// Decodes the saved bytes into the same texture objects, so sprites keep their pointers. Passing
// the existing texture also stops createTexture2DData from adding records while this loop walks
// the list. Unused textures and those that fail to decode lose their record.
void SpriteManager::reloadTextureDatas() {
    for (int i = mTextureDatas.size() - 1; i >= 0; --i) {
        TEXTURE_DATA_* d = mTextureDatas.elementAt(i);
        bool keep = d && d->texture && d->texture->getReferenceCount() > 1 &&
                    createTexture2DData(d->bytes, d->length, d->texture) == d->texture;
        if (keep) continue;
        mTextureDatas.removeElementAt(i, false);
        releaseTextureData(d);
    }
}

eng::Sprite* SpriteManager::createEgSpriteData(eng::Node* parent, bool back, const uint8_t* bytes, int length,
                                               float x, float y, bool visible) {
    eng::Texture2D* t = createTexture2DData(bytes, length, nullptr);
    if (!t) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithTexture(t);
    // The new texture is not lost on this path: it stays in mTextureDatas with the list's
    // reference until chkTextureDatas clears it.
    if (!s) return nullptr;
    setEgNode(s, parent, back ? Z_BACK : 0, x, y, visible, 0);
    return s;
}

// ---- geometry -----------------------------------------------------------------------------

float SpriteManager::getSpriteWidth(eng::Node* node) {
    // The special types are asked before the general fallback, since each keeps its size in its
    // own way. A layer answers with the camera width, whatever content size it was given.
    if (!node) return 0.f;
    if (auto* js = dynamic_cast<JSprite*>(node)) return js->getWidth();
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getWidth();
    if (isLayer(node)) return SceneData::CAMERA_W;
    return node->getContentSize().width;
}

float SpriteManager::getSpriteHeight(eng::Node* node) {
    if (!node) return 0.f;
    if (auto* js = dynamic_cast<JSprite*>(node)) return js->getHeight();
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getHeight();
    if (isLayer(node)) return SceneData::CAMERA_H;
    return node->getContentSize().height;
}

eng::Size SpriteManager::getSpriteWH(eng::Node* node) {
    return eng::Size(getSpriteWidth(node), getSpriteHeight(node));
}

// Left edge in the parent's coordinates: a node at x 100 whose anchor lies 25 points inside it has
// its left edge at 75. For a layer the position itself is taken as the corner, without an anchor
// offset.
float SpriteManager::getSpriteLeft(eng::Node* node) {
    if (!node) return 0.f;
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getLeft();
    if (isLayer(node)) return node->getPositionX();
    return node->getPositionX() - node->getAnchorPointInPoints().x;
}

float SpriteManager::getSpriteBottom(eng::Node* node) {
    if (!node) return 0.f;
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getBottom();
    if (isLayer(node)) return node->getPositionY();
    return node->getPositionY() - node->getAnchorPointInPoints().y;
}

float SpriteManager::getSpriteRight(eng::Node* node) {
    if (!node) return 0.f;
    if (auto* js = dynamic_cast<JSprite*>(node)) return js->getRight();
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getRight();
    if (isLayer(node)) return node->getPositionX() + SceneData::CAMERA_W;
    // Adds the bounding box width to the left edge: position 100, anchor offset 25 and a box 50
    // wide give 125.
    return node->getPositionX() + node->getBoundingBox().size.width - node->getAnchorPointInPoints().x;
}

float SpriteManager::getSpriteTop(eng::Node* node) {
    if (!node) return 0.f;
    if (auto* js = dynamic_cast<JSprite*>(node)) return js->getTop();
    if (auto* rs = dynamic_cast<RectSprite*>(node)) return rs->getTop();
    if (isLayer(node)) return node->getPositionY() + SceneData::CAMERA_H;
    return node->getPositionY() + node->getBoundingBox().size.height - node->getAnchorPointInPoints().y;
}

// Adds up the left edges from the node to its topmost ancestor, stopping before the scene. The
// loop applies no ancestor scale. Null gives 0, so callers can pass the parent of a detached node
// without a check.
float SpriteManager::getSpriteAbsLeft(eng::Node* node) {
    float sum = 0.f;
    for (eng::Node* n = node; n && !isScene(n); n = n->getParent()) sum += getSpriteLeft(n);
    return sum;
}

float SpriteManager::getSpriteAbsBottom(eng::Node* node) {
    float sum = 0.f;
    for (eng::Node* n = node; n && !isScene(n); n = n->getParent()) sum += getSpriteBottom(n);
    return sum;
}

// Derived from the absolute left edge plus getSpriteWidth and not from getSpriteRight, which works
// in the parent's coordinates.
float SpriteManager::getSpriteAbsRight(eng::Node* node) {
    if (!node) return 0.f;
    return getSpriteAbsLeft(node) + getSpriteWidth(node);
}

float SpriteManager::getSpriteAbsTop(eng::Node* node) {
    if (!node) return 0.f;
    return getSpriteAbsBottom(node) + getSpriteHeight(node);
}

void SpriteManager::getSpriteAbsCentre(eng::Node* node, float& x, float& y) {
    x = (getSpriteAbsLeft(node) + getSpriteAbsRight(node)) / 2.f;
    y = (getSpriteAbsBottom(node) + getSpriteAbsTop(node)) / 2.f;
}

// Combines the parent's absolute left edge with the node's position, so the result is where the
// anchor lies and not the node's corner.
float SpriteManager::getSpriteAbsPosX(eng::Node* node) {
    if (!node) return 0.f;
    return getSpriteAbsLeft(node->getParent()) + node->getPositionX();
}

float SpriteManager::getSpriteAbsPosY(eng::Node* node) {
    if (!node) return 0.f;
    return getSpriteAbsBottom(node->getParent()) + node->getPositionY();
}

eng::Vec2 SpriteManager::getSpriteAbsPos(eng::Node* node) {
    return eng::Vec2(getSpriteAbsPosX(node), getSpriteAbsPosY(node));
}

// Multiplies the scales up the tree. With a node at 2, its parent at 0.5 and the scene at 1.5, the
// result is 1, or 1.5 when throughScene is set. The walk ends at the scene either way. A null node
// gives 0 and not 1, so do not divide by the result unchecked.
float SpriteManager::getSpriteAbsScaleX(eng::Node* node, bool throughScene) {
    if (!node) return 0.f;
    float s = 1.f;
    for (eng::Node* n = node; n; n = n->getParent()) {
        if (isScene(n) && !throughScene) break;
        s *= n->getScaleX();
        if (isScene(n)) break;
    }
    return s;
}

float SpriteManager::getSpriteAbsScaleY(eng::Node* node, bool throughScene) {
    if (!node) return 0.f;
    float s = 1.f;
    for (eng::Node* n = node; n; n = n->getParent()) {
        if (isScene(n) && !throughScene) break;
        s *= n->getScaleY();
        if (isScene(n)) break;
    }
    return s;
}

eng::Vec2 SpriteManager::getSpriteAbsScale(eng::Node* node, bool throughScene) {
    return eng::Vec2(getSpriteAbsScaleX(node, throughScene), getSpriteAbsScaleY(node, throughScene));
}

// The returned pointer refers to shared storage, so copy the four values before asking for a
// second node's rectangle. The layout fits the intersects overload that takes a float array.
float* SpriteManager::getSpriteRect(eng::Node* node) {
    mTmpRect[0] = getSpriteLeft(node);
    mTmpRect[1] = getSpriteBottom(node);
    mTmpRect[2] = getSpriteRight(node);
    mTmpRect[3] = getSpriteTop(node);
    return mTmpRect;
}

bool SpriteManager::contains(eng::Node* node, float x, float y, bool fromScreen) {
    if (!node) return false;
    // The bounding box is in the parent's coordinates, so a screen point is moved there first:
    // with the parent's left edge at 100, x 130 becomes 30.
    if (fromScreen) {
        x -= getSpriteAbsLeft(node->getParent());
        y -= getSpriteAbsBottom(node->getParent());
    }
    return node->getBoundingBox().containsPoint(eng::Vec2(x, y));
}

bool SpriteManager::contains(eng::Node* node, eng::Node* other, float x, float y) {
    if (!node) return false;
    // Shifts the point by the other node's edges before testing, for a view whose content is moved
    // by that node. The shift uses the edges within its parent, not the absolute ones.
    if (other) {
        x -= getSpriteLeft(other);
        y -= getSpriteBottom(other);
    }
    return contains(node, x, y, true);
}

bool SpriteManager::contains(const RSRC_DATA* d, float x, float y) {
    if (!d) return false;
    return CoordinateUtil::contains(d->x, d->y, static_cast<float>(d->width), static_cast<float>(d->height),
                                    x, y);
}

// Tests against one entry of a layout whose coordinates are relative to another. If the origin
// entry lies at (50, 20), the point (80, 30) is tested as (30, 10). The array's length is unknown
// here, so the caller must keep both indices inside it.
bool SpriteManager::contains(const RSRC_DATA* d, int index, int origin, float x, float y) {
    if (!d || index < 0 || origin < 0) return false;
    return contains(&d[index], x - d[origin].x, y - d[origin].y);
}

// One hidden ancestor is enough to make the node count as hidden, because the node's own flag
// stays true when a parent is hidden. isSpriteTouch uses this so that hidden panels do not take
// touches.
bool SpriteManager::isVisibleSprite(eng::Node* node) {
    if (!node) return false;
    for (eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool SpriteManager::isSpriteTouch(eng::Node* node, float x, float y) {
    return isVisibleSprite(node) && contains(node, x, y, true);
}

bool SpriteManager::intersects(eng::Node* node, float x, float y, float w, float h) {
    if (!node) return false;
    return CoordinateUtil::intersects(getSpriteLeft(node), getSpriteBottom(node), getSpriteWidth(node),
                                      getSpriteHeight(node), x, y, w, h);
}

bool SpriteManager::intersects(eng::Node* node, eng::Node* other) {
    if (!node || !other) return false;
    return intersects(node, getSpriteLeft(other), getSpriteBottom(other), getSpriteWidth(other),
                      getSpriteHeight(other));
}

// The array holds two opposite corners, in either order: {90, 10, 40, 60} becomes x 40, y 10,
// width 50 and height 50. The output of getSpriteRect can be passed directly.
bool SpriteManager::intersects(eng::Node* node, const float* r) {
    if (!node || !r) return false;
    return intersects(node, std::min(r[0], r[2]), std::min(r[1], r[3]), std::fabs(r[2] - r[0]),
                      std::fabs(r[3] - r[1]));
}

// Converts the sprite's clip rectangle to world space. The scene's own scale is included in the
// factors because the result has to match convertToWorldSpace, which starts from the parent's
// coordinates.
eng::Rect SpriteManager::getSpriteClipRect(JSprite* s) {
    if (!s) return eng::Rect();
    float sx = getSpriteAbsScaleX(s, true), sy = getSpriteAbsScaleY(s, true);
    eng::Vec2 corner(s->getPositionX() - s->getAnchorPointInPoints().x,
                     s->getPositionY() - s->getAnchorPointInPoints().y);
    eng::Vec2 world = s->getParent() ? s->getParent()->convertToWorldSpace(corner) : corner;
    const eng::Rect& c = s->getClipRect();
    // The clip offset and size are in the sprite's units and need the total scale: at scale 2 with
    // the corner at world x 100, a clip starting at 10 and 30 wide becomes x 120 and width 60.
    return eng::Rect(world.x + sx * c.origin.x, world.y + sy * c.origin.y, sx * c.size.width,
                     sy * c.size.height);
}

// ---- appearance ---------------------------------------------------------------------------

void SpriteManager::setSpriteColor(eng::Node* node, uint32_t color) {
    // The cast also rejects null. The top byte becomes the opacity, so a colour written without
    // alpha, such as 0x00FFFFFF, makes the sprite invisible.
    if (!dynamic_cast<eng::Sprite*>(node)) return;
    node->setColor(getColor3(color));
    node->setOpacity(static_cast<uint8_t>((color >> 24) & 0xFF));
}

void SpriteManager::setLayerColor(eng::Node* node, uint32_t color) {
    if (!dynamic_cast<eng::LayerColor*>(node)) return;
    node->setColor(getColor3(color));
    node->setOpacity(static_cast<uint8_t>((color >> 24) & 0xFF));
}

// Packs colour and opacity in the layout that setSpriteColor and setLayerColor read. The 0
// returned for other nodes is also the value of a fully transparent black one.
uint32_t SpriteManager::getSpriteColor(eng::Node* node) {
    if (!dynamic_cast<eng::Sprite*>(node) && !dynamic_cast<eng::LayerColor*>(node)) return 0;
    const eng::Color3B& c = node->getColor();
    return (uint32_t(node->getOpacity()) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) |
           uint32_t(c.b);
}

void SpriteManager::setSpriteAlpha(eng::Node* node, int alpha, bool recursive) {
    if (!node) return;
    // Without the clamp, the cast to eight bits would wrap: 256 would turn into 0 and hide the
    // node.
    alpha = std::clamp(alpha, 0, 255);
    if (isColorCapable(node)) node->setOpacity(static_cast<uint8_t>(alpha));
    if (!recursive) return;
    // Works on a copy of the child list, so the loop keeps its footing if the list changes on the
    // way. Children receive the same alpha, not one multiplied by the parent's.
    for (eng::Node* c : std::vector<eng::Node*>(node->getChildren())) setSpriteAlpha(c, alpha, true);
}

void SpriteManager::setSpriteAlphaRate(eng::Node* node, float rate, bool recursive) {
    rate = std::clamp(rate, 0.f, 1.f);
    // Adding 0.5 rounds to the nearest step: a rate of 0.5 gives 127.5, then 128, where plain
    // truncation would give 127.
    setSpriteAlpha(node, static_cast<int>(rate * 255.f + 0.5f), recursive);
}

int SpriteManager::getSpriteAlpha(eng::Node* node) {
    if (dynamic_cast<JSprite*>(node) || dynamic_cast<eng::LayerColor*>(node)) {
        return node->getOpacity();
    }
    return 0;
}

float SpriteManager::getSpriteAlphaRate(eng::Node* node) {
    return getSpriteAlpha(node) / 255.f;
}

// A rebuild resets and links the existing object instead of making a new one, so sprites that
// already use it need no update. The program is returned even when linking does not succeed; null
// means that it could not be created.
eng::GLProgram* SpriteManager::getEgGLProgramGray(bool rebuild) {
    if (sGLProgramGray && !rebuild) return sGLProgramGray;
    if (!sGLProgramGray) {
        sGLProgramGray = eng::GLProgram::createWithSources("SpriteManagerGray",
                                                           eng::GLProgramCache::positionTextureColorVert(),
                                                           eng::GLProgramCache::grayFrag(), true);
        if (!sGLProgramGray) return nullptr;
        sGLProgramGray->retain();  // lives for the whole run
    } else {
        sGLProgramGray->reset();
    }
    // Without a renderer the program stays unbuilt; a backend builds it on its first link.
    if (sGLProgramGray->link()) sGLProgramGray->updateUniforms();
    return sGLProgramGray;
}

// Nothing is done while no gray program exists, as its first use will build it anyway.
void SpriteManager::reloadSpriteDatas() {
    if (sGLProgramGray) getEgGLProgramGray(true);
}

// Switches the shader of the node and its descendants. A GraySprite already in the wanted state
// ends the call early, so its children are not visited either. Plain sprites keep no such state
// and get their shader set again on each call.
void SpriteManager::setGray(eng::Node* node, bool gray) {
    if (!node) return;
    auto* gs = dynamic_cast<GraySprite*>(node);
    if (gs && gs->isGray() == gray) return;
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        s->setShaderProgram(gray ? getEgGLProgramGray(false)
                                 : eng::GLProgramCache::getInstance()->getGLProgram(
                                       eng::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR));
    }
    // The state has to follow the shader, because the early return above trusts isGray on the next
    // call.
    if (gs) gs->setGrayState(gray);
    for (eng::Node* c : std::vector<eng::Node*>(node->getChildren())) {
        if (auto* gc = dynamic_cast<GraySprite*>(c)) {
            gc->setGray(gray);
        } else {
            setGray(c, gray);
        }
    }
}

// Returns true just when the direction changed. Returning early matters: the anchor is mirrored
// with the picture, and doing that twice for one flip would undo it.
bool SpriteManager::setFlipXSprite(eng::Node* node, bool flip) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        if (s->isFlipX() == flip) return false;
        s->setFlipX(flip);
        eng::Vec2 a = s->getAnchorPoint();
        // Mirrors the anchor so that the same spot of the artwork stays on the node's position: an
        // anchor x of 0.2 becomes 0.8.
        s->setAnchorPoint(eng::Vec2(1.f - a.x, a.y));
        return true;
    }
    return setSkeletonFlip(node, true, flip);
}

bool SpriteManager::setFlipYSprite(eng::Node* node, bool flip) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) {
        if (s->isFlipY() == flip) return false;
        s->setFlipY(flip);
        eng::Vec2 a = s->getAnchorPoint();
        s->setAnchorPoint(eng::Vec2(a.x, 1.f - a.y));
        return true;
    }
    return setSkeletonFlip(node, false, flip);
}

bool SpriteManager::isFlipXSprite(eng::Node* node) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) return s->isFlipX();
    return isSkeletonFlip(node, true);
}

bool SpriteManager::isFlipYSprite(eng::Node* node) {
    if (auto* s = dynamic_cast<eng::Sprite*>(node)) return s->isFlipY();
    return isSkeletonFlip(node, false);
}

// Adds or removes a single turn: 370 becomes 10 and -30 becomes 330, while 360 stays 360. Feed the
// returned angle back in and keep steps under a full turn to stay in range.
float SpriteManager::rotateSprite(eng::Node* node, float degrees) {
    if (!node) return 0.f;
    if (degrees > 360.f) {
        degrees -= 360.f;
    } else if (degrees < 0.f) {
        degrees += 360.f;
    }
    node->setRotation(degrees);
    return degrees;
}

void SpriteManager::setWidthSprite(eng::Node* node, float w) {
    if (!node) return;
    if (auto* js = dynamic_cast<JSprite*>(node)) {
        js->setWidth(w);
    } else {
        node->setContentSize(eng::Size(w, node->getContentSize().height));
    }
}

void SpriteManager::setHeightSprite(eng::Node* node, float h) {
    if (!node) return;
    if (auto* js = dynamic_cast<JSprite*>(node)) {
        js->setHeight(h);
    } else {
        node->setContentSize(eng::Size(node->getContentSize().width, h));
    }
}

// The order is harmless because each setter keeps the other dimension: for a plain node,
// setHeightSprite reads back the width that was just stored.
void SpriteManager::setWidthHeightSprite(eng::Node* node, float w, float h) {
    setWidthSprite(node, w);
    setHeightSprite(node, h);
}

// A JSprite's width is multiplied by its scale to get the size on show, and addWidthSprite adds to
// that: width 40 at scale 1.5 counts as 60, so adding 10 requests 70.
static float shownWidth(eng::Node* n) {
    auto* js = dynamic_cast<JSprite*>(n);
    return js ? js->getWidth() * js->getScaleX() : n->getContentSize().width;
}
static float shownHeight(eng::Node* n) {
    auto* js = dynamic_cast<JSprite*>(n);
    return js ? js->getHeight() * js->getScaleY() : n->getContentSize().height;
}

void SpriteManager::addWidthSprite(eng::Node* node, float dw) {
    if (node) setWidthSprite(node, shownWidth(node) + dw);
}
void SpriteManager::addHeightSprite(eng::Node* node, float dh) {
    if (node) setHeightSprite(node, shownHeight(node) + dh);
}
void SpriteManager::addWidthHeightSprite(eng::Node* node, float dw, float dh) {
    addWidthSprite(node, dw);
    addHeightSprite(node, dh);
}

// ---- visibility and grouping ------------------------------------------------------------------

namespace {
// A range whose start is below 0 starts at 0; nothing happens when from > to.
template <typename Get>
void setVisibleRange(int count, int from, int to, bool visible, Get get) {
    if (from < 0) from = 0;
    // Cuts the end to the last valid index: with five entries, -2 to 9 becomes 0 to 4. An empty
    // list makes the end -1, so the loop does not start.
    if (to > count - 1) to = count - 1;
    for (int i = from; i <= to; ++i) {
        if (eng::Node* n = get(i)) n->setVisible(visible);
    }
}
}  // namespace

void SpriteManager::setVisibleSprites(eng::Node* const* nodes, int count, bool visible) {
    setVisibleSprites(nodes, 0, count - 1, visible);
}

void SpriteManager::setVisibleSprites(eng::Node* const* nodes, int from, int to, bool visible) {
    if (!nodes) return;
    // Plain arrays carry no count: the range is taken as given once `from` is clamped.
    if (from < 0) from = 0;
    for (int i = from; i <= to; ++i) {
        if (nodes[i]) nodes[i]->setVisible(visible);
    }
}

void SpriteManager::setVisibleSprites(XVector<JSprite*>* v, bool visible) {
    if (v) setVisibleSprites(v, 0, v->size() - 1, visible);
}

void SpriteManager::setVisibleSprites(XVector<JSprite*>* v, int from, int to, bool visible) {
    if (!v) return;
    setVisibleRange(v->size(), from, to, visible, [&](int i) { return v->elementAt(i); });
}

void SpriteManager::setVisibleSprites(XArray<JSprite*>* a, bool visible) {
    if (a) setVisibleSprites(a, 0, a->size() - 1, visible);
}

void SpriteManager::setVisibleSprites(XArray<JSprite*>* a, int from, int to, bool visible) {
    if (!a) return;
    setVisibleRange(a->size(), from, to, visible, [&](int i) { return a->get(i); });
}

void SpriteManager::setVisibleSprites(XArray<XArray<JSprite*>*>* a, bool visible) {
    if (!a) return;
    for (int i = 0; i < a->size(); ++i) setVisibleSprites(a->get(i), visible);
}

// Null rows are passed over; each other row must hold at least colCount entries, since nothing
// here can check its length.
void SpriteManager::setVisibleSprites(eng::Node* const* const* rows, int rowCount, int colCount,
                                      bool visible) {
    if (!rows) return;
    for (int r = 0; r < rowCount; ++r) {
        if (rows[r]) setVisibleSprites(rows[r], colCount, visible);
    }
}

void SpriteManager::setVisibleSprites(XVector<XVector<JSprite*>*>* v, bool visible) {
    if (!v) return;
    for (int i = 0; i < v->size(); ++i) setVisibleSprites(v->elementAt(i), visible);
}

void SpriteManager::setVisibleAllSprites(XVector<JSprite*>* v, bool visible) {
    setVisibleSprites(v, visible);
}

void SpriteManager::setVisibleAllSprites(XArray<JSprite*>* a, bool visible) {
    setVisibleSprites(a, visible);
}

// Gives nodes a drawing order that follows the order in which they are shown. After
// initEntityZIndex(10), three calls that show a node hand out 10, 11 and 12. Start a pass with
// initEntityZIndex, or the numbers go on growing from the previous one.
void SpriteManager::setEntityVisible(eng::Node* node, bool visible) {
    if (!node) return;
    // A node that is already hidden is left alone, which spares a reorder in its parent.
    if (!visible && !node->isVisible()) return;
    node->setVisible(visible);
    // Hidden nodes take a fixed high z and leave the counter untouched, so the numbers of shown
    // nodes have no gaps.
    int z = visible ? mSpriteZIndex++ : 999999;
    if (mIsReorderChild) reorderSprite(node, z);
}

// Goes through setEntityVisible rather than setVisible, so that hidden nodes also move to the high
// z when reordering is on.
void SpriteManager::setInVisibleSprites(eng::Node* const* nodes, int count) {
    if (!nodes) return;
    for (int i = 0; i < count; ++i) setEntityVisible(nodes[i], false);
}

void SpriteManager::setInVisibleSprites(XArray<JSprite*>* a) {
    if (!a) return;
    for (int i = 0; i < a->size(); ++i) setEntityVisible(a->get(i), false);
}

void SpriteManager::setInVisibleSprites(XVector<JSprite*>* v) {
    if (!v) return;
    for (int i = 0; i < v->size(); ++i) setEntityVisible(v->elementAt(i), false);
}

void SpriteManager::initEntityZIndex(int z) {
    mOldSpriteZIndex = mSpriteZIndex;
    mSpriteZIndex = z;
}

// Descends through the whole subtree, because pausing is applied to each node separately. The
// children are copied first so that the loop does not depend on the live list.
void SpriteManager::setPauseResumeActionSprite(eng::Node* node, bool pause) {
    if (!node) return;
    for (eng::Node* c : std::vector<eng::Node*>(node->getChildren())) {
        setPauseResumeActionSprite(c, pause);
    }
    if (pause) {
        node->pause();
    } else {
        node->resume();
    }
}

// An action that has finished but is still attached counts as absent. The returned pointer is
// borrowed from the node.
eng::Action* SpriteManager::isSpriteAction(eng::Node* node, int tag) {
    if (!node) return nullptr;
    eng::Action* a = node->getActionByTag(tag);
    return (a && !a->isDone()) ? a : nullptr;
}

// Frees the array made by createSprites and clears the caller's pointer, so a second call does
// nothing. The sprites themselves are not deleted.
void SpriteManager::clearShapes(JSprite**& array) {
    delete[] array;
    array = nullptr;
}

void SpriteManager::clearShapes(XArray<JSprite*>*& array) {
    delete array;
    array = nullptr;
}

void SpriteManager::clearShapes(XVector<JSprite*>*& vector) {
    if (vector) vector->removeAllElements(false);
    delete vector;
    vector = nullptr;
}

void SpriteManager::clearShapes(XVector<XVector<JSprite*>*>*& vector) {
    if (!vector) return;
    for (int i = 0; i < vector->size(); ++i) {
        XVector<JSprite*>* row = vector->elementAt(i);
        // Clears just the local copy of the pointer. The outer vector still lists the freed row
        // until it is emptied below, so its elements must not be used in between.
        clearShapes(row);
    }
    vector->removeAllElements(false);
    delete vector;
    vector = nullptr;
}

// Without release the slots are nulled and the storage stays for reuse, which suits arrays that
// were not allocated with new[]. The pointer comes by value, so after a release the caller's own
// variable still holds the old address.
void SpriteManager::clearShapes(eng::Node** array, int count, bool release) {
    if (!array) return;
    for (int i = 0; i < count; ++i) array[i] = nullptr;
    if (release) delete[] array;
}

// The release flag applies to both levels, so with it set each row and the outer array must have
// been allocated separately with new[].
void SpriteManager::clearShapes(eng::Node*** rows, int rowCount, int colCount, bool release) {
    if (!rows) return;
    for (int r = 0; r < rowCount; ++r) {
        clearShapes(rows[r], colCount, release);
        // Without release the row storage is still in use, so its pointer has to survive.
        if (release) rows[r] = nullptr;
    }
    if (release) delete[] rows;
}

void SpriteManager::clearShapes(eng::Node**** tables, int tableCount, int rowCount, int colCount,
                                bool release) {
    if (!tables) return;
    for (int t = 0; t < tableCount; ++t) {
        clearShapes(tables[t], rowCount, colCount, release);
        if (release) tables[t] = nullptr;
    }
    if (release) delete[] tables;
}

void SpriteManager::clearShapes(XArray<XArray<JSprite*>*>*& array) {
    if (!array) return;
    for (int i = 0; i < array->size(); ++i) {
        XArray<JSprite*>* row = array->get(i);
        clearShapes(row);
        // The row has just been freed, so its slot is nulled before the outer array is deleted and
        // cannot lead back to it.
        array->set(i, nullptr);
    }
    delete array;
    array = nullptr;
}

// ---- frame sprites ------------------------------------------------------------------------

int SpriteManager::getTileIndex(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    return js ? js->getCurrentFrameIndex() : -1;
}

// The result tells whether the node is a tiled sprite, not whether the frame changed: a negative
// index keeps the current frame and still returns true.
bool SpriteManager::setTileIndex(eng::Node* node, int index) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isTiledSprite()) return false;
    if (index >= 0) js->setFrameIndex(index);
    return true;
}

// Visibility is set first and regardless of type, so a node that is not tiled is still shown or
// hidden, and showing it takes a z value.
bool SpriteManager::setTileIndex(eng::Node* node, int index, bool visible) {
    setEntityVisible(node, visible);
    return setTileIndex(node, index);
}

void SpriteManager::setNextTileSprite(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (js && js->isTiledSprite()) js->setNextFrame();
}

void SpriteManager::setNextTileSprite(eng::Node* node, int n) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (js && js->isTiledSprite()) js->setNextFrame(n);
}

bool SpriteManager::isLastTileSprite(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    return js && js->isTiledSprite() && js->getCurrentFrameIndex() == js->getFrameCount() - 1;
}

// Anything without a running animation counts as ended, null and plain sprites included, so a loop
// waiting for the end cannot hang on them.
bool SpriteManager::isEndAnimated(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    return !(js && js->isAnimateSprite() && js->isAnimateRunning());
}

// Time comes in as milliseconds and is passed on in seconds: 1500 becomes 1.5. Hiding at the end
// is dropped for loops. The sprite is shown before its animation starts, through setEntityVisible,
// and so takes the next z value.
void SpriteManager::startAnimate(eng::Node* node, float milliseconds, bool loop, bool hide) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isAnimateSprite()) return;
    setEntityVisible(js, true);
    js->startAnimate(milliseconds / 1000.f, loop, loop ? false : hide, -1);
}

void SpriteManager::startAnimate(eng::Node* node, float milliseconds, bool loop) {
    startAnimate(node, milliseconds, loop, true);
}

void SpriteManager::startAnimateRandom(eng::Node* node, float milliseconds, bool loop, bool hide) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isAnimateSprite()) return;
    setEntityVisible(js, true);
    js->startAnimateRandom(milliseconds / 1000.f, loop, loop ? false : hide, -1);
}

void SpriteManager::stopAnimate(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isAnimateSprite() || !js->isVisible()) return;
    js->stopAnimate(true);
    setEntityVisible(js, false);
}

// Meant for repeated calls: a visible sprite is hidden once its animation is no longer running,
// and left alone until then.
void SpriteManager::endAnimate(eng::Node* node) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isAnimateSprite() || !js->isVisible() || js->isAnimateRunning()) return;
    setEntityVisible(js, false);
}

// Acts just when the running state differs from the wanted one, so calling it each frame does not
// restart the animation from the beginning.
void SpriteManager::setAnimateSprite(eng::Node* node, float milliseconds, bool on) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js || !js->isAnimateSprite()) return;
    if (on) {
        if (!js->isAnimateRunning()) startAnimate(js, milliseconds, true, true);
    } else if (js->isAnimateRunning()) {
        stopAnimate(js);
    }
}

// Pauses the registered sprites without hiding them, unlike the overload taking a node. The
// matching startAnimate() resumes them.
void SpriteManager::stopAnimate() {
    for (int i = 0; i < mAniSprites.size(); ++i) {
        if (JSprite* s = mAniSprites.elementAt(i)) s->pauseAnimate();
    }
}

void SpriteManager::startAnimate() {
    for (int i = 0; i < mAniSprites.size(); ++i) {
        if (JSprite* s = mAniSprites.elementAt(i)) s->resumeAnimate();
    }
}

void SpriteManager::setSpriteClip(eng::Node* node) {
    if (auto* js = dynamic_cast<JSprite*>(node)) js->setClip(true);
}

// An empty gauge is hidden, since there is no area to clip to. A positive fraction sets the clip
// before showing, so a bar going from 0 to 0.25 reappears with its new size.
void SpriteManager::setSpriteGauge(eng::Node* node, float fractionW, float fractionH) {
    auto* js = dynamic_cast<JSprite*>(node);
    if (!js) return;
    if (fractionW <= 0.f || fractionH <= 0.f) {
        js->setVisible(false);
        return;
    }
    js->setClip(fractionW, fractionH, true);
    js->setVisible(true);
}

void SpriteManager::setSpriteGaugeW(eng::Node* node, float f) {
    setSpriteGauge(node, f, 1.f);
}
void SpriteManager::setSpriteGaugeH(eng::Node* node, float f) {
    setSpriteGauge(node, 1.f, f);
}

// ---- button feedback ---------------------------------------------------------------------------

void SpriteManager::touchDownBtnSprite(eng::Node* node, int pressed, float scale, float seconds) {
    (void)pressed;
    auto* js = dynamic_cast<JSprite*>(node);
    if (js && js->isTiledSprite()) {
        int count = js->getFrameCount();
        // Pressing steps one frame on and releasing steps one back, so the two calls must come in
        // pairs: with two frames, 0 goes to 1 and returns to 0. The count is a divisor, so a tiled
        // sprite needs at least one frame.
        js->setFrameIndex((js->getCurrentFrameIndex() + 1) % count);
        return;
    }
    touchDownBtnSpriteScale(node, scale, seconds);
}

void SpriteManager::touchUpBtnSprite(eng::Node* node, int pressed, float scale, float seconds) {
    (void)pressed;
    auto* js = dynamic_cast<JSprite*>(node);
    if (js && js->isTiledSprite()) {
        int count = js->getFrameCount();
        // The count is added first because the remainder of a negative number is negative in C++:
        // with three frames at index 0, -1 + 3 gives 2.
        js->setFrameIndex((js->getCurrentFrameIndex() - 1 + count) % count);
        return;
    }
    touchUpBtnSpriteScale(node, scale, seconds);
}

void SpriteManager::touchDownBtnSpriteScale(eng::Node* node, float scale, float seconds) {
    if (!node) return;
    // A quick press and release would otherwise leave two scale actions running against each
    // other. The shared tag lets the newer one replace the older.
    node->stopActionByTag(TAG_BUTTON);
    eng::Action* a = eng::ScaleTo::create(seconds, scale);
    if (!a) return;
    a->setTag(TAG_BUTTON);
    node->runAction(a);
}

// Release is the same animation as press; the caller passes the scale at which the button should
// come to rest.
void SpriteManager::touchUpBtnSpriteScale(eng::Node* node, float scale, float seconds) {
    touchDownBtnSpriteScale(node, scale, seconds);
}

// Undoes the scene's offset and scale to turn a screen point into scene coordinates: with an
// offset of 50 and a scale of 2, x 250 becomes 100. An axis with scale 0 is left as it is, which
// avoids a division by zero.
void SpriteManager::changeTouchPoint(float& x, float& y) {
    if (SceneData::CAMERA_SCALE_X != 0.f) x = (x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
    if (SceneData::CAMERA_SCALE_Y != 0.f) y = (y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
}

// ---- particles ----------------------------------------------------------------------------------

eng::ParticleSystem* SpriteManager::createParticle(eng::Node* parent, const char* frameName, int type,
                                                   float x, float y, float duration, float speed, float life,
                                                   float endSpin) {
    if (type < 0 || type > 8) return nullptr;
    eng::SpriteFrame* f = getEgSpriteFrame(frameName);
    if (!f) return nullptr;
    eng::ParticleSystem* p = eng::ParticleSystem::createWithPreset(type);
    if (!p) return nullptr;
    p->setTextureWithRect(f->getTexture(), f->getRect());
    p->setDuration(duration);
    p->setSpeed(speed);
    p->setSpeedVar(0.f);
    p->setLife(life);
    // The life variance equals the life itself, so lifetimes differ widely while the speed above
    // has no spread.
    p->setLifeVar(life);
    p->setEndSpin(endSpin);
    // A finished system removes itself, so a stored pointer may go stale. Give the returned node a
    // tag and fetch it through getParticle, as no tag is set here.
    p->setAutoRemoveOnFinish(true);
    p->setBlendAdditive(true);
    setEgNode(p, parent, 0, x, y, true, 0);
    return p;
}

eng::ParticleSystem* SpriteManager::createParticle(eng::Node* parent, const PARTICLE_DATA* d) {
    if (!d) return nullptr;
    return createParticle(parent, d->frameName, d->type, d->x, d->y, d->duration, d->speed, d->life,
                          d->endSpin);
}

// A child that has the tag but is not a particle system gives null, so tags shared with other
// nodes do no harm here.
eng::ParticleSystem* SpriteManager::getParticle(eng::Node* parent, int tag) {
    if (!parent) return nullptr;
    return dynamic_cast<eng::ParticleSystem*>(parent->getChildByTag(tag));
}

eng::ParticleSystem* SpriteManager::isActiveParticle(eng::Node* parent, int tag) {
    eng::ParticleSystem* p = getParticle(parent, tag);
    return (p && p->isActive()) ? p : nullptr;
}

void SpriteManager::pauseParticle(eng::Node* parent, int tag) {
    if (eng::ParticleSystem* p = isActiveParticle(parent, tag)) p->pause();
}

void SpriteManager::resumeParticle(eng::Node* parent, int tag) {
    if (eng::ParticleSystem* p = isActiveParticle(parent, tag)) p->resume();
}

void SpriteManager::stopParticle(eng::Node* parent, int tag) {
    if (eng::ParticleSystem* p = isActiveParticle(parent, tag)) p->stopSystem();
}

// Uses getParticle rather than isActiveParticle so that a system which has already run out can be
// started again.
void SpriteManager::resetParticle(eng::Node* parent, int tag) {
    eng::ParticleSystem* p = getParticle(parent, tag);
    if (!p) return;
    if (p->isActive()) p->stopSystem();
    p->resetSystem();
}

// ---- text ------------------------------------------------------------------------------------------

const char* SpriteManager::FONT_TTF = "fonts/GodoB.ttf";
// Index 0 is the plain font and index 1 the outlined one; createTextSpriteBMPFont maps any font
// number other than 0 to the second.
const char* SpriteManager::FONT_BMP[2] = {"fonts/font0.fnt", "fonts/font0_outline.fnt"};

void SpriteManager::setFontName(const char* name) {
    (void)name;
}

void SpriteManager::reorderLoadingSprite(eng::Node* root) {
    (void)root;
}

namespace {
// 1 is centre, 2 is right, and other values fall back to left. vAlignOf follows the same scheme
// with top as its fallback.
eng::TextHAlignment hAlignOf(int a) {
    return a == 1 ? eng::TextHAlignment::CENTER
                  : (a == 2 ? eng::TextHAlignment::RIGHT : eng::TextHAlignment::LEFT);
}
eng::TextVAlignment vAlignOf(int a) {
    return a == 1 ? eng::TextVAlignment::CENTER
                  : (a == 2 ? eng::TextVAlignment::BOTTOM : eng::TextVAlignment::TOP);
}
// Replaces null and empty text with one space, so the label creators can pass the result on
// without further checks.
const char* orSpace(const char* t) {
    return (t && *t) ? t : " ";
}
}  // namespace

// Passes just the width to the label, so text wraps at w while h has no effect;
// createTextSpriteAlign takes the full box. The font size is cut to three quarters, so 24 becomes
// 18.
eng::Node* SpriteManager::createTextSprite(eng::Node* parent, const char* text, float x, float y, float w,
                                           float h, float size, uint32_t color, int hAlign, bool visible,
                                           bool uiPos, int reserved) {
    (void)h;
    (void)reserved;
    eng::Label* l = eng::Label::createWithTTF(orSpace(text), FONT_TTF, size * 0.75f, w, hAlignOf(hAlign),
                                              eng::TextVAlignment::CENTER);
    if (!l) return nullptr;
    setSpriteColor(l, color);
    setEgNode(l, parent, 0, x, y, visible, uiPos ? 1 : 0);
    return l;
}

eng::Node* SpriteManager::createTextSpriteAlign(eng::Node* parent, const char* text, float x, float y,
                                                float w, float h, float size, uint32_t color, int hAlign,
                                                int vAlign, bool visible, bool uiPos, int reserved) {
    (void)reserved;
    eng::Label* l = eng::Label::createWithTTF(orSpace(text), FONT_TTF, size * 0.75f, eng::Size(w, h),
                                              hAlignOf(hAlign), vAlignOf(vAlign));
    if (!l) return nullptr;
    setSpriteColor(l, color);
    setEgNode(l, parent, 0, x, y, visible, uiPos ? 1 : 0);
    return l;
}

eng::Node* SpriteManager::createTextSpriteBMPFont(eng::Node* parent, const char* text, float x, float y,
                                                  float w, float h, float size, uint32_t color, int hAlign,
                                                  bool visible, int font, float scaleX, float scaleY) {
    (void)h;
    const char* file = FONT_BMP[(font == 0) ? 0 : 1];
    // The font is drawn at its size by scaling the label, so the box (in screen points) is given
    // in the label's own units: else "+0.21m" breaks into a column in a 50-point box.
    const float s = size / 48.f * 0.75f;
    const float sx = s * scaleX;
    // For size 32, s is 0.5, so a box 50 points wide becomes 100 label units. A scale that is not
    // positive would make the division meaningless, and the width is then passed unchanged.
    eng::Label* l = eng::Label::createWithBMFont(file, orSpace(text), hAlignOf(hAlign), sx > 0.f ? w / sx : w);
    if (!l) return nullptr;
    // The x passed in is the centre of the box. Left and right alignment put the anchor on that
    // edge and move x by half the width: with x 200 and w 100 the label sits at 150, 250, or 200
    // when centred.
    if (hAlign == 0) {
        l->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        x -= w / 2;
    } else if (hAlign == 2) {
        l->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        x += w / 2;
    } else {
        l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    }
    if (scaleX != 1.f || scaleY != 1.f) {
        l->setScale(s * scaleX, s * scaleY);
    } else {
        l->setScale(s);
    }
    setSpriteColor(l, color);
    setEgNode(l, parent, 0, x, y, visible, 0);
    return l;
}

// Returns true just when the text was replaced, so callers can refresh cheaply on every frame.
// Equal text skips the new layout, and null is shown as a row of question marks.
bool SpriteManager::changeText(eng::Node* node, const char* text) {
    auto* l = dynamic_cast<eng::Label*>(node);
    if (!l) return false;
    if (!text) text = "?????";
    if (l->getString() == text) return false;
    float y = l->getPositionY();
    l->setString(text);
    // Writes the old height back, so that changing the string cannot shift the label vertically.
    l->setPositionY(y);
    return true;
}

bool SpriteManager::changeText(eng::Node* node, int value, bool comma, bool plus) {
    return changeText(node, static_cast<long long>(value), comma, plus);
}

bool SpriteManager::changeText(eng::Node* node, long long value, bool comma, bool plus) {
    // The plus sign is put in front of positive values alone: 5 gets one, while 0 and negative
    // numbers do not.
    JString s(plus && value > 0 ? "+" : "");
    s.addString(value, comma, 0);
    return changeText(node, s.getChars());
}

bool SpriteManager::changeText(eng::Node* node, double value, bool plus, int decimals, bool comma) {
    JString s(plus && value > 0 ? "+" : "");
    s.addString(value, decimals, comma);
    return changeText(node, s.getChars());
}

bool SpriteManager::changeText(eng::Node* node, float value, bool plus, int decimals, bool comma) {
    return changeText(node, static_cast<double>(value), plus, decimals, comma);
}

bool SpriteManager::setTxtSpriteTime(eng::Node* node, int seconds, bool cap99, bool withHours,
                                     bool padHours) {
    JString s;
    getTxtTime(s, seconds, cap99, withHours, padHours);
    return changeText(node, s.getChars());
}

// Lets a count drift by rise while it fades out. The node's position is not reset, so after one
// run it stays moved; setAddCntSpriteTxtPos places it first and suits repeated use.
void SpriteManager::setAddCntSpriteTxt(eng::Node* node, float rise, float seconds, int count, bool setText) {
    if (!node) return;
    if (setText) {
        JString s(count >= 1 ? "+" : "");
        s.addString(count, false);
        changeText(node, s.getChars());
    }
    node->stopActionByTag(TAG_ACTION);
    // An earlier run leaves the node transparent, so opacity has to be restored or the new count
    // would not be seen. The old action is stopped before this, or its fade would go on lowering
    // the value.
    node->setOpacity(255);
    node->setVisible(true);
    eng::Action* a =
        eng::Spawn::create(eng::MoveBy::create(seconds, eng::Vec2(0.f, rise)), eng::FadeOut::create(seconds));
    if (!a) return;
    a->setTag(TAG_ACTION);
    node->runAction(a);
}

void SpriteManager::setAddCntSpriteTxtPos(eng::Node* node, float x, float y, float rise, float seconds,
                                          int count, bool setText) {
    if (!node) return;
    node->setPosition(x, y);
    setAddCntSpriteTxt(node, rise, seconds, count, setText);
}

namespace {
void addPadded(JString& s, long long v, int width) {
    s.addString(v, false, width);
}
}  // namespace

// Replaces the text with the time in fields of width two. Without hours the minutes are not
// wrapped: 3725 seconds give 62 and 5. With hours they give 1, 2 and 5. Negative input counts as
// 0.
void SpriteManager::getTxtTime(JString& text, int seconds, bool cap99, bool withHours, bool padHours) {
    if (seconds < 0) seconds = 0;
    text.setString("");
    if (!withHours) {
        long long minutes = seconds / 60;
        int secs = seconds % 60;
        // At 100 minutes or more the display stays at its two-digit limit: 6000 seconds give 99
        // and 0 instead of 100 and 0.
        if (cap99 && minutes > 99) {
            minutes = 99;
            secs = 0;
        }
        addPadded(text, minutes, 2);
        text.addString(":");
        addPadded(text, secs, 2);
        return;
    }
    int hours = seconds / 3600;
    if (hours > 0) {
        addPadded(text, hours, 2);
        text.addString(":");
    } else if (padHours) {
        text.addString("00:");
    }
    addPadded(text, (seconds / 60) % 60, 2);
    text.addString(":");
    addPadded(text, seconds % 60, 2);
}

// Bits 0 to 4 of fields select days, hours, minutes, seconds and milliseconds. If units is given,
// it must have five entries, because it is indexed by bit number and not by position among the
// selected fields; null entries add no text.
void SpriteManager::getTxtTimer(JString& text, double seconds, const char* const* units, int fields,
                                bool compact) {
    static const long long kUnit[5] = {86400000LL, 3600000LL, 60000LL, 1000LL, 1LL};
    text.setString("");
    // Written as a negated comparison so that NaN, for which each comparison is false, also
    // becomes 0.
    if (!(seconds > 0)) seconds = 0;
    // Keeps the product at 9e15, well inside a long long; converting a larger double than that
    // type can hold is undefined.
    if (seconds > 9e12) seconds = 9e12;
    long long total = static_cast<long long>(seconds * 1000.0);
    long long larger = 0;  // unit of the next larger selected field, 0 when none
    for (int i = 0; i < 5; ++i) {
        if (!(fields & (1 << i))) continue;
        // The largest selected field takes the whole amount, and time in unselected units falls to
        // the next smaller one. With minutes and seconds selected, 3725 seconds give 62 and 5;
        // with days and minutes, 90000 seconds give 1 day and 60 minutes.
        long long rest = larger > 0 ? total % larger : total;
        long long v = rest / kUnit[i];
        larger = kUnit[i];
        // Compact output leaves out zero fields, so a time of 0 gives an empty string.
        if (compact && v == 0) continue;
        addPadded(text, v, compact ? 0 : (i == 4 ? 3 : 2));
        if (units && units[i]) text.addString(units[i]);
    }
}

NumberSprite* SpriteManager::createNumberSprite(eng::Node* parent, const NUM_DATA_* numData, float x, float y,
                                                float w, float h, int digits, int align, uint32_t color,
                                                int size, bool visible, int spacing, bool sign, bool comma,
                                                int decimals, int unit) {
    NumberSprite* n =
        NumberSprite::create(numData, w, h, digits, align, color, size, spacing, sign, comma, decimals, unit);
    if (!n) return nullptr;
    setEgNode(n, parent, 0, x, y, visible, 0);
    return n;
}

// The table is static, so the returned pointer stays valid for the whole run and must not be
// deleted. An index outside 0 to 5 gives null.
const NUM_DATA_* SpriteManager::getNumData(int index) {
    static const NUM_DATA_ kNumData[6] = {
        {"num05_%%.png", 26, 12, 12, 26, 3}, {"num01_%%.png", 16, 0, 0, 0, 0},
        {"num02_%%.png", 27, 0, 0, 0, 0},    {"num03_%%.png", 32, 12, 12, 32, 3},
        {"num04_%%.png", 28, 0, 0, 0, 0},    {"num05_%%.png", 32, 12, 12, 32, 3},
    };
    return (index >= 0 && index < 6) ? &kNumData[index] : nullptr;
}

// ---- skeletons ------------------------------------------------------------------------------------

SkeletonSprite* SpriteManager::createSkeletonSprite(eng::Node* parent, const char* skeletonFile,
                                                    const char* atlasFile, float x, float y, bool visible) {
    SkeletonSprite* s = SkeletonSprite::createWithFile(skeletonFile, atlasFile, 1.f);
    if (!s) {
        // Null names are replaced before logging, since passing null for %s is undefined.
        ENG_LOG("sprite: skeleton %s / %s could not be used", skeletonFile ? skeletonFile : "(null)",
                atlasFile ? atlasFile : "(null)");
        return nullptr;
    }
    setEgNode(s, parent, 0, x, y, visible, 0);
    return s;
}

void SpriteManager::setSkeletonAnimation(SkeletonSprite* sprite, const char* name, bool loop, int track) {
    if (sprite && name) sprite->setAnimation(track, name, loop);
}

// Returns true when the flip changed. SkeletonSprite is asked first so that its own changeFlip
// methods are used; a plain SkeletonNode is compared and set here. Other nodes, null included,
// give false.
bool SpriteManager::setSkeletonFlip(eng::Node* node, bool horizontal, bool flip) {
    if (auto* ss = dynamic_cast<SkeletonSprite*>(node)) {
        return horizontal ? ss->changeFlipX(flip) : ss->changeFlipY(flip);
    }
    if (auto* sk = dynamic_cast<eng::SkeletonNode*>(node)) {
        bool was = horizontal ? sk->isFlipX() : sk->isFlipY();
        if (was == flip) return false;
        if (horizontal) {
            sk->setFlipX(flip);
        } else {
            sk->setFlipY(flip);
        }
        return true;
    }
    return false;
}

bool SpriteManager::isSkeletonFlip(eng::Node* node, bool horizontal) {
    if (auto* sk = dynamic_cast<eng::SkeletonNode*>(node)) {
        return horizontal ? sk->isFlipX() : sk->isFlipY();
    }
    return false;
}

eng::Sprite* SpriteManager::createEgSpriteData(eng::Node* parent, bool back, CURL_DATA_* request, float x,
                                               float y, bool visible) {
    if (!request || request->size < 10) return nullptr;
    const std::string& body = request->response.str();
    // The declared size is checked against the body actually held, because the decoder reads that
    // many bytes and would otherwise run past the end.
    if (static_cast<int>(body.size()) < request->size) return nullptr;
    return createEgSpriteData(parent, back, reinterpret_cast<const uint8_t*>(body.data()), request->size, x,
                              y, visible);
}

// The sprite is built from the response right after connectServer returns, so the caller waits for
// the transfer. A failed request gives null and adds nothing to the parent.
eng::Sprite* SpriteManager::getURLSprite(CURL_DATA_* request, eng::Node* parent, float x, float y, bool back,
                                         bool visible) {
    if (!request || request->address.length() < 2) return nullptr;
    if (!NetworkUtil::connectServer(request)) return nullptr;
    return createEgSpriteData(parent, back, request, x, y, visible);
}

eng::Sprite* SpriteManager::getURLSprite(const char* url, eng::Node* parent, float x, float y, bool back,
                                         bool visible) {
    if (!url || std::strlen(url) < 2) return nullptr;
    // The request can live on the stack because createTexture2DData copies the picture's bytes;
    // the sprite does not depend on it after the return.
    CURL_DATA_ request;
    request.address.setString(url);
    return getURLSprite(&request, parent, x, y, back, visible);
}
