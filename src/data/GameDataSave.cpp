// game.sav: writing and reading GameData through the save buffer.

#include <string>
#include <utility>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/SaveReader.h"

namespace {

using IO = IOUtilBinary;

// Byte lengths of the fixed-size records. The reader checks them before parsing and uses them to
// step over records the profile has no place for, so they must change together with what the
// records write.
constexpr int kItemBytes = 5;
constexpr int kTrophyBytes = 5;
// State 1, type 1, value 4 and time 4 make 10; the mail's presence byte, the reward's presence
// byte and the reward itself are not included.
constexpr int kMailBytes = 10;
constexpr int kSumBytes = 14;

template <typename T>
void swapScalar(T& a, T& b) {
    T t = a;
    a = b;
    b = t;
}

// Exchanges the pointers only. The lists are emptied with false so that the elements stay alive
// for their new owner.
template <typename T>
void swapList(XVector<T>& a, XVector<T>& b) {
    XVector<T> t;
    for (int i = 0; i < a.size(); ++i) t.addElement(a.elementAt(i));
    a.removeAllElements(false);
    for (int i = 0; i < b.size(); ++i) a.addElement(b.elementAt(i));
    b.removeAllElements(false);
    for (int i = 0; i < t.size(); ++i) b.addElement(t.elementAt(i));
    t.removeAllElements(false);
}

// Reads a presence byte and, when set, an item record, dropping it.
void skipOptionalItem() {
    if (!SaveReader::need(1)) return;
    if (IO::isNullObject()) return;
    if (SaveReader::need(kItemBytes)) IO::skipBytes(kItemBytes);
}

}  // namespace

// An empty slot is written as a single 0 byte, which keeps the items after it at their own index.
void GameData::writeItem(const Item* item) const {
    IO::setSaveData(static_cast<unsigned char>(item ? 1 : 0));
    if (item) item->saveDatas();
}

// The order of the writes is the file format: readProfile takes the fields back in the same order
// and width, so a change here needs the same change there. Saving is refused until a load was
// attempted, since otherwise an untouched new profile could replace the player's file.
bool GameData::saveDatas() {
    if (!mLoaded) {
        GameUtil::logE("GameData: save refused, the profile was never loaded");
        return false;
    }
    const bool defaults = mRemembered;
    // While a mission's default equipment is on, the player's own selection is put back for
    // writing, so the file never holds the borrowed one. Passing true keeps it remembered for the
    // switch back below.
    if (defaults) restoreEquipItem(true);

    IO::startSaveData(SAVE_VERSION);
    // Counters go out in their stored, scrambled form; readProfile puts them back with setStored,
    // not set.
    IO::setSaveData(static_cast<unsigned char>(mClearTutorial.stored()));
    IO::setSaveData(static_cast<unsigned short>(mLevel.stored()));
    IO::setSaveData(static_cast<unsigned short>(mExp.stored()));
    IO::setSaveData(static_cast<unsigned char>(mUpgradePoint.stored()));
    IO::setSaveData(static_cast<unsigned int>(mDias.stored()));
    IO::setSaveData(static_cast<unsigned int>(mCoins.stored()));
    IO::setSaveData(static_cast<unsigned short>(mTickets.stored()));
    IO::setSaveData(static_cast<unsigned char>(mUseGolferID.stored()));
    IO::setSaveData(static_cast<int>(GolferData::CNT_GOLFER));
    for (const GolferData& g : mGolfers) g.saveDatas();
    IO::setSaveData(static_cast<unsigned char>(mUseCaddieID.stored()));
    IO::setSaveData(static_cast<int>(CaddieData::CNT_CADDIE));
    for (const CaddieData& c : mCaddies) c.saveDatas();
    IO::setSaveData(static_cast<int>(Item::CNT_KIND));
    for (const auto& list : mItems) {
        // Each list is preceded by its slot count, so a reader whose tables have another size can
        // still find the next section.
        IO::setSaveData(list.size());
        for (int i = 0; i < list.size(); ++i) writeItem(list.elementAt(i));
    }

    // Golfer, caddie and items are written by now, so the default equipment can return; false
    // leaves the remembered selection as it is. Moving this up would save the mission's equipment.
    if (defaults) setDefaultEquipItem(false);

    IO::setSaveData(static_cast<int>(Trophy::CNT_GROUP));
    for (const auto& list : mTrophies) {
        IO::setSaveData(list.size());
        for (int i = 0; i < list.size(); ++i) {
            const Trophy* t = list.elementAt(i);
            IO::setSaveData(static_cast<unsigned char>(t ? 1 : 0));
            if (t) t->saveDatas();
        }
    }
    IO::setSaveData(static_cast<int>(CNT_FIELD));
    for (const auto& course : mMissions) {
        IO::setSaveData(static_cast<int>(CNT_MISSION_SLOT));
        for (const Mission& m : course) m.saveDatas();
    }
    IO::setSaveData(static_cast<unsigned long long>(mTotalFlyDst.stored()));
    IO::setSaveData(static_cast<unsigned long long>(mRankUpdateTime));
    IO::setSaveData(static_cast<unsigned int>(mNoticeDay));
    IO::setSaveData(static_cast<unsigned int>(mLastTicketTime));
    // Written just before the attendance values; on loading, a different mark makes them start
    // afresh.
    IO::setSaveData(static_cast<unsigned int>(ATTENDANCE_MARK));
    IO::setSaveData(static_cast<unsigned int>(mAttendanceDay));
    IO::setSaveData(static_cast<unsigned int>(mAttendanceCount.stored()));
    IO::setSaveData(static_cast<unsigned int>(mCntInvite.stored()));
    IO::setSaveData(mMails.size());
    for (int i = 0; i < mMails.size(); ++i) {
        const MailData* m = mMails.elementAt(i);
        IO::setSaveData(static_cast<unsigned char>(m ? 1 : 0));
        if (!m) continue;
        IO::setSaveData(static_cast<unsigned char>(m->state));
        IO::setSaveData(static_cast<unsigned char>(m->type));
        IO::setSaveData(static_cast<unsigned int>(m->value));
        IO::setSaveData(static_cast<unsigned int>(m->time));
        writeItem(m->reward);
    }
    IO::setSaveData(static_cast<int>(CNT_FIELD));
    for (const FieldResultSum& s : mBestResults) s.saveDatas();
    IO::setSaveData(static_cast<int>(CNT_LAST_RESULT));
    for (const FieldResultSum& s : mLastResults) s.saveDatas();
    IO::setSaveData(static_cast<int>(CNT_FIELD));
    for (const FieldResult& r : mFieldResults) r.saveDatas();
    IO::setSaveData(static_cast<unsigned int>(mVideoADDay));
    IO::setSaveData(static_cast<unsigned char>(mCntVideoAD.stored()));
    IO::endSaveData(0, -1);
    // The failure state is asked once for all writes above, so single writes need no check.
    return !IO::isSaveFailed();
}

