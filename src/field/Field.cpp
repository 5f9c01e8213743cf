/*
 * Lays a hole as a row of ground pieces, each a picture plus a static Box2D body, then puts the
 * single cup, flag and cover on it. buildHole drives the work: it reads piece codes from the theme
 * table or draws them at random, and sends each through createFieldGroundSprite and layPiece to
 * createFieldSprite, while one cursor carries the x position along. On the way layPiece fills in
 * HOLE_INFO_ and two static position lists, which the queries at the end read. The sheets must be
 * loaded before a build, and clearFields must run before the next one, because body slots are
 * overwritten without being destroyed.
 */
#include "field/Field.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "field/Box2DManager.h"
#include "field/CollisionCategory.h"
#include "field/FieldCemetery.h"
#include "field/FieldCity.h"
#include "field/FieldForest.h"
#include "field/FieldIce.h"
#include "field/FieldThemePark.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

// Both lists are static, so all courses share them and a build resets them for everyone. The
// literals must equal FREE_POS, and there must be CNT_POS of them: a missing initialiser would
// become 0 and read as a piece starting at x 0.
float Field::sHazardPoss[Field::CNT_POS] = {-9999.f, -9999.f, -9999.f, -9999.f, -9999.f,
                                            -9999.f, -9999.f, -9999.f, -9999.f, -9999.f};
float Field::sOBPoss[Field::CNT_POS] = {-9999.f, -9999.f, -9999.f, -9999.f, -9999.f,
                                        -9999.f, -9999.f, -9999.f, -9999.f, -9999.f};

Field* Field::create(int id) {
    switch (id) {
        case 1:
            return new FieldCemetery();
        case 2:
            return new FieldThemePark();
        case 3:
            return new FieldCity();
        case 4:
            return new FieldIce();
        default:
            return new FieldForest();
    }
}

namespace {

// The order matters: layPiece copies a cup row's cover number into cupCoverFrame, and placeCup
// uses that as the index of the frame made from this list.
const char* const kCoverBase[5] = {"holecup_cover00.png", "holecup_cover01.png", "holecup_cover10.png",
                                   "holecup_cover11.png", "holecup_cover12.png"};

// Takes the first free entry, which keeps the used entries packed at the front. The other two
// helpers rely on that when they stop at the first FREE_POS.
bool addPos(float* list, float x) {
    for (int i = 0; i < Field::CNT_POS; ++i) {
        if (list[i] == Field::FREE_POS) {
            list[i] = x;
            return true;
        }
    }
    return false;  // full: dropped
}

// The first entry whose span holds x wins, and both ends count. With an entry at 1000, x = 1200
// becomes 1510; calling again with 1510 still matches and leaves it there.
bool isPos(const float* list, float& x) {
    for (int i = 0; i < Field::CNT_POS && list[i] != Field::FREE_POS; ++i) {
        const float s = list[i];
        if (s <= x && x <= s + Field::HAZARD_SPAN) {
            x = s + Field::HAZARD_SPAN;
            return true;
        }
    }
    return false;
}

float getPos(const float* list, int index, bool centre) {
    float v = Field::FREE_POS;
    // A non-negative index reads that entry directly; an index past the end, or a free entry,
    // yields FREE_POS.
    if (index >= 0) {
        if (index < Field::CNT_POS) v = list[index];
    } else {
        // Each entry is taken on a coin flip, so early entries are likelier: with three entries
        // the odds are 1/2, 1/4 and 1/4. If no flip succeeds, v holds the last one, so a non-empty
        // list always gives a result.
        for (int i = 0; i < Field::CNT_POS && list[i] != Field::FREE_POS; ++i) {
            v = list[i];
            if (GameUtil::getRandomInt(0, 2) == 0) break;
        }
    }
    // The empty marker is returned before centring, so callers can still compare the result with
    // FREE_POS.
    if (v == Field::FREE_POS) return v;
    return centre ? v + Field::HAZARD_SPAN / 2.f : v;
}

}  // namespace

Field::Field(int fieldID, const FIELD_THEME_* theme, const char* const* sheets, int sheetCount,
             float cupAnchorX, float cupAnchorY)
    : mFieldID(fieldID),
      mTheme(theme),
      mSheets(sheets),
      mSheetCount(sheetCount),
      mCupAnchorX(cupAnchorX),
      mCupAnchorY(cupAnchorY) {}

