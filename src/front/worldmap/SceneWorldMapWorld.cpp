// The world of the map: pages, stage markers, locks, the status plates, scrolling and the
// golfer standing on the map.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/GameData.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front/worldmap/WorldMapTables.h"
#include "scene/BaseLayer.h"
#include "scene/SceneBase.h"
#include "screen/SceneData.h"
#include "sprite/ActionFade.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {
// The reason byte of the dia change when a field is bought open (after the shops' 18-20 and
// the hole events' 22-23).
constexpr int kLogFieldUnlock = 24;
// The golfer's pictures (120 x 160) on the map, next to stages about 50 points wide.
constexpr float kMapGolferScale = 0.5f;

float W() {
    return SceneData::CAMERA_W;
}
float H() {
    return SceneData::CAMERA_H;
}

const char* const kPagePics[SceneWorldMap::CNT_PAGE] = {
    "world1_field_tutorial.png", "world_field0.png", "world_field1.png", "world_field2.png",
    "world_field3.png",          "world_field4.png", "world_field4.png"};

void blinkForever(eng::Node* node, uint8_t low, float seconds, int tag) {
    if (node == nullptr) return;
    auto* seq = eng::Sequence::create(eng::FadeTo::create(seconds, low), eng::FadeTo::create(seconds, 255));
    SpriteAnimater::runAction(node, eng::RepeatForever::create(seq), tag);
}

// A field page's pictures are placed in a 1700-point frame centred on the page picture, the frame
// of the stage table (the golfer's place on the world node follows the same frame).
eng::Vec2 framePos(eng::Node* pic, float x, float y) {
    const eng::Size size = pic->getContentSize();
    return eng::Vec2(size.width / 2 + x - WorldMapTables::STAGE_ORIGIN,
                     size.height / 2 + y - WorldMapTables::STAGE_ORIGIN);
}

