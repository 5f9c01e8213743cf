// Round records, missions and trophies of GameData.

#include "data/GameData.h"
#include "data/MissionData.h"

// ---- round records ----

FieldResult* GameData::getFieldResult(bool special) {
    if (special) return &mFieldResultSpecial;
    // mPlayFieldID starts at -1, for which the lookup gives nullptr.
    FieldResult* r = getFieldResultCourse(mPlayFieldID);
    // No course chosen: the special record keeps callers off a null record.
    return r ? r : &mFieldResultSpecial;
}

FieldResult* GameData::getFieldResultCourse(int course) {
    return (course >= 0 && course < CNT_FIELD) ? &mFieldResults[course] : nullptr;
}

// A positive time is what marks a slot as filled; there is no separate counter, so a result with
// time 0 counts as empty.
bool GameData::chkFieldRslt(int i) const {
    return i >= 0 && i < CNT_LAST_RESULT && mLastResults[i].getTIme() > 0.0f;
}

FieldResultSum* GameData::getLastFieldResult(int i) {
    return (i >= 0 && i < CNT_LAST_RESULT) ? &mLastResults[i] : nullptr;
}

// Averages the filled slots from the front and stops at the first empty one, which works because
// addLastFieldResult keeps them packed. Times of 100 and 120 followed by an empty slot give 110;
// no results give 0.
float GameData::getTimeLastFieldAvg() const {
    float sum = 0.0f;
    int n = 0;
    while (n < CNT_LAST_RESULT && chkFieldRslt(n)) sum += mLastResults[n++].getTIme();
    return n ? sum / static_cast<float>(n) : 0.0f;
}

float GameData::getScoreLastFieldAvg() const {
    float sum = 0.0f;
    int n = 0;
    while (n < CNT_LAST_RESULT && chkFieldRslt(n)) sum += static_cast<float>(mLastResults[n++].getScore());
    return n ? sum / static_cast<float>(n) : 0.0f;
}

// Returns true when a free slot took the result and false when the oldest one had to go; the
// result is stored either way.
bool GameData::addLastFieldResult(const FieldResultSum& sum) {
    for (int i = 0; i < CNT_LAST_RESULT; ++i) {
        if (!chkFieldRslt(i)) {
            mLastResults[i].setData(sum, false);
            return true;
        }
    }
    // Index 0 is the oldest round. Everything moves down one place, which frees the last slot for
    // the new result.
    for (int i = 0; i < CNT_LAST_RESULT - 1; ++i) mLastResults[i] = mLastResults[i + 1];
    mLastResults[CNT_LAST_RESULT - 1].setData(sum, false);
    return false;
}

FieldResultSum* GameData::getFieldResultBest(int course) {
    return (course >= 0 && course < CNT_FIELD) ? &mBestResults[course] : nullptr;
}

void GameData::setFieldResultBest(int course, const FieldResultSum& sum) {
    if (FieldResultSum* b = getFieldResultBest(course)) b->setData(sum, true);
}

uint32_t GameData::addCntPlayFieldResultBest(int course) {
    FieldResultSum* b = getFieldResultBest(course);
    return b ? b->addCntPlay(1) : 0;
}

// A negative course asks for the sum over all courses, while one past the end gives 0.
uint32_t GameData::getCntPlayFieldGame(int course) const {
    if (course >= CNT_FIELD) return 0;
    if (course >= 0) return mBestResults[course].getCntPlay();
    uint32_t n = 0;
    for (const FieldResultSum& b : mBestResults) n += b.getCntPlay();
    return n;
}

// Trophies are judged even when record is false; only then does the round go into the last
// results, the best result and the play count.
void GameData::chkFieldFinishHole(int lastHole, bool record) {
    evaluateTrophies(lastHole);
    if (!record) return;
    FieldResult* r = getFieldResultCourse(mPlayFieldID);
    if (!r) return;
    // lastHole is inclusive and is cut to the final hole, so a larger value cannot read past the
    // record.
    int last = lastHole > FieldResult::CNT_HOLE - 1 ? FieldResult::CNT_HOLE - 1 : lastHole;
    int score = 0;
    float time = 0.0f, maxDst = 0.0f;
    for (int i = 0; i <= last; ++i) {
        const HoleResult* h = r->getHoleResult(i);
        score += h->getScore();
        time += h->getTimes();
        if (h->getMaxDst() > maxDst) maxDst = h->getMaxDst();
    }
    FieldResultSum sum;
    sum.setData(mPlayFieldID, score, time, maxDst, false);
    addLastFieldResult(sum);
    setFieldResultBest(mPlayFieldID, sum);
    addCntPlayFieldResultBest(mPlayFieldID);
}

