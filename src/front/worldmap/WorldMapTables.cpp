/*
 * Answers index lookups for the world map from constant arrays: positions, names, prices and
 * texts. A field or slot index is checked before an array is read, while a language index goes
 * through TextTables::normalize, whose result picks one of the four language rows. kTables
 * describes the same text arrays a second time, so getTextTables exposes the very strings that the
 * getters return.
 */
#include "front/worldmap/WorldMapTables.h"

#include "data/Scramble.h"
#include "data/TextTables.h"

namespace {

// Field 0's path is drawn on its picture; the other fields follow the same kind of winding path.
const int16_t kStages[WorldMapTables::CNT_FIELD][WorldMapTables::CNT_SLOT][2] = {
    {{551, 770},  {691, 824},  {682, 764},  {713, 776},  {744, 726},  {776, 705}, {807, 730},
     {838, 780},  {869, 813},  {900, 802},  {932, 756},  {963, 713},  {994, 709}, {1025, 748},
     {1056, 797}, {1088, 815}, {1119, 787}, {1150, 711}, {1150, 711}, {0, 0}},
    {{551, 818},  {586, 807},  {621, 756},  {657, 709},  {692, 704},  {727, 746}, {762, 799},
     {798, 820},  {833, 790},  {868, 735},  {903, 701},  {939, 716},  {974, 768}, {1009, 813},
     {1044, 814}, {1080, 769}, {1115, 717}, {1150, 701}, {1150, 701}, {0, 0}},
    {{551, 791},  {586, 736},  {621, 701},  {657, 716},  {692, 767},  {727, 813}, {762, 814},
     {798, 770},  {833, 718},  {868, 701},  {903, 733},  {939, 788},  {974, 819}, {1009, 801},
     {1044, 749}, {1080, 705}, {1115, 708}, {1150, 754}, {1150, 754}, {0, 0}},
    {{551, 719},  {586, 701},  {621, 732},  {657, 787},  {692, 819},  {727, 802}, {762, 750},
     {798, 706},  {833, 707},  {868, 753},  {903, 804},  {939, 819},  {974, 784}, {1009, 729},
     {1044, 700}, {1080, 721}, {1115, 775}, {1150, 816}, {1150, 816}, {0, 0}},
    {{551, 707},  {586, 752},  {621, 804},  {657, 819},  {692, 785},  {727, 730}, {762, 700},
     {798, 721},  {833, 774},  {868, 816},  {903, 811},  {939, 763},  {974, 713}, {1009, 702},
     {1044, 739}, {1080, 794}, {1115, 820}, {1150, 796}, {1150, 796}, {0, 0}},
};

// The first index is the normalized language (Korean, English, Japanese, Chinese), the second the
// field. Columns must keep the field order of kStages and kPricesStored, because one field number
// indexes all three arrays.
const char* const kFieldNames[4][WorldMapTables::CNT_FIELD] = {
    {"대한민국", "중국", "일본", "미국", "얼음왕국"},
    {"Korea", "China", "Japan", "USA", "Ice Kingdom"},
    {"韓国", "中国", "日本", "アメリカ", "氷の王国"},
    {"大韓民國", "中國", "日本", "美國", "冰雪王國"},
};

// Dia prices, each byte through the profile's permutation. Field 0 opens with the tutorial.
constexpr int32_t kPricesStored[WorldMapTables::CNT_FIELD] = {
    Scramble::value<int32_t>(0), Scramble::value<int32_t>(30), Scramble::value<int32_t>(50),
    Scramble::value<int32_t>(80), Scramble::value<int32_t>(120)};

const char* const kItemDescs[4][WorldMapTables::CNT_CONSUMABLE] = {
    {"비거리 +50% 증가", "벌타 없이 다시 칠 수 있어요.", "몬스터를 없애 줘요."},
    {"Adds +50% driving distance", "It allows a penalty-free stroke.", "It eliminates monsters."},
    {"飛距離 +50%", "ペナルティなしで打ち直せます。", "モンスターを消します。"},
    {"擊球距離 +50%", "可以無罰桿重打。", "消除怪物。"},
};
const char* const kHole[4] = {"홀", "Hole", "ホール", "洞"};
const char* const kPlaytime[4] = {"플레이 시간:  ", "Playtime:  ", "プレイ時間:  ", "遊戲時間:  "};
const char* const kScore[4] = {"스코어", "Score", "スコア", "分數"};

// N is deduced from the array, so a longer row changes the entry count by itself. t[0] to t[3]
// decay to pointers to the first string of each language, which is why N has to be passed along
// with them.
template <int N>
constexpr TEXT_TABLE_ table(const char* name, const char* const (&t)[4][N]) {
    return {name, {t[0], t[1], t[2], t[3]}, N, nullptr, 0};
}
// A single word has one string per language, so the address of each element stands in for a row of
// length 1: for kHole, &t[1] is a one-entry row holding "Hole".
constexpr TEXT_TABLE_ word(const char* name, const char* const (&t)[4]) {
    return {name, {&t[0], &t[1], &t[2], &t[3]}, 1, nullptr, 0};
}
constexpr TEXT_TABLE_ kTables[] = {
    table("world map field names", kFieldNames),
    table("item selection texts", kItemDescs),
    word("continue: hole", kHole),
    word("continue: playtime", kPlaytime),
    word("continue: score", kScore),
};

bool inField(int field) {
    return field >= 0 && field < WorldMapTables::CNT_FIELD;
}

}  // namespace

void WorldMapTables::getStagePos(int field, int slot, int& x, int& y) {
    // Both outputs are set before the check, so a rejected index still leaves defined values. Slot
    // 19 is stored as (0, 0) in each field, so it reads the same as a bad index; slots 17 and 18
    // share one position. Field 1, slot 2 gives (621, 756).
    x = y = 0;
    if (!inField(field) || slot < 0 || slot >= CNT_SLOT) return;
    x = kStages[field][slot][0];
    y = kStages[field][slot][1];
}

const char* WorldMapTables::getFieldName(int field, int lang) {
    // The language is the outer index: field 3 in language 2 reads row 2, column 3, "アメリカ".
    return inField(field) ? kFieldNames[TextTables::normalize(lang)][field] : "";
}

int WorldMapTables::getFieldPrice(int field) {
    // The table was built with Scramble::value and is read with it again, so the function must be
    // its own inverse: the stored form of 50 for field 2 has to come back as 50. A result of 0 can
    // mean field 0 or a field out of range.
    return inField(field) ? Scramble::value(kPricesStored[field]) : 0;
}

const char* WorldMapTables::getItemDesc(int slot, int lang) {
    return slot >= 0 && slot < CNT_CONSUMABLE ? kItemDescs[TextTables::normalize(lang)][slot] : "";
}

const char* WorldMapTables::getWordHole(int lang) {
    // No range check is needed here, since normalize maps other languages to English.
    return kHole[TextTables::normalize(lang)];
}
const char* WorldMapTables::getWordPlaytime(int lang) {
    return kPlaytime[TextTables::normalize(lang)];
}
const char* WorldMapTables::getWordScore(int lang) {
    return kScore[TextTables::normalize(lang)];
}

TEXT_TABLE_LIST_ WorldMapTables::getTextTables() {
    // The count comes from the array itself, so a new text table only has to be added to kTables.
    return {kTables, static_cast<int>(sizeof kTables / sizeof kTables[0])};
}
