#pragma once

#include <vector>

#include "core/JString.h"
#include "front/BasePopup.h"

class GameData;
class MailData;

// The mailbox (kind 18): the mails with the time left to take each (7 days from receipt), their
// take buttons, and the rows received automatically when the box was full. Opening shows the
// loading cover and asks the owner for the list (event 1, answered with downListDone); the close
// button shows after 5 s even when no list came. Rows are made one per frame, 72 points apart in a
// 359-point window that scrolls, flings and snaps. Taking a reward tells the owner (event 2);
// closing removes taken and expired mails. Nodes belong to the scene graph. Frame thread only.
class MailBoxPopup : public BasePopup {
  public:
    static constexpr int KIND = 18;
    static constexpr int EVENT_LIST = 1;
    static constexpr int EVENT_TAKEN = 2;
    static constexpr int GROUP_TAKE = 0x20000;
    static constexpr int GROUP_LIST = static_cast<int>(0x80000000u);
    static constexpr int TAG_MESSAGE = 0x10000;
    static constexpr int TAG_TAKE = 0x20000;
    static constexpr int TAG_REWARD = 0x40000;
    static constexpr float ROW_H = 72.f;
    static constexpr float WINDOW_H = 359.f;
    static constexpr float TOP_Y = 322.f;
    static constexpr long long MAIL_LIFE = 604800;  // seconds a mail can be taken
    static constexpr float WAIT_CLOSE = 5.f;
    enum Step : int { STEP_OPENED, STEP_COVER, STEP_ASKED, STEP_ARRIVED, STEP_ROWS, STEP_READY };

    MailBoxPopup();
    ~MailBoxPopup() override;

    void setGameData(GameData* data) { mGameData = data; }
    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    void openPopup(PopupOwner* owner) override;
    bool doAction() override;
    void closePopup() override;
    void keyBackClicked() override;
    bool onTouchEvent(TOUCH_DATA& touch) override;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;

    // The owner's answer to the list request.
    void downListDone();
    // Takes the reward of row `row` (a mailbox mail); `notify` tells the owner.
    void readDoneMail(int row, bool notify);
    void scrollItemList(float dy);
    void endScrollscrollItemList();

    int getStep() const { return mStep; }
    int getRowCount() const { return mCntRows; }
    int getRowsMade() const { return static_cast<int>(mRows.size()); }
    int getFirstRow() const { return mFirst; }
    float getListY() const { return mListY; }
    float getMaxListY(bool dragging) const;
    eng::Node* getRow(int r) const { return r >= 0 && r < getRowsMade() ? mRows[r] : nullptr; }
    // The row's part by tag (TAG_MESSAGE, TAG_TAKE, TAG_REWARD), null when absent.
    eng::Node* getRowPart(int r, int tag) const;
    eng::Node* getTimeText(int r) const;
    eng::Node* getCloseButton() const { return mSpriteClose; }
    eng::Node* getCover() const { return mSpriteCover; }
    eng::Node* getCountText() const { return mSpriteCount; }

  private:
    void createSpriteListItem(int r);
    MailData* mailOf(int r) const;
    void moveList(float y, bool glide);

    GameData* mGameData = nullptr;  // borrowed
    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteCount = nullptr;
    eng::Node* mSpriteWindow = nullptr;
    eng::Node* mSpriteList = nullptr;
    eng::Node* mSpriteCover = nullptr;
    eng::Node* mSpriteSpinner = nullptr;
    std::vector<eng::Node*> mRows;  // borrowed
    std::vector<eng::Node*> mTimeTexts;
    int mStep = STEP_OPENED;
    int mCntRows = 0;
    int mCntBox = 0;
    int mFirst = 0;
    float mListY = TOP_Y;
    bool mDragging = false;
    bool mFling = false;
    int mPressedRow = -1;
    float mTimer = 0.f;
    float mSpinTime = 0.f;
    float mDownRateY = 0.f;
    float mLastRateY = 0.f;
    float mTouchX = 0.f, mTouchY = 0.f;
    JString mText;
};
