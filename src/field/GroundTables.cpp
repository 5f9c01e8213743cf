/*
 * Supplies the constant look-up data for how the ball behaves, sounds and looks on each ground.
 * The three float tables have range-checked accessors in the header; the sound and picture tables
 * are plain arrays, so a caller must check its own index. Entries are matched by position alone,
 * so a new ground or ball item needs a value in each table that shares its index.
 */
#include "field/GroundTables.h"

const float GroundTables::LANDING_FACTOR[CNT_GROUND] = {0.6f, 0.6f, 0.5f, 0.4f, 0.7f, 0.2f, 0.7f, 0.f};
// Green damps the ball least (0.24) and out of bounds most (100), where it stops almost at once.
const float GroundTables::BASE_DAMPING[CNT_GROUND] = {1.f, 1.f, 1.5f, 10.f, 0.24f, 3.f, 1.f, 100.f};
const float GroundTables::GROUND_RESISTANCE[CNT_GROUND] = {0.01f, 0.01f, 0.03f, 1.f, 0.005f, 0.f, 0.01f, 0.f};
const int GroundTables::BOUNCE_SOUND[5] = {34, 35, 36, 34, 34};
const int GroundTables::GROUND_TEXT_SOUND[10] = {-1, 54, 55, 56, -1, 57, -1, 58, 60, 60};
// Entries 0 to 7 follow the ground states; 8 and 9 are further texts for a good approach to the
// green.
const char* const GroundTables::GROUND_TEXT_FRAMES[10] = {"ground_ball_txt_fairway.png",
                                                          "ground_ball_txt_fairway.png",
                                                          "ground_ball_txt_rough.png",
                                                          "ground_ball_txt_bunker.png",
                                                          "ground_ball_txt_green.png",
                                                          "ground_ball_txt_hazard.png",
                                                          "ground_ball_txt_holein.png",
                                                          "ground_ball_txt_ob.png",
                                                          "ground_ball_txt_green_niceapproach.png",
                                                          "ground_ball_txt_green_perfectapproach.png"};
// Seven entries for eight ground states: out of bounds (7) has no picture and must not be used as
// an index.
const char* const GroundTables::BALL_STATE_FRAMES[7] = {
    "ui_ballstat_fairway.png", "ui_ballstat_fairway.png", "ui_ballstat_rough.png",  "ui_ballstat_bunker.png",
    "ui_ballstat_green.png",   "ui_ballstat_hazard.png",  "ui_ballstat_holecup.png"};
const char* const GroundTables::BALL_FRAMES[5] = {"game_ball00_default.png", "game_ball01_angry.png",
                                                  "game_ball02_tang.png", "game_ball03_gold.png",
                                                  "game_ball04_volley.png"};
const char* const GroundTables::OB_BALL_FRAMES[5] = {"item_ball00_default.png", "item_ball01_angry.png",
                                                     "item_ball02_tang.png", "item_ball03_gold.png",
                                                     "item_ball04_volley.png"};
const char* const GroundTables::HAZARD_SPLASH_FRAMES[5] = {"effect_hazard0.png", "effect_hazard1.png",
                                                           "effect_hazard2.png", "effect_hazard3.png",
                                                           "effect_hazard4.png"};
// Player::setEmoticon picks by position and plays the name as an animation, so the order must
// stay.
const char* const GroundTables::EMOTICONS[8] = {"happy",  "smile",     "oh",   "sad",
                                                "crying", "disturbed", "fire", "evil"};