// Drops just the references held on cup, flag and cover. The ground bodies belong to the world and
// are destroyed by clearFields.
Field::~Field() {
    releaseCup();
}

void Field::init() {
    initHazardNBPoss();
}

// Zero in cupX and greenStartX means "not set yet" to layPiece, so both must be cleared before the
// first piece is laid.
void Field::init(HOLE_INFO_& info) {
    init();
    info.cupX = 0.f;
    info.greenStartX = 0.f;
    info.hazardCount = 0;
}

const char* Field::getPieceBody(int slot) const {
    return slot >= 0 && slot < CNT_SLOT ? mPieceBody[slot] : nullptr;
}

// ---------------------------------------------------------------- building a hole

bool Field::createFieldSprite(eng::Node* node, int slot, const char* pictureName, const char* bodyName,
                              float& cursor) {
    if (slot < 0 || slot >= CNT_SLOT) return false;
    b2Body* body = Box2DManager::createBody(b2_staticBody, cursor, 0.f, 0.f, nullptr, bodyName, 0.f, 0.f);
    if (body != nullptr) {
        // The collision mask comes from the shape file; solid ground is additionally made to
        // collide with moving objects. The filter is a copy, so it takes effect through
        // SetFilterData, which also makes Box2D re-evaluate existing contacts.
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            b2Filter filter = f->GetFilterData();
            if ((filter.categoryBits & CATEGORY_SOLID_GROUND) != 0) {
                filter.maskBits |= CATEGORY_OBJECT_MOVING;
                f->SetFilterData(filter);
            }
        }
        if (body->GetFixtureList() == nullptr) ENG_LOG("Field: no shape \"%s\"", bodyName ? bodyName : "");
    }
    groundBodies[slot] = body;
    mPieceBody[slot] = bodyName;
    mPieceX[slot] = cursor;

    const std::string frame = std::string(pictureName ? pictureName : "") + ".png";
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    float width = 0.f;
    if (sprite != nullptr) {
        sprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
        sprite->setPosition(cursor, 0.f);
        // Hanging later pieces on the first one lets the whole ground be moved or removed through
        // a single node. With the first picture at x 0 and anchor (0, 0), the cursor serves as the
        // local x of its children too.
        eng::Node* parent = slot == 0 || firstGroundSprite == nullptr ? node : firstGroundSprite;
        width = sprite->getContentSize().width;
        // Without a parent nothing would keep the picture alive: only its width is used.
        if (parent != nullptr) {
            parent->addChild(sprite, 0);
            if (parent == node) firstGroundSprite = sprite;
        }
    } else if (body != nullptr) {
        // Without the picture the body still gives the piece's extent, so the hole stays whole.
        ENG_LOG("Field: no picture \"%s\"", frame.c_str());
        float right = 0.f;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
                b2AABB box;
                // The identity transform gives the box relative to the body, so right is an extent
                // from the piece's own left end and not a position in the hole.
                f->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0.f, 0.f), b2Rot(0.f)), c);
                right = std::fmax(right, Box2DManager::toPixel(box.upperBound.x));
            }
        }
        // The extra pixel cancels the one taken off below: a right edge of 511.6 gives width 513,
        // and the cursor moves on by 512.
        width = std::floor(right + 0.5f) + 1.f;
    }
    // The cursor stays where it was on failure, so the caller can reuse the slot and the next
    // piece closes up without a gap.
    if (sprite == nullptr && body == nullptr) return false;
    // Neighbours overlap by one pixel, which hides the seam: a 512 pixel picture at 0 puts the
    // next piece at 511.
    cursor += width - 1.f;
    return true;
}

bool Field::isCupGreen(int code) const {
    for (int i = 0; i < mTheme->cupCount; ++i)
        if (mTheme->cups[i].code == code) return true;
    return false;
}

