// Profile, economy, mail and the daily rules of GameData.

#include "data/GameData.h"

#include "core/GameUtil.h"
#include "data/DataTables.h"

namespace {
long long clampLL(long long v, long long lo, long long hi) {
    // Working in long long lets callers add first and clamp afterwards, before the result is
    // narrowed to a counter's own type.
    return v < lo ? lo : (v > hi ? hi : v);
}
long long now() {
    return GameUtil::getTime();
}
}  // namespace

GameData::GameData() {
    // The friend list is static, so the first profile built makes slot 0 and later ones share it;
    // the destructor leaves it alone.
    if (!mGFProfileList[0]) mGFProfileList[0] = new GF_PROFILE_();
    // Each catalogue entry gets a null slot, so an item's id is its index; the copy constructor
    // pairs the slots of two profiles that way.
    for (int k = 0; k < Item::CNT_KIND; ++k)
        for (int i = 0; i < Item::getCntItem(k); ++i) mItems[k].addElement(nullptr);
    for (int g = 0; g < Trophy::CNT_GROUP; ++g)
        for (int i = 0; i < Trophy::CNT_PER_GROUP; ++i) mTrophies[g].addElement(nullptr);
    initData(true);
    // A new profile's round records start ready; course 4's record is no different.
    for (FieldResult& r : mFieldResults) r.setStateField(1);
}

// Delegating first builds a complete new profile, so whatever is not copied below keeps its
// starting value. That includes mLoaded, which stays false in the copy.
GameData::GameData(const GameData& o) : GameData() {
    mClearTutorial = o.mClearTutorial;
    mLevel = o.mLevel;
    mExp = o.mExp;
    mUpgradePoint = o.mUpgradePoint;
    mDias = o.mDias;
    mCoins = o.mCoins;
    mTickets = o.mTickets;
    mUseGolferID = o.mUseGolferID;
    for (int i = 0; i < GolferData::CNT_GOLFER; ++i) mGolfers[i] = o.mGolfers[i];
    mUseCaddieID = o.mUseCaddieID;
    for (int i = 0; i < CaddieData::CNT_CADDIE; ++i) mCaddies[i] = o.mCaddies[i];
    for (int k = 0; k < Item::CNT_KIND; ++k) {
        for (int i = 0; i < mItems[k].size(); ++i) {
            Item* mine = mItems[k].elementAt(i);
            const Item* theirs = o.mItems[k].elementAt(i);
            // The starting item in this slot is freed and replaced by a copy of its own, because
            // both destructors free their items. An empty slot in the source stays empty here.
            delete mine;
            mItems[k].setElement(theirs ? new Item(*theirs) : nullptr, i);
        }
    }
    mTotalFlyDst = o.mTotalFlyDst;
    mRankUpdateTime = o.mRankUpdateTime;
    mNoticeDay = o.mNoticeDay;
    mLastTicketTime = o.mLastTicketTime;
    mAttendanceDay = o.mAttendanceDay;
    mAttendanceCount = o.mAttendanceCount;
    mCntInvite = o.mCntInvite;
    mFieldResultSpecial = o.mFieldResultSpecial;
    for (int i = 0; i < CNT_FIELD; ++i) mFieldResults[i] = o.mFieldResults[i];
    for (int i = 0; i < CNT_LAST_RESULT; ++i) mLastResults[i] = o.mLastResults[i];
    for (int i = 0; i < CNT_FIELD; ++i) mBestResults[i] = o.mBestResults[i];
    mVideoADDay = o.mVideoADDay;
    mCntVideoAD = o.mCntVideoAD;
    mRemembered = o.mRemembered;
    mRememberGolfer = o.mRememberGolfer;
    mRememberCaddie = o.mRememberCaddie;
    mRememberClub = o.mRememberClub;
    mRememberBall = o.mRememberBall;
}

