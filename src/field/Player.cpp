/*
 * Builds and tears down a participant's golfer and caddie and drives the emoticon beside the
 * golfer. createGolferNCaddie first drops the old actors through clearDatas, then reads caddie,
 * golfer and club from the game data, so that data must be set beforehand. setEmoticon and
 * setVisibleStandby work on whatever actors exist and tolerate their absence.
 */
#include "field/Player.h"

#include "data/GameData.h"
#include "data/Item.h"
#include "engine/action/Actions.h"
#include "field/BallDirectGuide.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/GroundTables.h"
#include "sprite/SkeletonSprite.h"

Player::~Player() {
    // The actors go in either case; the flag only decides whether the game data goes with them.
    clearDatas(ownsGameData);
}

bool Player::setState(int s) {
    if (s == state) return false;
    oldState = state;
    state = s;
    stateTime = 0.0;
    return true;
}

void Player::createGolferNCaddie(eng::Node* parent, const char* name) {
    if (parent == nullptr || gameData == nullptr) return;
    // False keeps gameData, which the next lines read; a repeated call replaces the actors without
    // leaking the old pair.
    clearDatas(false);
    caddie = new Caddie();
    caddie->setCaddieIndex(gameData->getUseCaddieID(), false);
    caddie->createSprites(parent, 140.f, 155.f, 1.f, false);
    golfer = new Golfer();
    golfer->setGolferIndex(gameData->getUseGolferID(), false);
    const int clubItem = gameData->getEuipItemID(Item::KIND_CLUB);
    // An id outside 0..CNT_CLUB - 1, such as a negative one, falls back to club 0.
    golfer->setClubIndex(clubItem >= 0 && clubItem < Golfer::CNT_CLUB ? clubItem : 0);
    golfer->createSprites(parent, 200.f, 155.f, 1.f, false, nullptr, true);
    if (name != nullptr) golfer->createGolferName(name, 0xff0000ffu, 30.f, true);
    // 255 matches no emoticon 0..7, so the first setEmoticon after a rebuild gets past its
    // "already shown" test.
    curEmoticon = 255;
    if (eng::Node* node = golfer->getSpriteNode()) {
        if (SkeletonSprite* e = SkeletonSprite::createWithFile("spine/char_emoticons/emoji.json",
                                                               "spine/char_emoticons/emoji.atlas", 1.f)) {
            e->setPosition(100.f, 190.f);
            e->setVisible(false);
            node->addChild(e, 10);
            emoticon = e;
        }
    }
}

void Player::clearDatas(bool withGameData) {
    emoticon = nullptr;
    // The nodes belong to the scene graph; the actors only forget them.
    if (golfer != nullptr) golfer->unloadSprites();
    if (caddie != nullptr) caddie->unloadSprites();
    delete golfer;
    golfer = nullptr;
    delete caddie;
    caddie = nullptr;
    // A borrowed profile is only let go, never deleted.
    if (withGameData && ownsGameData) delete gameData;
    if (withGameData) {
        gameData = nullptr;
        ownsGameData = false;
    }
}

void Player::setVisibleStandby(bool standby) {
    const float s = standby ? 0.6f : 1.f;
    if (golfer != nullptr) {
        golfer->setScale(s);
        // golferZ itself stays unchanged, so leaving standby restores the exact level.
        golfer->reorder(standby ? golferZ - 500 : golferZ);
    }
    if (caddie != nullptr) {
        caddie->setScale(s);
        caddie->reorder(standby ? caddieZ - 500 : caddieZ);
    }
}

void Player::setEmoticon(int e) {
    if (e < 0) {
        switch (groundState) {
            case LIE_OB:
                e = 5;
                break;
            case LIE_HAZARD:
                e = 4;
                break;
            case LIE_ROUGH:
                e = 3;
                break;
            case LIE_BUNKER:
                e = 6;
                break;
            default:
                e = 1;
                break;
        }
    }
    if (e < 0 || e > 7 || e == curEmoticon) return;
    // Recorded before the sprite test, so the index counts as current even without a sprite.
    curEmoticon = static_cast<uint8_t>(e);
    auto* sprite = dynamic_cast<SkeletonSprite*>(emoticon);
    if (sprite == nullptr) return;
    const bool left = golfer != nullptr && golfer->isFlip();
    sprite->changeFlipX(left);
    sprite->setPositionX(left ? -30.f : 100.f);
    sprite->setAnimation(0, GroundTables::EMOTICONS[e], true);
    // A pop-in still running would keep changing the scale, so it ends before the new one starts
    // from 0.2.
    sprite->stopAllActions();
    sprite->setScale(0.2f);
    sprite->setVisible(true);
    sprite->runAction(eng::ScaleTo::create(0.1f, 1.f));
}

const char* Player::getPlayerName() const {
    return GameData::getUserNickName(profile, 0);
}