// Returns the caller's buffer so that a name can be built inside a call's argument list. The next
// use of the same buffer overwrites it, so a name is good only until then. Longer names are cut to
// n - 1 characters.
char* frameName(char* buf, size_t n, const char* pattern, int value) {
    std::snprintf(buf, n, pattern, value);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- geometry

float SceneWorldMap::getPageX(int page) {
    return W() / 2 - static_cast<float>(page) * PAGE_W;
}

// The lower scroll limit is the resting place of the last page, and the upper one in getWorldMaxX
// is that of page 0.
float SceneWorldMap::getWorldMinX() {
    return W() / 2 - static_cast<float>(CNT_PAGE - 1) * PAGE_W;
}

float SceneWorldMap::getWorldMaxX() {
    return W() / 2;
}

// Adding 542, the x of the picture within its page, moves the switch point away from the resting
// place, so a page stays current while the world is dragged a little either way. At rest on page 2
// the division gives 2 plus a fraction, and floor returns 2. The clamp covers positions beyond the
// ends.
int SceneWorldMap::getPageAt(float worldX) {
    const int page = static_cast<int>(std::floor((W() / 2 - worldX + 542.f) / PAGE_W));
    return std::max(0, std::min(CNT_PAGE - 1, page));
}

float SceneWorldMap::getWorldX() const {
    return mSpriteWorld != nullptr ? SpriteManager::getSpritePosX(mSpriteWorld) : getPageX(0);
}

// Returns null for a field or slot outside the tables, so slot numbers beyond the map's stages can
// be passed in. A marker that could not be made is null too.
eng::Node* SceneWorldMap::getStageMarker(int field, int slot) const {
    if (field < 0 || field >= CNT_FIELD || slot < 0 || slot >= CNT_STAGE) return nullptr;
    return mSpriteStages[field][slot];
}

// ---------------------------------------------------------------- building

void SceneWorldMap::createWorld() {
    // The world layer scales about the screen centre while the player drags.
    mSpriteWorldLayer = SpriteManager::createEgNode(mLayer, W() / 2, H() / 2, W(), H(), true);
    mSpriteWorld = SpriteManager::createEgNode(mSpriteWorldLayer, getPageX(0), H() / 2, 0.f, 0.f, true);
    if (mSpriteWorld != nullptr) mSpriteWorld->setAnchorPoint(eng::Vec2(0.f, 0.f));
    for (int p = 0; p < CNT_PAGE; ++p) createPage(p);
    // The golfer in use stands on the map, its feet on the node's bottom centre.
    mSpriteGolfer = SpriteManager::createEgNode(mSpriteWorld, 0.f, -60.f, 60.f, 60.f, true);
    if (mSpriteGolfer != nullptr && sGameData != nullptr)
        mMapGolfer.create(mSpriteGolfer, 30.f, 0.f, kMapGolferScale, sGameData->getUseGolferID());
    for (int p = 0; p < CNT_PAGE; ++p) {
        // The dots are 30 points apart from W() / 2 - 90, so the dot of page 3 sits at the screen
        // centre. setCurPage uses the same formula for the current dot, so the two must change
        // together.
        mSpriteDots[p] = SpriteManager::createEgSprite(
            mLayer, "world1_field_navi0.png", W() / 2 - 90.f + 30.f * static_cast<float>(p), 12.f, true);
    }
    mSpriteDotCur =
        SpriteManager::createEgSprite(mLayer, "world1_field_navi1.png", W() / 2 - 90.f, 12.f, true);
    // Starts 120 points below the screen edge. With the anchor at the bottom centre, y 0 rests it
    // on the edge, and setCurPage slides it between the two.
    mSpriteBtnStroke =
        SpriteManager::createEgSprite(mLayer, "world_btn_stroke.png", W() - 100.f, -120.f, true);
    if (mSpriteBtnStroke != nullptr) {
        mSpriteBtnStroke->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        mSpriteTouch.addSprite(mSpriteBtnStroke, GROUP_STROKE);
    }
}

// Builds one page by its place in the row: page 0 is the tutorial, the last is a darkened notice
// page, and those between show field page - 1. The two special pages return early and so have no
// markers, trophy, lock or price; code that reads those arrays has to allow for that.
void SceneWorldMap::createPage(int page) {
    eng::Node* node =
        SpriteManager::createEgNode(mSpriteWorld, static_cast<float>(page) * PAGE_W, 0.f, PAGE_W, H(), true);
    mSpritePages[page] = node;
    if (node == nullptr) return;
    mSpriteTouch.addSprite(node, GROUP_PAGE | page);
    // The tutorial picture sits 100 points lower than the others, at H() / 2 - 40 instead of H() /
    // 2 + 60. golferPos repeats the 60 for field pages.
    const float y = H() / 2 + 60.f - (page == 0 ? 100.f : 0.f);
    eng::Node* pic = SpriteManager::createEgSprite(node, kPagePics[page], 542.f, y, true);
    mSpritePagePics[page] = pic;
    if (pic == nullptr) return;
    char buf[64];
    if (page == 0) {
        SpriteManager::createEgSprite(pic, "world1_field_tutorial_sign.png", 159.f, 287.f, true);
        return;
    }
    if (page == CNT_PAGE - 1) {
        const eng::Vec2 at = framePos(pic, 862.f, 675.f);
        SpriteManager::createEgSprite(pic, "world_field_build_notice.png", at.x, at.y, true);
        SpriteManager::setSpriteColor(pic, 0xFF5A5A5Au);
        return;
    }
    const int field = page - 1;
    const eng::Size size = pic->getContentSize();
    SpriteManager::createEgSprite(pic, frameName(buf, sizeof buf, "world_field%d_stage_path.png", field),
                                  size.width / 2, size.height / 2 - 120.f, true);
    SpriteManager::createEgSprite(pic, frameName(buf, sizeof buf, "world_field%d_stage_path_lv.png", field),
                                  size.width / 2, size.height / 2 - 120.f, true);
    createStageMarkers(field, pic);
    int x = 0, y17 = 0;
    // The trophy is placed relative to stage slot 17, 70 points to the right and 40 up, so it
    // follows that stage if the table changes.
    WorldMapTables::getStagePos(field, 17, x, y17);
    const float ox = size.width / 2 - WorldMapTables::STAGE_ORIGIN;
    const float oy = size.height / 2 - WorldMapTables::STAGE_ORIGIN;
    mSpriteTrophy[field] = SpriteManager::createEgSprite(
        pic, frameName(buf, sizeof buf, "world_field%d_trophy.png", field), ox + static_cast<float>(x) + 70.f,
        oy + static_cast<float>(y17) + 40.f, false);
    if (mSpriteTrophy[field] != nullptr) mSpriteTouch.addSprite(mSpriteTrophy[field], GROUP_TROPHY | field);
    const eng::Vec2 lock = framePos(pic, 862.f, 750.f);
    mSpriteLock[field] = SpriteManager::createEgSprite(pic, "icon_lock3.png", lock.x, lock.y, false);
    if (mSpriteLock[field] != nullptr) mSpriteLock[field]->setTag(TAG_LOCK);
    // The new mark sits by the lock's place (the frame's own corner lies outside the screen).
    mSpriteNew[field] =
        SpriteManager::createEgSprite(pic, "icon_new.png", lock.x - 110.f, lock.y + 50.f, false);
    if (mSpriteNew[field] != nullptr) mSpriteNew[field]->setTag(TAG_NEW);
    mSpritePrice[field] = SpriteManager::createEgNode(pic, lock.x, lock.y - 70.f, 55.f, 55.f, false);
    // Must come last: the markers, trophy, lock, new mark and price were made hidden, and this
    // call shows those that fit the profile.
    refreshPage(page);
}

// The marker is an invisible-until-open parent holding the stage picture and the star plate, so
// refreshStage can show or hide the whole stage through one node.
void SceneWorldMap::createStageMarkers(int field, eng::Node* pic) {
    const eng::Size size = pic->getContentSize();
    const float ox = size.width / 2 - WorldMapTables::STAGE_ORIGIN;
    const float oy = size.height / 2 - WorldMapTables::STAGE_ORIGIN;
    const char* stars[3] = {"world_field_stage_star0.png", "world_field_stage_star1.png",
                            "world_field_stage_star2.png"};
    for (int s = 0; s < CNT_STAGE; ++s) {
        int x = 0, y = 0;
        WorldMapTables::getStagePos(field, s, x, y);
        eng::Node* marker = SpriteManager::createEgNode(pic, ox + static_cast<float>(x),
                                                        oy + static_cast<float>(y), 50.f, 50.f, false);
        mSpriteStages[field][s] = marker;
        if (marker == nullptr) continue;
        mSpriteStageOn[field][s] =
            SpriteManager::createEgSprite(marker, "world_field_stage_on.png", 25.f, 25.f, true);
        eng::Node* plate =
            SpriteManager::createEgSprite(marker, "world_field_stage_star_bg.png", 24.f, 42.f, false);
        mSpriteStageStars[field][s] = plate;
        if (plate != nullptr)
            for (int i = 0; i < 3; ++i) {
                eng::Node* star = SpriteManager::createEgSprite(plate, stars[i], 24.f, 10.f, false);
                // Tags run from 1 to 3, and refreshStage finds the stars by them, so both places
                // must use the same numbering.
                if (star != nullptr) star->setTag(i + 1);
            }
        // Field and slot are packed into the two low bytes, which callbackTouchUp takes apart
        // again. Each must therefore stay below 256.
        mSpriteTouch.addSprite(marker, GROUP_STAGE | (field << 8) | s);
    }
}

// The plates hang on the layer, not on the world, so they keep their place in the corner while the
// map scrolls. All of them share one spot, and setCurPage shows the one of the current page.
void SceneWorldMap::createStatusPlates() {
    char buf[64];
    for (int f = 0; f < CNT_FIELD; ++f) {
        eng::Node* plate =
            SpriteManager::createEgSprite(mLayer, "world1_field_nation_bg.png", W() - 140.f, 22.f, false);
        mSpriteStatus[f] = plate;
        if (plate == nullptr) continue;
        SpriteManager::createEgSprite(plate, frameName(buf, sizeof buf, "world_mission_nation_flag%d.png", f),
                                      45.f, 21.f, true);
        SpriteManager::createEgSprite(plate, frameName(buf, sizeof buf, "world_mission_nation_name%d.png", f),
                                      105.f, 22.f, true);
        mSpriteStatusText[f] = createBMPText(plate, "1/18", 214.f, 22.f, 100.f, 18.f, 0xFFFFFFFFu, 1, true);
        mSpriteStatusStars[f] =
            SpriteManager::createEgSprite(plate, "world_next_field_star_bg.png", 198.f, 85.f, false);
        if (mSpriteStatusStars[f] != nullptr)
            mSpriteStatusStarText[f] =
                createBMPText(mSpriteStatusStars[f], "0/27", 100.f, 22.f, 110.f, 22.f, 0xFFFFFFFFu, 1, true);
        mSpriteTestBtn[f] =
            SpriteManager::createEgSprite(plate, "world_field_btn_test.png", 158.f, 85.f, false);
        if (mSpriteTestBtn[f] != nullptr) mSpriteTouch.addSprite(mSpriteTestBtn[f], GROUP_TEST | f);
        // A refreshStatus call made before the plate exists returns without effect, so the first
        // texts are written here.
        refreshStatus(f);
    }
}

// ---------------------------------------------------------------- showing the profile

bool SceneWorldMap::isLockField(int field) {
    return sGameData == nullptr || !sGameData->isMissionState(field, 0, Mission::STATE_OPEN);
}

int SceneWorldMap::getFieldPrice(int field) const {
    return WorldMapTables::getFieldPrice(field);
}

// Brings a field page in line with the profile at once, without animation. Pages without a field
// are ignored, so any page number may be passed. A field with no price shows its lock alone.
void SceneWorldMap::refreshPage(int page) {
    if (page < 1 || page > CNT_FIELD) return;
    const int field = page - 1;
    eng::Node* pic = mSpritePagePics[page];
    const bool locked = isLockField(field);
    if (pic != nullptr) SpriteManager::setSpriteColor(pic, locked ? 0xFF5A5A5Au : 0xFFFFFFFFu);
    if (mSpriteLock[field] != nullptr) mSpriteLock[field]->setVisible(locked);
    const int price = getFieldPrice(field);
    if (mSpritePrice[field] != nullptr) {
        mSpritePrice[field]->setVisible(locked && price > 0);
        if (locked && price > 0) DataSprites::createRWDItemSprite(0, 0, price, mSpritePrice[field]);
    }
    const bool fresh =
        sGameData != nullptr && sGameData->isMissionState(field, 0, Mission::STATE_NEW | Mission::STATE_OPEN);
    if (mSpriteNew[field] != nullptr) {
        mSpriteNew[field]->setVisible(fresh);
        // A refresh may come while the mark is already pulsing, and a second endless action would
        // run against the first, so one is started only if none is found under the tag.
        if (fresh && SpriteAnimater::getAction(mSpriteNew[field], TAG_BLINK) == nullptr) {
            auto* seq =
                eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.75f), eng::ScaleTo::create(0.3f, 1.f));
            SpriteAnimater::runAction(mSpriteNew[field], eng::RepeatForever::create(seq), TAG_BLINK);
        }
    }
    for (int s = 0; s < CNT_STAGE; ++s) refreshStage(field, s);
    const bool stage17 = sGameData != nullptr &&
                         sGameData->isMissionState(field, 17, Mission::STATE_OPEN | Mission::STATE_CLEAR);
    eng::Node* trophy = mSpriteTrophy[field];
    if (trophy != nullptr) {
        // The profile pointer needs no test of its own here: stage17 can be true only when
        // sGameData is set, and the && stops before the call otherwise.
        trophy->setVisible(stage17 && !sGameData->isMissionState(field, 18, Mission::STATE_FINAL_REACHED));
        if (stage17 && SpriteAnimater::getAction(trophy, TAG_BLINK) == nullptr)
            blinkForever(trophy, 128, 0.5f, TAG_BLINK);
    }
    refreshStatus(field);
}

