#pragma once
// The player's whole profile and economy: level and experience, coins, dia, tickets and their
// refill clock, golfers, caddies, items, trophies, missions, mails, attendance, invitations,
// video-ad allowance, the weekly flight distance and the round records; plus (static) the
// friend list and the ranking rows received from the host.
//
// Value counters are held scrambled (Scramble.h) and clamp on every set: coins and dia
// 0..999,999,999, tickets 0..999, level 1..99, experience 0..65535.
// Records returned by getters are borrowed from the profile. Times come from GameUtil's clock.
// Everything runs on the frame thread.

#include <cstdint>
#include <functional>

#include "core/JString.h"
#include "core/XVector.h"
#include "data/CaddieData.h"
#include "data/FieldResult.h"
#include "data/FieldResultSum.h"
#include "data/GolferData.h"
#include "data/Item.h"
#include "data/MailData.h"
#include "data/Mission.h"
#include "data/NetworkManager.h"
#include "data/Scramble.h"
#include "data/Trophy.h"

// One friend of the host's friend service. Slot 0 of the list is the player's own.
struct GF_PROFILE_ {
    uint8_t flag = 255;  // 255 empty, 0 filled, 1 cleared by initUserIDGFFriendList
    unsigned long long userNo = 0;
    JString userID;
    JString nickName;
    JString photoUrl;    // the photo address ("nickImageUrl")
    JString photoData;   // photo bytes of the type given by photoState
    int photoState = 0;  // 0 not tried, 1 failed, other: data held in photoData (PHOTO_*)
    uint8_t reserved = 255;
    bool invited = false;
    int8_t portrait = -1;  // golfer portrait when there is no photo, -1 none

    static constexpr int PHOTO_NOT_TRIED = 0;
    static constexpr int PHOTO_FAILED = 1;
    static constexpr int PHOTO_ENCODED = 2;  // photoData holds the encoded picture downloaded

    void clear() { *this = GF_PROFILE_(); }
};

// One ranking row.
struct RANKING_DATA_ {
    int friendIndex = -1;
    uint32_t rank = 0;
    unsigned long long userNo = 0;
    uint8_t isMe = 0;
    uint32_t level = 0;
    uint32_t golferID = 0;
    unsigned long long score = 0;  // total flight distance, tenths of a metre
    uint8_t flag = 0;
};

class GameData {
  public:
    static constexpr unsigned int SAVE_VERSION = 100001;
    static constexpr unsigned int ATTENDANCE_MARK = 100000;
    static constexpr int MAX_COINS = 999999999;
    static constexpr int MAX_TICKETS = 999;
    static constexpr int MAX_LEVEL = 99;
    static constexpr int TICKET_PERIOD = 600;  // seconds per refilled ticket
    static constexpr int TICKET_REFILL_CAP = 5;
    static constexpr int MAX_MAIL = 100;
    static constexpr int CNT_FIELD = 5;
    static constexpr int CNT_MISSION_SLOT = 20;
    static constexpr int CNT_LAST_RESULT = 5;
    static constexpr int MAX_GF_PROFILE = 10000;
    static constexpr const char* SAVE_FILE = "game.sav";
    static constexpr const char* INVITE_FILE = "invitelist.sav";

    // ---- static state ----
    static int mPlayFieldID;                             // course being played, -1 none
    static GF_PROFILE_* mGFProfileList[MAX_GF_PROFILE];  // owned; slot 0 the player's own
    static int mCntGFFriendList;                         // used slots, own included
    static int mIsGFFriendListRslt;
    static int mCntInviteList_file;
    static XVector<RANKING_DATA_*> mRankDatas;  // owned; rows reused between lists
    static int mRankDataSize;
    static bool mIsNewUser;
    static unsigned long long mSSOUserNo;