GameData::~GameData() {
    // Passing true frees the elements as well as the slots; the lists own their items, trophies
    // and mails.
    for (auto& list : mItems) list.removeAllElements(true);
    for (auto& list : mTrophies) list.removeAllElements(true);
    mMails.removeAllElements(true);
    mMailsAuto.removeAllElements(true);
}

void GameData::initData(bool full, bool /*unused*/) {
    // Even a partial reset drops the listener, so changes go unreported until setNetworkManager is
    // called again.
    mListener = nullptr;
    mClearTutorial.set(3);
    mLevel.set(1);
    mExp.set(0);
    mUpgradePoint.set(0);
    mDias.set(0);
    mCoins.set(100);
    mTickets.set(5);
    // A partial reset ends here: golfers, items, mails and round records survive it.
    if (!full) return;

    clearGolferAll();
    clearCaddieAll();
    clearItemAll();
    setItem(Item::KIND_CLUB, 0, 999);
    setItem(Item::KIND_BALL, 0, 999);
    equipItem(Item::KIND_CLUB, 0);
    equipItem(Item::KIND_BALL, 0);
    mRemembered = false;
    clearTrophyAll();
    initMissionAll();
    mTotalFlyDst.set(0);
    // chkInitTotalFlyDstMeter compares this stamp with the start of the ranking week, so a fresh
    // total needs a current one.
    mRankUpdateTime = static_cast<unsigned long long>(GameUtil::getTime_toDay());
    mNoticeDay = 0;
    // Zero means the refill clock has not started; the first chkTicketTime call then starts it
    // instead of paying out tickets for all the time since the epoch.
    mLastTicketTime = 0;
    initAttendance();
    mCntInvite.set(0);
    mMails.removeAllElements(true);
    mMailsAuto.removeAllElements(true);
    mFieldResultSpecial.initData();
    mFieldResultSpecial.setStateField(1);
    for (FieldResult& r : mFieldResults) {
        // initData sets the state to 0, so the state must be set after it.
        r.initData();
        r.setStateField(1);
    }
    for (FieldResultSum& s : mLastResults) s.initData();
    for (FieldResultSum& s : mBestResults) s.initData();
    mVideoADDay = 0;
    mCntVideoAD.set(5);
}

// ---- change records ----

void GameData::changeItemLog(int kind, int id, long long value, long long delta, const CHG_LOG_* log,
                             int extra) {
    // A null log means default reasons. Reason 255 suppresses the report, as does having no
    // listener.
    CHG_LOG_ reasons = log ? *log : CHG_LOG_{};
    if (!mListener || reasons.reason == 255) return;
    mListener->changeItemLog(
        CHG_ITEM_LOG_{kind, id, value, delta, reasons.reason, reasons.sub1, reasons.sub2, extra});
}

void GameData::changeItemLog(int kind, int id, long long value, long long delta, int reason) {
    // Wraps a bare reason code for the overload above; the code is narrowed to a byte, so 255
    // silences the report here too.
    CHG_LOG_ log;
    log.reason = static_cast<uint8_t>(reason);
    changeItemLog(kind, id, value, delta, &log);
}

// ---- profile ----

void GameData::setClearTutorial(int bits) {
    mClearTutorial.set(static_cast<uint8_t>(clampLL(bits, 0, 255)));
}

bool GameData::isClearTutorial(int bits) const {
    int v = getClearTutorial();
    // All the asked bits must be set: with 3 stored, 1 matches and 4 does not. Asking for 0
    // matches only when nothing is stored.
    return v == bits || (bits != 0 && (v & bits) == bits);
}

void GameData::setLevel(int level) {
    // The lower bound of 1 keeps the experience needed for a level at 50 or more, which the
    // level-up loops and getRateExp rely on.
    mLevel.set(static_cast<uint16_t>(clampLL(level, 1, MAX_LEVEL)));
}
void GameData::setExp(int exp) {
    mExp.set(static_cast<uint16_t>(clampLL(exp, 0, 65535)));
}
void GameData::setUpgradePoint(int n) {
    mUpgradePoint.set(static_cast<uint8_t>(clampLL(n, 0, 255)));
}

