// Every saved field of the three save files survives save and load, byte for byte and value for
// value, over random profiles within the profile's limits; and the loaders take the last good
// copy of a file that is missing or damaged.

#include <random>

#include "DataTestSupport.h"
#include "data/OptionDatas.h"
#include "support/RandomProfile.h"

namespace {

// Fills profiles, options and invitation lists with random values, saves them, loads them into
// fresh objects and compares both the resaved bytes and the values. The later tests work on real
// files instead: they save twice so that a backup exists, damage the main copy and check which
// copy the loader picks. Loading goes through a shared buffer and static tables, so the tests
// clear or overwrite that state before each load they judge.
class SaveRoundTrip : public DataTest {};

// The values a player would miss, read through the getters.
std::vector<long long> valuesOf(GameData& g) {
    std::vector<long long> v = {g.getClearTutorial(), g.getLevel(),
                                g.getExp(),           g.getUpgradePoint(),
                                g.getDias(),          g.getCoins(),
                                g.getTickets(),       g.getUseGolferID(),
                                g.getUseCaddieID(),   static_cast<long long>(g.getTotalFlyDst()),
                                g.getSizeMailBox()};
    for (int i = 0; i < GolferData::CNT_GOLFER; ++i)
        v.insert(v.end(), {g.getGolferPower(i), g.getGolferAccuracy(i), g.getGolferSpin(i)});
    // The number of items comes from the static item table, not from the profile, so two profiles
    // give lists of equal length and order that can be compared place by place.
    for (int k = 0; k < Item::CNT_KIND; ++k)
        for (int id = 0; id < Item::getCntItem(k); ++id) v.push_back(g.getItemCnt(k, id));
    for (int c = 0; c < GameData::CNT_FIELD; ++c) {
        for (int m = 0; m < GameData::CNT_MISSION_SLOT; ++m) v.push_back(g.getMission(c, m)->getStar());
        const FieldResult* f = g.getFieldResultCourse(c);
        v.push_back(f->getIndexHole());
        for (int h = 0; h < FieldResult::CNT_HOLE; ++h) {
            const HoleResult* hole = f->getHoleResult(h);
            v.insert(v.end(), {hole->getShots(), hole->getScore(), hole->getCoins()});
        }
    }
    return v;
}

}  // namespace

TEST_F(SaveRoundTrip, RandomProfilesSurviveSaveAndLoad) {
    // The seed is fixed, so a failing case number points to the same profile on every run.
    std::mt19937 random(20270102u);
    for (int n = 0; n < 10000; ++n) {
        GameData source;
        random_profile::fill(source, random);
        const std::vector<char> bytes = saveBytes(source);
        // The save has to fit the fixed I/O buffer, so the size is checked before the bytes are
        // loaded.
        ASSERT_LE(bytes.size(), static_cast<size_t>(IOUtilBinary::IO_BUFFER_SIZE)) << "case " << n;
        // loadDatas takes no argument and reads what was loaded last, so the buffer must be filled
        // first.
        loadBuffer(bytes);
        GameData back;
        ASSERT_EQ(back.loadDatas(), 1) << "case " << n;
        ASSERT_EQ(saveBytes(back), bytes) << "case " << n;
        // A field that both saving and loading left out would still give equal bytes. Comparing
        // the getters catches that.
        ASSERT_EQ(valuesOf(back), valuesOf(source)) << "case " << n;
    }
}

