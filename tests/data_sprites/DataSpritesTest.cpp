// The game data's sprites (DataSprites): item pictures, reward pictures of every reward kind,
// trophies with their shine and profile photos. Frames are tiny generated textures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/MailData.h"
#include "data/MissionData.h"
#include "data/TextTables.h"
#include "data/Trophy.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "sprite/DataSprites.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

// Looks the frame up by name in the frame cache shared by the process, which is the same cache
// that SetUp fills and TearDown empties.
eng::SpriteFrame* frameOf(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Gives false for a null node, for a node that is no sprite and for a name with no cached frame. A
// misspelt frame name therefore fails the expectation instead of matching by accident.
bool shows(eng::Node* node, const std::string& name) {
    auto* s = dynamic_cast<eng::Sprite*>(node);
    return s && frameOf(name) && s->isFrameDisplayed(frameOf(name));
}

// Gives a test its own root node and a frame cache filled with small frames under the real
// resource names. DataSprites then runs without the asset sheets; the last test drops these frames
// and loads the sheets instead.
class DataSpritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        // ADD_FAILURE is not fatal, so an engine assert marks the running test as failed while the
        // test goes on to its remaining checks.
        eng::Log::setAssertHook([](const char* cond, const char* msg, const char* file, int line) {
            ADD_FAILURE() << "ENG_ASSERT " << cond << ": " << msg << " at " << file << ":" << line;
        });
        eng::Log::setSink([](const char*) {});
        TextTables::setLanguage(1);
        GameData::releaseStatics();
        // Sizes as the asset generator draws them.
        for (int kind = 0; kind < Item::CNT_KIND; ++kind) {
            for (int id = 0; id < Item::getCntItem(kind); ++id) {
                // Clubs get 80 x 80, balls 64 x 64 and the third kind 79 x 79. The sizes differ
                // from the 55 of the reward icons, so the scale checks can tell a fixed factor
                // from one taken from the frame.
                int side = kind == Item::KIND_CLUB ? 80 : kind == Item::KIND_BALL ? 64 : 79;
                testart::addFrame(Item::getRsrc(kind, id), side, side);
            }
        }
        for (const char* n : {"item_dia.png", "item_coin.png", "item_ticket.png", "item_levelpoint.png"})
            testart::addFrame(n, 55, 55);
        char name[32];
        // There are thirteen portraits but number 9 is left out, so ids from 9 up lie one below
        // their file number: id 9 is photo_golfer10 and id 12 is photo_golfer13.
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) {
            std::snprintf(name, sizeof name, "photo_golfer%02d.png", p);
            testart::addFrame(name, 78, 78);
        }
        for (int c = 0; c < 4; ++c) {
            std::snprintf(name, sizeof name, "caddie%d_stand00.png", c);
            testart::addFrame(name, 70, 80);
        }
        testart::addFrame("popup_photo_none.png", 78, 78);
        // Seventeen glyphs are registered, 0 to 16, so the reward counts can be built. Glyphs 12
        // and 13 are narrower than the rest, 12 points instead of 26.
        for (int i = 0; i <= 16; ++i) {
            std::snprintf(name, sizeof name, "num05_%02d.png", i);
            testart::addFrame(name, (i == 12 || i == 13) ? 12 : 26, 36);
        }
        for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
            testart::addFrame(Trophy::getRsrcDeco(g), 70, 70);
            for (int id = 0; id < Trophy::CNT_PER_GROUP; ++id) {
                testart::addFrame(Trophy::getRsrc(g, id), 45, 65);
                testart::addFrame(Trophy::getRsrcName(g, id), 120, 24);
            }
        }
        testart::addFrame(Trophy::getRsrcShiny(), 40, 40);
        root = eng::Node::create();
        // Holds the root past the autorelease pool, which mainLoop and TearDown drain. The
        // matching release is the first step of TearDown.
        root->retain();
    }
    // The order matters. The root lets go of the sprites, the drain frees what the pool still
    // holds, and only then can the texture check find photo textures without a user. The log and
    // assert hooks go last, so an assert raised while cleaning up still fails the test.
    void TearDown() override {
        root->release();
        eng::AutoreleasePool::drain();
        SpriteManager::chkTextureDatas();  // frees the photo textures no sprite uses any more
        GameData::releaseStatics();
        testart::resetWorld();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::Log::setAssertHook({});
        eng::Log::setSink({});
    }
    // The box hangs under root and is freed with it, so tests don't release it.
    eng::Node* box(float w, float h) { return SpriteManager::createEgNode(root, 100, 100, w, h, true); }
    // Steps the director by a fixed 1/60 s instead of real time, so 30 frames are half a second of
    // action time on any machine.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(1.f / 60.f);
    }
    eng::Node* root = nullptr;
};

