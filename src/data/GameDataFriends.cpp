// Friend list, invitation file and ranking rows (static members of GameData).

#include <climits>
#include <unordered_map>

#include "core/IOUtilBinary.h"
#include "data/GameData.h"

// Keeps the process-wide friend table, stores the invitation marks of those friends as bytes and
// fills the ranking rows. Friends sit from slot 1 up to the used count, which starts at 1 because
// slot 0 is set aside for the player even while it is null. Profiles and rows are overwritten and
// reused between lists, and freed only by releaseStatics. Invitation marks and the friend index of
// a ranking row are matched against the table as it stands, so the friend list has to be filled
// before either of them.
int GameData::mPlayFieldID = -1;
GF_PROFILE_* GameData::mGFProfileList[GameData::MAX_GF_PROFILE] = {};
int GameData::mCntGFFriendList = 1;
int GameData::mIsGFFriendListRslt = 0;
int GameData::mCntInviteList_file = 0;
XVector<RANKING_DATA_*> GameData::mRankDatas;
int GameData::mRankDataSize = 0;
bool GameData::mIsNewUser = false;
unsigned long long GameData::mSSOUserNo = 0;

// The search starts at slot 1, so the player's own profile is not found here. With `search` off
// and `create` on, a number already listed gets a second slot.
GF_PROFILE_* GameData::getGFProfile_userNo(unsigned long long userNo, bool search, bool create) {
    if (search) {
        for (int i = 1; i < mCntGFFriendList; ++i) {
            GF_PROFILE_* p = mGFProfileList[i];
            if (p && p->userNo == userNo) return p;
        }
    }
    if (!create || mCntGFFriendList >= MAX_GF_PROFILE) return nullptr;
    if (mCntGFFriendList < 1) mCntGFFriendList = 1;
    // Bound by reference so that a new profile lands in the table; a profile left from an earlier
    // list is cleared and reused.
    GF_PROFILE_*& slot = mGFProfileList[mCntGFFriendList];
    if (!slot) slot = new GF_PROFILE_();
    slot->clear();
    slot->userNo = userNo;
    ++mCntGFFriendList;
    return slot;
}

// Unlike getGFProfile_userNo this includes slot 0, so the player's own number gives 0 once that
// slot is filled.
int GameData::getFriendProfileIndex(unsigned long long userNo) {
    for (int i = 0; i < mCntGFFriendList && i < MAX_GF_PROFILE; ++i)
        if (mGFProfileList[i] && mGFProfileList[i]->userNo == userNo) return i;
    return -1;
}

GF_PROFILE_* GameData::getFriendProfile(unsigned long long userNo) {
    int i = getFriendProfileIndex(userNo);
    return i < 0 ? nullptr : mGFProfileList[i];
}

// The next call overwrites the returned text, so copy it before asking for a second name. A
// maxChars of 0 or less leaves the name whole.
const char* GameData::getUserNickName(const GF_PROFILE_* profile, int maxChars) {
    static JString shared;
    if (!profile) return "";
    shared.setString(profile->nickName.getChars());
    if (maxChars > 0) shared.substringUCodeSet(0, maxChars, "...");
    return shared.getChars();
}

const char* GameData::getUserNickName(int index, int maxChars) {
    if (index < 0 || index >= mCntGFFriendList || index >= MAX_GF_PROFILE) return "";
    return getUserNickName(mGFProfileList[index], maxChars);
}

const char* GameData::getFriendNickName(unsigned long long userNo, int maxChars) {
    return getUserNickName(getFriendProfile(userNo), maxChars);
}

void GameData::clearGFFriendList() {
    // Goes past the used count up to the first null slot, which relies on slots being filled
    // without gaps.
    for (int i = 1; i < MAX_GF_PROFILE && mGFProfileList[i]; ++i) mGFProfileList[i]->clear();
    mCntGFFriendList = 1;
}

void GameData::initUserIDGFFriendList() {
    for (int i = 0; i < mCntGFFriendList && i < MAX_GF_PROFILE; ++i)
        if (mGFProfileList[i] && mGFProfileList[i]->flag == 1) mGFProfileList[i]->flag = 0;
}

// 0 without a usable address, 1 not tried yet, 2 failed, 3 when photoData is held.
int GameData::chkPhotoGF(const GF_PROFILE_* profile) {
    if (!profile || profile->photoUrl.length() <= 1) return 0;
    if (profile->photoState == 0) return 1;
    if (profile->photoState == 1) return 2;
    return 3;
}

void GameData::releaseStatics() {
    for (GF_PROFILE_*& p : mGFProfileList) {
        delete p;
        p = nullptr;
    }
    mCntGFFriendList = 1;
    mRankDatas.removeAllElements(true);
    mRankDataSize = 0;
}

