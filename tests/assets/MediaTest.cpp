// Sounds decode, fonts cover what the game writes, skeletons load and play every animation the
// game asks for, and the particle file loads.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AssetTree.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"

namespace {

// Each name becomes the path snd/<name>.ogg under the asset directory, so an entry must match its
// file name letter for letter. The test below pins the count at 88, so adding or dropping an entry
// means changing that number as well.
const char* kEffects[] = {"snd_touch_down",
                          "snd_popup_open",
                          "snd_popup_open1",
                          "snd_open_caddiepop",
                          "snd_open_golferpop",
                          "snd_coin_get",
                          "snd_coin_buy",
                          "snd_equip_buy",
                          "snd_item_buy",
                          "snd_item_use",
                          "snd_item_get",
                          "snd_close_game",
                          "snd_open_main",
                          "snd_bg_forest",
                          "snd_bg_cemetery",
                          "snd_bg_park",
                          "snd_bg_city",
                          "snd_bg_ice",
                          "snd_swing_wood",
                          "snd_swing_iron",
                          "snd_hit_ball",
                          "snd_hit_ball_putter",
                          "snd_shot_club3",
                          "snd_hazard_in",
                          "snd_ob_in",
                          "snd_ob_swing",
                          "snd_holecup_through",
                          "snd_holecup_in",
                          "snd_hole_in",
                          "snd_holein_fail_putt",
                          "snd_hole_result_nice",
                          "snd_hole_result_double_par",
                          "snd_ground_bound",
                          "snd_ground_bound_ball1",
                          "snd_ground_bound_ball2",
                          "snd_change_club",
                          "snd_power_gauge",
                          "snd_roulette_rotate",
                          "snd_roulette_stop",
                          "snd_spin",
                          "snd_shot_player1",
                          "snd_shot_player2",
                          "snd_putt_player1",
                          "snd_putt_player2",
                          "snd_chance_eagle",
                          "snd_chance_birdie",
                          "snd_event_ok",
                          "snd_good_shot",
                          "snd_nice_shot",
                          "snd_nice_shot_driver",
                          "snd_lucky_shot",
                          "snd_fly_long",
                          "snd_ground_fairway",
                          "snd_ground_rough",
                          "snd_ground_bunker",
                          "snd_ground_hazard",
                          "snd_ground_ob",
                          "snd_hole_in_one",
                          "snd_nice_on",
                          "snd_hit_balloon",
                          "snd_hit_box",
                          "snd_hit_gimbab",
                          "snd_hit_jelly",
                          "snd_hit_octopus",
                          "snd_score_ostorich",
                          "snd_score_condor",
                          "snd_score_albatross",
                          "snd_score_eagle",
                          "snd_score_birdie",
                          "snd_score_par",
                          "snd_score_bogey",
                          "snd_score_double_bogey",
                          "snd_score_triple_bogey",
                          "snd_score_quadruple_bogey",
                          "snd_score_double_par",
                          "snd_new_record",
                          "snd_try_mulligan",
                          "snd_try_putting",
                          "snd_warning_bunker",
                          "snd_warning_hazard",
                          "snd_warning_ob",
                          "snd_level_up",
                          "snd_trophy_get",
                          "snd_mission_fail",
                          "snd_mission_ok",
                          "snd_mission_start",
                          "snd_rounding_start",
                          "snd_rounding_end"};
// Kept apart from the effects because the length rule is the opposite: an effect must stay under 6
// seconds, while a track must run longer than that.
const char* kMusic[] = {"bgm_worldmap", "bgm_main", "bgm_sel_field", "bgm_forest",     "bmg_cemetery",
                        "bgm_park",     "bgm_city", "bgm_ice",       "bgm_hole_result"};

// Seconds of audio in the file, or -1 when it does not decode; *peak gets the loudest sample
// (0..1).
double decodedSeconds(const std::string& path, double* peak = nullptr) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return -1;
    long rate = ov_info(&vf, -1)->rate;
    char buf[8192];
    int section = 0;
    long total = 0, n;
    int loudest = 0;
    // The arguments ask for little-endian, 2-byte, signed samples. ov_read returns the bytes
    // written, which may be fewer than the buffer holds, then 0 at the end of the stream or a
    // negative code on an error, so n still tells the two endings apart after the loop.
    while ((n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) {
        const int16_t* s = reinterpret_cast<const int16_t*>(buf);
        // Widening to int first lets the lowest sample, -32768, become 32768, which would not fit
        // in 16 bits.
        for (long i = 0; i < n / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s[i])));
        total += n;
    }
    // Comes before the error check so that the file is closed on both the failing and the
    // successful path.
    ov_clear(&vf);
    if (n < 0) return -1;
    // Full scale is 32768, so the result cannot exceed 1.0; a loudest sample of 16384 gives 0.5.
    if (peak) *peak = loudest / 32768.0;
    // Halving turns bytes into 16-bit samples, and the rate turns samples into seconds of a single
    // channel: 88200 bytes at 44100 Hz are 44100 samples, or 1 second.
    return static_cast<double>(total) / 2 / static_cast<double>(rate);
}

