// Far and near backgrounds of every theme: built, trimmed to the hole, animated, unloaded.
#include <string>

#include "CourseFixture.h"
#include "core/GameUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/FieldForest.h"
#include "field/FieldThemePark.h"
#include "screen/SceneData.h"

namespace {

// Visible strip tiles all start within the extent; the first hidden one starts beyond it.
void expectTrimmed(eng::Node* strip, size_t first, float extent) {
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
    ASSERT_NE(strip, nullptr);
    // Indices count from zero, so with first = 0 this asks for at least three tiles to compare.
    ASSERT_GT(strip->getChildrenCount(), first + 2);
    for (size_t i = first; i < strip->getChildrenCount(); ++i) {
        eng::Node* tile = strip->getChildren()[i];
        // The equality fails both ways: for a tile shown beyond the extent and for one hidden
        // within it.
        EXPECT_EQ(tile->isVisible(), tile->getPositionX() <= extent) << i;
    }
    // Trimming hides tiles without removing them, so the last one must still stand at least 19
    // camera widths along.
    EXPECT_GE(strip->getChildren().back()->getPositionX(), SceneData::CAMERA_W * 19.f);
}

}  // namespace

TEST_F(CourseWorld, BackgroundsOfEveryThemeBuildTrimAndAnimate) {
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE("course " + std::to_string(id));
        useCourse(id);
        // A fixed seed makes the random choices the same on each run.
        GameUtil::setRandomSeed(11);
        eng::Node* base = eng::Node::create();
        root->addChild(base, 0);
        eng::Node* far = field->createFarBG(base);
        // The near strip gets no parent argument and still ends up under the far layer, so
        // createFarBG has to run first.
        eng::Node* near = field->createBG(nullptr);
        ASSERT_NE(far, nullptr);
        ASSERT_NE(near, nullptr);
        EXPECT_EQ(far->getParent(), base);
        EXPECT_EQ(near->getParent(), far);
        EXPECT_EQ(far->getChildren().back(), near) << "the near strip draws over every far sprite";
        EXPECT_GE(far->getChildrenCount(), 1u);
        build(id == 0 ? 4 : 0);
        field->initFieldHole(info, 0.25f);
        // A quarter of the hole length beyond the first camera width is added: a hole three widths
        // long gives an extent of 1.5 widths.
        const float extent = SceneData::CAMERA_W + (info.holeLength - SceneData::CAMERA_W) * 0.25f;
        if (id == 0) {
            EXPECT_EQ(field->cloudCount, Field::CNT_CLOUD);
            // The clouds are the first CNT_CLOUD children of this strip, so the tile check starts
            // after them.
            expectTrimmed(near, Field::CNT_CLOUD, extent);
        } else if (id == 2) {
            auto* park = static_cast<FieldThemePark*>(field);
            expectTrimmed(park->castleStrip, 0, extent);
        } else {
            ASSERT_EQ(near->getChildrenCount(), 1u);
            expectTrimmed(near->getChildren()[0], 0, extent);
        }
        EXPECT_FLOAT_EQ(field->cupSprite->getPositionX(), info.cupX);
        for (int f = 0; f < 240; ++f) field->actionField(info.holeLength, 0.25f);
        // As at the end of a frame: the tree alone owns the background, so unloading frees it
        // and the theme must stop its animations before that.
        eng::AutoreleasePool::drain();
        field->unloadResources(base, root);
        // The field object outlives its background, and useCourse or TearDown still calls
        // clearSprites on it, so its pointers must be null by now.
        EXPECT_EQ(field->farLayer, nullptr);
        EXPECT_EQ(field->cupSprite, nullptr);
        EXPECT_EQ(base->getChildrenCount(), 0u);
    }
}

TEST_F(CourseWorld, ForestCloudsDriftAndComeBackFromTheLeft) {
    useCourse(0);
    GameUtil::setRandomSeed(5);
    field->createFarBG(root);
    field->createBG(nullptr);
    build(4);
    field->initFieldHole(info, 0.25f);
    const float extent = SceneData::CAMERA_W + (info.holeLength - SceneData::CAMERA_W) * 0.25f;
    eng::Sprite* first = field->clouds[0];
    eng::Sprite* last = field->clouds[Field::CNT_CLOUD - 1];
    EXPECT_LE(first->getPositionX(), 50.f);
    EXPECT_GE(last->getPositionY(), SceneData::CAMERA_H / 2.f + 50.f);
    EXPECT_LE(last->getPositionY(), SceneData::CAMERA_H + 50.f);
    const float x0 = first->getPositionX();
    for (int f = 0; f < 60; ++f) field->actionField(info.holeLength, 0.25f);
    // Sixty frames of 1/60 s move the cloud 5 units, about 0.083 a frame.
    EXPECT_NEAR(first->getPositionX(), x0 + 5.f, 1e-3);
    // Left 0.01 short of the extent, the cloud crosses it on the next step longer than that and
    // restarts at minus half its own width.
    last->setPositionX(extent - 0.01f);
    field->actionField(info.holeLength, 0.25f);
    EXPECT_FLOAT_EQ(last->getPositionX(), -last->getContentSize().width / 2.f);
}