// Saves are allowed from here on whatever the result, even without a file or after a rejected one.
// The caller therefore has to deal with a damaged file before the next save.
int GameData::loadDatas() {
    mLoaded = true;
    if (!IO::isLoadData()) return 0;

    IO::mCurOffset = 0;
    unsigned int version = 0, size = 0;
    IO::startLoadData(version, size);
    // The bytes are parsed once: the next save overwrites the buffer, and parsing that again
    // against the old length would judge a good file damaged.
    struct Forget {
        // Runs on each return below, so a rejected buffer is dropped as well.
        ~Forget() { IO::clearLoadData(); }
    } forget;
    // The size in the header leaves out the 8 header bytes: a file of 1000 bytes must state 992. A
    // file cut short or grown is refused before any field is read.
    const bool sizeAgrees =
        IO::mIoSize >= 8 && static_cast<long long>(size) == static_cast<long long>(IO::mIoSize) - 8;
    if (sizeAgrees) {
        // Read into a fresh profile so that a file which turns out damaged changes nothing.
        GameData loaded;
        // Values the file may not supply start from the current profile: golfers beyond a shorter
        // list, and the video-ad allowance, which version 100000 lacks.
        for (int i = 0; i < GolferData::CNT_GOLFER; ++i) loaded.mGolfers[i] = mGolfers[i];
        loaded.mVideoADDay = mVideoADDay;
        loaded.mCntVideoAD = mCntVideoAD;
        SaveReader::begin();
        if (loaded.readProfile(version)) {
            // `loaded` takes the old contents in exchange and goes away with them at the end of
            // the block.
            swapProfile(loaded);
            return 1;
        }
    }
    return -1;
}