// Trophy conditions over holes 0..lastHole of the played course.
void GameData::evaluateTrophies(int lastHole) {
    FieldResult* r = getFieldResultCourse(mPlayFieldID);
    if (!r) return;
    int last = lastHole > FieldResult::CNT_HOLE - 1 ? FieldResult::CNT_HOLE - 1 : lastHole;
    int total = 0, ob = 0, hzd = 0, doublePars = 0;
    bool holeInOne = false;
    // Indexed by the negated score: a hole at -2 sets scoreSeen[2]. Scores outside 0 to -3 are not
    // noted.
    bool scoreSeen[4] = {false, false, false, false};  // 0, -1, -2, -3
    float longest = 0.0f;
    int parRun = 0, birdieRun = 0, bestPar = 0, bestBirdie = 0;
    for (int i = 0; i <= last; ++i) {
        const HoleResult* h = r->getHoleResult(i);
        int s = h->getScore();
        total += s;
        ob += h->getCntOB();
        hzd += h->getCntHzd();
        if (h->isDoublePar()) ++doublePars;
        if (h->getShots() == 1) holeInOne = true;
        if (s <= 0 && s >= -3) scoreSeen[-s] = true;
        if (h->getMaxDst() > longest) longest = h->getMaxDst();
        if (s == 0) {
            ++parRun;
            if (birdieRun > bestBirdie) bestBirdie = birdieRun;
            birdieRun = 0;
        } else if (s == -1) {
            ++birdieRun;
        } else if (s < -1) {
            if (parRun > bestPar) bestPar = parRun;
            if (birdieRun > bestBirdie) bestBirdie = birdieRun;
            parRun = birdieRun = 0;
        }
    }
    // The loop compares a run with the best only when the run is closed, so runs still open after
    // the last hole are compared here.
    if (parRun > bestPar) bestPar = parRun;
    if (birdieRun > bestBirdie) bestBirdie = birdieRun;

    for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
        for (int id = 0; id < Trophy::CNT_PER_GROUP; ++id) {
            // Only trophies not yet earned are tested, so evaluating the same round again does not
            // award them twice. A trophy without an object also reads as STATE_NONE.
            if (getTrophyState(g, id) != Trophy::STATE_NONE) continue;
            // The meaning of v depends on the mission type: an upper limit for types 1, 5, 6 and
            // 7, a least value for 4, 8 and 9, an exact hole score for 2. Type 3 ignores it.
            int v = Trophy::getMissionValue(g, id);
            bool earned = false;
            switch (Trophy::getMissionType(g, id)) {
                case 1:
                    // The limits look at holes 0 to lastHole only, so the result depends on how
                    // much of the round has been played.
                    earned = total <= v;
                    break;
                case 2:
                    // The range test must come before the lookup, as it keeps the index within 0
                    // to 3; v = -2 reads scoreSeen[2].
                    earned = v <= 0 && v >= -3 && scoreSeen[-v];
                    break;
                case 3:
                    earned = holeInOne;
                    break;
                case 4:
                    earned = longest >= static_cast<float>(v);
                    break;
                case 5:
                    earned = ob <= v;
                    break;
                case 6:
                    earned = hzd <= v;
                    break;
                case 7:
                    earned = doublePars <= v;
                    break;
                case 8:
                    earned = bestPar >= v;
                    break;
                case 9:
                    earned = bestBirdie >= v;
                    break;
                default:
                    break;
            }
            if (earned) addTrophy(g, id, 1);
        }
    }
}

// ---- missions ----

Mission* GameData::getMission(int course, int i) {
    // The other mission methods rely on this check: with a bad course or slot they get nullptr and
    // then do nothing or return a neutral value.
    if (course < 0 || course >= CNT_FIELD || i < 0 || i >= CNT_MISSION_SLOT) return nullptr;
    return &mMissions[course][i];
}

void GameData::initMission(int course, int i) {
    if (Mission* m = getMission(course, i)) m->initData();
}

void GameData::initMissions(int course) {
    for (int i = 0; i < CNT_MISSION_SLOT; ++i) initMission(course, i);
}

void GameData::initMissionAll() {
    for (int c = 0; c < CNT_FIELD; ++c) initMissions(c);
}

int GameData::getMissionState(int course, int i) {
    Mission* m = getMission(course, i);
    return m ? m->getState() : 0;
}

// A missing mission matches no state, not even 0, although getMissionState reports 0 for it.
bool GameData::isMissionState(int course, int i, int state) {
    Mission* m = getMission(course, i);
    return m && m->isState(state);
}

void GameData::setMissionState(int course, int i, int state) {
    if (Mission* m = getMission(course, i)) m->setState(state);
}