// ---- item pictures ----------------------------------------------------------------------------

TEST_F(DataSpritesTest, OwnedItemsAndCatalogueSheetsShowTheirPictures) {
    GameData data;  // a new profile owns club 0 and ball 0
    for (int kind : {Item::KIND_CLUB, Item::KIND_BALL}) {
        Item* owned = data.getItem(kind, 0);
        ASSERT_NE(owned, nullptr);
        // The last argument is the initial visibility: false here, which the isVisible check below
        // confirms.
        JSprite* s = DataSprites::createSpriteItem(*owned, root, 40, 50, false);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(shows(s, Item::getRsrc(kind, 0)));
        EXPECT_EQ(s->getParent(), root);
        EXPECT_FLOAT_EQ(s->getPositionX(), 40);
        EXPECT_FALSE(s->isVisible());
    }
    // The multi-frame picture of a kind: frame i is item i, so callers select by item id.
    for (int kind = 0; kind < Item::CNT_KIND; ++kind) {
        JSprite* all = DataSprites::createSpriteItems(root, kind, 0, 0, true);
        ASSERT_NE(all, nullptr);
        // This has to be fatal, because the loop below selects frames by item id and needs one
        // frame per id.
        ASSERT_EQ(all->getFrameCount(), Item::getCntItem(kind));
        for (int id = 0; id < Item::getCntItem(kind); ++id) {
            all->setFrameIndex(id);
            EXPECT_TRUE(shows(all, Item::getRsrc(kind, id))) << kind << "/" << id;
        }
    }
    EXPECT_EQ(DataSprites::createSpriteItem(root, 0, 5, 0, 0, true), nullptr);  // past the catalogue
    EXPECT_EQ(DataSprites::createSpriteItem(root, 3, 0, 0, 0, true), nullptr);
    EXPECT_EQ(DataSprites::createSpriteItems(root, 3, 0, 0, true), nullptr);
    // One missing frame would shift every later id onto the wrong picture: refused whole.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(Item::getRsrc(1, 2));
    EXPECT_EQ(DataSprites::createSpriteItems(root, 1, 0, 0, true), nullptr);
}

// ---- reward pictures --------------------------------------------------------------------------

TEST_F(DataSpritesTest, RewardSpritesOfEveryKind) {
    struct Case {
        // Kinds 0 to 3 are dia, coin, ticket and level point, which have a single picture. Kind 4
        // is a portrait, 5 a caddie, and 6 to 8 are the item kinds 0 to 2 shifted up by 6.
        int kind, id, count;
        const char* frame;
        // Icons and items scale by box height over 55, whatever their frame size: 110 / 55 = 2,
        // also for the 64-point ball. Clubs take three quarters of that, 2 * 0.75 = 1.5. Portraits
        // and caddies fit their own frame height instead, 110 / 78 and 110 / 80.
        float scale;  // inside a 110-point-high box
        bool countShown;
        // Commas depend on the kind and not just on the size of the number: 1234 dia shows one,
        // 1234 coins doesn't.
        bool commas;
    };
    const Case cases[] = {
        {0, 0, 1234, "item_dia.png", 2.f, true, true},
        {1, 0, 1234, "item_coin.png", 2.f, true, false},
        {2, 0, 3, "item_ticket.png", 2.f, true, false},
        {3, 0, 50, "item_levelpoint.png", 2.f, true, false},
        {4, 9, 1, "photo_golfer10.png", 110.f / 78.f, false, false},  // portraits skip number 9
        {4, 0, 1, "photo_golfer00.png", 110.f / 78.f, false, false},
        {5, 2, 1, "caddie2_stand00.png", 110.f / 80.f, false, false},
        {6, 3, 1, "item_club03_pan.png", 1.5f, true, false},  // clubs at three quarters
        {7, 4, 10, "item_ball04_volley_big.png", 2.f, true, false},
        {8, 1, 5, "item_mulligan.png", 2.f, true, false},
        {1, 0, 0, "item_coin.png", 2.f, false, false},  // no count asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        eng::Node* node = box(80, 110);
        eng::Node* pic = DataSprites::createRWDItemSprite(c.kind, c.id, c.count, node);
        ASSERT_NE(pic, nullptr);
        EXPECT_TRUE(shows(pic, c.frame));
        EXPECT_EQ(pic->getParent(), node);
        EXPECT_FLOAT_EQ(pic->getScale(), c.scale);
        // The picture sits in the middle of the 80 x 110 box, at (40, 55).
        EXPECT_FLOAT_EQ(pic->getPositionX(), 40);
        EXPECT_FLOAT_EQ(pic->getPositionY(), 55);
        // With no count node getChildByTag yields null and the cast passes it on, so rows with and
        // without a count share the same check below.
        auto* number = dynamic_cast<NumberSprite*>(node->getChildByTag(Item::TAG_RWD_COUNT));
        ASSERT_EQ(number != nullptr, c.countShown);
        if (!number) continue;
        EXPECT_EQ(number->getValue(), c.count);
        // The size is tested first because a number without commas may hold no comma sprites, and
        // elementAt(0) would then have nothing to return.
        bool commaShown =
            number->getCommaSprites().size() > 0 && number->getCommaSprites().elementAt(0)->isVisible();
        EXPECT_EQ(commaShown, c.commas);
    }
}

