#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/JString.h"
#include "data/MissionData.h"
#include "data/Trophy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/FontFace.h"
#include "engine/scene/Label.h"
#include "field/FieldTexts.h"
#include "field/SceneField.h"
#include "front/shop/ShopTables.h"
#include "sprite/SpriteManager.h"

namespace {

// The lines a text takes in the round's text sprite of that size and box width (one when it
// fits), and the width of its lines together.
int lines(const std::string& text, float size, float box, float* total) {
    auto* label = static_cast<eng::Label*>(SpriteManager::createTextSprite(
        nullptr, text.c_str(), 0.f, 0.f, box, 0.f, size, 0xff000000u, 1, true, false));
    if (label == nullptr) return 0;
    label->retain();
    *total = 0.f;
    for (float w : label->getLineWidths()) *total += w;
    const int n = label->getLineCount();
    label->release();
    return n;
}

class LabelWidth : public testing::Test {
  protected:
    void SetUp() override {
        const char* build = std::getenv("GOLF_BUILD_DIR");
        eng::FileUtils::getInstance()->setSearchPaths(
            {std::string(build != nullptr ? build : ".") + "/assets"});
    }
    void TearDown() override {
        eng::AutoreleasePool::drain();
        eng::FontFace::purgeUnused();
        eng::FileUtils::destroyInstance();
    }
};

// The one-line labels the round draws from its texts fit their boxes in every language.
TEST_F(LabelWidth, RoundLabelsFitTheirBoxes) {
    struct Case {
        const char* label;
        float size, box;
        int count;  // texts per language
        std::function<std::string(int i, int lang)> text;
    };
    const Case cases[] = {
        {"event title", 24.f, 160.f, 2,
         [](int i, int l) {
             return FieldTexts::get(
                 i == 0 ? FieldTexts::TXT_EVENT_TITLE_HIO : FieldTexts::TXT_EVENT_TITLE_ALBATROSS, l);
         }},
        {"club name", 16.f, 90.f, FieldTexts::CNT_CLUB,
         [](int i, int l) { return FieldTexts::getClubName(i, l); }},
        {"distance caption", 40.f, 160.f, 1,
         [](int, int l) { return std::string(SceneField::getTxtDistance(l)) + " : "; }},
        {"trophy reward", 24.f, 140.f, 15,
         [](int i, int l) { return std::string(Trophy::getTxtRWD(i / 5, i % 5, l)); }},
        {"option label", 22.f, 110.f, ShopTables::CNT_OPTION_SWITCH,
         [](int i, int l) { return ShopTables::getOptionLabel(i, l); }},
    };
    for (const Case& c : cases) {
        for (int l = 0; l < 4; ++l)
            for (int i = 0; i < c.count; ++i) {
                const std::string text = c.text(i, l);
                float total = 0.f;
                EXPECT_EQ(lines(text, c.size, c.box, &total), 1)
                    << c.label << " " << i << " language " << l << ": " << text << " (" << total << " of "
                    << c.box << ")";
            }
    }
}

// The round's popup titles are one line in every language: the mission titles (size 40 in 550)
// and the event titles as the event popup writes them (size 22 in 160).
TEST_F(LabelWidth, PopupTitlesAreOneLine) {
    for (int l = 0; l < 4; ++l) {
        for (int course = 0; course < 5; ++course)
            for (int mission = 0; mission < 30; ++mission) {
                const char* title = MissionData::getTitle(course, mission, l);
                if (title == nullptr || title[0] == '\0') continue;
                float total = 0.f;
                EXPECT_EQ(lines(title, 40.f, 550.f, &total), 1)
                    << "mission " << course << "/" << mission << " language " << l << ": " << title;
            }
        for (int t : {FieldTexts::TXT_EVENT_TITLE_HIO, FieldTexts::TXT_EVENT_TITLE_ALBATROSS}) {
            float total = 0.f;
            EXPECT_EQ(lines(FieldTexts::get(t, l), 22.f, 160.f, &total), 1) << FieldTexts::get(t, l);
        }
    }
}

}  // namespace