// `size` is the capacity on entry and the bytes used on return. Three friends need 8 + 9 × 3 = 35
// bytes; a smaller buffer is left to the caller and a new one is returned.
char* GameData::saveFriendInviteList(char* buffer, int& size) {
    const int entries = mCntGFFriendList - 1;
    if (entries <= 0) {
        size = 0;
        return buffer;
    }
    const int need = 8 + 9 * entries;
    if (!buffer || size < need) buffer = new char[need];
    int pos = 0;
    IOUtilBinary::setSaveData(buffer, pos, static_cast<unsigned int>(100000));
    IOUtilBinary::setSaveData(buffer, pos, static_cast<unsigned int>(entries));
    for (int i = 1; i <= entries; ++i) {
        const GF_PROFILE_* p = mGFProfileList[i];
        // A null slot still writes its 9 bytes, as the entry count already includes it.
        IOUtilBinary::setSaveData(buffer, pos, static_cast<unsigned long long>(p ? p->userNo : 0));
        IOUtilBinary::setSaveData(buffer, pos, p ? p->invited : false);
    }
    size = need;
    return buffer;
}

void GameData::setFriendInviteList_file(const char* data, int len) {
    // A short file reads 0 where bytes are missing, the entry count included.
    if (!data || len <= 0) {
        mCntInviteList_file = 0;
        return;
    }
    int pos = 4;
    const unsigned int count = IOUtilBinary::getUInt(data, pos, len);
    mCntInviteList_file = count > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    if (mCntGFFriendList <= 1) return;
    // The file cannot hold more entries than its bytes allow, whatever its count says.
    const long long present = (static_cast<long long>(len) - 8) / 9;
    // 35 bytes leave room for (35 - 8) / 9 = 3 entries, even if the count says 1000.
    const long long n = count < present ? count : present;
    // Looking numbers up in a map avoids scanning the friend list for each entry; of friends with
    // the same number, the first is kept.
    std::unordered_map<unsigned long long, GF_PROFILE_*> byNumber;
    for (int i = 1; i < mCntGFFriendList && i < MAX_GF_PROFILE; ++i)
        if (mGFProfileList[i]) byNumber.emplace(mGFProfileList[i]->userNo, mGFProfileList[i]);
    for (long long e = 0; e < n; ++e) {
        const unsigned long long userNo = IOUtilBinary::getULong(data, pos, len);
        const bool invited = IOUtilBinary::getBoolean(data, pos, len);
        auto it = byNumber.find(userNo);
        if (it != byNumber.end()) it->second->invited = invited;
    }
}

bool GameData::chkFriendInviteList_file(const char* data, int len) {
    if (!data || len < 8) return false;
    int pos = 4;  // the mark is not checked, as on reading
    const unsigned int count = IOUtilBinary::getUInt(data, pos, len);
    // 9LL widens the product, so a huge count cannot wrap round to a matching length.
    return count > 0 && static_cast<long long>(len) == 8 + 9LL * count;
}

// Writes the row at mRankDataSize, so after initRankDatas old rows are refilled from the start.
// The player's own row takes level and golfer from the profile, whatever was passed, and hands its
// score to the weekly total.
RANKING_DATA_* GameData::addRankData(unsigned long long userNo, uint32_t rank, bool isMe, uint32_t level,
                                     uint32_t golferID, unsigned long long score, uint8_t flag) {
    if (mRankDataSize < 0) mRankDataSize = 0;
    RANKING_DATA_* row = mRankDatas.elementAt(mRankDataSize);
    if (!row) {
        row = new RANKING_DATA_();
        if (mRankDataSize < mRankDatas.size()) {
            mRankDatas.setElement(row, mRankDataSize);
        } else {
            mRankDatas.addElement(row);
        }
    }
    *row = RANKING_DATA_();
    row->friendIndex = getFriendProfileIndex(userNo);
    row->rank = rank;
    row->userNo = userNo;
    row->isMe = isMe ? 1 : 0;
    row->level = level;
    row->golferID = golferID;
    row->score = score;
    row->flag = flag;
    if (isMe) {
        row->level = static_cast<uint32_t>(getLevel());
        row->golferID = static_cast<uint32_t>(getUseGolferID());
        updateTotalFlyDstMeter_Rank(score);
    }
    ++mRankDataSize;
    return row;
}

// Level and golfer go in as 0 because addRankData replaces them for the own row.
RANKING_DATA_* GameData::addMyRankData() {
    const GF_PROFILE_* own = mGFProfileList[0];
    return addRankData(own ? own->userNo : 0, 0, true, 0, 0, getTotalFlyDst(), 0);
}