TEST_F(DataSpritesTest, RewardSpriteReplacesTheEarlierOneAndRefusesUnknownRewards) {
    eng::Node* node = box(55, 55);
    ASSERT_NE(DataSprites::createRWDItemSprite(1, 0, 100, node), nullptr);
    eng::Node* pic = DataSprites::createRWDItemSprite(2, 0, 7, node);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 2u);  // one picture, one count
    EXPECT_TRUE(shows(node->getChildByTag(Item::TAG_RWD_PICTURE), "item_ticket.png"));
    EXPECT_EQ(dynamic_cast<NumberSprite*>(node->getChildByTag(Item::TAG_RWD_COUNT))->getValue(), 7);

    // A mail carries its reward as an item whose kind is a reward kind.
    MailData mail;
    // Kind 0 means dia as a reward but club as an item. The overload taking an item must read it
    // as a reward kind, or the mail would show a club.
    mail.setReward(0, 0, 250);
    eng::Node* dia = DataSprites::createRWDItemSprite(*mail.reward, node);
    EXPECT_TRUE(shows(dia, "item_dia.png"));  // dia, not club 0
    EXPECT_EQ(dynamic_cast<NumberSprite*>(node->getChildByTag(Item::TAG_RWD_COUNT))->getValue(), 250);

    // Each pair lies just outside a valid range: kinds run from 0 to 8, portrait ids from 0 to 12,
    // caddie ids from 0 to 3 and club ids from 0 to 4.
    for (auto [kind, id] : std::vector<std::pair<int, int>>{{-1, 0}, {9, 0}, {4, 13}, {5, 4}, {6, 5}}) {
        // Fills the box again before each refused reward. Without it the box would already be
        // empty after the first round and the child count of 0 would prove nothing.
        ASSERT_NE(DataSprites::createRWDItemSprite(1, 0, 1, node), nullptr);
        EXPECT_EQ(DataSprites::createRWDItemSprite(kind, id, 1, node), nullptr) << kind << "/" << id;
        EXPECT_EQ(node->getChildrenCount(), 0u);  // no stale reward left in the box
    }
    EXPECT_EQ(DataSprites::createRWDItemSprite(1, 0, 1, nullptr), nullptr);
}

TEST_F(DataSpritesTest, RewardRowCentresTheRewardsItCanShow) {
    const RWD_ITEM_ gifts[] = {{8, 1, 5}, {9, 0, 1}, {1, 0, 1000}, {-1, 0, 0}, {0, 0, 5}};
    // Places are 80 apart and centred on the row's own position. Two rewards can be shown, so they
    // stand at -40 and 40. Had the unknown kind 9 kept a place, the three would stand at -80, 0
    // and 80.
    eng::Node* row = DataSprites::createRWDItemSprites(root, gifts, 5, 340, 110, 80, 55, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), root);
    EXPECT_FALSE(row->isVisible());
    EXPECT_FLOAT_EQ(row->getPositionX(), 340);
    // The unknown kind takes no place and the end mark stops the list before the dia.
    ASSERT_EQ(row->getChildrenCount(), 2u);
    eng::Node* first = row->getChildren()[0];
    eng::Node* second = row->getChildren()[1];
    EXPECT_FLOAT_EQ(first->getPositionX(), -40);
    EXPECT_FLOAT_EQ(second->getPositionX(), 40);
    EXPECT_TRUE(shows(first->getChildByTag(Item::TAG_RWD_PICTURE), "item_mulligan.png"));
    EXPECT_TRUE(shows(second->getChildByTag(Item::TAG_RWD_PICTURE), "item_coin.png"));

    // The end mark comes first, so the coin behind it is never reached and there is nothing to
    // show.
    const RWD_ITEM_ none[] = {{-1, 0, 0}, {1, 0, 5}};
    size_t before = root->getChildrenCount();
    EXPECT_EQ(DataSprites::createRWDItemSprites(root, none, 2, 0, 0, 80, 55, true), nullptr);
    EXPECT_EQ(DataSprites::createRWDItemSprites(root, nullptr, 2, 0, 0, 80, 55, true), nullptr);
    // A refused row must not leave an empty container behind under the parent.
    EXPECT_EQ(root->getChildrenCount(), before);
}