// Records what the code means for play before laying it, so every position noted here uses the
// cursor as the piece's left end. Returns false for a code the theme does not define.
bool Field::layPiece(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor, bool allowCup) {
    const FIELD_THEME_& t = *mTheme;
    if (code <= 0 || code >= t.pieceCount || t.pieceNames[code] == nullptr) {
        ENG_LOG("Field: course %d has no piece code %d", mFieldID, code);
        return false;
    }
    const char* picture = t.pictureNames != nullptr && t.pictureNames[code] != nullptr ? t.pictureNames[code]
                                                                                       : t.pieceNames[code];
    const char* body = t.pieceNames[code];

    if (code == t.hazardCode[0] || code == t.hazardCode[1]) {
        // hazardDropX has room for ten entries, the same number as CNT_POS; further hazards are
        // still laid but get no drop point.
        if (info.hazardCount < CNT_POS) {
            info.hazardDropX[info.hazardCount] = cursor + t.hazardDrop[code == t.hazardCode[0] ? 0 : 1];
            ++info.hazardCount;
        }
        addHazardPos(cursor);
    } else if (code >= t.obFirst && code <= t.obLast) {
        addOBPos(cursor);
    } else if (code >= t.greenFirst && code <= t.greenLast) {
        const bool forest = mFieldID == 0;
        const FIELD_CUP_* cup = nullptr;
        for (int i = 0; i < t.cupCount; ++i)
            if (t.cups[i].code == code) cup = &t.cups[i];
        // In the forest each cup green that comes along takes the cup, so the last one wins and
        // allowCup has no effect. In the other themes the first green that takes it keeps it,
        // because cupX is no longer 0.
        if (cup != nullptr && (forest || (info.cupX == 0.f && allowCup))) {
            int v = -1;
            // With two variants v picks one of the two positions. With a single one, the forest
            // accepts it outright, while other themes flip a coin and v = -1 leaves the green
            // without a cup.
            if (cup->variants >= 2)
                v = GameUtil::getRandomInt(0, 2);
            else if (forest || GameUtil::getRandomInt(0, 2) == 0)
                v = 0;
            if (v >= 0) {
                // The cup position, the cover frame and the body must come from the same variant,
                // since that body replaces the plain piece shape. A piece at cursor 1022 with an
                // offset of 300 puts the cup at x 1322.
                info.cupX = cursor + cup->x[v];
                info.cupY = cup->y[v];
                cupCoverFrame = cup->cover[v];
                body = cup->body[v];
            }
        }
        // Keeps the left end of the first green. In the forest a green counts for this just when
        // it has a row in the cup table.
        if (info.greenStartX == 0.f && (!forest || cup != nullptr)) info.greenStartX = cursor;
    }
    mPieceCodes[slot] = code;
    return createFieldSprite(node, slot, picture, body, cursor);
}

namespace {

// A sprite of the inner texels of a frame only: stretched however far, linear filtering never
// reaches the sheet's transparent padding around the frame.
eng::Sprite* innerCut(const char* frameName, float insetX, float insetY) {
    eng::SpriteFrame* frame = SpriteManager::getEgSpriteFrame(frameName);
    if (frame == nullptr || frame->getTexture() == nullptr) {
        ENG_LOG("Field: no \"%s\"", frameName);
        return nullptr;
    }
    eng::Rect r = frame->getRect();
    // Nothing would be left after trimming both sides, for example a frame 6 wide with an inset of
    // 3.
    if (r.size.width <= 2.f * insetX || r.size.height <= 2.f * insetY) return nullptr;
    r.origin.x += insetX;
    r.origin.y += insetY;
    r.size.width -= 2.f * insetX;
    r.size.height -= 2.f * insetY;
    return eng::Sprite::createWithTexture(frame->getTexture(), r);
}

}  // namespace