// Reads the fields in the order saveDatas writes them. It changes the profile as it goes, also
// when it ends in false, so it must run on a separate one as in loadDatas. Counts come from the
// file: surplus entries are stepped over to keep the cursor in place, and a negative count runs no
// loop.
bool GameData::readProfile(unsigned int version) {
    if (!SaveReader::need(13)) return false;
    mClearTutorial.setStored(IO::getUByte());
    mLevel.setStored(IO::getUShort());
    // setStored takes the raw value, so passing it through the setter brings it into range: a
    // level of 120 becomes 99. Dia, coins and tickets below are treated alike.
    setLevel(getLevel());
    mExp.setStored(IO::getUShort());
    mUpgradePoint.setStored(IO::getUByte());
    mDias.setStored(IO::getUInt());
    setDias(getDias());
    mCoins.setStored(IO::getUInt());
    setCoins(getCoins());
    mTickets.setStored(IO::getUShort());
    setTickets(getTickets());
    // One byte for the selected golfer and four for the golfer count.
    if (!SaveReader::need(5)) return false;
    mUseGolferID.setStored(IO::getUByte());
    // The id picks an entry of mGolfers, so one outside the table falls back to the first golfer.
    if (getUseGolferID() >= GolferData::CNT_GOLFER) mUseGolferID.set(0);

    int n = IO::getInt();
    for (int i = 0; i < n && SaveReader::need(6); ++i) {
        if (i < GolferData::CNT_GOLFER) {
            mGolfers[i].loadDatas(i);
        } else {
            IO::skipBytes(6);
        }
    }
    if (!SaveReader::need(5)) return false;
    mUseCaddieID.setStored(IO::getUByte());
    if (getUseCaddieID() >= CaddieData::CNT_CADDIE) mUseCaddieID.set(0);
    n = IO::getInt();
    for (int i = 0; i < n && SaveReader::need(2); ++i) {
        if (i < CaddieData::CNT_CADDIE) {
            mCaddies[i].loadDatas(i);
        } else {
            IO::skipBytes(2);
        }
    }

    if (!SaveReader::need(4)) return false;
    int kinds = IO::getInt();
    for (int k = 0; k < kinds && SaveReader::need(4); ++k) {
        int slots = IO::getInt();
        for (int i = 0; i < slots && SaveReader::need(1); ++i) {
            // The kind is tested first, because mItems[k] must not be touched for a kind the
            // profile does not have.
            const bool inProfile = k < Item::CNT_KIND && i < mItems[k].size();
            if (!inProfile) {
                skipOptionalItem();
                continue;
            }
            if (IO::isNullObject()) {
                // The file says this slot is empty, so an item the new profile started with is
                // freed.
                delete mItems[k].elementAt(i);
                mItems[k].setElement(nullptr, i);
                continue;
            }
            // Leaves only the inner loop; the shortage is noticed by isShort() further down, which
            // rejects the file.
            if (!SaveReader::need(kItemBytes)) break;
            Item* item = mItems[k].elementAt(i);
            if (!item) {
                item = new Item(k, i, 0);
                mItems[k].setElement(item, i);
            }
            item->loadDatas();
            // Kind and id follow from the position in the file, so an item cannot end up in a slot
            // that disagrees with its own record.
            item->setType(k);
            item->setItemID(i);
            item->setItemCnt(item->getItemCnt(true));
        }
    }

    if (!SaveReader::need(4)) return false;
    int groups = IO::getInt();
    for (int g = 0; g < groups && SaveReader::need(4); ++g) {
        int slots = IO::getInt();
        for (int i = 0; i < slots && SaveReader::need(1); ++i) {
            const bool inProfile = g < Trophy::CNT_GROUP && i < mTrophies[g].size();
            if (!inProfile) {
                if (!IO::isNullObject() && SaveReader::need(kTrophyBytes)) IO::skipBytes(kTrophyBytes);
                continue;
            }
            if (IO::isNullObject()) {
                delete mTrophies[g].elementAt(i);
                mTrophies[g].setElement(nullptr, i);
                continue;
            }
            if (!SaveReader::need(kTrophyBytes)) break;
            // The range test above makes group and index valid, so the result needs no null check.
            Trophy* t = getTrophyMake(g, i);
            t->loadDatas();
            // Group and index come from the position, as for items.
            t->setGroupID(g, i);
        }
    }

    if (!SaveReader::need(4)) return false;
    int courses = IO::getInt();
    for (int c = 0; c < courses && SaveReader::need(4); ++c) {
        int slots = IO::getInt();
        for (int i = 0; i < slots && SaveReader::need(2); ++i) {
            if (c < CNT_FIELD && i < CNT_MISSION_SLOT) {
                mMissions[c][i].loadDatas();
            } else {
                IO::skipBytes(2);
            }
        }
    }

    if (!SaveReader::need(48)) return false;
    mTotalFlyDst.setStored(IO::getULong());
    mRankUpdateTime = IO::getULong();
    mNoticeDay = IO::getUInt();
    mLastTicketTime = IO::getUInt();
    const unsigned int mark = IO::getUInt();
    mAttendanceDay = IO::getUInt();
    mAttendanceCount.setStored(IO::getUInt());
    // Day and count are read even with a foreign mark, which keeps the cursor right, and only then
    // reset.
    if (mark != ATTENDANCE_MARK) initAttendance();
    mCntInvite.setStored(IO::getUInt());

    int mails = IO::getInt();
    // The box is emptied first, so it holds just the mails of the file.
    mMails.removeAllElements(true);
    for (int i = 0; i < mails && SaveReader::need(1); ++i) {
        if (IO::isNullObject()) continue;
        // The extra byte is the reward's presence byte, making 11 in all.
        if (!SaveReader::need(kMailBytes + 1)) break;
        const uint8_t state = IO::getUByte();
        const uint8_t type = IO::getUByte();
        const uint32_t value = IO::getUInt();
        const uint32_t time = IO::getUInt();
        if (IO::isNullObject()) continue;  // a mail without a reward is dropped
        if (!SaveReader::need(kItemBytes)) break;
        // The reward is read completely before the mail can be turned down; otherwise the next
        // mail would start in the middle of this record.
        Item reward;
        reward.loadDatas();
        // Only the first 100 are kept, so that the next save fits the buffer.
        if (mMails.size() >= MAX_MAIL || !Item::isValidReward(reward.getType(), reward.getItemID())) continue;
        MailData* mail = new MailData();
        mail->state = state;
        mail->type = type;
        mail->value = value;
        mail->time = time;
        // The mail needs its own heap copy, as `reward` ends with this pass of the loop.
        mail->reward = new Item(reward);
        mail->reward->setMailReward(true);
        mMails.addElement(mail);
    }

    // A counted list of summaries; entries beyond what the profile keeps are skipped.
    auto loadSums = [](FieldResultSum* sums, int capacity) {
        // False only when the count itself is missing. A list that breaks off later still gives
        // true and is left to the isShort() test.
        if (!SaveReader::need(4)) return false;
        const int count = IO::getInt();
        for (int i = 0; i < count && SaveReader::need(kSumBytes); ++i) {
            if (i < capacity)
                sums[i].loadDatas();
            else
                IO::skipBytes(kSumBytes);
        }
        return true;
    };
    if (!loadSums(mBestResults, CNT_FIELD) || !loadSums(mLastResults, CNT_LAST_RESULT)) return false;
    if (!SaveReader::need(4)) return false;
    n = IO::getInt();
    for (int i = 0; i < n && SaveReader::need(8); ++i) {
        if (i < CNT_FIELD) {
            mFieldResults[i].loadDatas(i);
        } else {
            // No fixed length is known here for a course result, so a surplus one is parsed into a
            // throwaway object to move the cursor past it.
            FieldResult dropped;
            dropped.loadDatas(-1);
        }
    }
    // The loops above just stop when data runs out; this turns such a stop into a rejected file,
    // also for version 100000, which skips the block below.
    if (SaveReader::isShort()) return false;

    // Files of version 100000 end before the video-ad allowance.
    if (version != 100000) {
        // Four bytes for the day and one for the count.
        if (!SaveReader::need(5)) return false;
        mVideoADDay = IO::getUInt();
        mCntVideoAD.setStored(IO::getUByte());
    }
    return !SaveReader::isShort();
}

