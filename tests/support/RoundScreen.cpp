/*
 * Runs a round in a HeadlessGame and drives it with touches, one frame at a time. The constructor
 * starts the game and enter() then brings up the round whose pointer the other calls take. A touch
 * goes to the centre of a node as it lies on the screen at that moment, and the game sees it in
 * the step that follows. The sleep hook of GameUtil is global, so it is replaced and reset here
 * together with the game's life.
 */
#include "support/RoundScreen.h"

#include <cstdlib>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/SceneField.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

namespace {

std::string defaultAssets() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}

}  // namespace

RoundScreen::RoundScreen(const std::string& assets) : mAssets(assets.empty() ? defaultAssets() : assets) {
    HeadlessGame::Options options;
    options.assets = mAssets;
    mGame = new HeadlessGame(options);
    GameUtil::setSleep([](int) {});
    mGame->step(3);
}

RoundScreen::~RoundScreen() {
    GameUtil::setSleep({});
    delete mGame;
    mGame = nullptr;
}

bool RoundScreen::assetsFound() const {
    return eng::FileUtils::getInstance()->isFileExist("game_ui.plist") &&
           eng::FileUtils::getInstance()->isFileExist("game_pop.plist");
}

SceneField* RoundScreen::enter(int course, int mission, int hole) {
    // Scene, course, mission and hole have fixed places in this array; the other places are 0.
    int data[7] = {SceneManager::SCENE_FIELD, course, mission, 0, hole, 0, 0};
    mGame->manager()->changeScene(data, 7);
    auto* round = dynamic_cast<SceneField*>(mGame->scene());
    if (round == nullptr || !stepUntil(round, SceneField::STATE_AIM, 600)) return nullptr;
    mGame->step(61);
    if (round->isOpenEventPopup()) round->closeEventPopup();  // a bet offered on the tee is declined
    // The frames above and the closing of the popup may have moved the round on, so the state is
    // checked again.
    return round->getRoundState() == SceneField::STATE_AIM ? round : nullptr;
}

// The state is tested before each frame: a round already in `state` takes no step, and a limit of
// 0 just tests.
bool RoundScreen::stepUntil(SceneField* round, int state, int limit) {
    for (int i = 0; i < limit && round->getRoundState() != state; ++i) mGame->step();
    return round->getRoundState() == state;
}

void RoundScreen::press(eng::Node* node) {
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    mGame->touchDown(x, y);
    mGame->step();
}

void RoundScreen::release(eng::Node* node) {
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    mGame->touchUp(x, y);
    mGame->step();
}

bool RoundScreen::tap(eng::Node* node) {
    if (node == nullptr || !SpriteManager::isVisibleSprite(node)) return false;
    press(node);
    release(node);
    return true;
}

void RoundScreen::tapAt(float x, float y) {
    mGame->touchDown(x, y);
    mGame->step();
    mGame->touchUp(x, y);
    mGame->step();
}

std::string RoundScreen::text(eng::Node* node) {
    auto* label = dynamic_cast<eng::Label*>(node);
    return label != nullptr ? label->getString() : std::string();
}

bool RoundScreen::shown(eng::Node* node) {
    return SpriteManager::isVisibleSprite(node);
}

// A sound is recognised by its file in the current language, so a change of language between
// playing and counting changes what is counted.
int RoundScreen::soundCount(int number) {
    const std::string file = OptionDatas::getSoundFile(number, GameBaseData::sLANGUAGE);
    int n = 0;
    for (const auto& call : mGame->audio().getCalls())
        if (call.name == "playEffect" && call.path == file) ++n;
    return n;
}
