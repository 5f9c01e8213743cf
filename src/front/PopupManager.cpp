/*
 * Builds the shared popups on one retained layer, moves that layer from scene to scene, and sends
 * touches, the back key and frame steps to the popup that is open. Creation runs numbered steps,
 * all at once or one per call, and step 0 must come first because it calls ShopPopups::install
 * before later steps read the shop pointers. Touch, back key and open checks try the two message
 * popups first, then walk one ordered list from sharedPopups. destroyPopups resets the pointers
 * and the step counter so that creation can start again.
 */
#include "front/PopupManager.h"

#include "data/TextTables.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "front/BasePopup.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupMini.h"
#include "front/mail/MailPopups.h"
#include "front/shop/ShopPopups.h"
#include "scene/Layer.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"

Popup* PopupManager::mPopup = nullptr;
PopupMini* PopupManager::mPopupMini = nullptr;
GetItemPopup* PopupManager::mPopGetItem = nullptr;
BasePopup* PopupManager::mOptionPopup = nullptr;
BasePopup* PopupManager::mItemShopPopup = nullptr;
BasePopup* PopupManager::mClubShopPopup = nullptr;
BasePopup* PopupManager::mBallShopPopup = nullptr;
BasePopup* PopupManager::mGolferShopPopup = nullptr;
BasePopup* PopupManager::mCaddieShopPopup = nullptr;
BasePopup* PopupManager::mCoinShop = nullptr;
BasePopup* PopupManager::mMailBoxPopup = nullptr;
BasePopup* PopupManager::mAttendancePopup = nullptr;
eng::Node* PopupManager::mLayer = nullptr;
// Index of the next step createPopupsSeq will run; STEP_COUNT when nothing is left, which
// createPopups also sets.
int PopupManager::mCreateStep = 0;

// Writes the nine common names, then the three of the language row, and returns 12, so `out` must
// have room for 12. Rows 2 and 3 take the English trophy sheet.
int PopupManager::getSheetNames(int language, const char* out[12]) {
    static const char* const kCommon[9] = {"popup",   "item_trophy", "golfer0",    "golfer1", "golfer2",
                                           "caddie0", "popup_char",  "popup_shop", "photos"};
    static const char* const kLang[4][3] = {
        {"popup_txt", "item_trophy_txt", "popup_char_txt"},
        {"popup_txt_eng", "item_trophy_txt_eng", "popup_char_txt_eng"},
        {"popup_txt_jp", "item_trophy_txt_eng", "popup_char_txt_jp"},
        {"popup_txt_tw", "item_trophy_txt_eng", "popup_char_txt_tw"},
    };
    int lang = TextTables::normalize(language);
    int n = 0;
    for (const char* s : kCommon) out[n++] = s;
    for (const char* s : kLang[lang]) out[n++] = s;
    return n;
}

void PopupManager::laodSpriteFrames() {
    const char* names[12];
    int n = getSheetNames(TextTables::getLanguage(), names);
    SpriteManager::createSpriteFrames(names, n);
}