    // Analytics events raised by the profile (category, action, label, value). The record the
    // host expects on channel 30 lives above this layer, so the application installs the sender;
    // without one nothing is sent.
    using AnalyticsHook =
        std::function<void(const char* category, const char* action, const char* label, int value)>;
    static void setAnalyticsHook(AnalyticsHook hook);

    GameData();
    // Copies the scalars, golfers, caddies, items, special and course results, last and best
    // results. Missions, trophies, mails and the listener are not copied.
    GameData(const GameData& other);
    GameData& operator=(const GameData&) = delete;
    virtual ~GameData();

    // Resets the profile; `full` also resets golfers, caddies, items, trophies, missions, the
    // weekly distance, the day marks, attendance, invitations, mails, round records and the
    // video-ad allowance. The second argument has no effect.
    void initData(bool full, bool unused = false);
    void setNetworkManager(NetworkManager* listener) { mListener = listener; }
    NetworkManager* getNetworkManager() const { return mListener; }

    // ---- profile ----
    int getClearTutorial() const { return mClearTutorial.get(); }
    void setClearTutorial(int bits);
    static constexpr int TUTORIAL_BIT_ROUND = 4;  // the mark of a finished tutorial round
    void addClearTutorial(int bits) { setClearTutorial(getClearTutorial() | bits); }
    bool isClearTutorial(int bits) const;
    int getLevel() const { return mLevel.get(); }
    void setLevel(int level);
    int addLevel(int n) {
        setLevel(getLevel() + n);
        return getLevel();
    }
    int getExp() const { return mExp.get(); }
    void setExp(int exp);
    // Adds below level 99; at 99 the experience becomes 0.
    int addExp(int n);
    static int getMaxExpOnLevel(int level) { return 50 * level; }
    int getMaxExpOnLevel() const { return getMaxExpOnLevel(getLevel()); }
    float getRateExp() const;
    // Experience of a hole result against par: 0 over par; par 10, -1 20, -2 30, -3 50,
    // -4 100, -5 or better 200.
    static int getExpPoint(int scoreToPar);
    int addExpScore(int scoreToPar) { return addExp(getExpPoint(scoreToPar)); }
    // Level-ups the current experience would give.
    int chkLevelUp() const;
    // Raises the level while the experience allows (once with `once`); a mail of 3 tickets per
    // level. False when nothing happened.
    bool applyExpToLevel(bool once);
    int getUpgradePoint() const { return mUpgradePoint.get(); }
    void setUpgradePoint(int n);

    // ---- currencies and tickets ----
    long long getCoins() const { return mCoins.get(); }
    void setCoins(long long n);
    // Clamped; reported as kind 1; returns the new total.
    long long addCoins(long long n, const CHG_LOG_* log = nullptr);
    long long getDias() const { return mDias.get(); }
    void setDias(long long n);
    long long addDias(long long n, const CHG_LOG_* log = nullptr);
    int getTickets() const { return mTickets.get(); }
    void setTickets(int n);
    // Clamped to 0..999, reported as kind 2; a spend runs chkUseTicketTime.
    int addTickets(int n, int reason = 0);
    // Refill: one ticket per 600 s below 5. True when tickets were added.
    bool chkTicketTime();
    void chkUseTicketTime(int newCount);
    long long getPastTicketTime() const;
    long long getRemainTicketTime() const { return TICKET_PERIOD - getPastTicketTime(); }
    uint32_t getLastTicketTime() const { return mLastTicketTime; }
    void setLastTicketTime(uint32_t t) { mLastTicketTime = t; }