int GameData::addExp(int n) {
    // This only gathers experience; the level does not change until applyExpToLevel runs. A
    // negative amount stops at 0 through setExp.
    if (getLevel() < MAX_LEVEL) {
        setExp(getExp() + n);
    } else {
        setExp(0);
    }
    return getExp();
}

float GameData::getRateExp() const {
    int max = getMaxExpOnLevel();
    if (max <= 0) return 1.0f;
    float r = static_cast<float>(getExp()) / static_cast<float>(max);
    // Experience may exceed the level's need until applyExpToLevel has run: 75 of 50 at level 1
    // gives 1.0, not 1.5.
    return r > 1.0f ? 1.0f : r;
}

int GameData::getExpPoint(int scoreToPar) {
    static const int kPoints[6] = {10, 20, 30, 50, 100, 200};
    if (scoreToPar > 0) return 0;
    int under = -scoreToPar;
    // The table index is strokes under par, capped at 5, so -7 reads the same entry as -5.
    return kPoints[under > 5 ? 5 : under];
}

// Plays the level-ups through on local copies and changes nothing. With level 1 and 160
// experience, 50 then 100 are paid, 10 remain against the 150 needed at level 3, and the result is
// 2. The rules must match applyExpToLevel, or the forecast and the real outcome drift apart.
int GameData::chkLevelUp() const {
    int level = getLevel(), exp = getExp(), ups = 0;
    while (level < MAX_LEVEL && exp >= getMaxExpOnLevel(level)) {
        // Reaching level 99 discards the remainder, in line with addExp, which holds experience at
        // 0 there.
        exp = (level + 1 > 98) ? 0 : exp - getMaxExpOnLevel(level);
        ++level;
        ++ups;
    }
    return ups;
}

bool GameData::applyExpToLevel(bool once) {
    bool any = false;
    while (getLevel() < MAX_LEVEL && getExp() >= getMaxExpOnLevel()) {
        int old = getLevel();
        setLevel(old + 1);
        // The level has already been raised, so the cost is taken from the old level explicitly;
        // the argument-free getMaxExpOnLevel would charge for the next one.
        setExp(getLevel() > 98 ? 0 : getExp() - getMaxExpOnLevel(old));
        // The tickets arrive as a mail, not directly, and the mail's value carries the level just
        // reached.
        addMail(7, 2, 0, 3, getLevel());
        any = true;
        if (once) break;
    }
    return any;
}

// ---- currencies and tickets ----

void GameData::setCoins(long long n) {
    mCoins.set(static_cast<uint32_t>(clampLL(n, 0, MAX_COINS)));
}
void GameData::setDias(long long n) {
    mDias.set(static_cast<uint32_t>(clampLL(n, 0, MAX_COINS)));
}
void GameData::setTickets(int n) {
    mTickets.set(static_cast<uint16_t>(clampLL(n, 0, MAX_TICKETS)));
}

long long GameData::addCoins(long long n, const CHG_LOG_* log) {
    long long old = getCoins();
    // Bounding n first keeps the sum far from overflow, while twice the maximum is still enough to
    // cross the whole range in either direction.
    setCoins(clampLL(old + clampLL(n, -2LL * MAX_COINS, 2LL * MAX_COINS), 0, MAX_COINS));
    // The reported change is what was really applied: adding 50 to 999,999,990 reports 9.
    changeItemLog(1, 0, getCoins(), getCoins() - old, log);
    return getCoins();
}

long long GameData::addDias(long long n, const CHG_LOG_* log) {
    long long old = getDias();
    setDias(clampLL(old + clampLL(n, -2LL * MAX_COINS, 2LL * MAX_COINS), 0, MAX_COINS));
    // Same scheme as addCoins, reported as kind 0.
    changeItemLog(0, 0, getDias(), getDias() - old, log);
    return getDias();
}