int GameData::getLastMissionState(int course) {
    // The slot before the final mission: with 18 regular missions this is index 17, and the final
    // one is at 18.
    return getMissionState(course, MissionData::getCntMission(course) - 1);
}

bool GameData::isLastMissionState(int course, int state) {
    return isMissionState(course, MissionData::getCntMission(course) - 1, state);
}

void GameData::setMissionStateNewToOpen(int course) {
    for (int i = 0; i < CNT_MISSION_SLOT; ++i)
        if (getMissionState(course, i) == 6) setMissionState(course, i, Mission::STATE_OPEN);
}

int GameData::getMissionStar(int course, int i) {
    Mission* m = getMission(course, i);
    return m ? m->getStar() : 0;
}

// Sums every slot, so stars from the final mission count as well.
int GameData::getMissionStars(int course) {
    int n = 0;
    for (int i = 0; i < CNT_MISSION_SLOT; ++i) n += getMissionStar(course, i);
    return n;
}

// Stores a result and then picks the one mission it may unlock. Zero or negative stars change
// nothing, so such a result unlocks nothing.
void GameData::setMissionStar(int course, int i, int stars) {
    Mission* m = getMission(course, i);
    if (!m || stars <= 0) return;
    // Only a better result replaces the stars, so replaying a mission with fewer never lowers the
    // total.
    if (stars > m->getStar()) m->setStar(stars);
    if (!m->isState(10)) m->setState(10);

    const int finalIdx = MissionData::getCntMission(course);  // 18
    const int pass = MissionData::getCntStarPassField(course);
    // A nextIdx left at -1 means nothing to unlock, since getMission returns nullptr for it.
    int nextCourse = course, nextIdx = -1, nextState = 0;
    // Clearing the final mission opens the first one of the next course; on the last course there
    // is nothing left to open.
    if (i >= finalIdx) {
        if (course + 1 < CNT_FIELD) {
            nextCourse = course + 1;
            nextIdx = 0;
            nextState = Mission::STATE_NEW_OPEN;
        }
    } else if (i == finalIdx - 1 && getMissionState(course, finalIdx) == Mission::STATE_LOCK) {
        nextIdx = finalIdx;
        // The stars of this result are already stored, so they count toward the pass mark here.
        nextState = getMissionStars(course) >= pass ? 65 : 192;
    } else if (isMissionState(course, finalIdx, Mission::STATE_FINAL_WAIT)) {
        // While the final mission waits for stars, a result on any regular mission can supply the
        // missing ones, so the total is tested again each time.
        if (getMissionStars(course) >= pass) {
            nextIdx = finalIdx;
            nextState = Mission::STATE_NEW_OPEN;
        }
    } else {
        nextIdx = i + 1;
        nextState = Mission::STATE_NEW_OPEN;
    }
    Mission* next = getMission(nextCourse, nextIdx);
    // A mission for which isState(STATE_OPEN) already holds keeps its state.
    if (next && !next->isState(Mission::STATE_OPEN)) next->setState(nextState);
}

// Finds the mission to play next and may change state on the way: a locked regular mission behind
// a cleared one is opened here. Returns -1 for a bad course or when every slot is cleared.
int GameData::getOpenMissionID(int course) {
    if (course < 0 || course >= CNT_FIELD) return -1;
    const int regular = MissionData::getCntMission(course);
    for (int i = 0; i < CNT_MISSION_SLOT; ++i) {
        Mission& m = mMissions[course][i];
        int s = m.getState();
        if (s == Mission::STATE_NEW_OPEN) return i;
        if (s == Mission::STATE_LOCK) {
            // The final mission is left out by i < regular, because its opening depends on stars
            // and is decided in setMissionStar.
            if (i > 0 && i < regular && mMissions[course][i - 1].isState(Mission::STATE_CLEAR)) {
                m.setState(Mission::STATE_NEW_OPEN);
                return i;
            }
            // Nothing beyond this slot is reachable, so the one before it is offered. With 18
            // regular missions cleared and the final one locked this gives 17; a locked first slot
            // gives -1.
            return i - 1;
        }
        if (!m.isState(Mission::STATE_CLEAR)) return i;
    }
    return -1;
}

int GameData::getNewMissionID(int course) {
    for (int i = 0; i < CNT_MISSION_SLOT; ++i) {
        int s = getMissionState(course, i);
        if (s == 6 || s == Mission::STATE_NEW_OPEN) return i;
    }
    return -1;
}

// ---- trophies ----

Trophy* GameData::getTrophy(int group, int id) {
    if (group < 0 || group >= Trophy::CNT_GROUP) return nullptr;
    return mTrophies[group].elementAt(id);
}