TEST(Sounds, EveryCatalogueFileDecodes) {
    EXPECT_EQ(sizeof(kEffects) / sizeof(kEffects[0]), 88u);
    for (const char* name : kEffects) {
        // Starts at 0 so that a file which fails to decode also fails the loudness check instead
        // of reusing the previous sound's peak.
        double peak = 0;
        double s = decodedSeconds(assettest::assetDir() + "/snd/" + name + ".ogg", &peak);
        // The lower bound is also the decode check, since -1 falls below it; the upper bound alone
        // would let -1 through.
        EXPECT_GT(s, 0.02) << name;
        EXPECT_LT(s, 6) << name;
        // A peak above 0.1 needs at least one sample of magnitude 3277 or more out of 32768.
        EXPECT_GT(peak, 0.1) << name << " is nearly silent";
        EXPECT_LE(peak, 1.0) << name;
    }
    for (const char* name : kMusic)
        EXPECT_GT(decodedSeconds(assettest::assetDir() + "/snd/" + name + ".ogg"), 6) << name;
    // Exercises the failure path, which the checks above depend on to notice a missing file. Exact
    // comparison is fine because -1 is returned as it stands, not computed.
    EXPECT_EQ(decodedSeconds(assettest::assetDir() + "/snd/not_there.ogg"), -1);
}

TEST(Fonts, EngineReadsBothBitmapFontsCoveringPrintableAsciiAtSize48) {
    // The font names below are relative to the asset directory, and so is the page name that the
    // font reports.
    eng::FileUtils::getInstance()->setSearchPaths({assettest::assetDir() + "/"});
    for (const char* name : {"fonts/font0.fnt", "fonts/font0_outline.fnt"}) {
        std::string error;
        std::shared_ptr<eng::BitmapFont> font = eng::BitmapFont::get(name, &error);
        // Has to be an ASSERT, because the lines below dereference font; the page count is
        // asserted for the same reason, before getPages()[0] is used.
        ASSERT_NE(font, nullptr) << name << ": " << error;
        EXPECT_EQ(font->getFontSize(), 48) << name;
        ASSERT_EQ(font->getPages().size(), 1u) << name;
        std::vector<uint8_t> page;
        EXPECT_TRUE(eng::FileUtils::getInstance()->getDataFromFile(font->getPages()[0], page) &&
                    !page.empty())
            << font->getPages()[0];
        // The range runs from space to tilde, 95 characters, both ends included.
        for (char32_t c = 0x20; c <= 0x7E; ++c) {
            const eng::BitmapFont::Char* g = font->findChar(c);
            ASSERT_NE(g, nullptr) << name << " lacks " << static_cast<int>(c);
            EXPECT_GT(g->xAdvance, 0) << static_cast<int>(c);
            // The right and bottom edges may touch the page border but not pass it, or the glyph
            // would sample outside its texture.
            EXPECT_LE(g->x + g->width, font->getPageWidth()) << static_cast<int>(c);
            EXPECT_LE(g->y + g->height, font->getPageHeight()) << static_cast<int>(c);
            // A space has nothing to draw and may have zero width, yet it still needs the positive
            // advance checked above to separate words.
            if (c != ' ') {
                EXPECT_GT(g->width, 0) << name << " glyph " << static_cast<int>(c);
            }
        }
    }
}