int GameData::addTickets(int n, int reason) {
    int old = getTickets();
    // The sum is formed in long long, since old + n could overflow an int for extreme n.
    setTickets(static_cast<int>(clampLL(static_cast<long long>(old) + n, 0, MAX_TICKETS)));
    changeItemLog(2, 0, getTickets(), getTickets() - old, reason);
    // Only a spend can start a new refill wait, and the check needs the count after the spend.
    if (n < 0) chkUseTicketTime(getTickets());
    return getTickets();
}

bool GameData::chkTicketTime() {
    long long t = now();
    if (mLastTicketTime == 0) {
        mLastTicketTime = static_cast<uint32_t>(t);
        return false;
    }
    int tickets = getTickets();
    // At the cap the clock is left as it is, so it goes stale; chkUseTicketTime restarts it when a
    // spend leaves one ticket below the cap.
    if (tickets >= TICKET_REFILL_CAP) return false;
    long long elapsed = t - static_cast<long long>(mLastTicketTime);
    if (elapsed < TICKET_PERIOD) return false;  // also a clock that went back
    // One ticket per full period: 2 tickets and 1500 seconds give 2 + 2 = 4.
    long long n = tickets + elapsed / TICKET_PERIOD;
    if (n > TICKET_REFILL_CAP) {
        n = TICKET_REFILL_CAP;
        // The cap cuts off the surplus, and the time behind it is dropped as well by restarting
        // the clock now.
        mLastTicketTime = static_cast<uint32_t>(t);
    } else {
        // The unfinished part of a period is kept: after 1500 seconds the clock is set 300 seconds
        // back, so the next ticket is due in 300.
        mLastTicketTime = static_cast<uint32_t>(t - elapsed % TICKET_PERIOD);
    }
    addTickets(static_cast<int>(n - tickets), 2);
    return true;
}

void GameData::chkUseTicketTime(int newCount) {
    long long t = now();
    // Landing on 4 starts a fresh 600-second wait; without this, time spent at full tickets would
    // pay out at once. Landing on 3 or less leaves the running wait untouched. A clock that went
    // back does not move the mark.
    if (newCount == TICKET_REFILL_CAP - 1 && t >= static_cast<long long>(mLastTicketTime))
        mLastTicketTime = static_cast<uint32_t>(t);
}

long long GameData::getPastTicketTime() const {
    if (mLastTicketTime == 0) return 0;
    long long d = now() - static_cast<long long>(mLastTicketTime);
    // A clock set back reads as no time passed; the result is not capped at TICKET_PERIOD.
    return d < 0 ? 0 : d;
}

// ---- rewards and mail ----

long long GameData::addRWDItem(int kind, int id, int count, const CHG_LOG_* log, int value) {
    int reason = log ? log->reason : 0;
    // Kinds 0 to 3 are counters, 4 and 5 are owned or not, and from 6 on they are item kinds
    // shifted by 6, so kind 7 is item kind 1. In every branch count 0 is a pure query that reports
    // nothing to the listener.
    switch (kind) {
        case 0:
            return count == 0 ? getDias() : addDias(count, log);
        case 1:
            return count == 0 ? getCoins() : addCoins(count, log);
        case 2:
            return count == 0 ? getTickets() : addTickets(count, reason);
        case 3: {
            if (count == 0) return getExp();
            int old = getExp();
            addExp(count);
            // addExp does not report, so the change is reported here, with value as the extra
            // field. At level 99 the difference can be zero or negative, because addExp resets the
            // experience.
            changeItemLog(3, 0, getExp(), getExp() - old, log, value);
            return getExp();
        }
        case 4:
            if (id < 0 || id >= GolferData::CNT_GOLFER) return -1;
            if (count == 0) return getStateGolfer(id) != 0 ? 1 : 0;
            buyGolfer(id, reason);
            // Ownership has no amount, so the answer is 1 whatever count was asked for.
            return 1;
        case 5:
            if (id < 0 || id >= CaddieData::CNT_CADDIE) return -1;
            if (count == 0) return getStateCaddie(id) != 0 ? 1 : 0;
            buyCaddie(id, reason);
            return 1;
        default:
            break;
    }
    if (kind >= 6 && kind < 6 + Item::CNT_KIND) {
        int k = kind - 6;
        if (id < 0 || id >= Item::getCntItem(k)) return -1;
        if (count == 0) return getItemCnt(k, id);
        Item* item = addItem(k, id, count, reason);
        return item ? item->getItemCnt(true) : -1;
    }
    return -1;
}