// Three looks come from one mission state: hidden while locked, blinking while open and not
// cleared, steady with its stars once cleared. Without a profile the marker is left as it was.
void SceneWorldMap::refreshStage(int field, int slot) {
    eng::Node* marker = mSpriteStages[field][slot];
    if (marker == nullptr || sGameData == nullptr) return;
    const int state = sGameData->getMissionState(field, slot);
    const bool open = (state & (Mission::STATE_NEW_OPEN | Mission::STATE_OPEN)) != 0;
    marker->setVisible(open);
    eng::Node* on = mSpriteStageOn[field][slot];
    eng::Node* plate = mSpriteStageStars[field][slot];
    const bool cleared = sGameData->isMissionState(field, slot, Mission::STATE_OPEN | Mission::STATE_CLEAR);
    if (plate != nullptr) {
        plate->setVisible(cleared);
        // A mission without a record counts as no stars, and larger values are cut to the three
        // pictures. With 2 stars, tags 1 and 2 are shown and tag 3 is hidden.
        const int stars = std::min(3, sGameData->getMission(field, slot) != nullptr
                                          ? sGameData->getMission(field, slot)->getStar()
                                          : 0);
        for (int i = 0; i < 3; ++i)
            if (eng::Node* star = plate->getChildByTag(i + 1)) star->setVisible(i < stars);
    }
    if (on == nullptr) return;
    if (cleared) {
        // The blink may stop at any point of its fade, so the opacity is put back to full.
        // Otherwise a stage just cleared could stay half transparent.
        SpriteAnimater::stopAction(on, TAG_BLINK);
        SpriteManager::setSpriteAlpha(on, 255, false);
    } else if (open && SpriteAnimater::getAction(on, TAG_BLINK) == nullptr) {
        blinkForever(on, 64, 0.5f, TAG_BLINK);
    }
}