// Creates the trophy on first use and stores it in the list, which owns it. getTrophy, by
// contrast, returns nullptr for one that was never made.
Trophy* GameData::getTrophyMake(int group, int id) {
    if (group < 0 || group >= Trophy::CNT_GROUP || id < 0 || id >= Trophy::CNT_PER_GROUP) return nullptr;
    Trophy* t = mTrophies[group].elementAt(id);
    if (!t) {
        t = new Trophy(group, id);
        mTrophies[group].setElement(t, id);
    }
    return t;
}

bool GameData::addTrophy(int group, int id, int n) {
    Trophy* t = getTrophyMake(group, id);
    if (!t) return false;
    // Trophies of get type 1 can be won once. Others go back to STATE_EARNED on each win, so their
    // reward can be collected again.
    if (Trophy::getGetType(group, id) == 1 && t->getState() != Trophy::STATE_NONE) return false;
    t->setState(Trophy::STATE_EARNED);
    t->addTrophy(n);
    return true;
}

int GameData::getTrophyCnt(int group, int id) {
    Trophy* t = getTrophy(group, id);
    return t ? t->getCntTrophy() : 0;
}

void GameData::setTrophyCnt(int group, int id, int n) {
    if (Trophy* t = getTrophyMake(group, id)) t->setCntTrophy(n);
}

int GameData::getTrophyState(int group, int id) {
    Trophy* t = getTrophy(group, id);
    return t ? t->getState() : Trophy::STATE_NONE;
}

// A trophy that was never made matches only STATE_NONE, in line with getTrophyState.
bool GameData::isTrophyState(int group, int id, int state) {
    Trophy* t = getTrophy(group, id);
    return t ? t->isState(state) : state == Trophy::STATE_NONE;
}

void GameData::setTrophyState(int group, int id, int state) {
    if (Trophy* t = getTrophyMake(group, id)) t->setState(state);
}

void GameData::setTrophyStates(int group, int state) {
    for (int id = 0; id < Trophy::getCntTrophy(group); ++id) setTrophyState(group, id, state);
}

Trophy* GameData::getTrophyState(int state) {
    for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
        for (int id = 0; id < Trophy::CNT_PER_GROUP; ++id) {
            // A search for STATE_NONE has to create missing trophies, because they are in that
            // state but have no object to return.
            Trophy* t = state == Trophy::STATE_NONE ? getTrophyMake(g, id) : getTrophy(g, id);
            if (t && t->getState() == state) return t;
        }
    }
    return nullptr;
}

// With apply false this only reports whether a reward is due. With apply true the trophy moves
// from STATE_EARNED to STATE_SENT, so a second call returns false and no second mail goes out.
bool GameData::chkGetTrophy(int group, int id, bool apply) {
    Trophy* t = getTrophy(group, id);
    if (!t || t->getState() != Trophy::STATE_EARNED) return false;
    if (apply) {
        t->setState(Trophy::STATE_SENT);
        // The last argument packs both indexes into one number: group 2 and id 3 give 2 + 3 * 256
        // = 770.
        addMail(8, Trophy::getRewardType(group, id), 0, Trophy::getRewardValue(group, id), group + id * 256);
    }
    return true;
}

// Handles the first due trophy only, so call it again for further ones. group and id stay
// untouched when it returns false.
bool GameData::chkGetTrophys(int& group, int& id, bool apply) {
    for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
        for (int i = 0; i < Trophy::CNT_PER_GROUP; ++i) {
            if (chkGetTrophy(g, i, apply)) {
                group = g;
                id = i;
                return true;
            }
        }
    }
    return false;
}

int GameData::applyTrophyRewards() {
    int n = 0;
    for (int g = 0; g < Trophy::CNT_GROUP; ++g)
        for (int i = 0; i < Trophy::CNT_PER_GROUP; ++i) n += chkGetTrophy(g, i, true) ? 1 : 0;
    return n;
}

// Moves every trophy from STATE_SENT to STATE_SHOWN and counts them, so a second call straight
// after returns 0.
int GameData::setChkNewTrophy() {
    int n = 0;
    for (int g = 0; g < Trophy::CNT_GROUP; ++g) {
        for (int i = 0; i < Trophy::CNT_PER_GROUP; ++i) {
            Trophy* t = getTrophy(g, i);
            if (t && t->getState() == Trophy::STATE_SENT) {
                t->setState(Trophy::STATE_SHOWN);
                ++n;
            }
        }
    }
    return n;
}

void GameData::clearTrophyAll() {
    for (auto& list : mTrophies) {
        for (int i = 0; i < list.size(); ++i) {
            delete list.elementAt(i);
            // The entry is nulled but the list keeps its length, because readProfile takes that
            // length as the number of trophy slots.
            list.setElement(nullptr, i);
        }
    }
}
