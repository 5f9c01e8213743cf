#pragma once

#include <cstdint>

#include "front/shop/GolferTraining.h"
#include "front/worldmap/MapGolfer.h"
#include "scene/SceneBase.h"

namespace eng {
class Node;
}
class JSprite;
class NumberSprite;
class SpriteMissionInfo;

// Scene 1, the world map: seven pages (the tutorial, the five fields, the courses to come) that
// scroll sideways, the stages of each field with their stars, the locks and the dia unlock offer,
// the top bar (level, coins, dia, tickets and their refill timer), the menu buttons, the
// leaderboard panel, the stroke-play popup and the mission popup (player panel, course plate,
// mission list, item selection) that start a round, and the progress animation after one.
// Positions are design points; the world node's x is the scroll position. Frame thread only;
// nodes belong to the scene graph, the mission cards too (pointers borrowed).
class SceneWorldMap : public SceneBase {
  public:
    enum State : int {
        STATE_RETURNED = 0,
        STATE_FROM_TITLE = 2,
        STATE_ATTENDANCE = 4,
        STATE_PLACE_GOLFER = 8,
        STATE_FIELD_UNLOCK = 1024,
        STATE_PROGRESS = 2048,
    };
    enum Mode : int { MODE_STROKE = 0, MODE_MISSION = 1, MODE_TUTORIAL = 3 };
    // Codes of the panel stack.
    enum Panel : int { PANEL_TUTORIAL = 1, PANEL_MISSION = 16, PANEL_STROKE = 80 };
    // Touch groups.
    enum : int {
        GROUP_PAGE = 0x1010000,    // OR page
        GROUP_STAGE = 0x1200000,   // OR (field << 8) OR slot
        GROUP_TROPHY = 0x1400000,  // OR field
        GROUP_TEST = 0x1800000,    // OR field
        GROUP_MENU = 0x3004000,    // OR n: 1 leaderboard, 2 mailbox
        GROUP_OPTION = static_cast<int>(0xFF004000u),
        GROUP_ADD = static_cast<int>(0xFF000000u),  // OR 0 coins, 1 tickets
        GROUP_STROKE = 0x3008000,
        GROUP_MISSION_CARD = 0x40020000,  // OR slot
        GROUP_ITEM_SLOT = 0x40040000,     // OR consumable
        GROUP_POP = 0x40080000,           // OR part (PopPart)
        GROUP_GGP = 0x3010000,            // OR 0 rank, 1 trophy, 2 close
    };
    enum PopPart : int {
        POP_GOLFER = 0,
        POP_CADDIE = 1,
        POP_TRAINING = 2,
        POP_GGP = 3,
        POP_CLUB = 4,
        POP_BALL = 5,
        POP_START = 6,
        POP_CLOSE = 7,
        POP_BACK = 8,
    };
    // Action tags.
    enum : int { TAG_MOVE = 99, TAG_PAGE_SCALE = 100, TAG_BLINK = 101, TAG_NEW = 10, TAG_LOCK = 11 };

    static constexpr int CNT_PAGE = 7;
    static constexpr int CNT_FIELD = 5;
    static constexpr int CNT_STAGE = 18;
    static constexpr int CNT_SLOT = 20;
    static constexpr int CNT_CARD = 20;
    static constexpr int CNT_TICKET_ICON = 5;
    static constexpr int CNT_CONSUMABLE = 3;
    static constexpr float PAGE_W = 1085.f;
    static constexpr float SCROLL_THRESHOLD = 10.f;  // points a finger moves before the world scrolls
    static constexpr float SCROLL_FACTOR = 4.f;
    static constexpr float CARD_H = 110.f;
    static constexpr int MINI_TRAINING = 2;
    // A training started from the player panel (one at a time).
    using Training = GolferTraining;

    SceneWorldMap();
    ~SceneWorldMap() override;