void SceneWorldMap::refreshStatus(int field) {
    if (field < 0 || field >= CNT_FIELD || mSpriteStatus[field] == nullptr || sGameData == nullptr) return;
    // Finds the highest slot with any state set; gaps below it do not matter. If slots 0 to 4 are
    // set, last is 4 and an 18-mission field reads "5/18". A field with none set still reads 1,
    // since last starts at 0.
    int last = 0;
    for (int s = 0; s < CNT_STAGE; ++s)
        if (sGameData->getMissionState(field, s) != 0) last = s;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", last + 1, MissionData::getCntMission(field));
    SpriteManager::changeText(mSpriteStatusText[field], text);
    // Slot 18 is the mission that the test button opens. While its state is 0, the plate shows the
    // stars gathered against those needed.
    const bool waiting = sGameData->getMissionState(field, 18) == 0;
    if (mSpriteStatusStars[field] != nullptr) mSpriteStatusStars[field]->setVisible(waiting);
    std::snprintf(text, sizeof text, "%d/%d", sGameData->getMissionStars(field),
                  MissionData::getCntStarPassField(field));
    SpriteManager::changeText(mSpriteStatusStarText[field], text);
    const int test = sGameData->getMissionState(field, 18);
    // The button appears once slot 18 is newly open, or open and not cleared, and goes away when
    // it is cleared. As that needs a state other than 0, it takes the place of the star count at
    // the same height.
    const bool testShown = test == Mission::STATE_NEW_OPEN ||
                           ((test & Mission::STATE_OPEN) != 0 && (test & Mission::STATE_CLEAR) == 0);
    if (mSpriteTestBtn[field] != nullptr) mSpriteTestBtn[field]->setVisible(testShown);
}