    // ---- rewards and mail ----
    // Gives a reward of any kind; count 0 only reports the current amount (for golfers and
    // caddies 1 when owned). Returns the new amount (-1 for kind -1 or unknown kinds).
    long long addRWDItem(int kind, int id, int count, const CHG_LOG_* log = nullptr, int value = 0);
    // Sends a mail (newest first); time 0 means now. The box keeps at most 100: older mails
    // are received automatically. Returns the mail (borrowed) or null for reward kind -1.
    MailData* addMail(int type, int rewardKind, int rewardID, int rewardCount, int value, uint32_t time = 0);
    // Gives a state 1 or 2 mail's reward; the mail becomes state 4. Returns the reward result.
    long long readMail(MailData* mail);
    long long readMail(int index, bool remove, bool removeIfEmpty);
    void readMailIAll();
    MailData* getMail(int index) const { return mMails.elementAt(index); }
    bool clearMail(int index, bool keepUnread, bool free);
    void clearMailAll(bool keepUnread);
    // Drops null and received mails first.
    int getSizeMailBox();
    bool isNewMail() const;
    int getSizeMailAUse() const { return mMailsAuto.size(); }
    MailData* getMailAUse(int i) const { return mMailsAuto.elementAt(i); }
    int chkMailAUses();
    void clearMailAUse(int i) { mMailsAuto.removeElementAt(i, true); }
    void clearMailAUseAll() { mMailsAuto.removeAllElements(true); }

    // ---- daily and social ----
    // Index of today's attendance reward (sent by mail), or -1.
    int chkAttendance();
    // Count of attendance entry week × 7 + day; kind and id through the references.
    static int getAttendanceRWDItem(int week, int day, int& kind, int& id);
    void initAttendance();
    uint32_t getAttendanceDay() const { return mAttendanceDay; }
    uint32_t getAttendanceCount() const { return mAttendanceCount.get(); }
    uint32_t getCntInvite() const { return mCntInvite.get(); }
    void setCntInvite(uint32_t n) { mCntInvite.set(n); }
    // 0 or 1 when the 10th or 30th invitation sent its reward, else -1.
    int addCntInvite();
    bool chkVideoAD();
    int getCntVideoAD() const { return mCntVideoAD.get(); }
    int addCntVideoAD(int n);
    void initVideoAD();
    uint32_t getVideoADDay() const { return mVideoADDay; }
    bool chkNoticeDay() const;
    void setNoticeDay(uint32_t day);
    void initNoticeDay() { mNoticeDay = 0; }
    unsigned long long getTotalFlyDst() const { return mTotalFlyDst.get(); }
    void setTotalFlyDst(unsigned long long v) { mTotalFlyDst.set(v); }
    unsigned long long addTotalFlyDst(unsigned long long v);
    unsigned long long addTotalFlyDstMeter(double metres);
    // value ÷ 10; the stored total's when value is 0.
    double getTotalFlyDstMeter(unsigned long long value = 0) const;
    void updateTotalFlyDstMeter_Rank(unsigned long long value);
    // Resets the total when the last update is before this ranking week. True when reset.
    bool chkInitTotalFlyDstMeter();
    unsigned long long getRankUpdateTime() const { return mRankUpdateTime; }

    // ---- friends (static list) ----
    static GF_PROFILE_* getGFProfile_userNo(unsigned long long userNo, bool search, bool create);
    static int getFriendProfileIndex(unsigned long long userNo);
    static GF_PROFILE_* getFriendProfile(unsigned long long userNo);
    // The nickname, cut to maxChars characters plus "..." when longer; shared buffer.
    static const char* getUserNickName(const GF_PROFILE_* profile, int maxChars);
    static const char* getUserNickName(int index, int maxChars);
    static const char* getFriendNickName(unsigned long long userNo, int maxChars);
    static void clearGFFriendList();
    static void initUserIDGFFriendList();
    static int chkPhotoGF(const GF_PROFILE_* profile);
    // Frees every profile and ranking row (end of the run, tests).
    static void releaseStatics();

    // Invitation file: a new[] buffer (or `buffer` when `size` allows) of 8 + 9 × entries
    // bytes; null and size 0 when only the own slot is in use.
    static char* saveFriendInviteList(char* buffer, int& size);
    static void setFriendInviteList_file(const char* data, int len);
    // Whether `data` is an invitation file as saveFriendInviteList writes it: a length that
    // matches the entry count (the mark is not checked).
    static bool chkFriendInviteList_file(const char* data, int len);

