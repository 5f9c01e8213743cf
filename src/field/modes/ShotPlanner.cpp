/*
 * Turns a ball's situation into club, power and accuracy, in two separate ways. The plan method
 * settles a club, asks the ShotGuide where trial powers land, shortens the shot if penalty ground
 * lies around the landing, and adds the skill's error last. The planComputer method searches
 * nothing: it takes distance over reach as the power rate, removes a share for roll and draws the
 * errors by level. Both draw from the random source passed in, so adding or reordering draws
 * changes what a repeatable source produces.
 */
#include "field/modes/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "field/ClubTables.h"

namespace {
constexpr float kPixelsPerMetre = 20.f;
constexpr int kLie_Tee = 0;
constexpr int kLie_Green = 4;
// The putter is aimed by the green's slope more strongly than a full shot (the ball rolls it).
constexpr float kPuttSlopeFactor = 5.f;
constexpr int kSearchSteps = 24;
constexpr int kLayUpTries = 8;
constexpr float kLayUpStep = 0.1f;     // each lay-up try is this share of the distance shorter
constexpr float kShortStrike = 0.85f;  // an imperfect strike lands this much short
constexpr float kZoneStep = 20.f;      // pixels between the probed points of the landing zone
constexpr float kLongRoll = 1.2f;      // a fast landing rolls this much farther than expected
constexpr float kCautionStep = 0.2f;   // each penalty from the spot shortens the wish by this share
constexpr float kLeastCaution = 0.3f;
}  // namespace

// The result stays in 0 up to but not including 1; a drawn 1 wraps to 0.
float GameUtilShotRandom::uniform() {
    const float u = GameUtil::getRandom(0.f, 1.f);
    return u >= 1.f ? 0.f : std::max(0.f, u);
}

// Tries clubs from the shortest reach upwards and takes the first that covers the distance with 5%
// to spare: a 100 m club still serves 105 m. Metres are truncated first. Club 0 is offered from
// the tee only, and when nothing reaches, the lowest permitted club is returned.
int ShotPlanner::chooseClub(int lie, float metres, double powerBonus) {
    if (lie == kLie_Green) return CLUB_PUTTER;
    const int d = static_cast<int>(metres);
    const int lowest = lie == kLie_Tee ? 0 : 1;
    for (int c = 10; c > lowest; --c)
        if (ClubTables::getMaxDistance(c, powerBonus) * 1.05 >= d) return c;
    return lowest;
}

// Moves to a higher club number while the full-power landing is under half the nominal reach, as
// when the flight is cut short. With a reach of 4000 pixels, a landing at 1500 moves on and one at
// 2000 stays.
int ShotPlanner::checkClub(const ShotGuide& guide, int club, double powerBonus, bool flip) {
    const float rate = 1.f + static_cast<float>(std::max(0.0, powerBonus));
    int c = std::max(0, club);
    while (c < 10 && reachPixels(c, powerBonus) / 2.f > guide.landingDistance(c, rate, flip)) ++c;
    return c;
}

float ShotPlanner::reachPixels(int club, double powerBonus) {
    return static_cast<float>(ClubTables::getMaxDistance(club, powerBonus)) * kPixelsPerMetre;
}

float ShotPlanner::caddieFactor(int club, int caddie) {
    return caddie == 1 && club != CLUB_PUTTER ? 1.1f : 1.f;
}

// The mean of two draws makes small errors likelier than large ones. A limit of zero or less
// returns before drawing, so it uses up no random numbers.
float ShotPlanner::error(ShotRandom& random, float limit) {
    if (limit <= 0.f) return 0.f;
    const float u = (random.uniform() + random.uniform()) * 0.5f;  // 0..1, peaked at 0.5
    return std::max(-limit, std::min(limit, (u * 2.f - 1.f) * limit));
}

