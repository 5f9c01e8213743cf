// Writes the seed corpus of the data fuzz targets: real files saved by the game's own code.
// Usage: data_fuzz_seeds <dir>  (makes <dir>/game, <dir>/option, <dir>/invitelist)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"

namespace {

void write(const std::filesystem::path& file, const char* bytes, int size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes, size);
}

// Saves through the shared IO buffer and copies out the part that was filled.
void writeProfile(const std::filesystem::path& file, GameData& g) {
    // The profile was built in memory and never loaded, so it is marked as loaded before saving.
    g.setLoaded(true);
    IOUtilBinary::startIO(0);
    g.saveDatas();
    // mCurOffset is the number of bytes written, so the copy must happen before it is reset below.
    write(file, IOUtilBinary::mIoBuffer, IOUtilBinary::mCurOffset);
    IOUtilBinary::mCurOffset = 0;
    IOUtilBinary::saveDataFile("unused.sav");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dir>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = argv[1];
    for (const char* sub : {"game", "option", "invitelist"}) fs::create_directories(root / sub);
    // Set before any profile is made, so that times taken from the clock are the same on each run.
    GameUtil::setClock([] { return 1800014400LL * 1000000LL; });

    GameData fresh;
    writeProfile(root / "game" / "new_profile.sav", fresh);

    // Fills many parts of a profile, giving mutations more than default values to work on.
    GameData played;
    played.setLevel(17);
    played.setCoins(12345);
    played.buyGolfer(3);
    played.setUseGolferID(3);
    played.addItem(0, 2, 80);
    // Equips the item added on the line above.
    played.equipItem(0, 2);
    played.addItem(2, 1, 4);
    played.addTrophy(0, 1, 1);
    played.setMissionStar(0, 0, 3);
    played.chkAttendance();
    // The amounts 1, 11, 21 up to 51 keep the six mails distinct.
    for (int i = 0; i < 6; ++i) played.addMail(3, 1, 0, 10 * i + 1, i);
    GameData::mPlayFieldID = 2;
    played.getFieldResult(false)->setIndexHole(4);
    played.getFieldResult(false)->getHoleResult(1)->setShots(5);
    writeProfile(root / "game" / "played.sav", played);

    OptionDatas options;
    TextTables::setLanguage(2);
    int size = 0;
    char* bytes = options.getSaveData(nullptr, size);
    write(root / "option" / "option.sav", bytes, size);
    // The first 14 bytes alone serve as a cut-off file.
    write(root / "option" / "short.sav", bytes, 14);
    delete[] bytes;

    // Only friend 2 is marked as invited, so the list is saved from profiles in both states.
    for (unsigned long long no = 1; no <= 3; ++no)
        GameData::getGFProfile_userNo(no, true, true)->invited = no == 2;
    bytes = GameData::saveFriendInviteList(nullptr, size);
    write(root / "invitelist" / "invitelist.sav", bytes, size);
    // Both save calls return an array that the caller must free.
    delete[] bytes;
    GameData::releaseStatics();
    return 0;
}
