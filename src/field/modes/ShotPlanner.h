#pragma once
// The shot decision shared by everything in the round that plays without a person's judgement
// (the autoplay of a round, the computer golfers): which club, where to stop the power gauge and
// where to stop the accuracy marker. It reads nothing of the round itself: the caller describes
// the ball's situation, lends a guide that tells where a club lands at a rate, and a source of
// random numbers, so the same inputs always give the same plan.
//
// Units: field pixels (20 to the metre) for distances and heights, gauge widths for power and
// accuracy (the accuracy marker's offset from the zero point; 1 width is 220 points).

#include <algorithm>
#include <cstdint>

// Where the ball is, as the golfer at address sees it.
struct ShotSituation {
    int lie = 0;              // ground state of the ball (0 tee, 1 fairway, ... 4 green)
    float distance = 0.f;     // horizontal distance from the ball to the cup, pixels
    float cupHeight = 0.f;    // cup y minus ball y, pixels (positive: the cup is higher)
    bool flip = false;        // the golfer faces left (the cup lies behind the ball)
    int club = -1;            // the club the round selected by distance; -1: choose here
    double powerBonus = 0.0;  // the club's power bonus fraction (items, golfer)
    int caddie = 0;           // caddie id; caddie 1 adds 10 % to a sweet shot
    int penalties = 0;        // shots from this spot that already ended in a penalty
};

// What the golfer does: the club and the two gauge stops.
struct ShotPlan {
    int club = 0;
    float power = 0.f;          // 0..1, where the power gauge is stopped
    float accuracy = 0.f;       // gauge widths from the zero point where the marker is stopped
    float targetLanding = 0.f;  // pixels from the ball where the plan wants the ball to land
};

// How well the golfer plays. The defaults give scores of an able amateur.
struct ShotSkill {
    float accuracyPoints = 14.f;  // largest accuracy error, points (below 26: never a missed swing)
    float powerError = 0.f;       // largest power error, gauge widths
    float rollShare = 0.12f;      // share of a full shot's distance expected to roll after landing
    float puttScale = 1.0f;       // putter power per putter reach of distance
    float puttExtra = 0.06f;      // added to every putt's power, so that putts do not stop short
};

// The landing of a full shot from where the ball lies.
class ShotGuide {
  public:
    virtual ~ShotGuide() = default;
    // Horizontal distance in pixels from the ball to where `club` launched at `rate` (the launch
    // table's rate: power × accuracy rate × bonuses) first meets the ground; 0 when unknown.
    virtual float landingDistance(int club, float rate, bool flip) const = 0;
    // True when a ball resting `distance` pixels from the ball in the facing direction would be
    // in a water hazard or out of bounds.
    virtual bool isPenalty(float distance, bool flip) const {
        (void)distance;
        (void)flip;
        return false;
    }
};

// Uniform numbers in [0, 1). The round's random generator stands behind the default one.
class ShotRandom {
  public:
    virtual ~ShotRandom() = default;
    virtual float uniform() = 0;
};

class GameUtilShotRandom : public ShotRandom {
  public:
    float uniform() override;
};

// Random draws of a computer golfer's shot, as the round's generator gives them.
class ComputerRandom {
  public:
    virtual ~ComputerRandom() = default;
    virtual int percent() = 0;              // 1..99
    virtual int range(int from, int to) = 0;  // from .. to - 1 (from when to <= from)
};

class GameUtilComputerRandom : public ComputerRandom {
  public:
    int percent() override;
    int range(int from, int to) override;
};

// What a computer golfer sees before a shot (pixels, 20 to the metre).
struct ComputerShotSituation {
    int club = 0;
    float reach = 0.f;      // the club's longest distance with its bonuses, pixels
    float distance = 0.f;   // horizontal distance from the ball to the cup, pixels
    float cupHeight = 0.f;  // cup y minus ball y, pixels
    int level = 1;          // the computer's player level
    int ballItem = 0;       // equipped ball item
    int course = 0;
    float gaugeSpeed = 1.f;  // the round's gauge speed at that moment (its size counts)
};

// The computer's choice: where its gauges stop.
struct ComputerShotPlan {
    enum Kind : int { PUTT = 0, PERFECT = 1, WILD = 2, NORMAL = 3 };
    int kind = PERFECT;
    float rate = 0.f;         // the wanted share of the club's reach, after the roll allowance
    float powerError = 0.f;   // percent of the gauge
    float accuracyError = 0.f;
    float power = 0.f;     // 0..1 (an overshoot past 1 folds back below it)
    float accuracy = 0.f;  // gauge widths from the zero point, never positive
};

class ShotPlanner {
  public:
    static constexpr int CLUB_PUTTER = 11;
    static constexpr float GAUGE_POINTS = 220.f;  // points per gauge width
    static constexpr float MISS_POINTS = 26.f;    // farther from the zero point is a missed swing

    ShotPlanner() = default;
    explicit ShotPlanner(const ShotSkill& skill) : mSkill(skill) {}

    // The club for `metres` to the cup from `lie`: the putter on the green, else the shortest
    // club (from 10 down) whose longest distance × 1.05 reaches, the driver only from the tee.
    static int chooseClub(int lie, float metres, double powerBonus);
    // A club whose full shot lands short of half its reach (a bank or a bunker's lip in front)
    // is swapped for the next more lofted one, up to club 10.
    static int checkClub(const ShotGuide& guide, int club, double powerBonus, bool flip);
    // Longest distance of `club` in pixels with `powerBonus`.
    static float reachPixels(int club, double powerBonus);
    // Multiplier of the launch rate for a sweet shot with `caddie` (1.1 for caddie 1 except putts).
    static float caddieFactor(int club, int caddie);

    // The plan for one shot. The club is the situation's (or `chooseClub`'s) after `checkClub`,
    // the putter on the green. Power comes from the guide: the smallest gauge stop whose landing
    // reaches the distance less the expected roll, full power when even that falls short; when
    // the ball would then land or roll into water or out of bounds, a shorter lay-up that stays
    // clear is played instead; after penalties from the same spot the golfer plays shorter still.
    // Putts go by the putter's reach, corrected for the slope.
    // Accuracy is the skill's seeded error.
    ShotPlan plan(const ShotSituation& s, const ShotGuide& guide, ShotRandom& random) const;

    // The gauge stop whose landing is nearest `target` pixels (binary search over 0..1).
    static float powerForLanding(const ShotGuide& guide, int club, float target, float rateScale, bool flip);

    const ShotSkill& skill() const { return mSkill; }

    // The computer golfers' rule (levelled error instead of the guide's landings): the wanted
    // rate is the distance over the reach (with the slope when the cup is within reach, five
    // times for putts), less the roll its ball gives; a level-dependent draw then decides a
    // perfect, a wild or a normal strike. Putts only get a power error that keeps short putts
    // from stopping short. Independent of `plan`: the autoplay's shots do not change.
    static ComputerShotPlan planComputer(const ComputerShotSituation& s, ComputerRandom& random);

  private:
    // No penalty ground where the ball may land and roll: from a short landing (an imperfect
    // strike) to the landing plus its expected roll.
    bool isZoneClear(const ShotGuide& guide, float landing, bool flip) const;
    // Symmetric error in [-limit, limit], most often small (the mean of two uniforms).
    static float error(ShotRandom& random, float limit);

    float rollShare() const { return std::max(0.f, std::min(0.9f, mSkill.rollShare)); }

    ShotSkill mSkill;
};