bool ShotPlanner::isZoneClear(const ShotGuide& guide, float landing, bool flip) const {
    if (landing <= 0.f) return true;
    // Undoes the roll share to get the full expected distance, then stretches it. With a roll
    // share of 0.1, a landing at 1000 is probed from 850 to about 1353.
    const float end = landing / (1.f - rollShare()) * kLongRoll + kZoneStep;
    for (float d = landing * kShortStrike; d <= end; d += kZoneStep)
        if (guide.isPenalty(d, flip)) return false;
    // The loop's steps can stop short of the end (1350 of 1353 above), so the end itself is probed
    // too.
    return !guide.isPenalty(end, flip);
}

// Bisection, which relies on the landing distance growing with power. The upper bound always lands
// at or past the target, so returning it never falls short by rounding. A target beyond full power
// gives 1.
float ShotPlanner::powerForLanding(const ShotGuide& guide, int club, float target, float rateScale,
                                   bool flip) {
    if (target <= 0.f || rateScale <= 0.f) return 0.f;
    if (guide.landingDistance(club, rateScale, flip) <= target) return 1.f;
    float lo = 0.f, hi = 1.f;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float mid = (lo + hi) * 0.5f;
        if (guide.landingDistance(club, mid * rateScale, flip) < target)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

ShotPlan ShotPlanner::plan(const ShotSituation& s, const ShotGuide& guide, ShotRandom& random) const {
    ShotPlan out;
    const float distance = std::max(0.f, s.distance);
    out.club = s.club >= 0 && s.club <= CLUB_PUTTER
                   ? s.club
                   : chooseClub(s.lie, distance / kPixelsPerMetre, s.powerBonus);
    // The green overrides even a club the caller chose.
    if (s.lie == kLie_Green) out.club = CLUB_PUTTER;
    if (out.club != CLUB_PUTTER) out.club = checkClub(guide, out.club, s.powerBonus, s.flip);
    const float bonus = 1.f + static_cast<float>(std::max(0.0, s.powerBonus));
    if (out.club == CLUB_PUTTER) {
        // The putter line is the putter's reach long at full power; uphill needs more.
        const float reach = reachPixels(CLUB_PUTTER, s.powerBonus);
        // Height counts five times: 100 pixels to a cup 10 higher is struck as 150. A steep
        // downhill stops at 0 and gets its least power from the clamp below.
        const float effective = std::max(0.f, distance + s.cupHeight * kPuttSlopeFactor);
        out.targetLanding = distance;
        out.power = reach > 0.f ? effective / reach * mSkill.puttScale + mSkill.puttExtra : 0.f;
        out.power += error(random, mSkill.powerError);
        out.power = std::max(0.01f, std::min(1.f, out.power));
        out.accuracy = 0.f;  // the putter's release stops the marker at the zero point
        return out;
    }
    const float rateScale = bonus * caddieFactor(out.club, s.caddie);
    // One penalty shortens the wish to 0.8 and three to 0.4; from four on it stays at 0.3.
    const float caution =
        std::max(kLeastCaution, 1.f - kCautionStep * static_cast<float>(std::max(0, s.penalties)));
    const float wanted = distance * (1.f - rollShare()) * caution;
    out.targetLanding = wanted;
    out.power = powerForLanding(guide, out.club, wanted, rateScale, s.flip);
    const float landing = guide.landingDistance(out.club, out.power * rateScale, s.flip);
    if (!isZoneClear(guide, landing, s.flip)) {
        // Shorter than the straight plan's landing (full power may fall short of the wish);
        // nothing clear keeps the straight plan.
        const float base = std::min(wanted, landing);
        // Runs from 90% down to 20% of the base, so the longest clear lay-up wins.
        for (int i = 1; i <= kLayUpTries; ++i) {
            const float shorter = base * (1.f - kLayUpStep * static_cast<float>(i));
            if (shorter <= 0.f) break;
            const float power = powerForLanding(guide, out.club, shorter, rateScale, s.flip);
            if (isZoneClear(guide, guide.landingDistance(out.club, power * rateScale, s.flip), s.flip)) {
                out.targetLanding = shorter;
                out.power = power;
                break;
            }
        }
    }
    // Added after the zone check, so the actual strike may leave the landing that was probed.
    out.power += error(random, mSkill.powerError);
    out.power = std::max(0.02f, std::min(1.f, out.power));
    // Keeping the limit a point below MISS_POINTS stops the aim error alone from reaching a miss.
    const float points = std::min(mSkill.accuracyPoints, MISS_POINTS - 1.f);
    out.accuracy = error(random, points) / GAUGE_POINTS;
    return out;
}

int GameUtilComputerRandom::percent() {
    return GameUtil::getRandomPercent();
}

int GameUtilComputerRandom::range(int from, int to) {
    return GameUtil::getRandomInt(from, to);
}

namespace {
// Roll after landing by course for ball item 3, and the table it indexes.
constexpr float kRollEstimate[5] = {0.1f, 0.3f, 0.1f, 0.5f, 0.3f};
constexpr float kRollShare[11] = {0.0f, 0.1f, 0.135f, 0.175f, 0.235f, 0.3f, 0.395f, 0.515f, 0.66f, 0.855f, 1.13f};
}  // namespace

ComputerShotPlan ShotPlanner::planComputer(const ComputerShotSituation& s, ComputerRandom& random) {
    ComputerShotPlan out;
    const bool putter = s.club == CLUB_PUTTER;
    const float m = s.reach > 0.f ? s.reach : 1.f;
    float r = s.distance / m;
    // Cup height counts only when the distance is within reach; beyond it the rate is clamped to 1
    // later anyway.
    if (r <= 1.f) r = (s.distance + s.cupHeight * (putter ? 5.f : 1.f)) / m;
    const int level = s.level;
    // Drawn before the branch, so a putt uses up one number as well.
    const int q = random.percent();
    float p = 0.f, a = 0.f;
    if (putter) {
        out.kind = ComputerShotPlan::PUTT;
        r = std::max(r, 0.05f);
        // Below a rate of 0.1 the extra fills the power up to 0.15: a rate of 0.08 gets 7 points.
        // The floor of 0.05 above caps this at 10.
        p = r < 0.1f ? (0.15f - r) * 100.f : (r < 0.5f ? 10.f : 5.f);
    } else {
        float k = 0.1f;
        if (s.ballItem == 2) {
            k = 0.3f;
        } else if (s.ballItem == 3) {
            const float v = kRollEstimate[std::max(0, std::min(4, s.course))];
            // The added 0.01 keeps float rounding from dropping to the entry below: 0.3 gives 3.1,
            // index 3, share 0.175, so k is 0.035.
            const int index = std::max(0, std::min(10, static_cast<int>((v + 0.01f) * 10.f)));
            k = 0.2f * kRollShare[index];
        }
        r -= r * k;
        // At level 60 a draw up to 24 is PERFECT and leaves both errors at zero; otherwise a
        // second draw up to 3 is WILD.
        if (q <= level / 3 + 4) {
            out.kind = ComputerShotPlan::PERFECT;
        } else if (random.percent() <= (99 - level) / 10) {
            out.kind = ComputerShotPlan::WILD;
            p = static_cast<float>(random.range(0, 10));
            a = static_cast<float>(random.range(9, 11));
        } else {
            out.kind = ComputerShotPlan::NORMAL;
            const float speed = 1.f + (s.gaugeSpeed - 0.8f) / 3.f;
            // The integer division comes first, so power errors are whole points before scaling,
            // while accuracy errors below keep tenths. A gauge speed of 0.8 leaves both unscaled
            // and 1.1 adds a tenth.
            p = static_cast<float>(random.range(0, 100 - level) / 10) * speed;
            a = static_cast<float>(random.range(0, 120 - level)) / 10.f * speed;
        }
    }
    r = std::max(0.f, std::min(1.f, r));
    out.rate = r;
    out.powerError = p;
    out.accuracyError = a;
    out.power = r + p / 100.f;
    // Folds an overshoot back below full power: a rate of 1 with 3 points gives 1.03, then 0.97.
    if (out.power > 1.f) out.power = 2.f - out.power;
    out.accuracy = putter ? 0.f : -a / 100.f;
    return out;
}
