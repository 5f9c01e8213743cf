// invitelist.sav loader, against a small friend list.
#include <cstdint>

#include "FuzzSupport.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUpOnce();
    // Friend profiles are static, so they are dropped before and after the run to keep one input
    // from affecting the next.
    GameData::releaseStatics();
    GameData g;
    for (unsigned long long no = 1; no <= 4; ++no) GameData::getGFProfile_userNo(no, true, true);
    GameData::setFriendInviteList_file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    GameData::releaseStatics();
    return 0;
}