// ---- trophies ---------------------------------------------------------------------------------

TEST_F(DataSpritesTest, TrophyPictureCarriesDecorationNameAndHiddenShine) {
    JSprite* t = DataSprites::createSpriteTrophy(root, 1, 2, 72, 91, true);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(shows(t, "trophy12.png"));
    EXPECT_EQ(t->getParent(), root);
    eng::Node* deco = t->getChildByTag(Trophy::TAG_DECO);
    eng::Node* plate = t->getChildByTag(Trophy::TAG_NAME);
    eng::Node* shine = t->getChildByTag(Trophy::TAG_SHINY);
    ASSERT_TRUE(deco && plate && shine);
    // The decoration belongs to the group, so trophy 2 of group 1 shows trophy10_deco, while the
    // name plate has a picture per trophy.
    EXPECT_TRUE(shows(deco, "trophy10_deco.png"));
    EXPECT_EQ(deco->getLocalZOrder(), SpriteManager::Z_BACK);
    EXPECT_EQ(deco->getPosition(), eng::Vec2(23, 34));
    EXPECT_TRUE(shows(plate, "trophy12_name.png"));
    EXPECT_EQ(plate->getPosition(), eng::Vec2(23, -8));
    EXPECT_TRUE(shows(shine, "trophy_shiny.png"));
    // The shine waits at scale 0 and is started by visibleTrophyShiny, which the next test
    // follows.
    EXPECT_FLOAT_EQ(shine->getScale(), 0.f);

    // The longer overload takes the decoration's height, 20 here, and a final flag. False leaves
    // the name plate out, while the decoration is still added.
    JSprite* bare = DataSprites::createSpriteTrophy(root, 2, 0, 0, 0, 20, -4, true, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildByTag(Trophy::TAG_NAME), nullptr);
    EXPECT_FLOAT_EQ(bare->getChildByTag(Trophy::TAG_DECO)->getPositionY(), 20);
    EXPECT_EQ(DataSprites::createSpriteTrophy(root, 3, 0, 0, 0, true), nullptr);
    EXPECT_EQ(DataSprites::createSpriteTrophy(root, 0, 5, 0, 0, true), nullptr);
}

TEST_F(DataSpritesTest, TrophyShineSparklesOnceInsideItsArea) {
    // A fixed seed makes the random spot of the sparkle the same on each run. The checks below
    // still accept the whole area, so they don't depend on the generator's exact values.
    GameUtil::setRandomSeed(7);
    JSprite* t = DataSprites::createSpriteTrophy(root, 0, 3, 72, 91, true);
    ASSERT_NE(t, nullptr);
    eng::Node* shine = t->getChildByTag(Trophy::TAG_SHINY);
    // The third argument is the delay in seconds. The shine is placed and set to scale 0.1 at
    // once, then waits 0.5 s before it grows and turns.
    ASSERT_TRUE(DataSprites::visibleTrophyShiny(t, 3, 0.5f));
    EXPECT_FLOAT_EQ(shine->getScale(), 0.1f);
    EXPECT_GE(shine->getPositionX(), 10);  // area of id 3: x 10..34, y 32..60
    EXPECT_LE(shine->getPositionX(), 34);
    EXPECT_GE(shine->getPositionY(), 32);
    EXPECT_LE(shine->getPositionY(), 60);
    frames(30);  // still waiting for its delay
    EXPECT_FLOAT_EQ(shine->getScale(), 0.1f);
    frames(30);  // fully grown at delay + 0.5 s
    // Growing from 0.1 to 1 in 30 frames is about 0.03 a frame, and turning 180 degrees is 6 a
    // frame. The tolerances of 0.05 and 10 thus allow for being one frame off.
    EXPECT_NEAR(shine->getScale(), 1.f, 0.05f);
    EXPECT_NEAR(shine->getRotation(), 180.f, 10.f);
    // Another 40 frames, about 0.67 s, are enough for the shine to shrink back to 0 and for its
    // actions to end.
    frames(40);
    EXPECT_FLOAT_EQ(shine->getScale(), 0.f);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 0);

    // A new sparkle on a running one restarts it instead of stacking a second run.
    ASSERT_TRUE(DataSprites::visibleTrophyShiny(t, 3, 0.f));
    frames(10);
    ASSERT_TRUE(DataSprites::visibleTrophyShiny(t, 3, 0.f));
    // One run consists of two actions. A second run stacked on the first would make four, and the
    // rotation would go on from where it was instead of from 0.
    EXPECT_EQ(shine->getNumberOfRunningActions(), 2);
    EXPECT_FLOAT_EQ(shine->getRotation(), 0.f);
}