MailData* GameData::addMail(int type, int rewardKind, int rewardID, int rewardCount, int value,
                            uint32_t time) {
    // An unusable reward makes no mail, and this test comes before the box is trimmed, so a
    // refused call leaves the box unchanged.
    if (rewardKind == -1 || !Item::isValidReward(rewardKind, rewardID)) return nullptr;
    if (mMails.size() >= MAX_MAIL) {
        // The oldest mails are received for the player so that none is lost.
        while (mMails.size() > MAX_MAIL - 1) {
            // New mails go in at the front, so the last slot holds the oldest. Trimming to 99
            // leaves room for the one being added.
            MailData* m = mMails.elementAt(MAX_MAIL - 1);
            // The mail leaves the list without being freed, because it is still read below and may
            // move to mMailsAuto.
            mMails.removeElementAt(MAX_MAIL - 1, false);
            if (!m) continue;
            // This must be noted before readMail, which changes the state to received.
            bool readable = m->state == MailData::STATE_NEW || m->state == MailData::STATE_SEEN;
            readMail(m);
            // Only mails that really paid something are kept for the automatic list, whose
            // ownership they pass to. Type 0, empty or already received mails are deleted.
            if (readable && m->type != 0 && m->reward) {
                m->state = MailData::STATE_AUTO_RECEIVED;
                mMailsAuto.InsertElementAt(m, 0);
            } else {
                delete m;
            }
        }
    }
    MailData* mail = new MailData();
    mail->state = MailData::STATE_NEW;
    mail->type = static_cast<uint8_t>(type);
    mail->value = static_cast<uint32_t>(value);
    mail->time = time == 0 ? static_cast<uint32_t>(now()) : time;
    mail->setReward(rewardKind, rewardID, rewardCount);
    if (time == 0) {
        mMails.InsertElementAt(mail, 0);
    } else {
        int at = mMails.size();
        // A dated mail goes before the first older one, which keeps the newest first and puts
        // equal times behind those present. With times 50, 40, 30, a new 40 lands at index 2.
        for (int i = 0; i < mMails.size(); ++i) {
            const MailData* m = mMails.elementAt(i);
            if (m && m->time < time) {
                at = i;
                break;
            }
        }
        mMails.InsertElementAt(mail, at);
    }
    // The list owns the mail, so the pointer is good only until the mail is removed.
    return mail;
}

long long GameData::readMail(MailData* mail) {
    // A mail pays once: any state other than new or seen returns 0 without touching the reward.
    if (!mail || (mail->state != MailData::STATE_NEW && mail->state != MailData::STATE_SEEN)) return 0;
    long long result = 0;
    if (mail->type != 0 && mail->reward) {
        CHG_LOG_ log;
        // The reason is 4 plus the mail type, so a level-up mail of type 7 is reported with reason
        // 11.
        log.reason = static_cast<uint8_t>(4 + mail->type);
        result = addRWDItem(mail->reward->getType(), mail->reward->getItemID(),
                            mail->reward->getItemCnt(true), &log, static_cast<int>(mail->value));
    }
    // The mail counts as received even when type 0 or a missing reward meant that nothing was
    // given.
    mail->state = MailData::STATE_RECEIVED;
    return result;
}

