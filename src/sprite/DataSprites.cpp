// Sprites of the game data: item and reward pictures, trophies and profile photos.
#include "sprite/DataSprites.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "core/NetworkUtil.h"
#include "data/CaddieData.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "data/Trophy.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "sprite/GolferPictures.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"

namespace {

constexpr const char* kPhotoNone = "popup_photo_none.png";
constexpr int kCountDigits = 9;        // dia and coins reach 999,999,999
constexpr float kCountHeight = 0.36f;  // digit height as a share of the reward box
constexpr uint32_t kCountColor = 0xFFFFFFFFu;

// The range test in golferPortrait uses the data's golfer count, while the names come from the
// picture table, so both counts must grow together.
static_assert(GolferData::CNT_GOLFER == GolferPictures::CNT_KIND, "one picture set a golfer");

// A negative id passes the test here, but getPhoto returns null for it, so it ends as an empty
// string like an id that is too high. getPhotoGF counts on this for the portrait index -1.
std::string golferPortrait(int id) {
    const char* name = id < GolferData::CNT_GOLFER ? GolferPictures::getPhoto(id) : nullptr;
    return name != nullptr ? std::string(name) : std::string();
}

// Id 3 gives "caddie3_stand00.png". Only the id range is checked here; whether such a frame exists
// shows when the caller looks it up.
std::string caddiePortrait(int id) {
    if (id < 0 || id >= CaddieData::CNT_CADDIE) return std::string();
    char name[32];
    std::snprintf(name, sizeof name, "caddie%d_stand00.png", id);
    return name;
}

// Where a trophy's sparkle may appear, by trophy id: x from, x to, y from, y to (picture points).
constexpr float kShinyArea[Trophy::CNT_PER_GROUP][4] = {
    {12, 32, 38, 62}, {10, 34, 36, 54}, {11, 33, 25, 46}, {10, 34, 32, 60}, {12, 31, 28, 57},
};

// The tag is looked up afresh after each removal, so duplicates go too and no child list is walked
// while it changes.
void removeChildrenByTag(eng::Node* node, int tag) {
    while (eng::Node* child = node->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

// Scales `sprite` so that its picture covers w x h points; a size that is not positive keeps 1.
void fitSprite(eng::Node* sprite, float w, float h) {
    // Width and height are scaled separately, so the proportions are not kept: a 40 x 80 picture
    // fitted to 20 x 20 gets scale 0.5 across and 0.25 up. The content size is tested because it
    // is the divisor.
    const eng::Size& s = sprite->getContentSize();
    if (w > 0 && h > 0 && s.width > 0 && s.height > 0) {
        sprite->setScaleX(w / s.width);
        sprite->setScaleY(h / s.height);
    }
}

}  // namespace

// ---- Item ------------------------------------------------------------------------------------

JSprite* DataSprites::createSpriteItem(eng::Node* parent, int kind, int id, float x, float y, bool visible) {
    const char* name = Item::getRsrc(kind, id);
    if (!name) return nullptr;
    return SpriteManager::createSprite(parent, name, x, y, visible);
}

JSprite* DataSprites::createSpriteItem(const Item& item, eng::Node* parent, float x, float y, bool visible) {
    return createSpriteItem(parent, item.getType(), item.getItemID(), x, y, visible);
}

// All frames are looked up before a sprite is made, so a missing one leaves nothing behind in the
// parent.
JSprite* DataSprites::createSpriteItems(eng::Node* parent, int kind, float x, float y, bool visible) {
    int count = 0;
    const char* const* names = Item::getRsrcs(kind, count);
    if (!names || count <= 0) return nullptr;
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(names[i]);
        if (!f) return nullptr;
        frames.push_back(f);
    }
    // With a delay of 0 setFrames starts no animation; the sprite stays on frame 0 until the
    // caller picks an item with setFrameIndex.
    JSprite* s = JSprite::spriteWithSpriteFrames(frames, false, 0.f);
    SpriteManager::setEgNode(s, parent, 0, x, y, visible, 0);
    return s;
}

eng::Node* DataSprites::createRWDItemSprite(int kind, int id, int count, eng::Node* node) {
    if (!node) return nullptr;
    // The earlier reward goes before the new one is checked, so a failed call leaves no outdated
    // picture or count. Both children are found by tag alone, which is why every new picture and
    // count must be tagged below.
    removeChildrenByTag(node, Item::TAG_RWD_PICTURE);
    removeChildrenByTag(node, Item::TAG_RWD_COUNT);
    if (!Item::isValidReward(kind, id)) return nullptr;

    // Kinds 4 (golfers) and 5 (caddies) have portraits whose names are built from the id; the
    // other kinds take theirs from the reward table in Item.
    const bool portrait = kind == 4 || kind == 5;
    std::string name;
    if (kind == 4) {
        name = golferPortrait(id);
    } else if (kind == 5) {
        name = caddiePortrait(id);
    } else if (const char* rsrc = Item::getRWDRsrc(kind, id)) {
        name = rsrc;
    }
    JSprite* picture = JSprite::spriteWithSpriteFrameName(name.c_str());
    if (!picture) return nullptr;

    const eng::Size& box = node->getContentSize();
    // An unsized node shows the picture as drawn, around the node's origin.
    const float boxH = box.height > 0 ? box.height : Item::RWD_BOX;
    if (portrait) {
        // Portraits are drawn larger than the reward pictures; fit them to the box instead.
        float ph = picture->getHeight();
        // A portrait 220 points high in a box of 110 gets scale 0.5. The width follows the same
        // scale and may differ from the box width.
        picture->setScale(ph > 0 ? boxH / ph : 1.f);
    } else {
        picture->setScale(Item::getRWDScale(kind, boxH));
    }
    picture->setPosition(box.width / 2, box.height / 2);
    SpriteManager::addChild(node, picture, 0);
    picture->setTag(Item::TAG_RWD_PICTURE);

    if (count >= 1 && !portrait) {
        // A box 55 points high gives digits of 19.8 points, centred 9.9 above the node's bottom;
        // the integer size passed below is rounded to 20.
        const float digitH = boxH * kCountHeight;
        NumberSprite* number = SpriteManager::createNumberSprite(
            node, SpriteManager::getNumData(0), box.width / 2, digitH / 2, box.width, digitH, kCountDigits, 2,
            kCountColor, static_cast<int>(digitH + 0.5f), true, 0, false, kind == 0, 0, -1);
        // The count is optional: when it cannot be made, the picture stays and is still returned.
        if (number) {
            number->setNumber(count);
            number->setTag(Item::TAG_RWD_COUNT);
        }
    }
    return picture;
}

eng::Node* DataSprites::createRWDItemSprite(const Item& item, eng::Node* node) {
    return createRWDItemSprite(item.getType(), item.getItemID(), item.getItemCnt(true), node);
}

eng::Node* DataSprites::createRWDItemSprites(eng::Node* parent, const RWD_ITEM_* items, int count, float x,
                                             float y, float spacing, float box, bool visible) {
    if (!items || count <= 0) return nullptr;
    // The row is built without a parent and attached only at the end, so a list with nothing to
    // show never touches the caller's node.
    eng::Node* row = SpriteManager::createEgNode(nullptr, x, y, 0, 0, visible);
    if (!row) return nullptr;
    std::vector<eng::Node*> shown;
    // `count` is an upper limit; the end mark may come sooner, and the test on `i` comes first so
    // that no entry beyond the limit is read.
    for (int i = 0; i < count && items[i].kind != -1; ++i) {
        // Cells start at 0 because their places depend on how many rewards can be shown, which is
        // known only after this loop.
        eng::Node* cell = SpriteManager::createEgNode(row, 0, 0, box, box, true);
        if (!cell) continue;
        if (createRWDItemSprite(items[i].kind, items[i].id, items[i].count, cell)) {
            shown.push_back(cell);
        } else {
            cell->removeFromParentAndCleanup(true);
        }
    }
    if (shown.empty()) return nullptr;  // the row is still unattached and autoreleased
    // Centres the cells on the row's origin: three at spacing 60 stand at -60, 0 and 60, two at
    // -30 and 30. The list is not empty here, so the unsigned size minus 1 cannot wrap.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPosition(first + spacing * static_cast<float>(i), 0);
    SpriteManager::addChild(parent, row, 0);
    return row;
}

// ---- Trophy ----------------------------------------------------------------------------------

JSprite* DataSprites::createSpriteTrophy(eng::Node* parent, int group, int id, float x, float y, float decoY,
                                         float nameY, bool visible, bool withName) {
    const char* name = Trophy::getRsrc(group, id);
    if (!name) return nullptr;
    JSprite* picture = SpriteManager::createSprite(parent, name, x, y, visible);
    if (!picture) return nullptr;
    // The decoration, name plate and shine are children of the picture, so their positions are in
    // its space and they move, hide and go with it.
    if (eng::Sprite* deco = SpriteManager::createEgSprite(picture, SpriteManager::Z_BACK,
                                                          Trophy::getRsrcDeco(group), 23, decoY, true)) {
        deco->setTag(Trophy::TAG_DECO);
    }
    if (withName) {
        if (eng::Sprite* plate =
                SpriteManager::createEgSprite(picture, 0, Trophy::getRsrcName(group, id), 23, nameY, true))
            plate->setTag(Trophy::TAG_NAME);
    }
    if (eng::Sprite* shiny = SpriteManager::createEgSprite(picture, 0, Trophy::getRsrcShiny(), 0, 0, true)) {
        // Scale 0 keeps the shine unseen until visibleTrophyShiny finds it by its tag and plays
        // it.
        shiny->setScale(0.f);
        shiny->setTag(Trophy::TAG_SHINY);
    }
    return picture;
}

// Needs a picture made by createSpriteTrophy, whose tagged shine child it reuses for each sparkle.
// The id must be that of the same trophy, since it selects the area.
bool DataSprites::visibleTrophyShiny(eng::Node* picture, int id, float delay) {
    if (!picture || id < 0 || id >= Trophy::CNT_PER_GROUP) return false;
    eng::Node* shiny = picture->getChildByTag(Trophy::TAG_SHINY);
    if (!shiny || !SpriteManager::isVisibleSprite(shiny)) return false;
    // Restarting from scratch also drops the tail of a sparkle that has just shrunk to 0.
    shiny->stopAllActions();
    shiny->setScale(0.1f);
    // A sparkle cut short leaves the shine part way through its turn, so the angle is reset before
    // the next relative turn.
    shiny->setRotation(0.f);
    // Id 0, for example, gives an x from 12 to 32 and a y from 38 to 62.
    const float* area = kShinyArea[id];
    const float sx = GameUtil::getRandom(area[0], area[1]);
    const float sy = GameUtil::getRandom(area[2], area[3]);
    shiny->setPosition(sx, sy);
    if (delay < 0) delay = 0;
    // Size and turn run side by side as two actions with the same delay. With a delay of 2 the
    // shine grows from 2 to 2.5 s, shrinks until 3 s and turns from 2 to 3 s, so both end
    // together.
    eng::Action* pulse = eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.5f, 1.f),
                                               eng::ScaleTo::create(0.5f, 0.f));
    eng::Action* turn =
        eng::Sequence::create(eng::DelayTime::create(delay), eng::RotateBy::create(1.f, 360.f));
    // Both actions are checked before either runs, so the shine never grows without turning.
    if (!pulse || !turn) return false;
    pulse->setTag(SpriteManager::TAG_ACTION);
    turn->setTag(SpriteManager::TAG_ACTION);
    shiny->runAction(pulse);
    shiny->runAction(turn);
    return true;
}