TEST_F(DataSpritesTest, TrophyShineInAHiddenPanelDoesNothing) {
    eng::Node* panel = box(300, 200);
    JSprite* t = DataSprites::createSpriteTrophy(panel, 0, 0, 72, 91, true);
    ASSERT_NE(t, nullptr);
    // Only the panel is hidden while the trophy's own flag stays true, so the call has to look at
    // the ancestors as well.
    panel->setVisible(false);
    EXPECT_FALSE(DataSprites::visibleTrophyShiny(t, 0, 0.f));
    eng::Node* shine = t->getChildByTag(Trophy::TAG_SHINY);
    EXPECT_FLOAT_EQ(shine->getScale(), 0.f);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 0);
    // Shown again so that the refusals below come from the unknown id, the missing shine and the
    // null trophy, not from the hidden panel.
    panel->setVisible(true);
    EXPECT_FALSE(DataSprites::visibleTrophyShiny(t, 5, 0.f));  // no area for that id
    shine->removeFromParent();
    EXPECT_FALSE(DataSprites::visibleTrophyShiny(t, 0, 0.f));
    EXPECT_FALSE(DataSprites::visibleTrophyShiny(nullptr, 0, 0.f));
}

// ---- profile photos ---------------------------------------------------------------------------

TEST_F(DataSpritesTest, PhotoFallsBackToThePortraitOrTheDefaultPicture) {
    GF_PROFILE_* me = GameData::getGFProfile_userNo(77, true, true);
    ASSERT_NE(me, nullptr);
    struct Case {
        const char* url;
        int state;
        int portrait;
        const char* frame;
    };
    const Case cases[] = {
        {"", 0, 3, "photo_golfer03.png"},                // no address
        {"x", 0, 10, "photo_golfer11.png"},              // one character is no address either
        {"", 0, -1, "popup_photo_none.png"},             // no portrait
        {"http://h/p.png", 1, 0, "photo_golfer00.png"},  // failed before: not fetched again
        {"ftp://h/p.png", 0, 2, "photo_golfer02.png"},   // refused before any connection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        me->photoUrl = c.url;
        // The state is set anew for each row because the row before leaves the shared profile at
        // PHOTO_FAILED, which alone would stop a fetch and hide what the address does.
        me->photoState = c.state;
        me->portrait = static_cast<int8_t>(c.portrait);
        eng::Sprite* photo = DataSprites::getPhotoGF(me, root, 49, 48, 49, 49, true);
        ASSERT_NE(photo, nullptr);
        EXPECT_TRUE(shows(photo, c.frame));
        EXPECT_EQ(me->photoState, GF_PROFILE_::PHOTO_FAILED);
        EXPECT_EQ(me->portrait, c.portrait);  // kept for the next panel
        EXPECT_EQ(photo->getParent(), root);
        EXPECT_EQ(photo->getPosition(), eng::Vec2(49, 48));
        // The 78-point frame is scaled down to the asked 49 points.
        EXPECT_FLOAT_EQ(photo->getScaleX(), 49.f / 78.f);
        EXPECT_FLOAT_EQ(photo->getScaleY(), 49.f / 78.f);
    }
    // No profile, or an index outside the list, shows the default picture.
    EXPECT_TRUE(shows(DataSprites::getPhotoGF(nullptr, root, 0, 0, 78, 78, true), "popup_photo_none.png"));
    EXPECT_TRUE(shows(DataSprites::getPhotoGF(5000, root, 0, 0, 78, 78, true), "popup_photo_none.png"));
}

