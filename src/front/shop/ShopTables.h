#pragma once
// Prices, counts and texts of the shops. Prices and counts are kept scrambled (the profile's
// value protection) and unscrambled on every read.

#include "core/TextTable.h"

namespace ShopTables {
enum PriceType : int { PRICE_DIA = 0, PRICE_COINS = 1, PRICE_EVENT = 0x10000 };
enum Shop : int { SHOP_GOLFER = 0, SHOP_CADDIE = 1, SHOP_CLUB = 2, SHOP_BALL = 3, CNT_SHOP = 4 };
constexpr int CNT_PAGE = 4;
constexpr int CNT_OFFER = 4;
constexpr int CNT_BALL_PACK = 10;
constexpr long long MAX_COINS = 999999999;
constexpr const char* MAX_COINS_TEXT = "999,999,999";

// Character and equipment shops: currency (PriceType) and price of entry `id`; 0 outside.
int getCharPriceType(int shop, int id);
int getCharPrice(int shop, int id);
// Coins per durability point of a club repair.
int getRepairPrice(int club);
// Base training price of a golfer (doubled by every training done).
int getTrainingBasePrice(int golfer);

// Item shop: page 0 tickets, 1-3 consumables 0-2.
int getItemShopCount(int page, int offer);
int getItemShopBasePrice(int page, int offer);
float getItemShopDivisor(int page);
bool getItemShopBadge(int page);
// Coin shop: coins received and dia paid.
int getCoinShopCount(int offer);
int getCoinShopPrice(int offer);

// Words by language (0-3; others read English).
const char* getVideoCountText(int language);  // "##" = the count
const char* getCoinsWord(int language);
const char* getDiaWord(int language);
const char* getTicketsWord(int language);
const char* getLevelLockText(int language);  // "##" = the level
// Option switches: 0 music, 1 effects, 2 vibration.
constexpr int CNT_OPTION_SWITCH = 3;
const char* getOptionLabel(int option, int language);
// The word tables above, for the checks over every text.
TEXT_TABLE_LIST_ getTextTables();
}  // namespace ShopTables