    // ---- rankings ----
    static void initRankDatas() { mRankDataSize = 0; }
    RANKING_DATA_* addRankData(unsigned long long userNo, uint32_t rank, bool isMe, uint32_t level,
                               uint32_t golferID, unsigned long long score, uint8_t flag);
    RANKING_DATA_* addMyRankData();

    // ---- golfers and caddies ----
    int getUseGolferID() const { return mUseGolferID.get(); }
    void setUseGolferID(int id);
    GolferData* getGolferData(int id);
    GolferData* getGolferData() { return getGolferData(getUseGolferID()); }
    int getStateGolfer(int id) const;
    void setStateGolfer(int id, int state);
    bool isStateGolfer(int id, int state) const;
    int getGolferPower(int id = -1);
    void setGolferPower(int id, int v);
    int addGolferPower(int id, int n);
    int getGolferAccuracy(int id = -1);
    void setGolferAccuracy(int id, int v);
    int addGolferAccuracy(int id, int n);
    int getGolferSpin(int id = -1);
    void setGolferSpin(int id, int v);
    int addGolferSpin(int id, int n);
    int getGolferCntTraining(int id = -1);
    void setGolferCntTraining(int id, int v);
    int addGolferCntTraining(int id, int n);
    void applyGolferTraining(int id, int n);
    bool isMaxGolferTraining(int id);
    static int getGolferRestrictLevel(int id) { return GolferData::getRestrictLevel(id); }
    bool isNewGolfer() const;
    bool buyGolfer(int id, int reason = 0);
    void clearGolferAll();

    int getUseCaddieID() const { return mUseCaddieID.get(); }
    void setUseCaddieID(int id);
    CaddieData* getCaddieData(int id);
    CaddieData* getCaddieData() { return getCaddieData(getUseCaddieID()); }
    int getStateCaddie(int id) const;
    void setStateCaddie(int id, int state);
    bool isStateCaddie(int id, int state) const;
    bool buyCaddie(int id, int reason = 0);
    void clearCaddieAll();

    // ---- items ----
    Item* getItem(int kind, int id) const;
    Item* getItem(const Item* item) const {
        return item ? getItem(item->getType(), item->getItemID()) : nullptr;
    }
    int getItemCnt(int kind, int id) const;
    Item* setItem(int kind, int id, int count);
    // Null (and nothing made) when missing and delta < 0.
    Item* addItem(int kind, int id, int delta, int reason = 0);
    Item* addItem(const Item* item, int delta, int reason = 0);
    Item* useItem(int kind, int id, int delta, int reason = 0) { return addItem(kind, id, delta, reason); }
    Item* useItem(const Item* item, int delta, int reason = 0) { return addItem(item, delta, reason); }
    void equipItem(int kind, int id);
    void equipItem(const Item* item) {
        if (item) equipItem(item->getType(), item->getItemID());
    }
    Item* getEuipItem(int kind) const;
    int getEuipItemID(int kind) const;  // 255 when none
    int getEuipItemCnt(int kind) const;
    bool isEquipItem(int kind, int id) const;
    Item* addEquipItem(int kind, int delta, int reason = 0);
    Item* useEquipItem(int kind, int delta) { return addEquipItem(kind, delta, 0); }
    void clearItemAll();
    void setDefaultEquipItem(bool remember);
    void restoreEquipItem(bool keepRemembered = false);
    bool isDefaultEquipItem() const { return mRemembered; }

    // Shot factors of the selected golfer and the equipped items on `course`.
    double getEffectPower(int course) const;
    double getEffectAccuracy(int course) const;
    double getEffectSpin(int course) const;
    // Four-digit code "KKII" written into `text`.
    static void getItemCode(JString& text, int kind, int id);