TEST_F(DataSpritesTest, HeldPhotoDataShowsThePhotoAndDropsThePortrait) {
    GF_PROFILE_* friendProfile = GameData::getGFProfile_userNo(88, true, true);
    ASSERT_NE(friendProfile, nullptr);
    // The picture is not square, so scaling each axis on its own becomes visible: 78 / 20 = 3.9
    // across and 78 / 10 = 7.8 up.
    const std::vector<uint8_t> png = testart::makePng(20, 10);
    friendProfile->photoUrl = "https://photos.invalid/88.png";
    friendProfile->photoData.str().assign(png.begin(), png.end());
    // Marks the encoded bytes as already held, so the picture is decoded from photoData and the
    // address isn't needed.
    friendProfile->photoState = GF_PROFILE_::PHOTO_ENCODED;
    friendProfile->portrait = 4;
    eng::Sprite* photo =
        DataSprites::getPhotoGF(GameData::getFriendProfileIndex(88), root, 34, 32, 78, 78, false);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), eng::Size(20, 10));
    EXPECT_FLOAT_EQ(photo->getScaleX(), 78.f / 20.f);
    EXPECT_FLOAT_EQ(photo->getScaleY(), 78.f / 10.f);
    EXPECT_FALSE(photo->isVisible());
    // Once a real photo is shown the portrait is set to -1, unlike the fallback cases of the
    // previous test, which keep it.
    EXPECT_EQ(friendProfile->portrait, -1);
    EXPECT_EQ(friendProfile->photoState, GF_PROFILE_::PHOTO_ENCODED);

    // Bytes that are no picture count as a failed photo.
    friendProfile->photoData = "not a picture at all";
    // The successful call above cleared the portrait. Without setting it again the fallback would
    // be popup_photo_none instead of portrait 4.
    friendProfile->portrait = 4;
    EXPECT_TRUE(
        shows(DataSprites::getPhotoGF(friendProfile, root, 0, 0, 78, 78, true), "photo_golfer04.png"));
    EXPECT_EQ(friendProfile->photoState, GF_PROFILE_::PHOTO_FAILED);
}

// ---- the generated sheets ---------------------------------------------------------------------

TEST_F(DataSpritesTest, GeneratedSheetsHoldEveryPictureTheMakersName) {
    // Drops the frames SetUp made. Otherwise a picture absent from the sheets would still be found
    // under its name and the test would pass.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The sheets are looked for in the assets folder of GOLF_BUILD_DIR, or of the current
    // directory when the variable isn't set.
    const char* build = std::getenv("GOLF_BUILD_DIR");
    eng::FileUtils::getInstance()->addSearchPath(std::string(build ? build : ".") + "/assets/");
    const char* sheets[] = {"comm", "popup", "photos", "caddie0", "item_trophy", "item_trophy_txt_eng"};
    for (const char* sheet : sheets) {
        ASSERT_TRUE(SpriteManager::createSpriteFrame(sheet))
            << "the generated sheet " << sheet << " is missing";
    }
    for (int kind = 0; kind < 6 + Item::CNT_KIND; ++kind) {
        // Gives the number of valid ids per reward kind: 1 for kinds 0 to 3, 13 portraits, 4
        // caddies, and for kinds from 6 up the catalogue size of item kind - 6.
        int ids = kind < 4 ? 1 : kind == 4 ? 13 : kind == 5 ? 4 : Item::getCntItem(kind - 6);
        for (int id = 0; id < ids; ++id) {
            EXPECT_NE(DataSprites::createRWDItemSprite(kind, id, 12, box(55, 55)), nullptr)
                << kind << "/" << id;
        }
    }
    for (int kind = 0; kind < Item::CNT_KIND; ++kind)
        EXPECT_NE(DataSprites::createSpriteItems(root, kind, 0, 0, true), nullptr);
    for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
        for (int id = 0; id < Trophy::CNT_PER_GROUP; ++id) {
            JSprite* t = DataSprites::createSpriteTrophy(root, g, id, 0, 0, true);
            ASSERT_NE(t, nullptr);
            // A child is expected for each of the three pictures, so a frame absent from the
            // trophy sheets shows up here with its group and id.
            EXPECT_TRUE(t->getChildByTag(Trophy::TAG_DECO) && t->getChildByTag(Trophy::TAG_NAME) &&
                        t->getChildByTag(Trophy::TAG_SHINY))
                << g << "/" << id;
        }
    }
    EXPECT_TRUE(shows(DataSprites::getPhotoGF(nullptr, root, 0, 0, 49, 49, true), "popup_photo_none.png"));
}

}  // namespace