void Field::layGroundSkirts(float length) {
    if (firstGroundSprite == nullptr || length <= 0.f) return;
    // The smallest zoom shows the whole hole in one screen width; a view stopped one hole length
    // off either end, or that far below, is still covered.
    const float reach = 2.f * std::fmax(length, SceneData::CAMERA_W);
    constexpr int kBehind = -1;
    if (eng::Sprite* below = innerCut("ground_fill.png", 3.f, 3.f)) {
        const eng::Size cut = below->getContentSize();
        below->setAnchorPoint(eng::Vec2(0.f, 1.f));
        below->setPosition(-reach, 1.f);  // one pixel under the pieces' soft bottom row
        // The fill starts at -reach and must also cover the hole and the far side. For a hole of
        // 3000 that is longer than the camera width, reach is 6000 and the fill runs from -6000 to
        // 9000.
        below->setScaleX((length + 2.f * reach) / cut.width);
        below->setScaleY(reach / cut.height);
        firstGroundSprite->addChild(below, kBehind);
    }
    for (int side = 0; side < 2; ++side) {
        // The vertical inset is 0 so that the cut keeps the frame's full height; trimming it would
        // shift the surface against the neighbouring pieces.
        eng::Sprite* flat = innerCut("ground_side.png", 3.f, 0.f);
        if (flat == nullptr) break;
        // The left strip is anchored at its right edge and the right one at its left edge, so
        // scaling stretches each away from the hole and never over it.
        flat->setAnchorPoint(eng::Vec2(side == 0 ? 1.f : 0.f, 0.f));
        flat->setPosition(side == 0 ? 0.f : length, 0.f);
        flat->setScaleX(reach / flat->getContentSize().width);
        firstGroundSprite->addChild(flat, kBehind);
    }
}

int Field::randomFiller(int mode) {
    (void)mode;
    // The upper bound is passed as one past the last filler, in line with getRandomInt(0, 2)
    // serving elsewhere as an index into two-entry arrays.
    return GameUtil::getRandomInt(mTheme->fillerFirst, mTheme->fillerLast + 1);
}

int Field::randomCupGreen() {
    return mTheme->cupGreen;
}

// Lays the pieces, then the skirts, then the edges and the cup. In the loop i counts attempts and
// n the pieces really laid, so a code that fails uses up an attempt but no slot.
eng::Sprite* Field::buildHole(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length, int mode) {
    init(info);
    Box2DManager::createShapes(mTheme->shapeFile);
    if (Box2DManager::m_world == nullptr) ENG_LOG("Field: building a hole without a world");
    float cursor = 0.f;
    cupCoverFrame = 0;
    firstGroundSprite = nullptr;
    mPieceCount = 0;
    for (int i = 0; i < CNT_SLOT; ++i) {
        mPieceCodes[i] = 0;
        mPieceBody[i] = nullptr;
        mPieceX[i] = 0.f;
    }
    const bool table = length <= 0.f;
    const bool rowOK = holeIndex >= 0 && holeIndex < mTheme->rowCount;
    if (table && !rowOK) ENG_LOG("Field: course %d has no row %d", mFieldID, holeIndex);

    // Random-hole bookkeeping: two closing fillers are laid once the cup green is down.
    int prev = 0, closing = -1;
    const int g = mTheme->cupGreen;
    const int maxPieces = CNT_SLOT - 2;  // the edge bodies need the last two slots
    int n = 0;
    for (int i = 0; i < maxPieces; ++i) {
        int code = 0;
        bool allowCup = true;
        if (table) {
            // A bad row yields code 0 at once, which ends the loop with no piece. In a good row
            // the first 0 ends the hole.
            code = rowOK ? mTheme->layout[holeIndex][i] : 0;
        } else if (closing >= 0) {
            if (closing == 0) break;
            code = randomFiller(mode);
            --closing;
        } else if (i < 2) {
            code = randomFiller(mode);
        } else if (mFieldID == 0 ? isCupGreen(prev) : (prev == g || prev > mTheme->green2)) {
            code = randomFiller(mode);
            // This filler is the first of the two closing ones, so one more remains.
            closing = 1;
        } else if (mode == 4 && g != 0 && mTheme->green2 != 0 && prev != mTheme->green2) {
            code = mTheme->green2;
            // Outside the forest prev is never the cup green here, since the branch above has
            // caught it, so the cup is kept off this piece and left for green3 that follows.
            allowCup = prev == g;
        } else if (mode == 4 && prev == mTheme->green2) {
            code = mTheme->green3;
            // Neither closing filler has been laid yet, hence 2 here and 1 above.
            closing = 2;
        } else if (length > cursor + 200.f && i < maxPieces - 3) {
            // Fillers continue while more than 200 pixels remain. With length 2000 and pieces 512
            // wide, the cursor reaches 2044 after four fillers, then come the cup green and two
            // more, and the hole ends at 3577. The limit on i turns to the green at attempt 20 at
            // the latest, so that attempts 21 and 22 are left for the closing fillers.
            code = randomFiller(mode);
        } else {
            code = randomCupGreen();
        }
        if (code == 0) break;
        if (!createFieldGroundSprite(node, n, code, info, cursor, allowCup)) continue;
        // prev changes just for a piece that was laid, so a cup green that failed is tried again
        // instead of starting the closing fillers.
        prev = code;
        ++n;
    }
    mPieceCount = n;
    layGroundSkirts(cursor);
    initHoleData(n, holeIndex, info, firstGroundSprite, info.greenStartX, cursor, info.hazardCount);
    return firstGroundSprite;
}

