#pragma once

#include "engine/scene/Scene.h"  // callers pass the root scene as a node

struct TOUCH_DATA;
class Popup;
class PopupMini;
class PopupOwner;
class GetItemPopup;
class BasePopup;

// The shared popups of the whole run and the one layer that holds their sprites, kept above every
// scene. Made once at the title; the shops and the option popup are installed here by their own
// modules before createPopups. The instances are owned here (destroyPopups deletes them); their
// nodes belong to the scene graph. Frame thread only.
class PopupManager {
  public:
    static Popup* mPopup;
    static PopupMini* mPopupMini;
    static GetItemPopup* mPopGetItem;
    static BasePopup* mOptionPopup;
    static BasePopup* mItemShopPopup;
    static BasePopup* mClubShopPopup;
    static BasePopup* mBallShopPopup;
    static BasePopup* mGolferShopPopup;
    static BasePopup* mCaddieShopPopup;
    static BasePopup* mCoinShop;
    // The world map's mailbox and attendance card, installed by their module when it makes them:
    // they live on this layer, so they are counted, routed and stepped with the shared ones
    // (after the option popup). Owned by that module.
    static BasePopup* mMailBoxPopup;
    static BasePopup* mAttendancePopup;
    static eng::Node* mLayer;  // borrowed; child of the root scene

    static constexpr int LAYER_Z = 100;
    static constexpr int STEP_COUNT = 10;

    // The shared sheets, with the language sheets of TextTables::getLanguage().
    static void laodSpriteFrames();
    // The sheet names for a language (0-3; other values read English), for loading and tests.
    static int getSheetNames(int language, const char* out[12]);
    // Once only (nothing when mLayer exists).
    static void createPopups(eng::Node* parent);
    // One creation step per call; true while steps remain.
    static bool createPopupsSeq(eng::Node* parent);
    // Puts mLayer at z 100 on `root` (re-parenting it there when needed).
    static void reorderPopups(eng::Node* root);

    // The first open shared popup takes the touch (generic, mini, get-item, coin shop, item shop,
    // club shop, ball shop, golfer shop, caddie shop, options, mailbox, attendance). False when
    // none is open.
    static bool onTouchPopups(TOUCH_DATA& touch);
    // The back key, in the same order. False when none is open.
    static bool keyBackPopups();
    static bool isOpenAnyPopup();
    // Runs the per-frame step of every shared popup opened by `owner` (null: any owner).
    static void doActionPopups(PopupOwner* owner);

    // Deletes the instances and forgets the layer (the nodes stay with the scene graph).
    static void destroyPopups();

  private:
    static int mCreateStep;
};