namespace {
void createStep(int step, eng::Node* layer) {
    switch (step) {
        case 0:
            // Must run before steps 2 to 7: they skip a pointer that is still null, so a shop
            // installed later would get no sprites here.
            ShopPopups::install();
            if (!PopupManager::mPopGetItem) PopupManager::mPopGetItem = new GetItemPopup();
            PopupManager::mPopGetItem->createSprites(layer);
            break;
        case 1:
            if (PopupManager::mOptionPopup) PopupManager::mOptionPopup->createSprites(layer);
            break;
        case 2:
            if (PopupManager::mItemShopPopup) PopupManager::mItemShopPopup->createSprites(layer);
            break;
        case 3:
            if (PopupManager::mClubShopPopup) PopupManager::mClubShopPopup->createSprites(layer);
            break;
        case 4:
            if (PopupManager::mBallShopPopup) PopupManager::mBallShopPopup->createSprites(layer);
            break;
        case 5:
            if (PopupManager::mGolferShopPopup) PopupManager::mGolferShopPopup->createSprites(layer);
            break;
        case 6:
            if (PopupManager::mCaddieShopPopup) PopupManager::mCaddieShopPopup->createSprites(layer);
            break;
        case 7:
            if (PopupManager::mCoinShop) PopupManager::mCoinShop->createSprites(layer);
            break;
        case 8:
            if (!PopupManager::mPopupMini) PopupManager::mPopupMini = new PopupMini();
            PopupManager::mPopupMini->createSprites(layer);
            break;
        case 9:
            if (!PopupManager::mPopup) PopupManager::mPopup = new Popup();
            PopupManager::mPopup->createSprites(layer);
            break;
        default:
            break;
    }
}

void makeLayer(eng::Node* parent) {
    // Sheets come first because createSprites asks for frames by name, such as "popup_bg.png" in
    // PopupMini.
    PopupManager::laodSpriteFrames();
    PopupManager::mLayer = ::Layer::node(nullptr);
    if (!PopupManager::mLayer) return;
    PopupManager::mLayer->retain();  // kept for the whole run, across scenes
    SpriteManager::addChild(parent, PopupManager::mLayer, 0);
}
}  // namespace

// An existing layer ends this at once, even when createPopupsSeq made it and still has steps to
// run. A creation begun step by step must therefore be finished that way.
void PopupManager::createPopups(eng::Node* parent) {
    if (mLayer) return;
    makeLayer(parent);
    if (!mLayer) return;
    for (int step = 0; step < STEP_COUNT; ++step) createStep(step, mLayer);
    mCreateStep = STEP_COUNT;
}

// Ten calls build everything: the first runs step 0 and returns true, the tenth runs step 9 and
// returns false, so the call that answers false has still done work. False also comes back when
// the layer cannot be made; the counter then stays at 0.
bool PopupManager::createPopupsSeq(eng::Node* parent) {
    if (mCreateStep >= STEP_COUNT) return false;
    if (mCreateStep == 0) {
        if (!mLayer) makeLayer(parent);
        if (!mLayer) return false;
    }
    createStep(mCreateStep++, mLayer);
    return mCreateStep < STEP_COUNT;
}

namespace {
BasePopup* const* sharedPopups(int& n);
}  // namespace

void PopupManager::reorderPopups(eng::Node* root) {
    if (!mLayer || !root) return;
    // A scene change leaves no shop or option popup open over the next scene; the owner that
    // opened it may be gone, so nothing is reported.
    int n = 0;
    BasePopup* const* list = sharedPopups(n);
    for (int i = 0; i < n; ++i) {
        // The get-item popup is left as it is, and the two message popups are not in this list, so
        // they are not hidden either.
        if (list[i] == mPopGetItem || !list[i]->isOpenPopup(nullptr)) continue;
        if (RectSprite* dim = list[i]->getSpriteDim()) dim->setVisible(false);
        list[i]->getSpritePopup()->setVisible(false);
    }
    if (mLayer->getParent() == root) {
        root->reorderChild(mLayer, LAYER_Z);
        return;
    }
    // The retain from makeLayer keeps the layer alive while it has no parent between these two
    // calls.
    if (mLayer->getParent()) mLayer->removeFromParentAndCleanup(false);
    root->addChild(mLayer, LAYER_Z);
}

namespace {
// Collects the installed popups in routing order, skipping null ones. The array is static and
// refilled on each call, so a result holds only until the next one. Its size equals the ten
// candidates below; another candidate needs a larger array.
BasePopup* const* sharedPopups(int& n) {
    static BasePopup* list[10];
    n = 0;
    for (BasePopup* p :
         {static_cast<BasePopup*>(PopupManager::mPopGetItem), PopupManager::mCoinShop,
          PopupManager::mItemShopPopup, PopupManager::mClubShopPopup, PopupManager::mBallShopPopup,
          PopupManager::mGolferShopPopup, PopupManager::mCaddieShopPopup, PopupManager::mOptionPopup,
          PopupManager::mMailBoxPopup, PopupManager::mAttendancePopup}) {
        if (p) list[n++] = p;
    }
    return list;
}
}  // namespace