void Field::initHoleData(int n, int holeIndex, HOLE_INFO_& info, eng::Node* node, float greenStartX,
                         float cursor, int hazardCount) {
    // buildHole stops at 23 pieces, so the edges take slots 23 and 24 at most. They are not part
    // of mPieceCount, but clearFields destroys them with the rest.
    if (n >= 0 && n + 1 < CNT_SLOT) {
        groundBodies[n] =
            Box2DManager::createBody(b2_staticBody, 0.f, 0.f, 0.f, nullptr, "edge_start", 0.f, 0.f);
        groundBodies[n + 1] =
            Box2DManager::createBody(b2_staticBody, cursor, 0.f, 0.f, nullptr, "edge_end", 0.f, 0.f);
        mPieceBody[n] = "edge_start";
        mPieceBody[n + 1] = "edge_end";
        mPieceX[n] = 0.f;
        mPieceX[n + 1] = cursor;
    }
    info.greenStartX = greenStartX;
    info.hazardCount = hazardCount;
    info.holeLength = cursor;
    info.courseName = getHoleName(holeIndex);
    info.par = getParCnt(holeIndex);
    info.holeIndex = holeIndex;
    // Must be set before the cup is placed, because placeCup reads it to decide whether the flag
    // stands or is hidden.
    holecupFlagPut = true;
    // One cup and one cover per course: later builds move them instead of making new ones.
    eng::Node* parent = node != nullptr ? node : firstGroundSprite;
    // A cup without a parent is one that clearFields detached; createHoleCup then hangs the same
    // node on the new ground instead of making another.
    if (cupSprite == nullptr || cupSprite->getParent() == nullptr)
        createHoleCup(parent, info, 0);
    else
        placeCup(info);
    if (cupCoverSprite == nullptr || cupCoverSprite->getParent() == nullptr)
        createHoleCupCover(parent, info, 0);
    else
        placeCup(info);
}

// ---------------------------------------------------------------- cup, flag, cover

void Field::releaseCup() {
    // The flag goes first, while its parent cup is still held; its actions are stopped so that
    // none keeps running on it.
    if (flagSprite != nullptr) {
        flagSprite->stopAllActions();
        flagSprite->release();
        flagSprite = nullptr;
    }
    if (cupSprite != nullptr) {
        cupSprite->removeFromParentAndCleanup(true);
        cupSprite->release();
        cupSprite = nullptr;
    }
    if (cupCoverSprite != nullptr) {
        cupCoverSprite->removeFromParentAndCleanup(true);
        cupCoverSprite->release();
        cupCoverSprite = nullptr;
    }
}

// Snaps all three nodes to the current hole without animation. The flag is a child of the cup, so
// its position is relative: 0 when raised, 50 higher and transparent when taken out.
void Field::placeCup(HOLE_INFO_& info) {
    if (cupSprite != nullptr) cupSprite->setPosition(info.cupX, info.cupY);
    if (flagSprite != nullptr) {
        // A move or fade still running would overwrite the position and opacity set next.
        stopActHolecupFlag();
        flagSprite->setPosition(0.f, holecupFlagPut ? 0.f : 50.f);
        flagSprite->setOpacity(holecupFlagPut ? 255 : 0);
    }
    if (cupCoverSprite != nullptr) {
        cupCoverSprite->setPosition(info.cupX, info.cupY);
        cupCoverSprite->setFrameIndex(cupCoverFrame);
    }
}

