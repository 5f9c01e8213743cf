#include "field/Player.h"

#include "data/GameData.h"
#include "field/FieldLink.h"

Player::~Player() { clearDatas(ownsGameData); }

bool Player::setState(int s) {
    if (s == state) return false;
    oldState = state;
    state = s;
    stateTime = 0.0;
    return true;
}

void Player::createGolferNCaddie(eng::Node* parent, const char*) {
    if (parent == nullptr || gameData == nullptr) return;
    // The actors are made by the round's actor links once the golfer and caddie exist.
}

void Player::clearDatas(bool withGameData) {
    emoticon = nullptr;
    golfer = nullptr;
    caddie = nullptr;
    if (withGameData && ownsGameData) delete gameData;
    if (withGameData) {
        gameData = nullptr;
        ownsGameData = false;
    }
}

void Player::setVisibleStandby(bool) {}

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
    if (e == curEmoticon) return;
    curEmoticon = static_cast<uint8_t>(e);
}

const char* Player::getPlayerName() const { return GameData::getUserNickName(profile, 0); }