// The first open popup takes the touch and the search stops. True means a popup was open, whatever
// its onTouchEvent returned.
bool PopupManager::onTouchPopups(TOUCH_DATA& touch) {
    if (mPopup && mPopup->isOpenPopup()) {
        mPopup->onTouchEvent(touch);
        return true;
    }
    if (mPopupMini && mPopupMini->isOpenPopup()) {
        mPopupMini->onTouchEvent(touch);
        return true;
    }
    int n = 0;
    BasePopup* const* list = sharedPopups(n);
    for (int i = 0; i < n; ++i) {
        if (list[i]->isOpenPopup(nullptr)) {
            list[i]->onTouchEvent(touch);
            return true;
        }
    }
    return false;
}

bool PopupManager::keyBackPopups() {
    if (mPopup && mPopup->isOpenPopup()) {
        mPopup->keyBackClicked();
        return true;
    }
    if (mPopupMini && mPopupMini->isOpenPopup()) {
        mPopupMini->keyBackClicked();
        return true;
    }
    int n = 0;
    BasePopup* const* list = sharedPopups(n);
    for (int i = 0; i < n; ++i) {
        if (list[i]->isOpenPopup(nullptr)) {
            list[i]->keyBackClicked();
            return true;
        }
    }
    return false;
}

bool PopupManager::isOpenAnyPopup() {
    if (mPopup && mPopup->isOpenPopup()) return true;
    if (mPopupMini && mPopupMini->isOpenPopup()) return true;
    int n = 0;
    BasePopup* const* list = sharedPopups(n);
    for (int i = 0; i < n; ++i) {
        if (list[i]->isOpenPopup(nullptr)) return true;
    }
    return false;
}

namespace {
// A message popup opened by a full-size popup is stepped by that popup's doAction.
bool ownedByPopup(PopupOwner* owner) {
    // The cast gives null for a null owner or one that is not a BasePopup; both count as not
    // owned.
    auto* p = dynamic_cast<BasePopup*>(owner);
    return p && BasePopup::mPopups.indexOf(p) >= 0;
}
}  // namespace

// A message popup opened by a registered full-size popup is left out, or it would advance twice in
// a frame: here and in that popup's doAction.
void PopupManager::doActionPopups(PopupOwner* owner) {
    if (mPopup && mPopup->isOpenPopup() && !ownedByPopup(mPopup->getOwner()) &&
        (!owner || mPopup->getOwner() == owner)) {
        mPopup->doAction();
    }
    if (mPopupMini && mPopupMini->isOpenPopup() && !ownedByPopup(mPopupMini->getOwner()) &&
        (!owner || mPopupMini->getOwner() == owner)) {
        mPopupMini->doAction();
    }
    int n = 0;
    BasePopup* const* list = sharedPopups(n);
    for (int i = 0; i < n; ++i) {
        if (list[i]->isOpenPopup(owner)) list[i]->doAction();
    }
}

void PopupManager::destroyPopups() {
    // The map's mailbox and attendance card live on this layer too.
    MailPopups::destroy();
    delete mPopup;
    mPopup = nullptr;
    delete mPopupMini;
    mPopupMini = nullptr;
    delete mPopGetItem;
    mPopGetItem = nullptr;
    for (BasePopup** p : {&mOptionPopup, &mItemShopPopup, &mClubShopPopup, &mBallShopPopup, &mGolferShopPopup,
                          &mCaddieShopPopup, &mCoinShop}) {
        delete *p;
        *p = nullptr;
    }
    // Gives back the retain from makeLayer; a parent that still holds the layer keeps it alive.
    if (mLayer) mLayer->release();
    mLayer = nullptr;
    mCreateStep = 0;
}