eng::Sprite* Field::createHoleCup(eng::Node* node, HOLE_INFO_& info, int z) {
    if (cupSprite != nullptr) {
        if (cupSprite->getParent() == node && node != nullptr) {
            node->reorderChild(cupSprite, z);
            placeCup(info);
            return cupSprite;
        }
        // Re-parent: the node survives because the course holds a reference.
        cupSprite->removeFromParentAndCleanup(false);
        if (node != nullptr) node->addChild(cupSprite, z);
        placeCup(info);
        return cupSprite;
    }
    cupSprite = eng::Sprite::createWithSpriteFrameName("hole_cup.png");
    if (cupSprite == nullptr) {
        ENG_LOG("Field: no \"hole_cup.png\"");
        return nullptr;
    }
    cupSprite->retain();
    // The anchor differs by theme and is set through a virtual call, so a theme can replace it.
    setCupAnchor(cupSprite);
    cupSprite->setPosition(info.cupX, info.cupY);
    if (node != nullptr) node->addChild(cupSprite, z);
    flagSprite = eng::Sprite::createWithSpriteFrameName("hole_cup_flag.png");
    // The flag is optional: without its picture the cup still works, and the flag methods check
    // for null.
    if (flagSprite != nullptr) {
        flagSprite->retain();
        flagSprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
        flagSprite->setPosition(0.f, 0.f);
        cupSprite->addChild(flagSprite, 0);
    }
    placeCup(info);
    return cupSprite;
}

JSprite* Field::createHoleCupCover(eng::Node* node, HOLE_INFO_& info, int z) {
    if (cupCoverSprite != nullptr) {
        if (cupCoverSprite->getParent() != node) {
            cupCoverSprite->removeFromParentAndCleanup(false);
            if (node != nullptr) node->addChild(cupCoverSprite, z);
        } else if (node != nullptr) {
            node->reorderChild(cupCoverSprite, z);
        }
        placeCup(info);
        return cupCoverSprite;
    }
    int count = 0;
    const char* const* names = getHoleCupCoverRsrcs(count);
    // A theme may leave out covers its greens never use; a stand-in keeps every index in place.
    std::vector<eng::SpriteFrame*> frames;
    eng::SpriteFrame* standIn = nullptr;
    // Finds the first frame that exists; if there is none, no cover is made. If entry 3 alone is
    // missing, it shows this frame and index 4 still means the fifth name.
    for (int i = 0; i < count && standIn == nullptr; ++i) standIn = SpriteManager::getEgSpriteFrame(names[i]);
    for (int i = 0; i < count; ++i) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(names[i]);
        frames.push_back(f != nullptr ? f : standIn);
    }
    cupCoverSprite = standIn != nullptr ? JSprite::spriteWithSpriteFrames(frames, false, 0.f) : nullptr;
    if (cupCoverSprite == nullptr) {
        ENG_LOG("Field: no cup cover frames");
        return nullptr;
    }
    cupCoverSprite->retain();
    cupCoverSprite->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    if (node != nullptr) node->addChild(cupCoverSprite, z);
    placeCup(info);
    return cupCoverSprite;
}

const char* const* Field::getHoleCupCoverRsrcs(int& count) {
    // Must match the length of kCoverBase, since createHoleCupCover reads that many names.
    count = 5;
    return kCoverBase;
}

void Field::stopActHolecupFlag() {
    if (flagSprite == nullptr) return;
    flagSprite->stopActionByTag(TAG_FLAG_MOVE);
    flagSprite->stopActionByTag(TAG_FLAG_FADE);
}

void Field::actHolecupFlag(bool raise, bool onlyOnChange) {
    // With onlyOnChange set, repeated calls asking for the same state leave a running animation
    // alone instead of restarting it.
    if (onlyOnChange && raise == holecupFlagPut) return;
    // Stored even when there is no flag node, so the state query and a later placeCup still follow
    // it.
    holecupFlagPut = raise;
    if (flagSprite == nullptr) return;
    // Both old actions are removed first; otherwise a raise and a lowering could pull the flag in
    // opposite directions.
    stopActHolecupFlag();
    eng::Action* move = eng::MoveTo::create(0.5f, eng::Vec2(0.f, raise ? 0.f : 50.f));
    move->setTag(TAG_FLAG_MOVE);
    flagSprite->runAction(move);
    eng::Action* fade = raise ? static_cast<eng::Action*>(eng::FadeIn::create(1.f))
                              : static_cast<eng::Action*>(eng::FadeOut::create(1.f));
    fade->setTag(TAG_FLAG_FADE);
    flagSprite->runAction(fade);
}

