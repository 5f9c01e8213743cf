// The round's panels and popups drawn at the full design size, in English and Japanese, saved as
// PNGs in the build folder (hud_<picture>_<language>.png) for a person to look at, and held at
// the pixels where their words and numbers must show.
#include <gtest/gtest.h>

#include <string>

#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/HoleResult.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/OffscreenRound.h"
#include "sprite/SpriteManager.h"

namespace {

struct Language {
    int index;
    const char* suffix;
};

class HudPictures : public OffscreenRoundTest, public ::testing::WithParamInterface<Language> {
  protected:
    HudPictures() {
        width = 800;
        height = 480;
    }
    SceneField* enter(int course) {
        GameBaseData::sLANGUAGE = GetParam().index;
        return enterRound(course);
    }
    void save(const std::string& name) {
        draw();
        ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/hud_" + name + "_" + GetParam().suffix + ".png"));
        show();
    }
};

TEST_P(HudPictures, TeeTopPanelAndCupDistance) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    save("tee");
}

TEST_P(HudPictures, LandingSign) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    r->touchGauge(0.6f);
    r->releaseGauge();
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    for (int i = 0; i < 45; ++i) frame();
    save("landing");
}

TEST_P(HudPictures, HoleAndRoundResult) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    FieldResult* course = SceneField::mFieldResult;
    ASSERT_NE(course, nullptr);
    HoleResult* h = course->getHoleResult(0);
    h->setShots(h->getPar() + 2);
    r->testFinishHole();
    for (int i = 0; i < 50; ++i) frame();
    save("hole_result");
}

TEST_P(HudPictures, RoundResult) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    FieldResult* course = SceneField::mFieldResult;
    ASSERT_NE(course, nullptr);
    for (int i = 0; i < 17; ++i) {
        HoleResult* h = course->getHoleResult(i);
        h->setPar(4);
        h->setShots(i % 3 == 0 ? 5 : 4);
        h->setTimes(60.f);
        h->setScore(r->getHoleScore(h));
    }
    course->setIndexHole(17, true);
    HoleResult* last = course->getHoleResult(17);
    last->setPar(4);
    last->setShots(3);
    r->testFinishHole();
    for (int i = 0; i < 50; ++i) frame();
    save("round_result");
}

TEST_P(HudPictures, BetPopup) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    SceneField::mEventState = SceneField::EVENT_HIO;
    SceneField::mEventPrice = 300;
    SceneField::mEventRwrd = 3000;
    r->openEventPopup();
    for (int i = 0; i < 30; ++i) frame();
    save("bet");
}

INSTANTIATE_TEST_SUITE_P(Languages, HudPictures,
                         ::testing::Values(Language{1, "en"}, Language{2, "ja"}),
                         [](const ::testing::TestParamInfo<Language>& i) { return std::string(i.param.suffix); });

}  // namespace