// ---------------------------------------------------------------- the first page

int SceneWorldMap::getInitPage() {
    // A field handed to the scene wins, unless mDataReopen is 1: field 2 opens page 3. After that
    // the order of the tests sets the priority, with the tutorial page for a profile that is
    // missing or has nothing in its first mission.
    if (mDataField >= 0 && mDataReopen != 1) return mDataField + 1;
    if (sGameData == nullptr || sGameData->getMissionState(0, 0) == 0) return 0;
    for (int f = 0; f < CNT_FIELD; ++f)
        if (sGameData->isMissionState(f, 0, Mission::STATE_OPEN) &&
            sGameData->getMissionState(f, 0) == Mission::STATE_NEW_OPEN)
            return f + 1;
    for (int f = 0; f < CNT_FIELD; ++f) {
        if (isLockField(f)) continue;
        const int last = MissionData::getCntMission(f);
        if (!sGameData->isMissionState(f, last, Mission::STATE_OPEN | Mission::STATE_CLEAR)) return f + 1;
    }
    return mDataField >= 0 ? mDataField + 1 : 1;
}

// ---------------------------------------------------------------- scrolling

void SceneWorldMap::startScrollField() {
    mIsScroll = true;
    if (mSpriteWorldLayer != nullptr)
        SpriteAnimater::runAction(mSpriteWorldLayer, eng::ScaleTo::create(0.3f, 1.1f), TAG_MOVE);
}