bool Field::isHolecupFlagPut() {
    return holecupFlagPut;
}

// ---------------------------------------------------------------- per hole, clearing

float Field::visibleExtent(float holeLength, float factor) {
    // Blends from one camera width at factor 0 to the full hole length at factor 1. A camera width
    // of 800, a hole of 2800 and a factor of 0.25 would give 1300.
    return SceneData::CAMERA_W + (holeLength - SceneData::CAMERA_W) * factor;
}

void Field::driftClouds(float extent, float wrapWidths) {
    const float dx = 5.f * SceneData::DURATION;
    for (int i = 0; i < cloudCount; ++i) {
        // The first cloudCount entries must hold live sprites, as there is no null check here.
        eng::Sprite* cloud = clouds[i];
        float x = cloud->getPositionX() + dx;
        if (x > extent) x = -cloud->getContentSize().width * wrapWidths;
        cloud->setPositionX(x);
    }
}

eng::Node* Field::createStrip(eng::Node* parent, const char* name, float x0, float y, bool mirrorEven) {
    eng::Node* strip = eng::Node::create();
    if (parent != nullptr) parent->addChild(strip, 0);
    const float end = SceneData::CAMERA_W * 20.f;
    float x = x0;
    for (int n = 0; x <= end; ++n) {
        eng::Sprite* tile = eng::Sprite::createWithSpriteFrameName(name);
        if (tile == nullptr) break;
        const float w = tile->getContentSize().width;
        // Without this a tile of zero width would never advance x and the loop would not end.
        if (w < 1.f) break;
        tile->setAnchorPoint(eng::Vec2(0.f, 0.f));
        tile->setPosition(x, y);
        // Counting starts at 0, so the first, third and fifth tiles are flipped, letting each tile
        // meet its mirror image.
        if (mirrorEven && n % 2 == 0) tile->setFlipX(true);
        strip->addChild(tile, 0);
        x += w;
    }
    return strip;
}

void Field::hideStripTiles(eng::Node* strip, int first, float extent) {
    if (strip == nullptr) return;
    const auto& children = strip->getChildren();
    // Visibility is set both ways, so tiles hidden for a short hole come back on a longer one.
    for (size_t i = first < 0 ? 0 : static_cast<size_t>(first); i < children.size(); ++i)
        children[i]->setVisible(children[i]->getPositionX() <= extent);
}

void Field::createSpriteFrames() {
    SpriteManager::createSpriteFrames(mSheets, mSheetCount);
}

eng::Sprite* Field::createFieldGround(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length,
                                      int mode) {
    return buildHole(node, holeIndex, info, length, mode);
}

bool Field::createFieldGroundSprite(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor,
                                    bool allowCup) {
    // The step a theme can override: buildHole calls it for each piece, and layPiece remains
    // available to do the common work.
    return layPiece(node, slot, code, info, cursor, allowCup);
}

void Field::setCupAnchor(eng::Sprite* cup) {
    cup->setAnchorPoint(eng::Vec2(mCupAnchorX, mCupAnchorY));
}

void Field::actionField(float holeLength, float factor) {
    (void)holeLength;
    (void)factor;
}

void Field::initFieldHole(HOLE_INFO_& info, float factor) {
    // Needs holeLength, which initHoleData fills in, so the hole has to be built before this call.
    hideStripTiles(nearStrip, 0, visibleExtent(info.holeLength, factor));
    placeCup(info);
}

// Must run outside a world step and its contact callbacks, because Box2D does not allow bodies to
// be destroyed while the world is locked. With a null world the slots are just emptied.
void Field::clearFields(b2World* world) {
    for (b2Body*& body : groundBodies) {
        if (body != nullptr && world != nullptr) world->DestroyBody(body);
        body = nullptr;
    }
    // The round removes the ground sprite next; a cup still on it must not go with it.
    if (firstGroundSprite != nullptr) {
        if (cupSprite != nullptr && cupSprite->getParent() == firstGroundSprite)
            cupSprite->removeFromParentAndCleanup(false);
        if (cupCoverSprite != nullptr && cupCoverSprite->getParent() == firstGroundSprite)
            cupCoverSprite->removeFromParentAndCleanup(false);
    }
    mPieceCount = 0;
}

