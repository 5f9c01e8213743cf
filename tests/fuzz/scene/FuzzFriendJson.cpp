// The friend service's answers as the host hands them over (text up to its first NUL): as the
// player's profile, as one friend's profile and as a friend list. Whatever the text, the list
// keeps the player's slot, stays within its size, and holds no friend without a number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "scene/PlaceholderScene.h"

namespace {

void checkProfiles() {
    if (GameData::mCntGFFriendList < 1 || GameData::mCntGFFriendList > GameData::MAX_GF_PROFILE) std::abort();
    if (GameData::mGFProfileList[0] == nullptr) std::abort();
    for (int i = 1; i < GameData::mCntGFFriendList; ++i) {
        const GF_PROFILE_* p = GameData::mGFProfileList[i];
        if (p == nullptr || p->userNo == 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameData::releaseStatics();
    {
        GameData g;
        PlaceholderScene scene(0);
        scene.setGF_myProfile(text.c_str());
        scene.setGF_firendProfile(text.c_str());
        checkProfiles();
        scene.setGF_friendList(text.c_str());
        checkProfiles();
        // A list answer again, now over the friends already known.
        scene.setGF_friendList(text.c_str());
        checkProfiles();
    }
    GameData::releaseStatics();
    return 0;
}