// Moves the world by dx, held between the resting places of the last and the first page, so no
// empty space opens beyond them by dragging. A snap still running is stopped first, or it would go
// on pulling the world to its own target.
void SceneWorldMap::scrollWorldField(float dx) {
    if (mSpriteWorld == nullptr) return;
    SpriteAnimater::stopAction(mSpriteWorld, TAG_MOVE);
    const float x = std::max(getWorldMinX(), std::min(getWorldMaxX(), getWorldX() + dx));
    SpriteManager::setSpritePosX(mSpriteWorld, x);
    // May be called for each small move, because setCurPage returns at once while the page stays
    // the same.
    setCurPage(getPageAt(x), true);
}

// Snaps to the page nearest by getPageAt, which is read from the world's position before the snap
// begins. Only x changes; y is taken from the node as it is.
void SceneWorldMap::endScrollWorldField(bool animate, float seconds) {
    if (mSpriteWorld == nullptr) return;
    const int page = getPageAt(getWorldX());
    setCurPage(page, animate);
    const eng::Vec2 to(getPageX(page), SpriteManager::getSpritePosY(mSpriteWorld));
    SpriteAnimater::stopAction(mSpriteWorld, TAG_MOVE);
    if (animate)
        SpriteAnimater::runAction(mSpriteWorld, eng::MoveTo::create(seconds, to), TAG_MOVE);
    else
        mSpriteWorld->setPosition(to);
    if (mSpriteWorldLayer != nullptr)
        SpriteAnimater::runAction(mSpriteWorldLayer, eng::ScaleTo::create(0.3f, 1.f), TAG_MOVE);
}

// Jumps to a page given by number, limited to the existing pages. Before the world has been built
// only the number is stored, so there is no node to move.
void SceneWorldMap::setCenterWorldField(int page, bool animate) {
    page = std::max(0, std::min(CNT_PAGE - 1, page));
    if (mSpriteWorld == nullptr) {
        mCurPage = page;
        return;
    }
    SpriteAnimater::stopAction(mSpriteWorld, TAG_MOVE);
    const eng::Vec2 to(getPageX(page), SpriteManager::getSpritePosY(mSpriteWorld));
    if (animate)
        SpriteAnimater::runAction(mSpriteWorld, eng::MoveTo::create(0.2f, to), TAG_MOVE);
    else
        mSpriteWorld->setPosition(to);
    mCurPage = -1;  // every part of the page change is made
    setCurPage(page, animate);
}

// Changes what depends on the current page: status plates, page scale, dot and stroke button. The
// world's own position is left to the callers. A mCurPage of -1 means there is no page to leave,
// so the first part is skipped; callers also set it to force the change when the page number is
// the same.
void SceneWorldMap::setCurPage(int page, bool animate) {
    if (page == mCurPage) return;
    const int old = mCurPage;
    mCurPage = page;
    if (old >= 0 && old < CNT_PAGE) {
        if (mSpritePagePics[old] != nullptr)
            SpriteAnimater::runAction(mSpritePagePics[old], eng::ScaleTo::create(0.3f, 1.f), TAG_PAGE_SCALE);
        if (old >= 1 && old <= CNT_FIELD && mSpriteStatus[old - 1] != nullptr) {
            eng::Node* plate = mSpriteStatus[old - 1];
            if (animate)
                SpriteAnimater::runAction(
                    plate,
                    eng::Sequence::create(ActionFade::create(0.2f, true),
                                          eng::CallFuncN::create([](eng::Node* n) { n->setVisible(false); })),
                    TAG_MOVE);
            else
                plate->setVisible(false);
        }
    }
    if (page >= 1 && page <= CNT_FIELD && mSpriteStatus[page - 1] != nullptr) {
        eng::Node* plate = mSpriteStatus[page - 1];
        // On a quick swipe back this plate may still be fading out. Without the stop, the end of
        // that sequence would hide the plate just after it was shown.
        SpriteAnimater::stopAction(plate, TAG_MOVE);
        refreshStatus(page - 1);
        if (animate) {
            // Made transparent before it becomes visible, so it does not flash at full opacity
            // before the fade begins.
            SpriteManager::setSpriteAlpha(plate, 0, true);
            plate->setVisible(true);
            SpriteAnimater::runAction(plate, ActionFade::create(0.2f, false), TAG_MOVE);
        } else {
            SpriteManager::setSpriteAlpha(plate, 255, true);
            plate->setVisible(true);
        }
    }
    if (mSpriteDotCur != nullptr)
        SpriteManager::setSpritePosX(mSpriteDotCur, W() / 2 - 90.f + 30.f * static_cast<float>(page));
    if (mSpriteBtnStroke != nullptr) {
        // Shown only on a page with an unlocked field. As the lock is read here and not watched,
        // an unlock of the current page has to run setCurPage again, as openFieldLock does.
        const bool shown = page >= 1 && page <= CNT_FIELD && !isLockField(page - 1);
        const eng::Vec2 to(W() - 100.f, shown ? 0.f : -120.f);
        SpriteAnimater::stopAction(mSpriteBtnStroke, TAG_MOVE);
        if (animate)
            SpriteAnimater::runAction(mSpriteBtnStroke, eng::MoveTo::create(0.2f, to), TAG_MOVE);
        else
            mSpriteBtnStroke->setPosition(to);
    }
}