void Field::unloadResources(eng::Node* layerA, eng::Node* layerB) {
    (void)layerA;
    (void)layerB;
    stopActHolecupFlag();
    if (cupSprite != nullptr) cupSprite->removeFromParentAndCleanup(true);
    if (cupCoverSprite != nullptr) cupCoverSprite->removeFromParentAndCleanup(true);
    // The themes stop the animations of nodes inside the far layer, so they go first, while
    // those nodes are still alive.
    eng::Node* far = farLayer;
    clearSprites();
    if (far != nullptr) far->removeFromParentAndCleanup(true);
}

// The nodes here are borrowed and merely forgotten, while cup, flag and cover are released. The
// sheets are unloaded last, once the pointers to sprites using them are gone.
void Field::clearSprites() {
    stopActHolecupFlag();
    releaseCup();
    farLayer = nullptr;
    nearLayer = nullptr;
    firstGroundSprite = nullptr;
    for (eng::Sprite*& c : clouds) c = nullptr;
    cloudCount = 0;
    nearStrip = nullptr;
    SpriteManager::clearSpriteFrameNTextures(mSheets, mSheetCount);
}

// ---------------------------------------------------------------- table queries

int Field::getParCnt(int hole) {
    if (hole < 0 || hole >= mTheme->parCount) return 0;
    return mTheme->par[hole];
}

const char* Field::getHoleName(int hole) {
    (void)hole;
    int lang = GameBaseData::sLANGUAGE;
    // A language outside the table reads as English, and a course outside it reads as the forest.
    if (lang < 0 || lang > 3) lang = 1;
    const int course = mFieldID >= 0 && mFieldID < 5 ? mFieldID : 0;
    return COURSE_NAMES[lang][course];
}

bool Field::isExistHazard(int hole, int n) {
    if (hole < 0 || hole >= mTheme->rowCount) return false;
    int count = 0;
    // A row ends at its first 0 or after 25 codes. For a valid row n <= 0 is true even without
    // hazards.
    for (int i = 0; i < CNT_SLOT && mTheme->layout[hole][i] != 0; ++i) {
        const int c = mTheme->layout[hole][i];
        if (c == mTheme->hazardCode[0] || c == mTheme->hazardCode[1]) ++count;
    }
    return count >= n;
}

int Field::getSpecifiedParHole(int start, int par, bool random, int minHazards) {
    int remembered = -1;
    // The search covers 18 holes at most, or fewer when the table is shorter.
    const int last = mTheme->rowCount < 18 ? mTheme->rowCount - 1 : 17;
    for (int hole = start < 0 ? 0 : start; hole <= last; ++hole) {
        if (par >= 1 && getParCnt(hole) != par) continue;
        if (minHazards >= 1 && !isExistHazard(hole, minHazards)) continue;
        if (!random) return hole;
        if (GameUtil::getRandomInt(0, 2) == 0) return hole;
        // Keeps the latest match in case every flip fails. If holes 3, 7 and 12 match, they come
        // up with odds 1/2, 1/4 and 1/4, so a random search finds nothing just when no hole
        // matches.
        remembered = hole;
    }
    return remembered;
}

// ---------------------------------------------------------------- hazard and OB lists

void Field::initHazardNBPoss() {
    for (int i = 0; i < CNT_POS; ++i) {
        sHazardPoss[i] = FREE_POS;
        sOBPoss[i] = FREE_POS;
    }
}

void Field::addHazardPos(float x) {
    // The result is ignored: once ten starts are listed, a further piece is laid but not found by
    // the position queries.
    addPos(sHazardPoss, x);
}
bool Field::isHazardPos(float& x) {
    return isPos(sHazardPoss, x);
}
float Field::getHazardPos(int index, bool centre) {
    return getPos(sHazardPoss, index, centre);
}
void Field::addOBPos(float x) {
    addPos(sOBPoss, x);
}
bool Field::isOBPos(float& x) {
    return isPos(sOBPoss, x);
}
float Field::getOBPos(int index, bool centre) {
    return getPos(sOBPoss, index, centre);
}
bool Field::isHazardOROBPos(float& x) {
    // Hazards are tried first, and on a hit the out-of-bounds list is not consulted, so x moves
    // past one piece per call. An x pushed onto a neighbouring listed piece needs another call.
    return isHazardPos(x) || isOBPos(x);
}