long long GameData::readMail(int index, bool remove, bool removeIfEmpty) {
    MailData* mail = mMails.elementAt(index);
    if (!mail) return 0;
    long long result = readMail(mail);
    // A received mail that is kept here stays only until getSizeMailBox next runs. The result is
    // taken beforehand because removal frees the mail.
    if (remove || (removeIfEmpty && !mail->reward)) mMails.removeElementAt(index, true);
    return result;
}

void GameData::readMailIAll() {
    for (int i = 0; i < mMails.size(); ++i) readMail(mMails.elementAt(i));
    // Every mail has been paid by now, so the whole list can be freed in one go.
    mMails.removeAllElements(true);
}

bool GameData::clearMail(int index, bool keepUnread, bool free) {
    MailData* mail = mMails.elementAt(index);
    if (index < 0 || index >= mMails.size()) return false;
    // Unread covers both new and seen mails, since either may still hold a reward that was not
    // collected.
    if (keepUnread && mail && (mail->state == MailData::STATE_NEW || mail->state == MailData::STATE_SEEN))
        return false;
    // With free false the mail only leaves the list, and whoever holds its pointer must delete it.
    return mMails.removeElementAt(index, free);
}

void GameData::clearMailAll(bool keepUnread) {
    // Going backwards keeps the remaining indexes valid while entries are removed.
    for (int i = mMails.size() - 1; i >= 0; --i) clearMail(i, keepUnread, true);
}

int GameData::getSizeMailBox() {
    for (int i = mMails.size() - 1; i >= 0; --i) {
        MailData* m = mMails.elementAt(i);
        // Asking for the size also deletes received mails, so pointers to them and indexes taken
        // earlier no longer hold. Call this before walking the box by index.
        if (!m || m->state == MailData::STATE_RECEIVED) mMails.removeElementAt(i, true);
    }
    return mMails.size();
}

bool GameData::isNewMail() const {
    for (int i = 0; i < mMails.size(); ++i) {
        const MailData* m = mMails.elementAt(i);
        // A seen mail does not count, even if its reward is still waiting.
        if (m && m->state == MailData::STATE_NEW) return true;
    }
    return false;
}

int GameData::chkMailAUses() {
    int n = 0;
    for (int i = 0; i < mMailsAuto.size(); ++i) {
        MailData* m = mMailsAuto.elementAt(i);
        if (m && m->state == MailData::STATE_AUTO_RECEIVED) {
            // Marking each mail as reported makes the count a one-time notice: a second call
            // returns 0 unless more mails were received automatically. The mails themselves stay
            // listed until cleared.
            m->state = MailData::STATE_AUTO_REPORTED;
            ++n;
        }
    }
    return n;
}

// ---- daily and social ----

int GameData::chkAttendance() {
    // Entries 0 to 27 are attendance rewards, so after 28 days there is nothing left to give.
    if (getAttendanceCount() > 27) return -1;
    long long today = GameUtil::getDays();
    // The same day, or a clock set back, gives nothing; a stored day of 0 means no attendance yet.
    // Missed days do not reset the count.
    if (mAttendanceDay != 0 && today - static_cast<long long>(mAttendanceDay) <= 0) return -1;
    mAttendanceCount.set(getAttendanceCount() + 1);
    mAttendanceDay = static_cast<uint32_t>(today);
    int i = static_cast<int>(getAttendanceCount()) - 1;
    int kind = 0, id = 0;
    // The running index splits into week and day: the tenth attendance has index 9, which is week
    // 1, day 2.
    int count = getAttendanceRWDItem(i / 7, i % 7, kind, id);
    addMail(1, kind, id, count, i);
    return i;
}

int GameData::getAttendanceRWDItem(int week, int day, int& kind, int& id) {
    int i = week * 7 + day;
    // Checking the day as well as the index keeps one address per entry. Week 4 reaches only days
    // 0 and 1, the invitation rewards. A miss sets kind -1, which addMail refuses.
    if (week < 0 || day < 0 || day > 6 || i >= 30) {
        kind = -1;
        id = 0;
        return 0;
    }
    const DataTables::RewardRow& r = DataTables::kAttendance[i];
    kind = r.kind;
    id = r.id;
    return Scramble::value(r.countStored);
}