// Exchanges what the file holds. The listener, the loaded mark, the remembered equipment, the
// automatically received mails and the special round stay with their profile. A new saved field
// must be added here too, or its loaded value is lost with the temporary profile.
void GameData::swapProfile(GameData& o) {
    swapScalar(mClearTutorial, o.mClearTutorial);
    swapScalar(mLevel, o.mLevel);
    swapScalar(mExp, o.mExp);
    swapScalar(mUpgradePoint, o.mUpgradePoint);
    swapScalar(mDias, o.mDias);
    swapScalar(mCoins, o.mCoins);
    swapScalar(mTickets, o.mTickets);
    swapScalar(mUseGolferID, o.mUseGolferID);
    for (int i = 0; i < GolferData::CNT_GOLFER; ++i) swapScalar(mGolfers[i], o.mGolfers[i]);
    swapScalar(mUseCaddieID, o.mUseCaddieID);
    for (int i = 0; i < CaddieData::CNT_CADDIE; ++i) swapScalar(mCaddies[i], o.mCaddies[i]);
    for (int k = 0; k < Item::CNT_KIND; ++k) swapList(mItems[k], o.mItems[k]);
    for (int g = 0; g < Trophy::CNT_GROUP; ++g) swapList(mTrophies[g], o.mTrophies[g]);
    for (int c = 0; c < CNT_FIELD; ++c)
        for (int i = 0; i < CNT_MISSION_SLOT; ++i) swapScalar(mMissions[c][i], o.mMissions[c][i]);
    swapScalar(mTotalFlyDst, o.mTotalFlyDst);
    swapScalar(mRankUpdateTime, o.mRankUpdateTime);
    swapScalar(mNoticeDay, o.mNoticeDay);
    swapScalar(mLastTicketTime, o.mLastTicketTime);
    swapScalar(mAttendanceDay, o.mAttendanceDay);
    swapScalar(mAttendanceCount, o.mAttendanceCount);
    swapScalar(mCntInvite, o.mCntInvite);
    swapList(mMails, o.mMails);
    for (int i = 0; i < CNT_FIELD; ++i) std::swap(mFieldResults[i], o.mFieldResults[i]);
    for (int i = 0; i < CNT_LAST_RESULT; ++i) swapScalar(mLastResults[i], o.mLastResults[i]);
    for (int i = 0; i < CNT_FIELD; ++i) swapScalar(mBestResults[i], o.mBestResults[i]);
    swapScalar(mVideoADDay, o.mVideoADDay);
    swapScalar(mCntVideoAD, o.mCntVideoAD);
}