    // ---- round records ----
    FieldResult* getFieldResult(bool special);
    FieldResult* getFieldResultCourse(int course);
    int getFieldID(bool special) { return getFieldResult(special)->getFIeldID(); }
    void setFieldID(bool special, int id) { getFieldResult(special)->setFIeldID(id); }
    int getStateField(bool special) { return getFieldResult(special)->getStateField(); }
    void setStateField(bool special, int s) { getFieldResult(special)->setStateField(s); }
    bool isStateField(bool special, int s) { return getFieldResult(special)->isStateField(s); }
    int getIndexHole(bool special) { return getFieldResult(special)->getIndexHole(); }
    void setIndexHole(bool special, int i) { getFieldResult(special)->setIndexHole(i, true); }
    void setFinishHole(bool special, bool b) { getFieldResult(special)->setFinishHole(b); }
    bool nextHole(bool special) { return getFieldResult(special)->nextHole(true); }
    bool isFinishHole(bool special) { return getFieldResult(special)->isFinishHole(); }
    HoleResult* getHoleResult(bool special, int i) { return getFieldResult(special)->getHoleResult(i); }
    HoleResult* getHoleResult(bool special) { return getFieldResult(special)->getHoleResult(); }
    void setHoleResult(bool special, int i, const HoleResult& h) {
        getFieldResult(special)->setHoleResult(i, h);
    }
    float getFieldTime(bool special) { return getFieldResult(special)->getFieldTime(); }
    int getFIeldScore(bool special) { return getFieldResult(special)->getFIeldScore(); }
    void initHoleResult(bool special, int i) { getFieldResult(special)->initHoleResult(i); }
    void initHoleDatas(bool special) { getFieldResult(special)->initHoleDatas(); }
    void initHoleResultAll(bool special) { getFieldResult(special)->initHoleResultAll(); }
    void setFieldResult(bool special, const FieldResult& r) { *getFieldResult(special) = r; }

    bool chkFieldRslt(int i) const;
    FieldResultSum* getLastFieldResult(int i);
    float getTimeLastFieldAvg() const;
    float getScoreLastFieldAvg() const;
    // True when an empty slot took the round.
    bool addLastFieldResult(const FieldResultSum& sum);
    FieldResultSum* getFieldResultBest(int course);
    void setFieldResultBest(int course, const FieldResultSum& sum);
    uint32_t addCntPlayFieldResultBest(int course);
    // A negative course sums all five.
    uint32_t getCntPlayFieldGame(int course) const;
    // Trophies of the finished round over holes 0..lastHole of the played course; with
    // `record` also the last-five and best records.
    void chkFieldFinishHole(int lastHole, bool record);

    // ---- missions ----
    Mission* getMission(int course, int i);
    void initMission(int course, int i);
    void initMissions(int course);
    void initMissionAll();
    int getMissionState(int course, int i);
    bool isMissionState(int course, int i, int state);
    void setMissionState(int course, int i, int state);
    int getLastMissionState(int course);
    bool isLastMissionState(int course, int state);
    void setMissionStateNewToOpen(int course);
    int getMissionStar(int course, int i);
    int getMissionStars(int course);
    void setMissionStar(int course, int i, int stars);
    int getOpenMissionID(int course);
    int getNewMissionID(int course);

    // ---- trophies ----
    Trophy* getTrophy(int group, int id);
    // Made on demand; null for bad group/id.
    Trophy* getTrophyMake(int group, int id);
    bool addTrophy(int group, int id, int n);
    int getTrophyCnt(int group, int id);
    void setTrophyCnt(int group, int id, int n);
    int getTrophyState(int group, int id);
    bool isTrophyState(int group, int id, int state);
    void setTrophyState(int group, int id, int state);
    void setTrophyStates(int group, int state);
    // The first trophy in `state` (missing trophies made for state 0), or null.
    Trophy* getTrophyState(int state);
    bool chkGetTrophy(int group, int id, bool apply);
    bool chkGetTrophys(int& group, int& id, bool apply);
    int applyTrophyRewards();
    int setChkNewTrophy();
    void clearTrophyAll();

