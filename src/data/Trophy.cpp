/*
 * Keeps one trophy's state, place and count, and answers questions about the static trophy table.
 * The count is clamped on its way in, and the save pair handles the same four fields in one fixed
 * order. Lookups by group and id go through `rowOf`, whose null becomes a neutral answer in each
 * getter. Names and texts are formatted into static buffers, one per function, so a result lasts
 * until that function runs again.
 */
#include "data/Trophy.h"

#include <cstdio>
#include <cstring>

#include "core/IOUtilBinary.h"
#include "data/DataTables.h"
#include "data/TextTables.h"

namespace {
const DataTables::TrophyRow* rowOf(int group, int id) {
    // Both parts are checked, not just the index: group 0 with id 5 would otherwise land on index
    // 5, which is group 1, id 0.
    if (group < 0 || group >= Trophy::CNT_GROUP || id < 0 || id >= Trophy::CNT_PER_GROUP) return nullptr;
    return &DataTables::kTrophies[Trophy::getTrophyIndex(group, id)];
}
}  // namespace

void Trophy::initData(int group, int id) {
    mState = STATE_NONE;
    setGroupID(group, id);
    mCount.set(0);
}

void Trophy::setCntTrophy(int n) {
    // Clamping in int comes before narrowing to 16 bits, where -1 would turn into 65535. Adding 5
    // to 998 through `addTrophy` therefore gives 999.
    int c = n < 0 ? 0 : (n > MAX_CNT ? MAX_CNT : n);
    mCount.set(static_cast<uint16_t>(c));
    if (c > 0 && mState == STATE_NONE) mState = STATE_EARNED;
}

void Trophy::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mState));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mGroup));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mTrophyID));
    IOUtilBinary::setSaveData(static_cast<unsigned short>(mCount.stored()));
}

void Trophy::loadDatas() {
    // The reads must keep the order and widths of `saveDatas`, or the later values in the stream
    // shift.
    mState = IOUtilBinary::getUByte();
    mGroup = IOUtilBinary::getUByte();
    mTrophyID = IOUtilBinary::getUByte();
    mCount.setStored(IOUtilBinary::getUShort());
    if (mCount.get() > MAX_CNT) mCount.set(MAX_CNT);
}

int Trophy::getIcon(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? r->icon : 0;
}
int Trophy::getChkType(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? r->chkType : 0;
}
int Trophy::getGetType(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? r->getType : 0;
}
int Trophy::getMissionType(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? r->missionType : 0;
}
int Trophy::getMissionValue(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? r->missionValue : 0;
}
int Trophy::getRewardType(int g, int i) {
    const auto* r = rowOf(g, i);
    // -1, since 0 is a real reward type in `getTxtRWD`.
    return r ? r->rewardType : -1;
}
int Trophy::getRewardValue(int g, int i) {
    const auto* r = rowOf(g, i);
    return r ? Scramble::value(r->rewardStored) : 0;
}

bool Trophy::chkMission(int group, int id, int value) {
    const auto* r = rowOf(group, id);
    if (!r) return false;
    // The type picks the direction of the test. With a condition value of 3, types 4, 8 and 9 pass
    // from 3 up, types 1, 2 and 5 to 7 pass up to 3, and type 3 ignores the condition value.
    switch (r->missionType) {
        case 4:
        case 8:
        case 9:
            return value >= r->missionValue;
        case 1:
        case 2:
        case 5:
        case 6:
        case 7:
            return value <= r->missionValue;
        case 3:
            return value == 1;
        default:
            return false;
    }
}

const char* Trophy::getRsrc(int group, int id) {
    static char buf[32];
    if (!rowOf(group, id)) return nullptr;
    std::snprintf(buf, sizeof buf, "trophy%d%d.png", group, id);
    return buf;
}

const char* Trophy::getRsrcDeco(int group) {
    static char buf[32];
    if (group < 0 || group >= CNT_GROUP) return nullptr;
    std::snprintf(buf, sizeof buf, "trophy%d0_deco.png", group);
    return buf;
}

const char* Trophy::getRsrcName(int group, int id) {
    static char buf[32];
    if (!rowOf(group, id)) return nullptr;
    std::snprintf(buf, sizeof buf, "trophy%d%d_name.png", group, id);
    return buf;
}

const char* Trophy::getTxtRWD(int group, int id) {
    return getTxtRWD(group, id, TextTables::getLanguage());
}

const char* Trophy::getTxtRWD(int group, int id, int lang) {
    static char buf[128];
    const auto* r = rowOf(group, id);
    if (!r) return "";
    int l = DataTables::lang(lang);
    int kind = (r->rewardType >= 0 && r->rewardType <= 2) ? r->rewardType : 1;
    // The amount takes the format's "##".
    const char* format = DataTables::kTrophyRewardFormat[l][kind];
    const char* mark = std::strstr(format, "##");
    if (mark == nullptr) return format;
    // The precision prints just the text before the mark and `mark + 2` resumes after it, so "Get
    // ## gold" with 50 becomes "Get 50 gold".
    std::snprintf(buf, sizeof buf, "%.*s%d%s", static_cast<int>(mark - format), format, getRewardValue(group, id),
                  mark + 2);
    return buf;
}
