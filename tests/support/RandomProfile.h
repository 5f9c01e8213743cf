/*
 * Turns a stream of random numbers into a filled GameData: fill() walks through the profile part
 * by part, and between() and seconds() make the draws. The generator is passed by reference and is
 * the one source of variation, so a seed gives the same profile again under the same compiler and
 * standard library. Adding, removing or moving a draw changes the values drawn after it for that
 * seed.
 */
#pragma once
// A random profile within the profile's own limits (levels 1..99, coins and dia up to
// 999,999,999, tickets up to 999, the catalogue's golfers, caddies, items and trophies, up to 100
// rewarded mails, every mission and course record), drawn from `random` only. Header only: the
// data tests and the kill trials of tests/reliability share it.

#include <random>

#include "data/FieldResult.h"
#include "data/FieldResultSum.h"
#include "data/GameData.h"
#include "data/GolferData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/Trophy.h"

namespace random_profile {

inline int between(std::mt19937& r, int lo, int hi) {  // inclusive
    return std::uniform_int_distribution<int>(lo, hi)(r);
}

// Draws whole thousandths up to 4,000,000, so the result lies in 0..4000; a draw of 61,500 gives
// 61.5.
inline float seconds(std::mt19937& r) {
    return static_cast<float>(between(r, 0, 4000000)) / 1000.f;
}

// Fills `g` (a fresh profile) and marks it loaded, so that it may be saved.
inline void fill(GameData& g, std::mt19937& r) {
    g.setLoaded(true);
    g.setClearTutorial(between(r, 0, 255));
    g.setLevel(between(r, 1, 99));
    g.setExp(between(r, 0, 65535));
    g.setUpgradePoint(between(r, 0, 255));
    g.setDias(between(r, 0, 999999999));
    g.setCoins(between(r, 0, 999999999));
    g.setTickets(between(r, 0, 999));
    // Golfer 0 is left as the fresh profile has it. Each other golfer is bought one time in three,
    // and training is applied just after the purchase.
    for (int i = 1; i < GolferData::CNT_GOLFER; ++i) {
        if (between(r, 0, 2) != 0) continue;
        g.buyGolfer(i);
        g.applyGolferTraining(i, between(r, 0, 5));
    }
    for (int i = 1; i < CaddieData::CNT_CADDIE; ++i)
        if (between(r, 0, 1) != 0) g.buyCaddie(i);
    for (int k = 0; k < Item::CNT_KIND; ++k)
        for (int id = 0; id < Item::getCntItem(k); ++id)
            if (between(r, 0, 1) != 0) g.addItem(k, id, between(r, 1, 999));
    for (int t = 0; t < Trophy::CNT_GROUP; ++t)
        for (int id = 0; id < Trophy::CNT_PER_GROUP; ++id)
            if (between(r, 0, 2) == 0) g.setTrophyCnt(t, id, between(r, 1, Trophy::MAX_CNT));
    for (int c = 0; c < GameData::CNT_FIELD; ++c)
        for (int m = 0; m < GameData::CNT_MISSION_SLOT; ++m) {
            g.getMission(c, m)->setState(between(r, 0, 255));
            g.getMission(c, m)->setStar(between(r, 0, 3));
        }
    // The draw is widened before it is multiplied: 2,000,000,000 * 1000 does not fit an int.
    g.setTotalFlyDst(static_cast<unsigned long long>(between(r, 0, 2000000000)) * 1000ull);
    g.setNoticeDay(static_cast<uint32_t>(between(r, 1, 30000)));
    g.setLastTicketTime(static_cast<uint32_t>(between(r, 0, 2000000000)));
    g.setCntInvite(static_cast<uint32_t>(between(r, 0, 100000)));
    g.clearMailAll(false);
    // One profile in four gets MAX_MAIL mails, so the full mailbox comes up often; the others get
    // 0 to 12.
    const int mails = between(r, 0, 3) == 0 ? GameData::MAX_MAIL : between(r, 0, 12);
    for (int i = 0; i < mails; ++i)
        g.addMail(between(r, 0, 9), between(r, 0, 2), 0, between(r, 1, 999), between(r, 0, 65535),
                  static_cast<uint32_t>(between(r, 0, 2000000000)));
    for (int c = 0; c < GameData::CNT_FIELD; ++c) {
        // About half of the courses keep no best result and no course record.
        if (between(r, 0, 1) == 0) continue;
        FieldResultSum best;
        best.setData(c, between(r, -40, 80), seconds(r), seconds(r), false);
        g.setFieldResultBest(c, best);
        FieldResult* f = g.getFieldResultCourse(c);
        f->setFIeldID(c);
        f->setStateField(between(r, 0, 255));
        // between() includes its upper end, hence the - 1.
        f->setIndexHole(between(r, 0, FieldResult::CNT_HOLE - 1));
        for (int h = 0; h < FieldResult::CNT_HOLE; ++h) {
            HoleResult* hole = f->getHoleResult(h);
            hole->setPar(between(r, 3, 5));
            hole->setShots(between(r, 1, 10));
            hole->setScore(between(r, -3, 5));
            hole->setTimes(seconds(r));
            hole->setCntOB(between(r, 0, 9));
            hole->setCntHzd(between(r, 0, 9));
            hole->setCntMllgn(between(r, 0, 9));
            hole->setCoins(between(r, 0, 65535));
            hole->setMaxDst(seconds(r));
        }
    }
    // The count is drawn once, before the first pass; a draw of 0 adds no result.
    for (int i = between(r, 0, GameData::CNT_LAST_RESULT); i > 0; --i) {
        FieldResultSum last;
        last.setData(between(r, 0, GameData::CNT_FIELD - 1), between(r, -40, 80), seconds(r), seconds(r),
                     false);
        g.addLastFieldResult(last);
    }
}

}  // namespace random_profile
