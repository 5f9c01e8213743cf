#pragma once
// One trophy of the profile and the static trophy catalogue (3 groups of 5).

#include <cstdint>

#include "data/Scramble.h"

class Trophy {
  public:
    static constexpr int CNT_GROUP = 3;
    static constexpr int CNT_PER_GROUP = 5;
    static constexpr int MAX_CNT = 999;

    enum State : int { STATE_NONE = 0, STATE_EARNED = 1, STATE_SENT = 2, STATE_SHOWN = 3 };

    Trophy() = default;
    Trophy(int group, int id) { initData(group, id); }
    virtual ~Trophy() = default;

    // Save form: state, group, id, count (stored bytes). Group and id are the caller's to fix.
    virtual void saveDatas() const;
    virtual void loadDatas();

    void initData(int group, int id);
    int getState() const { return mState; }
    void setState(int s) { mState = static_cast<uint8_t>(s); }
    bool isState(int s) const { return mState == s || (s != 0 && (mState & s) == s); }
    int getTrophyLevel() const { return mGroup; }
    int getTrophyID() const { return mTrophyID; }
    void setGroupID(int group, int id) {
        mGroup = static_cast<uint8_t>(group);
        mTrophyID = static_cast<uint8_t>(id);
    }
    int getCntTrophy() const { return mCount.get(); }
    // Clamped to 0..999; a positive count on an unearned trophy earns it.
    void setCntTrophy(int n);
    int addTrophy(int n) {
        setCntTrophy(getCntTrophy() + n);
        return getCntTrophy();
    }

    // Catalogue; unknown group/id give 0 or null.
    static int getCntTrophy(int group) { return (group >= 0 && group < CNT_GROUP) ? CNT_PER_GROUP : 0; }
    static int getTrophyIndex(int group, int id) { return group * CNT_PER_GROUP + id; }
    static int getIcon(int group, int id);
    static int getChkType(int group, int id);
    static int getGetType(int group, int id);
    static int getMissionType(int group, int id);
    static int getMissionValue(int group, int id);
    static int getRewardType(int group, int id);
    static int getRewardValue(int group, int id);
    // Compares an outside value with the trophy's condition value.
    static bool chkMission(int group, int id, int value);
    // "trophy" + group + id + ".png" and the related images; null for unknown trophies.
    static const char* getRsrc(int group, int id);
    static const char* getRsrcDeco(int group);
    static const char* getRsrcName(int group, int id);
    static const char* getRsrcShiny() { return "trophy_shiny.png"; }
    // The reward text (prefix, amount, suffix) in the current language, in a shared buffer
    // that the next call replaces.
    static const char* getTxtRWD(int group, int id);
    static const char* getTxtRWD(int group, int id, int lang);

    // Tags of the trophy sprite's children (its makers are the sprite toolkit's `DataSprites`).
    static constexpr int TAG_DECO = 1;
    static constexpr int TAG_NAME = 2;
    static constexpr int TAG_SHINY = 3;

  private:
    uint8_t mState = 0;
    uint8_t mGroup = 0;
    uint8_t mTrophyID = 0;
    Scrambled<uint16_t> mCount;
};
