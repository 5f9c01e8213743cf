/*
 * Answers the shops' questions about currency, price, item count and wording from constant tables.
 * Amounts pass through Scramble::value when the tables are built by S() and once more in get()
 * when they are read, so everything here rests on that function undoing itself. The lookups check
 * their indexes before touching a table and fall back to a neutral value, while the text getters
 * first map the language with lang(). The same text arrays are listed in kTables for
 * getTextTables().
 */
#include "front/shop/ShopTables.h"

#include <cstdint>
#include <cstring>

#include "data/Scramble.h"

namespace {

constexpr uint32_t S(uint32_t v) {
    return Scramble::value(v);
}
int get(uint32_t stored) {
    return static_cast<int>(Scramble::value(stored));
}
// A language outside 0-3 becomes 1, the English column, so the text getters can index without a
// further check: lang(7) and lang(-1) both give 1.
int lang(int language) {
    return language >= 0 && language <= 3 ? language : 1;
}
bool inRange(int v, int n) {
    return v >= 0 && v < n;
}

constexpr int C = ShopTables::PRICE_COINS;
constexpr int D = ShopTables::PRICE_DIA;
// The real row lengths of kCharType and kCharPrice. Shorter rows are filled up with plain zeros,
// not S(0), and a zero type reads as PRICE_DIA, so an entry past the count must not be read:
// caddie id 4 is refused although the array has 13 columns.
constexpr int kCharCount[ShopTables::CNT_SHOP] = {13, 4, 5, 5};
constexpr int kCharType[ShopTables::CNT_SHOP][13] = {
    {C, C, C, D, C, C, C, D, D, D, D, D, D},
    {C, C, D, D},
    {C, C, C, D, D},
    {C, C, C, C, D},
};
constexpr uint32_t kCharPrice[ShopTables::CNT_SHOP][13] = {
    {S(0), S(3000), S(8000), S(30), S(15000), S(25000), S(40000), S(50), S(60), S(80), S(100), S(120),
     S(150)},
    {S(0), S(5000), S(30), S(60)},
    {S(0), S(2000), S(6000), S(40), S(80)},
    {S(100), S(300), S(600), S(1000), S(20)},
};
constexpr uint32_t kRepair[5] = {S(0), S(36), S(59), S(89), S(100)};
// Golfer 0 cannot be trained.
constexpr uint32_t kTraining[13] = {S(0),   S(100), S(150), S(150), S(200), S(250), S(300),
                                    S(300), S(400), S(500), S(500), S(600), S(600)};

// The counts follow the offer pictures; pages 1-3 list twice the price, halved by the divisor.
constexpr uint32_t kItemCount[ShopTables::CNT_PAGE][ShopTables::CNT_OFFER] = {
    {S(5), S(10), S(50), S(100)},
    {S(2), S(4), S(10), S(90)},
    {S(1), S(5), S(10), S(90)},
    {S(2), S(4), S(10), S(90)},
};
// The price of the whole pack before division: page 1, offer 1 stores 1520, which the divisor 2
// turns into 760 for 4 pieces.
constexpr uint32_t kItemPrice[ShopTables::CNT_PAGE][ShopTables::CNT_OFFER] = {
    {S(1500), S(2800), S(13000), S(24000)},
    {S(800), S(1520), S(3600), S(30000)},
    {S(600), S(2800), S(5400), S(44000)},
    {S(1000), S(1900), S(4600), S(38000)},
};
// 1.0f and 2.0f as bits.
constexpr uint32_t kDivisor[ShopTables::CNT_PAGE] = {S(0x3F800000u), S(0x40000000u), S(0x40000000u),
                                                     S(0x40000000u)};
constexpr int kBadge[ShopTables::CNT_PAGE] = {1, 0, 0, 0};
constexpr uint32_t kCoinCount[ShopTables::CNT_OFFER] = {S(1000), S(5500), S(12000), S(65000)};
constexpr uint32_t kCoinPrice[ShopTables::CNT_OFFER] = {S(10), S(50), S(100), S(500)};

const char* const kVideoCount[4] = {"##번 이용 가능", "Available ## time(s)", "##回利用可能", "可以使用##次"};
const char* const kCoins[4] = {"골드", "Gold", "ゴールド", "金幣"};
const char* const kDia[4] = {"다이아", "Dia", "ダイアモンド", "鑽石"};
const char* const kTickets[4] = {"티켓", "Ticket", "チケット", "使用券"};
const char* const kLevelLock[4] = {"레벨 ##부터 구매할 수 있습니다.", "Available from level ##.",
                                   "レベル##から購入できます。", "等級##起可購買。"};
const char* const kOptionLabels[4][ShopTables::CNT_OPTION_SWITCH] = {
    {"배경음", "효과음", "진동"},
    {"Music", "Sound", "Vibration"},
    {"BGM", "効果音", "振動"},
    {"背景音樂", "音效", "震動"},
};

// Presents a four-language word as a table of one row. The four pointers address neighbouring
// elements of one array, so the count must stay 1; a larger one would run into the next language.
constexpr TEXT_TABLE_ word(const char* name, const char* const (&t)[4]) {
    return {name, {&t[0], &t[1], &t[2], &t[3]}, 1, nullptr, 0};
}
constexpr TEXT_TABLE_ kTables[] = {
    word("shop video count", kVideoCount),
    word("shop coins word", kCoins),
    word("shop dia word", kDia),
    word("shop tickets word", kTickets),
    word("shop level lock", kLevelLock),
    {"option labels",
     {kOptionLabels[0], kOptionLabels[1], kOptionLabels[2], kOptionLabels[3]},
     ShopTables::CNT_OPTION_SWITCH,
     nullptr,
     0},
};

}  // namespace