// ---------------------------------------------------------------- the golfer

void SceneWorldMap::golferPos(int field, int slot, float& x, float& y) const {
    if (field < 0 || field >= CNT_FIELD || slot < 0) {
        x = 0.f;
        y = -60.f;
        return;
    }
    int sx = 0, sy = 0;
    // Slots past the last marker, such as the test mission in slot 18, use the last marker's
    // place.
    WorldMapTables::getStagePos(field, std::min(slot, CNT_STAGE - 1), sx, sy);
    x = static_cast<float>(field + 1) * PAGE_W + static_cast<float>(sx) - WorldMapTables::STAGE_ORIGIN;
    y = 60.f + static_cast<float>(sy) - WorldMapTables::STAGE_ORIGIN;
}

void SceneWorldMap::placeGolfer(int field, int slot, bool animate) {
    if (mSpriteGolfer == nullptr) return;
    float x = 0.f, y = 0.f;
    golferPos(field, slot, x, y);
    y += 30.f;  // stands above the marker
    SpriteAnimater::stopAction(mSpriteGolfer, TAG_MOVE);
    if (animate) {
        // It runs there, facing the way it goes.
        mMapGolfer.startRun(x < mSpriteGolfer->getPositionX());
        SpriteAnimater::runAction(mSpriteGolfer, eng::MoveTo::create(1.f, eng::Vec2(x, y)), TAG_MOVE);
    } else {
        // A placement without animation may interrupt a run, so the running pose is ended along
        // with the movement.
        mMapGolfer.stopRun();
        mSpriteGolfer->setPosition(x, y);
    }
}

// ---------------------------------------------------------------- taps on the world

void SceneWorldMap::tapPage(int page) {
    if (page != mCurPage) return;
    if (page == 0) {
        goFieldTutorial();
        return;
    }
    if (page >= 1 && page <= CNT_FIELD && isLockField(page - 1)) openUnlockOffer(page);
}

// A locked field either has a price, which leads to an offer to buy it, or has none, which leads
// to a message. In debug mode 2 it opens straight away and no dias are taken.
void SceneWorldMap::openUnlockOffer(int page) {
    const int field = page - 1;
    if (SceneBase::DEBUG_MODE == 2) {
        openFieldLock(page);
        return;
    }
    const int price = getFieldPrice(field);
    const int lang = TextTables::getLanguage();
    if (price > 0) {
        // The popup receives only texts, so the page that the offer is about is remembered here.
        mUnlockPage = page;
        char amount[16];
        std::snprintf(amount, sizeof amount, "%d", price);
        const char* texts[2] = {WorldMapTables::getFieldName(field, lang), amount};
        if (PopupManager::mPopupMini != nullptr) PopupManager::mPopupMini->openPopup(6, this, texts, 2);
    } else if (PopupManager::mPopup != nullptr) {
        // The other message names the field before this one: page 3 is field 2 and shows the name
        // of field 1. Page 1 has no field before it, so it has a message of its own.
        if (page == 1)
            PopupManager::mPopup->openPopup(41, this);
        else
            PopupManager::mPopup->openPopup(38, this, WorldMapTables::getFieldName(field - 1, lang));
    }
}

