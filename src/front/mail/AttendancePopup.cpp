/*
 * Builds the seven-day card once, then fills it for a given reward index and plays the stamp of
 * the current day. createSprites makes the panel and the empty cells; openPopup picks week and
 * day, draws the rewards and shows the stamps of earlier days; doAction brings in the current
 * day's stamp once the popup is active. isStamped watches that action, and closePopup refuses
 * until it has ended. createSprites has to come first: without the panel, openPopup records the
 * opening but shows nothing.
 */
#include "front/mail/AttendancePopup.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/Item.h"
#include "engine/scene/Node.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

bool AttendancePopup::sOpened = false;

AttendancePopup::AttendancePopup() {
    mPopupKind = KIND;
}

void AttendancePopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    mTouch.clearSprites();
    eng::Node* panel = createSpritePopup(parent, "attendance_popup.png");
    if (panel == nullptr) return;
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup3.png", 730.f, 171.f, true);
    mTouch.addSprite(mSpriteClose, 0);
    // The reward pictures are scaled to the cell's height / 55: a 60-point cell keeps them inside
    // their 103-point column.
    for (int d = 0; d < CNT_DAY; ++d)
        mSpriteCells[d] = SpriteManager::createEgNode(panel, 81.f + 103.f * d, 90.f, 60.f, 60.f, true);
}

void AttendancePopup::clearSprites() {
    mSpriteClose = mSpriteTitle = nullptr;
    for (int d = 0; d < CNT_DAY; ++d) mSpriteCells[d] = mSpriteStamps[d] = nullptr;
    BasePopup::clearSprites();
}

// Index 16 gives week 2, day 2 and the title attendance_popup_rwd02.png. A negative index counts
// as 0, and 28 wraps round to week 0, day 0.
void AttendancePopup::openPopup(PopupOwner* owner, int index) {
    if (index < 0) index = 0;
    mWeek = (index / CNT_DAY) % CNT_WEEK;
    mToday = index % CNT_DAY;
    sOpened = true;
    if (mSpritePopup == nullptr) return;
    // The title picture depends on the week, so the one from an earlier opening goes before the
    // new one is made.
    if (mSpriteTitle != nullptr) mSpriteTitle->removeFromParentAndCleanup(true);
    char title[40];
    std::snprintf(title, sizeof title, "attendance_popup_rwd%02d.png", mWeek);
    mSpriteTitle = SpriteManager::createSprite(mSpritePopup, title, 375.f, 35.f, true);
    for (int d = 0; d < CNT_DAY; ++d) {
        int kind = -1, id = 0;
        GameData::getAttendanceRWDItem(mWeek, d, kind, id);
        DataSprites::createRWDItemSprite(kind, id, 0, mSpriteCells[d]);
        eng::Node*& stamp = mSpriteStamps[d];
        if (d > mToday) {
            if (stamp != nullptr) stamp->setVisible(false);
            continue;
        }
        if (stamp == nullptr)
            stamp = SpriteManager::createSprite(mSpritePopup, "attendance_popup_check.png", 66.f + 103.f * d,
                                                85.f, true);
        if (stamp == nullptr) continue;
        // Stamps are kept between openings, so whatever an earlier zoom left in scale or running
        // actions is reset. The current day's stamp stays hidden here for doAction to reveal.
        stamp->stopAllActions();
        stamp->setScale(1.f);
        stamp->setLocalZOrder(d + 10);
        stamp->setVisible(d < mToday);
    }
    BasePopup::openPopup(owner);
}

bool AttendancePopup::doAction() {
    if (!BasePopup::doAction()) return false;
    eng::Node* stamp = mSpriteStamps[mToday];
    // The visibility test lets the zoom start once per opening: the next frame finds the stamp
    // visible.
    if (isActivePopup() && stamp != nullptr && !stamp->isVisible()) {
        stamp->setVisible(true);
        SpriteAnimater::zoomAct(stamp, 0.2f, 4.f, 1.f, true, -1.f, 0.f);
    }
    return true;
}

bool AttendancePopup::isStamped() const {
    eng::Node* stamp = mSpriteStamps[mToday];
    // A stamp that could not be made counts as landed, or the card could not be closed.
    return stamp == nullptr || (stamp->isVisible() && SpriteAnimater::isFinishAction(stamp, TAG_STAMP));
}

void AttendancePopup::closePopup() {
    if (!isStamped()) return;
    BasePopup::closePopup();
}

void AttendancePopup::keyBackClicked() {
    if (chkInputEvent(nullptr)) closePopup();
}

eng::Node* AttendancePopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                            float rateY) {
    (void)group;
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    if (node == mSpriteClose) {
        closePopup();
    } else if (mOwner != nullptr) {
        mOwner->callbackPopup(KIND, 0, 0, 0, 0);
    }
    return node;
}