namespace ShopTables {

int getCharPriceType(int shop, int id) {
    // The shop is tested first because kCharCount[shop] is itself an array read.
    if (!inRange(shop, CNT_SHOP) || !inRange(id, kCharCount[shop])) return PRICE_COINS;
    return kCharType[shop][id];
}

int getCharPrice(int shop, int id) {
    if (!inRange(shop, CNT_SHOP) || !inRange(id, kCharCount[shop])) return 0;
    return get(kCharPrice[shop][id]);
}

int getRepairPrice(int club) {
    return inRange(club, 5) ? get(kRepair[club]) : 0;
}

int getTrainingBasePrice(int golfer) {
    return inRange(golfer, 13) ? get(kTraining[golfer]) : 0;
}

int getItemShopCount(int page, int offer) {
    return inRange(page, CNT_PAGE) && inRange(offer, CNT_OFFER) ? get(kItemCount[page][offer]) : 0;
}

int getItemShopBasePrice(int page, int offer) {
    return inRange(page, CNT_PAGE) && inRange(offer, CNT_OFFER) ? get(kItemPrice[page][offer]) : 0;
}

// An unknown page gives 1, so dividing by the result leaves a price unchanged. The table holds the
// float's bits; memcpy moves them as they are, where a numeric cast would turn 0x40000000 into
// 1073741824 instead of 2.0.
float getItemShopDivisor(int page) {
    if (!inRange(page, CNT_PAGE)) return 1.f;
    const uint32_t bits = Scramble::value(kDivisor[page]);
    float f = 1.f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool getItemShopBadge(int page) {
    return inRange(page, CNT_PAGE) && kBadge[page] == 1;
}

int getCoinShopCount(int offer) {
    return inRange(offer, CNT_OFFER) ? get(kCoinCount[offer]) : 0;
}

int getCoinShopPrice(int offer) {
    return inRange(offer, CNT_OFFER) ? get(kCoinPrice[offer]) : 0;
}

const char* getVideoCountText(int language) {
    return kVideoCount[lang(language)];
}
const char* getCoinsWord(int language) {
    return kCoins[lang(language)];
}
const char* getDiaWord(int language) {
    return kDia[lang(language)];
}
const char* getTicketsWord(int language) {
    return kTickets[lang(language)];
}
const char* getLevelLockText(int language) {
    return kLevelLock[lang(language)];
}
const char* getOptionLabel(int option, int language) {
    // Rows are languages and columns are options, so option 2 in language 1 is "Vibration".
    return inRange(option, CNT_OPTION_SWITCH) ? kOptionLabels[lang(language)][option] : "";
}
TEXT_TABLE_LIST_ getTextTables() {
    // The count follows the array size, so a table added to kTables is reported without another
    // change.
    return {kTables, static_cast<int>(sizeof kTables / sizeof kTables[0])};
}

}  // namespace ShopTables