// Swaps the trophy's picture and remembers which one is shown in mTrophyLit, so repeated calls
// cost nothing. The flag changes only after the new frame was found; if the frame is absent, the
// old picture stays and a later call tries again.
void SceneWorldMap::highlightTrophy(int field, bool on) {
    if (field < 0 || field >= CNT_FIELD || mTrophyLit[field] == on) return;
    auto* trophy = dynamic_cast<eng::Sprite*>(mSpriteTrophy[field]);
    if (trophy == nullptr) return;
    char buf[48];
    std::snprintf(buf, sizeof buf, on ? "world_field%d_trophy_sel.png" : "world_field%d_trophy.png", field);
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(buf)) {
        trophy->setSpriteFrame(frame);
        mTrophyLit[field] = on;
    }
}

void SceneWorldMap::openFieldDia(int field, int price) {
    if (sGameData == nullptr) return;
    // The change record names the reason (a field bought open) and the field.
    CHG_LOG_ log;
    log.reason = static_cast<uint8_t>(kLogFieldUnlock);
    // The field is recorded counting from 1, so field 2 is written as 3.
    log.sub1 = static_cast<uint8_t>(field + 1);
    // The price is passed as a negative amount. The label is then written from the profile's new
    // balance, and the unlock comes last, so the bar already shows the payment when the animation
    // starts.
    sGameData->addDias(-price, &log);
    setDia(static_cast<int>(sGameData->getDias()));
    openFieldLock(field + 1);
}

// Opens a field and plays the unlock in steps: the lock fades from 0.5 to 1 second, then the new
// mark appears and the picture brightens from 1 to 2 seconds. refreshPage is not used, because it
// would set the final look at once and leave nothing to animate.
void SceneWorldMap::openFieldLock(int page) {
    if (page < 1 || page > CNT_FIELD || sGameData == nullptr) return;
    const int field = page - 1;
    // Has to come first: refreshStage, refreshStatus and the lock test in setCurPage all read this
    // state from the profile.
    sGameData->setMissionState(field, 0, Mission::STATE_NEW | Mission::STATE_OPEN);
    if (mSpriteNew[field] != nullptr) {
        // Visible but fully transparent, so the mark stays unseen during the one-second delay and
        // FadeIn has something to fade.
        SpriteManager::setSpriteAlpha(mSpriteNew[field], 0, false);
        mSpriteNew[field]->setVisible(true);
        SpriteAnimater::runAction(
            mSpriteNew[field], eng::Sequence::create(eng::DelayTime::create(1.f), eng::FadeIn::create(1.f)),
            TAG_MOVE);
        auto* seq = eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.75f), eng::ScaleTo::create(0.3f, 1.f));
        // The pulse uses another tag than the fade above, so both can run on the mark together and
        // a later refreshPage finds the pulse by TAG_BLINK.
        SpriteAnimater::runAction(mSpriteNew[field], eng::RepeatForever::create(seq), TAG_BLINK);
    }
    if (mSpriteLock[field] != nullptr)
        SpriteAnimater::runAction(
            mSpriteLock[field],
            eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f),
                                  eng::CallFuncN::create([](eng::Node* n) { n->setVisible(false); })),
            TAG_MOVE);
    if (mSpritePrice[field] != nullptr) mSpritePrice[field]->setVisible(false);
    if (mSpritePagePics[page] != nullptr)
        SpriteAnimater::runAction(
            mSpritePagePics[page],
            eng::Sequence::create(eng::DelayTime::create(1.f), eng::TintTo::create(1.f, 255, 255, 255)),
            TAG_MOVE);
    for (int s = 0; s < CNT_STAGE; ++s) refreshStage(field, s);
    refreshStatus(field);
    setState(STATE_FIELD_UNLOCK);
    // The stroke button follows the unlocked page.
    if (page == mCurPage) {
        // The page number has not changed, so setCurPage would return at once. Clearing it first
        // makes the stroke button slide in for the field just opened.
        mCurPage = -1;
        setCurPage(page, true);
    }
}
