/*
 * Boots a headless game for each test, enters a course through the scene manager and counts the
 * recorded audio and host calls. enter() sets the `round` that stepUntil() and playedHole() use,
 * so it must come first. The text language outlives a test, so SetUp saves it and TearDown puts it
 * back.
 */
#include "ResultFixture.h"

#include <cstdlib>

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/HoleResult.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"
#include "engine/base/FileUtils.h"
#include "scene/SceneManager.h"

namespace {
std::string assetDir() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}
}  // namespace

void ResultRound::SetUp() {
    HeadlessGame::Options options;
    options.assets = assetDir();
    game = new HeadlessGame(options);
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist"))
        << "generated assets missing in " << options.assets;
    GameUtil::setSleep([](int) {});
    mLanguage = TextTables::getLanguage();
    game->step(3);
}

void ResultRound::TearDown() {
    GameUtil::setSleep({});
    TextTables::setLanguage(mLanguage);
    delete game;
    game = nullptr;
}

SceneField* ResultRound::enter(int course, int mission) {
    int data[7] = {SceneManager::SCENE_FIELD, course, mission, 0, 0, 0, 0};
    game->manager()->changeScene(data, 7);
    round = dynamic_cast<SceneField*>(game->scene());
    if (round == nullptr) return nullptr;
    stepUntil(SceneField::STATE_AIM);
    // Drops what was recorded on the way to the aim state, so the counts start from here.
    game->audio().clearCalls();
    game->host().clear();
    return round;
}

bool ResultRound::stepUntil(int state, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (round->getRoundState() == state) return true;
        game->step();
    }
    // The loop checks before each step, so a state reached by the last step is only seen here.
    return round->getRoundState() == state;
}

HoleResult* ResultRound::playedHole(int i, int par, int shots) {
    HoleResult* h = SceneField::mFieldResult->getHoleResult(i);
    h->initData();
    h->setPar(par);
    h->setShots(shots);
    h->setTimes(60.f);
    // Comes after par and shots, which the score depends on: 7 shots on a par 4 store 3.
    h->setScore(round->getHoleScore(h));
    return h;
}

int ResultRound::sounds(int n) const {
    // The path depends on the current language, so a switch between playing and counting can miss
    // the effect.
    const std::string file = OptionDatas::getSoundFile(n, TextTables::getLanguage());
    int count = 0;
    for (const auto& c : game->audio().getCalls())
        if (c.name == "playEffect" && c.path == file) ++count;
    return count;
}

int ResultRound::hostCalls(const std::string& text) const {
    int count = 0;
    for (const std::string& d : game->host().described())
        if (d == text) ++count;
    return count;
}

void ResultRound::korean() {
    TextTables::setLanguage(0);
}