// ---- GameData --------------------------------------------------------------------------------

eng::Sprite* DataSprites::getPhotoGF(GF_PROFILE_* profile, eng::Node* parent, float x, float y, float w,
                                     float h, bool visible) {
    // Results 1 and 3 must imply a profile, as both branches read it without a null test; the
    // fallback below does allow null.
    const int photo = GameData::chkPhotoGF(profile);
    eng::Sprite* sprite = nullptr;
    if (photo == 1) {
        CURL_DATA_ request;
        request.address = profile->photoUrl;
        sprite = SpriteManager::getURLSprite(&request, nullptr, 0, 0, false, true);
        // Only bytes that gave a picture are kept. They are copied because `request`, which holds
        // the response, ends with this block.
        if (sprite) {
            // Keep the picture so the next panel does not hold the frame for another download.
            profile->photoData.str().assign(request.response.str(), 0, static_cast<size_t>(request.size));
            profile->photoState = GF_PROFILE_::PHOTO_ENCODED;
        }
    } else if (photo == 3) {
        const std::string& bytes = profile->photoData.str();
        sprite =
            SpriteManager::createEgSpriteData(nullptr, false, reinterpret_cast<const uint8_t*>(bytes.data()),
                                              static_cast<int>(bytes.size()), 0, 0, true);
    }
    if (sprite) {
        // From now on golferPortrait gives no name for this profile, so if the photo fails later
        // the placeholder is shown, not a golfer.
        profile->portrait = -1;
    } else {
        // The fallback goes from the golfer portrait to the placeholder and then to null. The
        // second test also covers a portrait whose frame is missing.
        if (profile) profile->photoState = GF_PROFILE_::PHOTO_FAILED;
        const std::string portrait = profile ? golferPortrait(profile->portrait) : std::string();
        if (!portrait.empty()) sprite = SpriteManager::createEgSprite(nullptr, portrait.c_str(), 0, 0, true);
        if (!sprite) sprite = SpriteManager::createEgSprite(nullptr, kPhotoNone, 0, 0, true);
        if (!sprite) return nullptr;
    }
    // The sprite was made without a parent by whichever path succeeded; size, position and
    // attachment are set once here for all of them.
    fitSprite(sprite, w, h);
    SpriteManager::setEgNode(sprite, parent, 0, x, y, visible, 0);
    return sprite;
}

eng::Sprite* DataSprites::getPhotoGF(int index, eng::Node* parent, float x, float y, float w, float h,
                                     bool visible) {
    // An index outside the used slots is not an error: the null profile goes down the fallback
    // path and ends at the placeholder.
    GF_PROFILE_* profile =
        (index >= 0 && index < GameData::mCntGFFriendList) ? GameData::mGFProfileList[index] : nullptr;
    return getPhotoGF(profile, parent, x, y, w, h, visible);
}