    // ---- persistence ----
    // Writes the whole game.sav layout into the save buffer at its cursor (the caller runs
    // IOUtilBinary::startIO and saveDataFile). False, writing nothing, before the profile was
    // loaded, or when a field did not fit.
    bool saveDatas();
    // Parses the loaded save buffer. 0 when nothing is loaded (new profile kept), 1 loaded,
    // -1 rejected (damaged: the profile is left as it was). Loading happens into a separate
    // profile that replaces this one only when the whole file was read.
    int loadDatas();
    // After loadDatas has run (with or without a file), saves are allowed.
    bool isLoaded() const { return mLoaded; }
    void setLoaded(bool loaded) { mLoaded = loaded; }
    // Loads `name` into the save buffer when nothing is loaded, then loadDatas. When it is
    // missing or rejected, its last good copy "<name>.bak" is loaded instead (1); a rejected
    // main copy is kept aside (IOUtilBinary::keepAside). -1 when nothing good was found and a
    // damaged file was kept aside, 0 when neither copy exists. Logs which copy was loaded.
    int loadGameFile(const char* name = SAVE_FILE);
    // startIO, saveDatas, saveDataFile: true only when the file was written and replaced.
    bool saveGameFile(const char* name = SAVE_FILE);
    // Keeps a game.sav with a damaged header aside (IOUtilBinary::keepAside); true when the
    // file is good or missing.
    static bool chkGameSaveFile(const char* name = SAVE_FILE);

  private:
    void swapProfile(GameData& other);
    void changeItemLog(int kind, int id, long long value, long long delta, const CHG_LOG_* log,
                       int extra = 0);
    void changeItemLog(int kind, int id, long long value, long long delta, int reason);
    int golferIndex(int id) const { return id < 0 ? getUseGolferID() : id; }
    bool readProfile(unsigned int version);
    void writeItem(const Item* item) const;
    void evaluateTrophies(int lastHole);

    Scrambled<uint8_t> mClearTutorial;
    Scrambled<uint16_t> mLevel;
    Scrambled<uint16_t> mExp;
    Scrambled<uint8_t> mUpgradePoint;
    Scrambled<uint32_t> mDias;
    Scrambled<uint32_t> mCoins;
    Scrambled<uint16_t> mTickets;
    Scrambled<uint8_t> mUseGolferID;
    GolferData mGolfers[GolferData::CNT_GOLFER];
    Scrambled<uint8_t> mUseCaddieID;
    CaddieData mCaddies[CaddieData::CNT_CADDIE];
    XVector<Item*> mItems[Item::CNT_KIND];
    XVector<Trophy*> mTrophies[Trophy::CNT_GROUP];
    Mission mMissions[CNT_FIELD][CNT_MISSION_SLOT];
    Scrambled<uint64_t> mTotalFlyDst;
    unsigned long long mRankUpdateTime = 0;
    uint32_t mNoticeDay = 0;
    uint32_t mLastTicketTime = 0;
    uint32_t mAttendanceDay = 0;
    Scrambled<uint32_t> mAttendanceCount;
    Scrambled<uint32_t> mCntInvite;
    XVector<MailData*> mMails;
    XVector<MailData*> mMailsAuto;
    FieldResult mFieldResultSpecial;
    FieldResult mFieldResults[CNT_FIELD];
    FieldResultSum mLastResults[CNT_LAST_RESULT];
    FieldResultSum mBestResults[CNT_FIELD];
    uint32_t mVideoADDay = 0;
    Scrambled<uint8_t> mCntVideoAD;
    NetworkManager* mListener = nullptr;

    // The player's own selection while a mission's default equipment is on.
    bool mRemembered = false;
    int mRememberGolfer = 0, mRememberCaddie = 0, mRememberClub = 255, mRememberBall = 255;
    bool mLoaded = false;
};