TEST(Fonts, TrueTypeFontCoversAllFourLanguages) {
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    // Face index 0 is the first face in the file. FreeType selects a Unicode character map by
    // default when the font has one, which is why the code points below can be looked up directly;
    // index 0 from that lookup means the glyph is missing.
    ASSERT_EQ(FT_New_Face(lib, (assettest::assetDir() + "/fonts/GodoB.ttf").c_str(), 0, &face), 0);
    // Latin, the ends of the Hangul syllables, kana, the long-vowel mark, Japanese and traditional Han.
    for (FT_ULong c : {0x41ul, 0x7Eul, 0x2019ul, 0x2026ul, 0xAC00ul, 0xD7A3ul, 0x3042ul, 0x30A2ul, 0x30FCul,
                       0x56FDul, 0x6C37ul, 0x570Bul, 0x5E63ul, 0x947Dul, 0x8A0Aul, 0x8A9Eul})
        EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << std::hex << c;
    // The face goes first: closing the library also destroys the faces it still owns, so the
    // reverse order would release this one twice.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    // The licence text must sit next to the font and must not be empty.
    std::vector<uint8_t> licence;
    EXPECT_TRUE(assettest::readBytes(assettest::assetDir() + "/fonts/GodoB-LICENCE.txt", licence) &&
                !licence.empty());
}

struct SkeletonCase {
    const char* file;
    std::vector<const char*> animations;
};

class Skeletons : public ::testing::Test {
  protected:
    void SetUp() override { eng::FileUtils::getInstance()->setSearchPaths({assettest::assetDir() + "/"}); }
    // The tests never delete the raw pointers they get from the create calls and leave them to the
    // pool. googletest runs TearDown even when a failed ASSERT has ended the test body early, so
    // the drain is not skipped.
    void TearDown() override { eng::AutoreleasePool::drain(); }
};

// Plays each animation once, without looping, by stepping the node by hand, so the result does not
// depend on real time or a running scene. All animations of a skeleton run on the same node, which
// also tests switching from a finished animation to the next.
TEST_F(Skeletons, EverySkeletonLoadsAndPlaysEachAnimation) {
    const std::vector<SkeletonCase> cases = {
        {"spine/char_emoticons/emoji",
         {"happy", "smile", "oh", "sad", "crying", "disturbed", "fire", "evil"}},
        {"spine/field_objects/onigiri", {"normal", "hit"}},
        {"spine/field_objects/jelly", {"normal", "hit"}},
        {"spine/field_objects/octopus", {"normal", "hit"}},
        {"spine/field_objects/balloon", {"normal", "hit1", "hit2"}},
        {"spine/field_objects/dash", {"normal"}},
        {"spine/field_objects/vamp", {"normal", "hit"}},
        {"spine/field_objects/samurai", {"normal", "hit"}},
        {"spine/field_objects/football", {"normal", "hit"}},
        {"spine/field_objects/polar", {"normal", "hit"}},
        {"spine/field_objects/boss0", {"normal", "hit"}},
        {"spine/field_objects/boss1", {"normal"}},
        {"spine/field_objects/boss2", {"normal"}},
        {"spine/field_objects/boss3", {"normal", "hit"}},
        {"spine/field_objects/hit_obj_arrow", {"animation"}},
        {"spine/field_objects/chest", {"open"}},
    };
    for (const SkeletonCase& c : cases) {
        std::string base = c.file;
        eng::SkeletonNode* node = eng::SkeletonNode::createWithFile(base + ".json", base + ".atlas");
        ASSERT_NE(node, nullptr) << base;
        for (const char* anim : c.animations) {
            ASSERT_TRUE(node->setAnimation(0, anim, false)) << base << " " << anim;
            // Allows at most 180 steps of 1/60 second, which is 3 seconds of animation time. The
            // cap stops a clip that never completes from hanging the test; a new clip longer than
            // 3 seconds would need a higher one.
            for (int i = 0; i < 180 && !node->isAnimationComplete(); ++i) node->update(1 / 60.f);
            EXPECT_TRUE(node->isAnimationComplete()) << base << " " << anim << " never ends";
            // The count has to start afresh with every setAnimation: the emoji skeleton plays
            // eight clips on one node and must report 1 after each, not 8 at the end.
            EXPECT_EQ(node->getCompletionCount(), 1) << base << " " << anim;
        }
        // An unknown name must be refused with false, which is what gives the ASSERT_TRUE on the
        // real names its meaning.
        EXPECT_FALSE(node->setAnimation(0, "no_such_animation", true));
    }
}

TEST_F(Skeletons, ParticleFileLoads) {
    // Checks only that the plist yields a system; no particles are emitted or stepped here.
    eng::ParticleSystem* p = eng::ParticleSystem::create("particle/hit_obj_star.plist");
    EXPECT_NE(p, nullptr);
}

}  // namespace
