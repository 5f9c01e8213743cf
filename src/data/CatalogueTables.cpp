// Golfers, caddies, items, attendance rewards and trophies.

#include "data/DataTables.h"
#include "data/Item.h"
#include "data/Scramble.h"

namespace DataTables {

namespace {
// Turns a readable amount into the stored form that countStored and rewardStored hold. Each amount
// in the reward and trophy tables has to pass through here, or it would not be in the scrambled
// form those fields are declared to have.
constexpr int32_t S(int32_t v) {
    return Scramble::value(v);
}
}  // namespace

// Columns are restrict level, power, accuracy, spin and training limit. The row number ties a
// golfer to the same column of kGolferNames: row 2, {3, 110, 105, 100, 4}, is Jake. Rows 11 and 12
// hold equal numbers and differ only in name.
const GolferRow kGolfers[13] = {
    {0, 100, 100, 100, 0},  {1, 104, 102, 100, 4}, {3, 110, 105, 100, 4},  {3, 100, 105, 110, 4},
    {5, 106, 105, 104, 4},  {8, 108, 105, 102, 3}, {10, 115, 110, 104, 3}, {10, 104, 110, 115, 3},
    {15, 120, 115, 108, 3}, {1, 130, 130, 170, 3}, {1, 170, 130, 130, 3},  {1, 150, 150, 150, 3},
    {1, 150, 150, 150, 3},
};

// Indexed by language, then golfer; the languages run Korean, English, Japanese, traditional
// Chinese. A row with too few texts still compiles and leaves null pointers at its end, so a new
// golfer needs a text in all four.
const char* const kGolferNames[CNT_LANG][13] = {
    {"대니", "미나", "제이크", "소피", "레오", "하나", "맥스", "유리", "브루노 선장", "닌자 카이",
     "아이언 골렘", "황금 호랑이", "은빛 드래곤"},
    {"Danny", "Mina", "Jake", "Sophie", "Leo", "Hana", "Max", "Yuri", "Captain Bruno", "Ninja Kai",
     "Iron Golem", "Golden Tiger", "Silver Dragon"},
    {"ダニー", "ミナ", "ジェイク", "ソフィー", "レオ", "ハナ", "マックス", "ユリ", "ブルーノ船長", "忍者カイ",
     "アイアンゴーレム", "ゴールデンタイガー", "シルバードラゴン"},
    {"丹尼", "美娜", "傑克", "蘇菲", "里歐", "哈娜", "麥克斯", "尤莉", "布魯諾船長", "忍者凱", "鋼鐵魔像",
     "黃金虎", "銀龍"},
};

const char* const kCaddieNames[CNT_LANG][4] = {
    {"강아지 핍", "코코", "로보", "요정 루루"},
    {"Pip the Puppy", "Coco", "Robo", "Fairy Lulu"},
    {"子犬のピップ", "ココ", "ロボ", "妖精ルル"},
    {"小狗皮普", "可可", "羅博", "精靈露露"},
};

namespace {
constexpr uint32_t P = Item::EFFECT_POWER;
constexpr uint32_t SP = Item::EFFECT_SPIN;
constexpr uint32_t CO = Item::EFFECT_COURSE;
constexpr uint32_t UN = Item::EFFECT_UNLIMITED;
// Packs four amounts into one value, a byte each, with power lowest: effect(2, 0, 3, 2) gives
// 0x02030002. Nothing is masked, so each amount must stay within 0..255; a power of 256 would read
// as accuracy 1.
constexpr uint32_t effect(uint32_t power, uint32_t accuracy, uint32_t spin, uint32_t course1) {
    return power | accuracy << 8 | spin << 16 | course1 << 24;
}
}  // namespace

// kClubs takes its pictures from here by index, so changing the order gives clubs each other's
// picture.
const char* const kClubRsrcs[5] = {"item_club00_default.png", "item_club01_stick.png", "item_club02_bat.png",
                                   "item_club03_pan.png", "item_club04_hammer.png"};
const char* const kBallRsrcs[5] = {"item_ball00_default_big.png", "item_ball01_angry_big.png",
                                   "item_ball02_tang_big.png", "item_ball03_gold_big.png",
                                   "item_ball04_volley_big.png"};
const char* const kConsumableRsrcs[3] = {"item_drink.png", "item_mulligan.png",
                                         "item_no_fieldobj_gimbab.png"};

// The flags name just the amounts that are not zero: the last club has a course byte of 0 and so
// no CO. The default club carries UN alone, with value 0.
const ItemRow kClubs[5] = {
    {kClubRsrcs[0], UN, 0},
    {kClubRsrcs[1], P | SP | CO, effect(3, 0, 1, 1)},
    {kClubRsrcs[2], P | SP | CO, effect(2, 0, 3, 2)},
    {kClubRsrcs[3], P | SP | CO, effect(4, 0, 3, 3)},
    {kClubRsrcs[4], P | SP, effect(10, 0, 5, 0)},
};
const ItemRow kBalls[5] = {
    {kBallRsrcs[0], UN, 0},
    {kBallRsrcs[1], P, effect(2, 0, 0, 0)},
    {kBallRsrcs[2], SP, effect(0, 0, 2, 0)},
    {kBallRsrcs[3], P, effect(3, 0, 0, 0)},
    {kBallRsrcs[4], P, effect(4, 0, 0, 0)},
};
// Only the first row packs an amount, 50 power; the other two act by flag alone and keep value 0.
const ItemRow kConsumables[3] = {
    {kConsumableRsrcs[0], P, effect(50, 0, 0, 0)},
    {kConsumableRsrcs[1], Item::EFFECT_MULLIGAN, 0},
    {kConsumableRsrcs[2], Item::EFFECT_REMOVE_OBJECTS, 0},
};

// The first five columns follow the rows of kClubs. Index 5 is valid for names only, as kClubs
// ends at 4.
const char* const kClubNames[CNT_LANG][6] = {
    {"기본 클럽", "엘프 지팡이", "좀비 배트", "헤라의 프라이팬", "토르의 망치", "다음엔 무엇이 나올까요?"},
    {"BASIC CLUB", "ELF STICK", "ZOMBIE BAT", "HERA'S FRYING PAN", "THOR'S HAMMER",
     "What will show up next?"},
    {"ベーシッククラブ", "エルフのステッキ", "ゾンビバット", "ヘラのフライパン", "トールのハンマー",
     "次は何が出るかな？"},
    {"基本球桿", "精靈手杖", "殭屍球棒", "赫拉的平底鍋", "索爾之錘", "下一個會是什麼呢？"},
};
const char* const kBallNames[CNT_LANG][6] = {
    {"기본 공", "앵그리 볼", "야광 탱탱볼", "묵직한 황금 공", "무지개 비치볼", "다음엔 무엇이 나올까요?"},
    {"BASIC BALL", "ANGRY BALL", "LUMINOUS BOUNCY BALL", "HEAVY GOLD BALL", "RAINBOW BEACH BALL",
     "What will show up next?"},
    {"ベーシックボール", "怒りのボール", "光るスーパーボール", "重たい金のボール", "虹色ビーチボール",
     "次は何が出るかな？"},
    {"基本球", "憤怒球", "夜光彈力球", "沉甸甸的金球", "彩虹海灘球", "下一個會是什麼呢？"},
};
// There is no placeholder column here, so the index must stay below 3, as in kConsumables.
const char* const kConsumableNames[CNT_LANG][3] = {
    {"파워 주스", "멀리건", "몬스터 제거"},
    {"POWER JUICE", "MULLIGAN", "DELETE MONSTER"},
    {"パワージュース", "マリガン", "モンスター消去"},
    {"能量果汁", "重打", "清除怪物"},
};

// Kinds: 0 dia, 1 coins, 2 tickets, 8 consumable (6 + item kind 2), 5 caddie.
const RewardRow kAttendance[30] = {
    // week 1
    {2, 0, S(3)},
    {1, 0, S(100)},
    {1, 0, S(150)},
    {8, 0, S(1)},
    {8, 2, S(1)},
    {8, 1, S(1)},
    {0, 0, S(3)},
    // week 2
    {8, 2, S(1)},
    {8, 0, S(2)},
    {0, 0, S(2)},
    {1, 0, S(200)},
    {8, 1, S(2)},
    {1, 0, S(250)},
    {0, 0, S(5)},
    // week 3
    {8, 1, S(2)},
    {1, 0, S(300)},
    {1, 0, S(300)},
    {8, 0, S(2)},
    {8, 2, S(2)},
    {8, 1, S(2)},
    {0, 0, S(5)},
    // week 4
    {8, 2, S(3)},
    {8, 0, S(3)},
    {0, 0, S(3)},
    {1, 0, S(400)},
    {8, 1, S(3)},
    {1, 0, S(500)},
    {0, 0, S(10)},
    // 10th and 30th invitation
    {0, 0, S(10)},
    {5, 1, S(1)},
};

// Row 0 reads: icon 0, check kind 1, earn kind 1, condition type 1 with value 9, reward kind 1,
// amount 15. Only the amount is scrambled. Condition values may be negative (-1, -2, -3), so that
// column has to stay signed.
const TrophyRow kTrophies[15] = {
    {0, 1, 1, 1, 9, 1, S(15)},  {1, 2, 1, 2, -1, 1, S(20)}, {2, 4, 1, 4, 230, 2, S(1)},
    {3, 1, 1, 5, 0, 1, S(10)},  {4, 2, 1, 2, 0, 2, S(1)},   {0, 2, 1, 2, -2, 2, S(2)},
    {1, 1, 1, 7, 0, 1, S(25)},  {2, 4, 1, 9, 3, 2, S(2)},   {4, 4, 1, 8, 4, 2, S(1)},
    {4, 4, 1, 8, 9, 1, S(25)},  {3, 4, 1, 8, 18, 1, S(85)}, {0, 4, 1, 9, 18, 1, S(100)},
    {1, 2, 1, 2, -3, 1, S(85)}, {2, 4, 1, 9, 5, 2, S(5)},   {3, 2, 1, 3, 1, 1, S(35)},
};

}  // namespace DataTables