TEST_F(SaveRoundTrip, RandomOptionsAndInvitationsSurviveSaveAndLoad) {
    std::mt19937 random(7u);
    auto bit = [&random]() { return random_profile::between(random, 0, 1); };
    for (int n = 0; n < 10000; ++n) {
        OptionDatas source;
        source.setPlaySound(bit());
        source.setPlayMusic(bit());
        source.setVibrate(bit());
        source.setNotice(bit());
        const int language = random_profile::between(random, 0, 3);
        // getSaveData records the language in force at the time of the call, so it has to be set
        // beforehand.
        TextTables::setLanguage(language);
        int size = 0;
        char* bytes = source.getSaveData(nullptr, size);
        ASSERT_EQ(size, 24);
        ASSERT_TRUE(OptionDatas::chkSaveData(bytes, size)) << "case " << n;
        // The language is the game's, not the record's: another one stands until the load.
        TextTables::setLanguage((language + 1) % 4);
        OptionDatas back;
        back.setLoadData(bytes, size);
        ASSERT_EQ(TextTables::getLanguage(), language) << n;
        int again = 0;
        char* resaved = back.getSaveData(nullptr, again);
        ASSERT_EQ(std::vector<char>(resaved, resaved + again), std::vector<char>(bytes, bytes + size)) << n;
        ASSERT_EQ(back.getPlaySound(), source.getPlaySound());
        ASSERT_EQ(back.getNotice(), source.getNotice());
        ASSERT_EQ(back.getLang(), source.getLang());
        // Given a null buffer, getSaveData allocates one with new[] and leaves the caller to free
        // it. saveFriendInviteList works the same way.
        delete[] bytes;
        delete[] resaved;

        // Friends from the previous case would upset the size and index checks below.
        GameData::clearGFFriendList();
        const int friends = random_profile::between(random, 1, 40);
        std::vector<bool> invited;
        for (int i = 0; i < friends; ++i) {
            // The low half of the number is i + 1, so numbers within a case are distinct and
            // nonzero whatever the random high half holds.
            const unsigned long long no = (static_cast<unsigned long long>(random()) << 32) | (i + 1u);
            GF_PROFILE_* p = GameData::getGFProfile_userNo(no, true, true);
            ASSERT_NE(p, nullptr);
            p->invited = bit() != 0;
            invited.push_back(p->invited);
        }
        char* list = GameData::saveFriendInviteList(nullptr, size);
        // The list takes 8 bytes plus 9 for each friend, so 40 friends need 368.
        ASSERT_EQ(size, 8 + 9 * friends);
        ASSERT_TRUE(GameData::chkFriendInviteList_file(list, size)) << "case " << n;
        // Every flag is inverted before loading, so a load that did nothing would fail. The
        // friends added here start at index 1 of the list, hence invited[i - 1].
        for (int i = 1; i <= friends; ++i) GameData::mGFProfileList[i]->invited = !invited[i - 1];
        GameData::setFriendInviteList_file(list, size);
        for (int i = 1; i <= friends; ++i) ASSERT_EQ(GameData::mGFProfileList[i]->invited, invited[i - 1]);
        char* relist = GameData::saveFriendInviteList(nullptr, again);
        ASSERT_EQ(std::vector<char>(relist, relist + again), std::vector<char>(list, list + size)) << n;
        delete[] list;
        delete[] relist;
    }
}

