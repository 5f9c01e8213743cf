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

float GameUtilShotRandom::uniform() {
    const float u = GameUtil::getRandom(0.f, 1.f);
    return u >= 1.f ? 0.f : std::max(0.f, u);
}

int ShotPlanner::chooseClub(int lie, float metres, double powerBonus) {
    if (lie == kLie_Green) return CLUB_PUTTER;
    const int d = static_cast<int>(metres);
    const int lowest = lie == kLie_Tee ? 0 : 1;
    for (int c = 10; c > lowest; --c)
        if (ClubTables::getMaxDistance(c, powerBonus) * 1.05 >= d) return c;
    return lowest;
}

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

float ShotPlanner::error(ShotRandom& random, float limit) {
    if (limit <= 0.f) return 0.f;
    const float u = (random.uniform() + random.uniform()) * 0.5f;  // 0..1, peaked at 0.5
    return std::max(-limit, std::min(limit, (u * 2.f - 1.f) * limit));
}

bool ShotPlanner::isZoneClear(const ShotGuide& guide, float landing, bool flip) const {
    if (landing <= 0.f) return true;
    const float end = landing / (1.f - rollShare()) * kLongRoll + kZoneStep;
    for (float d = landing * kShortStrike; d <= end; d += kZoneStep)
        if (guide.isPenalty(d, flip)) return false;
    return !guide.isPenalty(end, flip);
}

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
    if (s.lie == kLie_Green) out.club = CLUB_PUTTER;
    if (out.club != CLUB_PUTTER) out.club = checkClub(guide, out.club, s.powerBonus, s.flip);
    const float bonus = 1.f + static_cast<float>(std::max(0.0, s.powerBonus));
    if (out.club == CLUB_PUTTER) {
        // The putter line is the putter's reach long at full power; uphill needs more.
        const float reach = reachPixels(CLUB_PUTTER, s.powerBonus);
        const float effective = std::max(0.f, distance + s.cupHeight * kPuttSlopeFactor);
        out.targetLanding = distance;
        out.power = reach > 0.f ? effective / reach * mSkill.puttScale + mSkill.puttExtra : 0.f;
        out.power += error(random, mSkill.powerError);
        out.power = std::max(0.01f, std::min(1.f, out.power));
        out.accuracy = 0.f;  // the putter's release stops the marker at the zero point
        return out;
    }
    const float rateScale = bonus * caddieFactor(out.club, s.caddie);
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
    out.power += error(random, mSkill.powerError);
    out.power = std::max(0.02f, std::min(1.f, out.power));
    const float points = std::min(mSkill.accuracyPoints, MISS_POINTS - 1.f);
    out.accuracy = error(random, points) / GAUGE_POINTS;
    return out;
}
