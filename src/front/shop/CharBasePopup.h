#pragma once

#include "core/JString.h"
#include "front/BasePopup.h"

class GameData;

// Base of the golfer, caddie, club and ball shops: a horizontally scrolling row of cards (four
// visible, 170 points apart), each with the entry's picture, name and its buy, select or second
// button (repair, training), the money check with the coin-shop offer, the confirmation mini
// popup and the rewarded-video button. The owner hears (1, id) after a club or ball purchase or a
// repair, (2, id) after a selection, (4, id) after a training and 0x4000 / 0x2000 with the
// negative amount after coins or dia were paid for a golfer, a caddie or a training.
// Nodes belong to the scene graph. Frame thread only.
class CharBasePopup : public BasePopup {
  public:
    static constexpr int VISIBLE = 4;
    static constexpr float GAP = 170.f;
    static constexpr float WINDOW_W = 680.f;
    static constexpr int MAX_CARDS = 13;
    static constexpr int EVENT_BOUGHT = 1;
    static constexpr int EVENT_SELECTED = 2;
    static constexpr int EVENT_TRAINED = 4;
    static constexpr int EVENT_DIA_PAID = 0x2000;
    enum Button : int { BTN_BUY = 0, BTN_SELECT = 1, BTN_SECOND = 2, CNT_BTN = 3 };
    enum Group : int { GROUP_CLOSE = 0, GROUP_DIM, GROUP_LIST, GROUP_LEFT, GROUP_RIGHT, GROUP_VIDEO };

    static int sSelItemID;  // the card last touched

    CharBasePopup();
    ~CharBasePopup() override;

    static void setGameData(GameData* data);
    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    void openPopup(PopupOwner* owner) override;
    void closePopup() override;
    bool doAction() override;
    void keyBackClicked() override;
    bool onTouchEvent(TOUCH_DATA& touch) override;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    void setVideoAD() override;

    // False while a repair or a training runs: touches are ignored.
    bool isApplyEvent() const { return mBusy == 0; }
    // Scrolls so that card `id` is the first visible one (or the last four show).
    void setSelectItem(int id);
    void scrollItemList(float dx);
    void endScrollscrollItemList();
    // Money check of entry `id` against the price its confirmation showed; true when covered.
    bool chkBuyItem(int id);
    // Opens the confirmation of entry `id` (or the level-restriction panel).
    void tryBuyItem(int id);
    virtual int getItemPriceType(int id) const;
    virtual int getItemPrice(int id) const;

    int getCardCount() const { return mCntCards; }
    int getFirstCard() const { return mFirst; }
    float getRowX() const { return mRowX; }
    eng::Node* getCard(int id) const { return id >= 0 && id < mCntCards ? mCards[id].node : nullptr; }
    // The card's button, null when hidden.
    eng::Node* getCardButton(int id, int button) const;
    eng::Node* getCloseButton() const { return mSpriteClose; }
    eng::Node* getArrow(bool right) const { return right ? mSpriteArrowR : mSpriteArrowL; }
    eng::Node* getVideoButton() const { return mSpriteVideo; }
    eng::Node* getVideoText() const { return mSpriteVideoTxt; }
    eng::Node* getLevelPanel() const { return mSpriteLevelPanel; }
    eng::Node* getSelectedMark(int id) const {
        return id >= 0 && id < mCntCards ? mCards[id].selected : nullptr;
    }
    bool isSecondButtonShown(int id) const;

  protected:
    struct Card {
        eng::Node* node = nullptr;
        eng::Node* picture = nullptr;
        eng::Node* name = nullptr;
        eng::Node* buttons[CNT_BTN] = {};
        eng::Node* price = nullptr;        // on the buy button
        eng::Node* secondPrice = nullptr;  // on the second button
        eng::Node* selected = nullptr;
        eng::Node* eventTag = nullptr;
        eng::Node* gauge = nullptr;     // clubs: durability
        eng::Node* gaugeTxt = nullptr;  // "N%"
        eng::Node* marker = nullptr;    // golfers: available at this level
    };
    enum Pending : int { PENDING_NONE = 0, PENDING_BUY, PENDING_SECOND };

    // ---- each shop ----
    virtual int getShop() const = 0;        // ShopTables::Shop
    virtual int getEntryCount() const = 0;  // cards with an entry (a placeholder may follow)
    virtual int getLogKind() const = 0;     // 4 golfers, 5 caddies, 6 clubs, 7 balls
    virtual const char* getBuyAction() const = 0;
    virtual const char* getItemName(int id) const = 0;
    virtual bool isOwned(int id) const = 0;
    virtual bool isSelected(int id) const = 0;
    virtual void selectItem(int id) = 0;
    virtual void giveItem(int id) = 0;
    virtual void createCardPicture(Card& card, int id) = 0;
    virtual int getBuyCount() const { return 0; }  // shown in the confirmation when above 0
    // The second button (repair, training): shown, its price, the confirmation, the run.
    virtual bool hasSecond(int id) const {
        (void)id;
        return false;
    }
    virtual long long getSecondPrice(int id) const {
        (void)id;
        return 0;
    }
    virtual void openSecond(int id) { (void)id; }
    virtual void startSecond(int id) { (void)id; }
    // Per frame while a repair or training runs; returns false when it has ended.
    virtual bool actSecond() { return false; }
    virtual bool isRestricted(int id) const {
        (void)id;
        return false;
    }
    virtual void refreshCard(int id);

    void refreshCards();
    void buyItem(int id);
    void setScrollArrow();
    void moveRow(float x, bool glide);
    void tell(int event, int value);
    GameData* data() const;

    Card mCards[MAX_CARDS];
    int mCntCards = 0;
    int mFirst = 0;
    float mRowX = 85.f;
    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteWindow = nullptr;
    eng::Node* mSpriteRow = nullptr;
    eng::Node* mSpriteArrowL = nullptr;
    eng::Node* mSpriteArrowR = nullptr;
    eng::Node* mSpriteVideo = nullptr;
    eng::Node* mSpriteVideoTxt = nullptr;
    eng::Node* mSpriteLevelPanel = nullptr;
    eng::Node* mSpriteLevelTxt = nullptr;
    int mBusy = 0;  // a repair or training runs
    int mPending = PENDING_NONE;
    int mPendingID = -1;
    long long mPendingPrice = 0;  // fixed when the confirmation opened
    float mTouchX = 0.f, mTouchY = 0.f;
    float mDownX = 0.f;
    float mDownRowX = 0.f;
    bool mDragging = false;
    JString mText;
};