// The coins tell the copies apart: the second save writes 222 and turns the earlier file, with
// 111, into the backup.
TEST_F(SaveRoundTrip, ADamagedGameSaveLoadsItsBackup) {
    GameData first;
    std::mt19937 random(1u);
    random_profile::fill(first, random);
    first.setCoins(111);
    ASSERT_TRUE(first.saveGameFile());
    first.setCoins(222);
    ASSERT_TRUE(first.saveGameFile());
    EXPECT_TRUE(exists("game.sav.bak"));

    struct Case {
        const char* what;
        std::vector<char> main;  // empty: missing
    };
    std::vector<char> truncated = readFile("game.sav");
    truncated.resize(truncated.size() / 2);
    std::vector<char> flipped = readFile("game.sav");
    flipped[4] ^= 0x40;  // the data size no longer agrees
    const std::vector<char> backup = readFile("game.sav.bak");
    const Case cases[] = {{"cut in half", truncated}, {"damaged header", flipped}, {"missing", {}}};
    for (const Case& c : cases) {
        // The previous case ended with a save and may have left a file set aside, so each case
        // rebuilds the same starting files.
        std::filesystem::remove(path("game.sav"));
        std::filesystem::remove(path("game.sav.bad"));
        writeFile("game.sav.bak", backup);
        if (!c.main.empty()) writeFile("game.sav", c.main);
        // Drops whatever an earlier load left in the shared buffer, so the result can only come
        // from the files.
        IOUtilBinary::clearLoadData();
        GameData g;
        EXPECT_EQ(g.loadGameFile(), 1) << c.what;
        EXPECT_EQ(g.getCoins(), 111) << c.what;
        EXPECT_EQ(exists("game.sav.bad"), !c.main.empty()) << c.what << ": a damaged file is kept aside";
        // Loading from the backup does not write the main file again; that waits for the next
        // save.
        EXPECT_FALSE(exists("game.sav")) << c.what;
        // The next save writes the main copy and leaves the good backup as it is.
        g.setCoins(333);
        // With no main file present there is nothing to turn into a backup, so the copy with 111
        // coins must survive this save.
        ASSERT_TRUE(g.saveGameFile()) << c.what;
        EXPECT_EQ(readFile("game.sav.bak"), backup) << c.what;
    }

    // Both copies damaged: a new profile, the damaged main copy kept aside.
    writeFile("game.sav", truncated);
    writeFile("game.sav.bak", flipped);
    IOUtilBinary::clearLoadData();
    GameData fresh;
    // With no usable copy the load returns -1 and the profile keeps its starting 100 coins.
    EXPECT_EQ(fresh.loadGameFile(), -1);
    EXPECT_EQ(fresh.getCoins(), 100);
    EXPECT_EQ(readFile("game.sav.bad"), truncated);
}

TEST_F(SaveRoundTrip, DamagedOptionAndInvitationFilesLoadTheirBackups) {
    OptionDatas o;
    o.setPlayMusic(0);
    int size = 0;
    char* bytes = o.getSaveData(nullptr, size);
    ASSERT_TRUE(IOUtilBinary::saveData(OptionDatas::SAVE_FILE, bytes, size));
    // The backup only appears on the second save. Both saves hold the same bytes, so the backup
    // equals the main file.
    ASSERT_TRUE(IOUtilBinary::saveData(OptionDatas::SAVE_FILE, bytes, size));
    delete[] bytes;
    const std::vector<char> good = readFile("option.sav");
    const std::vector<std::vector<char>> damaged = {
        std::vector<char>(good.begin(), good.begin() + 23),  // short
        [&good] {
            std::vector<char> b = good;
            b[8] = 7;  // a switch that is neither 0 nor 1
            return b;
        }(),
    };
    // Loading never touches the backup, so it serves both cases, while the set-aside file is
    // replaced by the newest damaged one.
    for (const std::vector<char>& d : damaged) {
        writeFile("option.sav", d);
        std::vector<char> out;
        EXPECT_EQ(IOUtilBinary::loadSaveFile(OptionDatas::SAVE_FILE, &OptionDatas::chkSaveData, out),
                  IOUtilBinary::COPY_BACKUP);
        EXPECT_EQ(out, good);
        EXPECT_EQ(readFile("option.sav.bad"), d);
    }

    GameData::clearGFFriendList();
    GameData::getGFProfile_userNo(5, true, true)->invited = true;
    char* list = GameData::saveFriendInviteList(nullptr, size);
    ASSERT_TRUE(IOUtilBinary::saveData(GameData::INVITE_FILE, list, size));
    ASSERT_TRUE(IOUtilBinary::saveData(GameData::INVITE_FILE, list, size));
    // One friend makes a list of 8 + 9 = 17 bytes. The extra byte makes it 18, which no longer
    // matches the stored count, so the check must refuse it although all the real data is intact.
    std::vector<char> longer(list, list + size);
    longer.push_back(1);  // one byte more than its count
    delete[] list;
    writeFile("invitelist.sav", longer);
    std::vector<char> out;
    EXPECT_EQ(IOUtilBinary::loadSaveFile(GameData::INVITE_FILE, &GameData::chkFriendInviteList_file, out),
              IOUtilBinary::COPY_BACKUP);
    // The result must be the 17 bytes of the backup, without the added one.
    EXPECT_EQ(out, std::vector<char>(longer.begin(), longer.end() - 1));
}
