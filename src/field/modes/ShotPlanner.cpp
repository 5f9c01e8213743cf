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
    out.club = s.club >= 0 && s.club <= CLUB_PUTTER ? s.club
                                                    : chooseClub(s.lie, distance / kPixelsPerMetre, s.powerBonus);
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
    out.targetLanding = distance * (1.f - std::max(0.f, std::min(0.9f, mSkill.rollShare)));
    const float rateScale = bonus * caddieFactor(out.club, s.caddie);
    out.power = powerForLanding(guide, out.club, out.targetLanding, rateScale, s.flip);
    out.power += error(random, mSkill.powerError);
    out.power = std::max(0.02f, std::min(1.f, out.power));
    const float points = std::min(mSkill.accuracyPoints, MISS_POINTS - 1.f);
    out.accuracy = error(random, points) / GAUGE_POINTS;
    return out;
}