    // ---- Scene ----
    void setSceneData(int* data, int count) override;
    void laodSpriteFrames() override;
    void init(eng::Scene* scene) override;
    void loadResources() override;
    void unloadResources() override;
    void actionScene() override;
    void onTouchEvent(TOUCH_DATA& data) override;
    void touchDown(TOUCH_DATA& data) override;
    void touchMove(TOUCH_DATA& data) override;
    void touchUp(TOUCH_DATA& data) override;
    void applyKeyUp(int key) override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    void receiveDoneGiftDatas(int result) override;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multi, float rx, float ry) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multi, float rx, float ry) override;
    void setTicketUI() override;
    void setCoins(int) override;
    void setDia(int) override;
    bool isApplyIOEvent() override;

    // ---- world ----
    // Page under the screen centre for world position x (0..6).
    static int getPageAt(float worldX);
    // World x that centres page p.
    static float getPageX(int page);
    static float getWorldMinX();
    static float getWorldMaxX();
    void setCenterWorldField(int page, bool animate);
    void scrollWorldField(float dx);
    void endScrollWorldField(bool animate, float seconds);
    void startScrollField();
    bool isLockField(int field);
    void openFieldLock(int page);
    void openFieldDia(int field, int price);
    // The first page shown (missions of the profile, the returning round).
    int getInitPage();
    int getCurPage() const { return mCurPage; }
    float getWorldX() const;

    // ---- playing ----
    void setFieldGame(int mode) { mGameMode = mode; }
    int getGameMode() const { return mGameMode; }
    void openStrokePlayPop(int field);
    // The field's trophy button in its selected picture while its stroke-play popup is open.
    void highlightTrophy(int field, bool on);
    bool isTrophyHighlighted(int field) const { return field >= 0 && field < CNT_FIELD && mTrophyLit[field]; }
    void chckPlayField(bool checked);
    void goField();
    void goFieldTutorial();
    void addTickets(int n);

    // ---- mission popup ----
    void openPopMission(int course, int slot, bool openItems);
    void openPopPlayerInfo(int course, int slot);
    void closePopMission(bool backKey);
    // True when the list's y was limited (a limit applied).
    bool setScrollMissionList(float y, bool animate);
    void setMissionGame(int slot);
    void openPopMissionItemSel(bool slide);
    void closePopMissionItemSel();
    // The training button's question (mini popup 2 with the price of the golfer in use), and the
    // training once the coins are checked; false when the golfer cannot be trained.
    bool openTraining();
    void startTraining();
    const Training& getTraining() const { return mTraining; }
    void selectItemPopMissionItemSel(int slot);
    void setMissionPopPlayerExpGauge();
    bool isOpenPopMission() const;
    bool isOpenItemSel() const;

    // ---- leaderboard panel ----
    void openGGPPop(int board);
    void closeGGPPop();
    bool isOpenGGPPop() const;

    // ---- world-map tutorial (profile tutorial bits 1 and 2) ----
    enum : int { TUTORIAL_BIT_MAP = 1, TUTORIAL_BIT_MISSION = 2, GROUP_TUTORIAL = 0x80000 };
    enum TutorialSel : int {
        SEL_TOP = 0,
        SEL_OPTION,
        SEL_GGP,
        SEL_MAILBOX,
        SEL_PAGE0,
        SEL_PAGE1,
        SEL_STROKE,
        SEL_MISSION,
        CNT_SEL
    };
    void openTutorial();
    void nextTutorial(bool tap);
    void closeTutorial();
    bool isOpenTutorial() const;
    int getTutorialStep() const { return mTutStep; }
    eng::Node* getTutorialCard() const { return mSpriteTutCard; }
    eng::Node* getTutorialNext() const { return mSpriteTutNext; }
    eng::Node* getTutorialSel(int i) const { return i >= 0 && i < CNT_SEL ? mSpriteTutSel[i] : nullptr; }
    eng::Node* getTutorialHand() const { return mSpriteTutHand; }

    // ---- panel stack ----
    void pushPanel(int code);
    void popPanel();
    int getTopPanel() const { return mCntPanel > 0 ? mPanels[mCntPanel - 1] : 0; }

    // ---- shop hooks: what the map's buttons open (the last one is kept for the tests) ----
    enum ShopHook : int {
        HOOK_NONE = 0,
        HOOK_COIN_SHOP,
        HOOK_ITEM_SHOP_TICKET,
        HOOK_ITEM_SHOP_ITEM,
        HOOK_GOLFER_SHOP,
        HOOK_CADDIE_SHOP,
        HOOK_CLUB_SHOP,
        HOOK_BALL_SHOP,
        HOOK_OPTION,
        HOOK_MAILBOX,
        HOOK_ATTENDANCE,
        HOOK_TRAINING,
    };
    void openShopHook(int hook, int value);
    int getLastHook() const { return mLastHook; }

    // ---- inspection (tests, the journey autoplay) ----
    eng::Node* getWorld() const { return mSpriteWorld; }
    eng::Node* getTrophyButton(int field) const {
        return field >= 0 && field < CNT_FIELD ? mSpriteTrophy[field] : nullptr;
    }
    eng::Node* getWorldLayer() const { return mSpriteWorldLayer; }
    eng::Node* getPage(int p) const { return p >= 0 && p < CNT_PAGE ? mSpritePages[p] : nullptr; }
    eng::Node* getPagePicture(int p) const { return p >= 0 && p < CNT_PAGE ? mSpritePagePics[p] : nullptr; }
    eng::Node* getStageMarker(int field, int slot) const;
    eng::Node* getPageDot(int p) const { return p >= 0 && p < CNT_PAGE ? mSpriteDots[p] : nullptr; }
    eng::Node* getStrokeButton() const { return mSpriteBtnStroke; }
    eng::Node* getStartButton() const { return mSpriteItemSelStart; }
    eng::Node* getItemSelClose() const { return mSpriteItemSelClose; }
    eng::Node* getTicketIcon(int i) const {
        return i >= 0 && i < CNT_TICKET_ICON ? mSpriteTickets[i] : nullptr;
    }
    eng::Node* getTicketPlus() const { return mSpriteTicketPlus; }
    eng::Node* getTicketFly() const { return mSpriteTicketFly; }
    eng::Node* getCoinText() const { return mSpriteCoins; }
    eng::Node* getDiaText() const { return mSpriteDias; }
    eng::Node* getMenuButton(int n) const { return n >= 0 && n < 3 ? mSpriteMenu[n] : nullptr; }
    eng::Node* getGGPButton(int n) const { return n >= 0 && n < 3 ? mSpriteGGPBtns[n] : nullptr; }
    eng::Node* getFirstPlay() const { return mSpriteFirstPlay; }
    eng::Node* getStatusPlate(int field) const {
        return field >= 0 && field < CNT_FIELD ? mSpriteStatus[field] : nullptr;
    }
    eng::Node* getGolfer() const { return mSpriteGolfer; }
    const MapGolfer& getMapGolfer() const { return mMapGolfer; }
    const MapGolfer& getPopGolfer() const { return mPopGolfer; }
    eng::Node* getTrainingButton() const { return mSpritePopTraining; }
    SpriteMissionInfo* getMissionCard(int row) const {
        return row >= 0 && row < CNT_CARD ? mCards[row] : nullptr;
    }
    SpriteMissionInfo* getPlateCard() const { return mPlateCard; }
    eng::Node* getMissionList() const { return mSpriteMissionList; }
    eng::Node* getItemSlot(int i) const {
        return i >= 0 && i < CNT_CONSUMABLE ? mSpriteItemSlots[i] : nullptr;
    }
    int getCurField() const { return mCurField; }
    int getMissionSlot() const { return mMissionSlot; }
    int getSelectedItem() const { return mSelectItem; }
    int getPendingUnlock() const { return mPendingUnlock; }
    bool isScrolling() const { return mIsScroll; }
    bool isTicketFlying() const { return mIsTicketAni; }
    // The golfer's walk or the field unlock is playing.
    bool isProgressAnimation() const { return mState == STATE_PROGRESS || mState == STATE_FIELD_UNLOCK; }

  private:
    // A bitmap-font text whose box (`w` design points; 0 none) aligns it (`align` 0 left, 1 centre,
    // 2 right) at x; it never wraps. Numbers that change are drawn from the font's glyphs.
    static eng::Node* createBMPText(eng::Node* parent, const char* text, float x, float y, float w,
                                    float size, uint32_t color, int align, bool visible);
    void initMapData();
    void createWorld();
    void createPage(int page);
    void createStageMarkers(int field, eng::Node* picture);
    void createStatusPlates();
    void createTopBar();
    void createMenu();
    void createGGPPop();
    void createMissionPop();
    void createItemSel();
    void createTutorial();
    void setTutorialSel(int sel, bool on);
    void chkStartTutorial();
    void refreshPage(int page);
    void refreshStage(int field, int slot);
    void refreshStatus(int field);
    void refreshTopBar();
    void refreshItemSel();
    void setCurPage(int page, bool animate);
    void placeGolfer(int field, int slot, bool animate);
    void golferPos(int field, int slot, float& x, float& y) const;
    void tapPage(int page);
    void tapStage(int field, int slot);
    void startTicketFly();
    void actTicketFly();
    void actStatePlaceGolfer();
    void actStateProgress();
    void actMissionPop();
    void actTraining();
    // The golfer in use on the map and in the player panel, and the training button's price.
    void refreshGolfers();
    bool keyBackPanels();
    void openUnlockOffer(int page);
    int getFieldPrice(int field) const;
    void clearMissionCards();
    void listTouchDown(TOUCH_DATA& data, int slot);
    bool chkContinueField();
    void resetFieldHoles();
    void startRound(bool reset);

    // Scene data of the returning round.
    int mDataField = -1;
    int mDataSlot = -1;
    int mDataReopen = 0;
    bool mIsFromTitle = false;

    int mGameMode = MODE_STROKE;
    int mCurField = 0;
    int mMissionSlot = -1;
    int mCurPage = 0;
    int mPanels[8] = {};
    int mCntPanel = 0;
    int mLastHook = HOOK_NONE;

    // World and pages.
    eng::Node* mSpriteSky = nullptr;
    eng::Node* mSpriteWorldLayer = nullptr;
    eng::Node* mSpriteWorld = nullptr;
    eng::Node* mSpritePages[CNT_PAGE] = {};
    eng::Node* mSpritePagePics[CNT_PAGE] = {};
    eng::Node* mSpriteDots[CNT_PAGE] = {};
    eng::Node* mSpriteDotCur = nullptr;
    eng::Node* mSpriteStages[CNT_FIELD][CNT_STAGE] = {};
    eng::Node* mSpriteStageOn[CNT_FIELD][CNT_STAGE] = {};
    eng::Node* mSpriteStageStars[CNT_FIELD][CNT_STAGE] = {};
    eng::Node* mSpriteTrophy[CNT_FIELD] = {};
    bool mTrophyLit[CNT_FIELD] = {};
    eng::Node* mSpriteLock[CNT_FIELD] = {};
    eng::Node* mSpriteNew[CNT_FIELD] = {};
    eng::Node* mSpritePrice[CNT_FIELD] = {};
    eng::Node* mSpriteStatus[CNT_FIELD] = {};
    eng::Node* mSpriteStatusText[CNT_FIELD] = {};
    eng::Node* mSpriteStatusStars[CNT_FIELD] = {};
    eng::Node* mSpriteStatusStarText[CNT_FIELD] = {};
    eng::Node* mSpriteTestBtn[CNT_FIELD] = {};
    eng::Node* mSpriteGolfer = nullptr;
    eng::Node* mSpriteBtnStroke = nullptr;
    eng::Node* mSpriteFirstPlay = nullptr;

    // Top bar and menu.
    eng::Node* mSpriteTopBar = nullptr;
    NumberSprite* mSpriteLevel = nullptr;
    eng::Node* mSpriteCoins = nullptr;
    eng::Node* mSpriteDias = nullptr;
    eng::Node* mSpriteAdd[2] = {};
    eng::Node* mSpriteTickets[CNT_TICKET_ICON] = {};
    eng::Node* mSpriteTicketPlus = nullptr;
    eng::Node* mSpriteTicketTime = nullptr;
    eng::Node* mSpriteMenu[3] = {};
    eng::Node* mSpriteMailNew = nullptr;
    eng::Node* mSpriteGGPPop = nullptr;
    eng::Node* mSpriteGGPBtns[3] = {};
    int mGGPBoard = 0;

    // Mission popup.
    eng::Node* mSpriteMissionLayer = nullptr;
    eng::Node* mSpritePlayerPanel = nullptr;
    eng::Node* mSpriteNickName = nullptr;
    NumberSprite* mSpritePopLevel = nullptr;
    eng::Node* mSpriteExpClip = nullptr;
    eng::Node* mSpriteExpBar = nullptr;
    eng::Node* mSpriteExpText = nullptr;
    eng::Node* mSpritePopGolfer = nullptr;
    eng::Node* mSpritePopCaddie = nullptr;
    eng::Node* mSpritePopGolferPic = nullptr;  // the portraits inside the two nodes
    eng::Node* mSpritePopCaddiePic = nullptr;
    eng::Node* mSpritePopTraining = nullptr;
    NumberSprite* mSpriteTrainingPrice = nullptr;
    MapGolfer mMapGolfer;  // on mSpriteGolfer
    MapGolfer mPopGolfer;  // on mSpritePopGolfer
    Training mTraining;
    eng::Node* mSpritePopGGP = nullptr;
    eng::Node* mSpriteCoursePlate = nullptr;
    JSprite* mSpritePlateFlag = nullptr;
    JSprite* mSpritePlateName = nullptr;
    JSprite* mSpritePlateStar = nullptr;
    eng::Node* mSpritePlateStarText = nullptr;
    eng::Node* mSpritePlateStroke = nullptr;
    SpriteMissionInfo* mPlateCard = nullptr;
    eng::Node* mSpriteMissionList = nullptr;
    SpriteMissionInfo* mCards[CNT_CARD] = {};
    eng::Node* mSpriteBtnBack = nullptr;
    eng::Node* mSpriteItemSel = nullptr;
    eng::Node* mSpriteItemSelClose = nullptr;
    eng::Node* mSpriteItemClub = nullptr;
    JSprite* mSpriteItemClubName = nullptr;
    eng::Node* mSpriteItemBall = nullptr;
    JSprite* mSpriteItemBallName = nullptr;
    eng::Node* mSpriteItemSlots[CNT_CONSUMABLE] = {};
    eng::Node* mSpriteItemCounts[CNT_CONSUMABLE] = {};
    eng::Node* mSpriteItemFrame = nullptr;
    eng::Node* mSpriteItemName = nullptr;
    eng::Node* mSpriteItemDesc = nullptr;
    eng::Node* mSpriteItemSelStart = nullptr;
    int mSelectItem = 0;
    int mPendingUnlock = -1;
    int mListCourse = 0;

    // Ticket flight.
    eng::Node* mSpriteTicketFly = nullptr;
    eng::Node* mSpriteTicketMinus = nullptr;
    bool mIsTicketAni = false;

    // Touch tracking of the world and the list.
    bool mIsWorldTouch = false;  // a finger went down on a page or a stage
    bool mIsScroll = false;
    float mTouchDownX = 0.f, mTouchDownY = 0.f;
    float mTouchLastX = 0.f, mTouchLastY = 0.f;
    eng::Node* mTouchNode = nullptr;  // the button pressed, until a drag releases it
    int mTouchGroup = 0;
    bool mIsListTouch = false;
    bool mIsListDrag = false;
    int mListTouchSlot = -1;

    // Progress animation.
    int mProgField = -1;
    int mProgSlot = -1;
    int mProgStars = 0;  // newly earned stars
    int mProgStep = 0;
    int mUnlockPage = -1;
    bool mIsNoticeAsked = false;
    long long mLastTicketRemain = -1;  // seconds the timer text shows
    // The stage a round was started on and its stars then (the progress animation's "new" stars).
    int mPlayedField = -1;
    int mPlayedSlot = -1;
    int mPlayedStars = 0;
    int mNextSlot = -1;

    // World-map tutorial.
    bool mHasTutorial = false;  // its sheets were loaded with the scene
    int mTutStep = -1;          // -1 in a new process
    eng::Node* mSpriteTutCard = nullptr;
    JSprite* mSpriteTutText = nullptr;
    eng::Node* mSpriteTutNext = nullptr;
    eng::Node* mSpriteTutHand = nullptr;
    eng::Node* mSpriteTutSel[CNT_SEL] = {};
};