void GameData::initAttendance() {
    mAttendanceDay = 0;
    mAttendanceCount.set(0);
}

int GameData::addCntInvite() {
    uint32_t before = getCntInvite();
    mCntInvite.set(before + 1);
    // The count is tested before it grows, so 9 means this is the tenth invitation. Equality, not
    // a threshold, stops later invitations from sending the reward again.
    int entry = before == 9 ? 28 : (before == 29 ? 29 : -1);
    if (entry < 0) return -1;
    int kind = 0, id = 0;
    int count = getAttendanceRWDItem(entry / 7, entry % 7, kind, id);
    addMail(11, kind, id, count, entry == 28 ? 10 : 30);
    return entry - 28;
}

bool GameData::chkVideoAD() {
    long long today = GameUtil::getDays();
    long long day = mVideoADDay;
    if (today < day) {
        // The clock went back behind the stored day. The allowance is emptied and the day kept, so
        // a new allowance comes only once the date passes that day.
        mCntVideoAD.set(0);
        return false;
    }
    if (day >= today) return getCntVideoAD() > 0;
    // A later day renews the allowance to 5; unused views are not carried over.
    mVideoADDay = static_cast<uint32_t>(today);
    mCntVideoAD.set(5);
    return true;
}

int GameData::addCntVideoAD(int n) {
    // A negative n spends from the allowance, which stops at 0 instead of wrapping.
    mCntVideoAD.set(static_cast<uint8_t>(clampLL(getCntVideoAD() + n, 0, 255)));
    return getCntVideoAD();
}

void GameData::initVideoAD() {
    mVideoADDay = 0;
    mCntVideoAD.set(5);
}

bool GameData::chkNoticeDay() const {
    // True until a day is set, then again from the day after the stored one, so storing a future
    // day keeps the notice away through that day.
    return mNoticeDay == 0 || static_cast<long long>(mNoticeDay) < GameUtil::getDays();
}

void GameData::setNoticeDay(uint32_t day) {
    mNoticeDay = day == 0 ? static_cast<uint32_t>(GameUtil::getDays()) : day;
}

unsigned long long GameData::addTotalFlyDst(unsigned long long v) {
    mTotalFlyDst.set(getTotalFlyDst() + v);
    return getTotalFlyDst();
}

unsigned long long GameData::addTotalFlyDstMeter(double metres) {
    // Written as a negated test so that NaN is turned away along with zero and negative distances.
    if (!(metres > 0.0)) return getTotalFlyDst();
    double tenths = metres * 10.0;
    // Converting a double too large for the integer type is undefined, so the value is capped
    // first.
    if (tenths > 1e15) tenths = 1e15;
    // The stored unit is a tenth of a metre and the rest is cut off: 12.37 metres adds 123.
    return addTotalFlyDst(static_cast<unsigned long long>(tenths));
}

double GameData::getTotalFlyDstMeter(unsigned long long value) const {
    // Zero stands for the stored total, so a caller with a real distance of 0 gets that total
    // instead.
    return static_cast<double>(value == 0 ? getTotalFlyDst() : value) / 10.0;
}

void GameData::updateTotalFlyDstMeter_Rank(unsigned long long value) {
    mTotalFlyDst.set(value);
    // The total and its stamp change together here, whereas addTotalFlyDst leaves the stamp alone.
    mRankUpdateTime = static_cast<unsigned long long>(GameUtil::getTime_toDay());
}

bool GameData::chkInitTotalFlyDstMeter() {
    long long weekStart = GameUtil::getTime_WeekTime(6, 0, 0);
    // A stamp from this ranking week keeps the total. Otherwise the reset below also renews the
    // stamp, so repeated calls do not keep wiping new distance.
    if (static_cast<long long>(mRankUpdateTime) >= weekStart) return false;
    updateTotalFlyDstMeter_Rank(0);
    return true;
}