// Tries the main copy, then its backup, and stops at the first one that loads. A failed try leaves
// the profile untouched, so the backup starts from the same state.
int GameData::loadGameFile(const char* name) {
    auto say = [](const std::string& line) { GameUtil::logE(line.c_str()); };
    // The main copy: bytes already in the buffer were loaded from it.
    const bool hasMain = IO::isExistFile(name);
    // A buffer that is already filled is parsed without reading the file again.
    const bool mainLoaded = IO::isLoadData() || (hasMain && IO::loadDataFile(name) > 0);
    const int mainResult = mainLoaded ? loadDatas() : 0;
    if (mainResult > 0) {
        say(std::string("GameData: profile loaded from ") + name);
        return 1;
    }
    // Only reached when the main copy gave no profile, so a file that exists counts as damaged
    // even if it could not be read at all.
    const bool mainDamaged = hasMain || mainLoaded;
    // The last good copy: the main one is missing (a save was cut between its two renames) or
    // damaged. A damaged main copy is kept aside so that the next save cannot make it the backup.
    const std::string bak = IO::backupName(name);
    if (IO::isExistFile(bak.c_str())) {
        // loadDatas can run again because the first run cleared the buffer.
        if (IO::loadDataFile(bak.c_str()) > 0 && loadDatas() > 0) {
            if (mainDamaged) IO::keepAside(name);
            say("GameData: profile loaded from " + bak + (mainDamaged ? " (" : " (no ") + name +
                (mainDamaged ? " is damaged)" : ")"));
            return 1;
        }
        say("GameData: " + bak + " is damaged too");
    }
    // With neither copy read, loadDatas may not have run at all, and without this a new player
    // could never save.
    mLoaded = true;
    if (!mainDamaged) return 0;
    // Present but not usable (damaged, too long for the buffer, empty, unreadable): kept for
    // recovery, so the next save cannot replace a profile we merely failed to read.
    IO::keepAside(name);
    say(std::string("GameData: ") + name + " is damaged and has no good backup; a new profile starts");
    return -1;
}

// Claims the buffer with startIO, fills it and writes it out. When startIO refuses, another save
// is using the buffer, so nothing in it may be touched.
bool GameData::saveGameFile(const char* name) {
    if (!mLoaded) return false;
    if (!IO::startIO(0)) {
        GameUtil::logE((std::string("GameData: ") + name + " not saved: another save is running").c_str());
        return false;
    }
    // The loaded mark was tested above, so what remains is a profile too big for the buffer, as
    // the message says.
    if (!saveDatas()) {
        GameUtil::logE((std::string("GameData: ") + name + " not saved: the profile does not fit the " +
                        std::to_string(IO::IO_BUFFER_SIZE) + "-byte save buffer")
                           .c_str());
        IO::mCurOffset = 0;  // nothing is written
        // Still called so that startIO is followed by saveDataFile on this path as well.
        IO::saveDataFile(name);
        return false;
    }
    return IO::saveDataFile(name);
}

// A missing file counts as good, since a new player has none. Only the header is judged here;
// damage further in shows up when loadDatas parses the file.
bool GameData::chkGameSaveFile(const char* name) {
    if (!IO::isExistFile(name)) return true;
    if (IO::chkGameSaveFile(name, false)) return true;
    IO::keepAside(name);
    return false;
}
