// Golfers, caddies, items and the shot factors of GameData.

#include <cstdio>

#include <utility>

#include "core/GameUtil.h"
#include "data/GameData.h"

namespace {
// Holding the hook as a function-local static means it is built on first use, so it does not
// depend on the order in which globals are initialised. The accessor returns a reference, which
// lets setAnalyticsHook replace the same object that sendAnalytics calls. One hook serves every
// GameData instance.
GameData::AnalyticsHook& analyticsHook() {
    static GameData::AnalyticsHook hook;
    return hook;
}
void sendAnalytics(const char* category, const char* action, const char* label, int value) {
    // With no hook installed the event is dropped, so callers can report without testing first.
    if (analyticsHook()) analyticsHook()(category, action, label, value);
}
}  // namespace

void GameData::setAnalyticsHook(AnalyticsHook hook) {
    analyticsHook() = std::move(hook);
}

// ---- golfers ----

void GameData::setUseGolferID(int id) {
    // Out-of-range ids leave the current choice untouched. The test has to come before the cast to
    // uint8_t, which would turn 256 into 0 and select the first golfer.
    if (id < 0 || id >= GolferData::CNT_GOLFER) return;
    int previous = getUseGolferID();
    mUseGolferID.set(static_cast<uint8_t>(id));
    GolferData& g = mGolfers[id];
    if (g.getState() == GolferData::STATE_SELECTED && previous != id && previous < GolferData::CNT_GOLFER)
        mGolfers[previous].setState(GolferData::STATE_OWNED);
    // Selecting the golfer who is already selected writes no log entry.
    if (g.getState() != GolferData::STATE_SELECTED) {
        g.setState(GolferData::STATE_SELECTED);
        // Log arguments are category, id, resulting count, change in count and reason, as the call
        // in addItem shows. Category 4 is golfers, 5 caddies and 6 + kind items. A selection
        // changes no count, hence the 0.
        changeItemLog(4, id, 1, 0, 25);
    }
}

GolferData* GameData::getGolferData(int id) {
    return (id >= 0 && id < GolferData::CNT_GOLFER) ? &mGolfers[id] : nullptr;
}

int GameData::getStateGolfer(int id) const {
    return (id >= 0 && id < GolferData::CNT_GOLFER) ? mGolfers[id].getState() : 0;
}

void GameData::setStateGolfer(int id, int state) {
    if (GolferData* g = getGolferData(id)) g->setState(state);
}

bool GameData::isStateGolfer(int id, int state) const {
    return id >= 0 && id < GolferData::CNT_GOLFER && mGolfers[id].isState(state);
}

// Generates the getter, setter and adder for one golfer stat. The id goes through golferIndex
// before the lookup, unlike in getStateGolfer or buyGolfer, which use it as given. If no golfer is
// found, the getter and adder return 0 and the setter does nothing.
#define GOLFER_STAT(Name)                                                    \
    int GameData::getGolfer##Name(int id) {                                  \
        GolferData* g = getGolferData(golferIndex(id));                      \
        return g ? g->get##Name() : 0;                                       \
    }                                                                        \
    void GameData::setGolfer##Name(int id, int v) {                          \
        if (GolferData* g = getGolferData(golferIndex(id))) g->set##Name(v); \
    }                                                                        \
    int GameData::addGolfer##Name(int id, int n) {                           \
        GolferData* g = getGolferData(golferIndex(id));                      \
        return g ? g->add##Name(n) : 0;                                      \
    }
GOLFER_STAT(Power)
GOLFER_STAT(Accuracy)
GOLFER_STAT(Spin)
GOLFER_STAT(CntTraining)
#undef GOLFER_STAT

void GameData::applyGolferTraining(int id, int n) {
    GolferData* g = getGolferData(golferIndex(id));
    if (!g) return;
    g->addPower(n);
    g->addSpin(n);
    g->addAccuracy(n);
    // The count rises before the label is built, so the label carries the number of the training
    // just applied: the third one for a golfer ends in "_3". The limit is not tested here;
    // isMaxGolferTraining answers that separately.
    g->addCntTraining(1);
    char label[96];
    std::snprintf(label, sizeof label, "%s_%d", GolferData::getGolferName(g->getGolferID(), 1),
                  g->getCntTraining());
    sendAnalytics("buy Item", "character training", label, 1);
}

bool GameData::isMaxGolferTraining(int id) {
    GolferData* g = getGolferData(golferIndex(id));
    return g && g->getCntTraining() >= GolferData::getTrainingLimit(g->getGolferID());
}

bool GameData::isNewGolfer() const {
    for (int i = 0; i < GolferData::CNT_GOLFER; ++i)
        if (GolferData::getRestrictLevel(i) == getLevel()) return true;
    return false;
}

bool GameData::buyGolfer(int id, int reason) {
    GolferData* g = getGolferData(id);
    // Refusing the selected golfer keeps a purchase from lowering the state of the one in use to
    // merely owned.
    if (!g || g->getState() == GolferData::STATE_SELECTED) return false;
    g->setState(GolferData::STATE_OWNED);
    changeItemLog(4, id, 1, 1, reason);
    return true;
}

void GameData::clearGolferAll() {
    for (int i = 0; i < GolferData::CNT_GOLFER; ++i) mGolfers[i].initData(i);
    // Resetting the stored id first makes setUseGolferID see 0 as both the previous and the new
    // golfer, so it demotes nobody and only makes sure golfer 0 ends up selected.
    mUseGolferID.set(0);
    setUseGolferID(0);
}

// ---- caddies ----

void GameData::setUseCaddieID(int id) {
    if (id < 0 || id >= CaddieData::CNT_CADDIE) return;
    int previous = getUseCaddieID();
    mUseCaddieID.set(static_cast<uint8_t>(id));
    CaddieData& c = mCaddies[id];
    if (c.getState() == CaddieData::STATE_SELECTED && previous != id && previous < CaddieData::CNT_CADDIE)
        mCaddies[previous].setState(CaddieData::STATE_OWNED);
    if (c.getState() != CaddieData::STATE_SELECTED) {
        c.setState(CaddieData::STATE_SELECTED);
        changeItemLog(5, id, 1, 0, 25);
    }
}

CaddieData* GameData::getCaddieData(int id) {
    return (id >= 0 && id < CaddieData::CNT_CADDIE) ? &mCaddies[id] : nullptr;
}

int GameData::getStateCaddie(int id) const {
    return (id >= 0 && id < CaddieData::CNT_CADDIE) ? mCaddies[id].getState() : 0;
}

void GameData::setStateCaddie(int id, int state) {
    if (CaddieData* c = getCaddieData(id)) c->setState(state);
}

bool GameData::isStateCaddie(int id, int state) const {
    return id >= 0 && id < CaddieData::CNT_CADDIE && mCaddies[id].isState(state);
}

bool GameData::buyCaddie(int id, int reason) {
    CaddieData* c = getCaddieData(id);
    if (!c || c->getState() == CaddieData::STATE_SELECTED) return false;
    c->setState(CaddieData::STATE_OWNED);
    changeItemLog(5, id, 1, 1, reason);
    return true;
}

void GameData::clearCaddieAll() {
    for (int i = 0; i < CaddieData::CNT_CADDIE; ++i) mCaddies[i].initData(i);
    // Same order as in clearGolferAll: the stored id is reset first so that no freshly initialised
    // caddie is treated as the previous choice.
    mUseCaddieID.set(0);
    setUseCaddieID(0);
}

// ---- items ----

Item* GameData::getItem(int kind, int id) const {
    if (kind < 0 || kind >= Item::CNT_KIND) return nullptr;
    return mItems[kind].elementAt(id);
}

int GameData::getItemCnt(int kind, int id) const {
    const Item* item = getItem(kind, id);
    return item ? item->getItemCnt(false) : 0;
}

// Sets an absolute count, creating the item on first use, and writes no log entry; addItem is the
// logged, relative counterpart. The returned pointer still belongs to mItems, and clearItemAll
// deletes it.
Item* GameData::setItem(int kind, int id, int count) {
    if (kind < 0 || kind >= Item::CNT_KIND || id < 0 || id >= Item::getCntItem(kind)) return nullptr;
    Item* item = getItem(kind, id);
    if (!item) {
        item = new Item(kind, id, 0);
        mItems[kind].setElement(item, id);
    }
    item->setItemCnt(count);
    return item;
}

Item* GameData::addItem(int kind, int id, int delta, int reason) {
    if (kind < 0 || kind >= Item::CNT_KIND || id < 0 || id >= Item::getCntItem(kind)) return nullptr;
    Item* item = getItem(kind, id);
    if (!item) {
        // Taking away from an item that has no entry fails without creating one, while a delta of
        // zero or more creates it starting from 0.
        if (delta < 0) return nullptr;
        item = new Item(kind, id, 0);
        mItems[kind].setElement(item, id);
    }
    item->setItemCnt(item->getItemCnt(true) + delta);
    // The count is read back after the update, so the log holds the stored result rather than the
    // requested one.
    changeItemLog(6 + kind, id, item->getItemCnt(true), delta, reason);
    return item;
}

Item* GameData::addItem(const Item* item, int delta, int reason) {
    return item ? addItem(item->getType(), item->getItemID(), delta, reason) : nullptr;
}

void GameData::equipItem(int kind, int id) {
    if (kind < 0 || kind >= Item::CNT_KIND) return;
    for (int i = 0; i < mItems[kind].size(); ++i) {
        Item* item = mItems[kind].elementAt(i);
        // Each existing item of the kind is told whether it is the chosen one, which unequips the
        // others. An id that matches no item therefore leaves the kind with nothing equipped.
        if (item) item->equipItem(i == id);
    }
    Item* chosen = getItem(kind, id);
    if (chosen && kind != Item::KIND_CONSUMABLE) changeItemLog(6 + kind, id, chosen->getItemCnt(true), 0, 25);
}

Item* GameData::getEuipItem(int kind) const {
    if (kind < 0 || kind >= Item::CNT_KIND) return nullptr;
    for (int i = 0; i < mItems[kind].size(); ++i) {
        Item* item = mItems[kind].elementAt(i);
        if (item && item->isEquip()) return item;
    }
    return nullptr;
}

int GameData::getEuipItemID(int kind) const {
    const Item* item = getEuipItem(kind);
    // 255 stands for nothing equipped. restoreEquipItem can hand it back to equipItem, where it
    // unequips the whole kind as long as no item sits at that index.
    return item ? item->getItemID() : 255;
}

int GameData::getEuipItemCnt(int kind) const {
    const Item* item = getEuipItem(kind);
    return item ? item->getItemCnt(false) : 0;
}

bool GameData::isEquipItem(int kind, int id) const {
    const Item* item = getItem(kind, id);
    return item && item->isEquip();
}

Item* GameData::addEquipItem(int kind, int delta, int reason) {
    const Item* item = getEuipItem(kind);
    return item ? addItem(kind, item->getItemID(), delta, reason) : nullptr;
}

void GameData::clearItemAll() {
    for (int k = 0; k < Item::CNT_KIND; ++k) {
        for (int i = 0; i < mItems[k].size(); ++i) {
            delete mItems[k].elementAt(i);
            // Clearing the slot keeps getItem from returning a deleted item. Pointers obtained
            // earlier become invalid.
            mItems[k].setElement(nullptr, i);
        }
    }
}

void GameData::setDefaultEquipItem(bool remember) {
    // The choices are saved only if none are held, and before the defaults go in. A second call
    // therefore cannot overwrite the player's real equipment with the defaults.
    if (remember && !mRemembered) {
        mRemembered = true;
        mRememberGolfer = getUseGolferID();
        mRememberCaddie = getUseCaddieID();
        mRememberClub = getEuipItemID(Item::KIND_CLUB);
        mRememberBall = getEuipItemID(Item::KIND_BALL);
    }
    setUseGolferID(0);
    setUseCaddieID(0);
    equipItem(Item::KIND_CLUB, 0);
    equipItem(Item::KIND_BALL, 0);
}

void GameData::restoreEquipItem(bool keepRemembered) {
    if (!mRemembered) return;
    setUseGolferID(mRememberGolfer);
    setUseCaddieID(mRememberCaddie);
    equipItem(Item::KIND_CLUB, mRememberClub);
    equipItem(Item::KIND_BALL, mRememberBall);
    // Keeping the flag lets the same saved set be restored again, and it also stops
    // setDefaultEquipItem from capturing a newer one.
    if (!keepRemembered) mRemembered = false;
}

// ---- shot factors ----

namespace {
struct Bonus {
    double sum = 0.0;
    double course = 0.0;
};
}  // namespace

double GameData::getEffectPower(int course) const {
    Bonus b;
    for (int k = 0; k < Item::CNT_KIND; ++k) {
        const Item* item = getEuipItem(k);
        if (!item) continue;
        if (item->isItemEffect(Item::EFFECT_POWER)) b.sum += Item::getItemEffectPower(k, item->getItemID());
        // The course bonus counts for every equipped item, even one without the power effect.
        b.course += Item::getItemEffectAddOnField(k, item->getItemID(), course);
    }
    // An id outside the table falls back to golfer 0, so the array access stays in bounds.
    const GolferData& g = mGolfers[getUseGolferID() < GolferData::CNT_GOLFER ? getUseGolferID() : 0];
    double p = g.getPower();
    // The result is a fraction relative to a base of 100. With power 110, item bonus 5 and course
    // bonus 10, the total is 115, so 15 + 11.5 = 26.5 gives 0.265.
    return ((b.sum + p - 100.0) + (b.sum + p) * b.course / 100.0) / 100.0;
}

double GameData::getEffectSpin(int course) const {
    Bonus b;
    for (int k = 0; k < Item::CNT_KIND; ++k) {
        const Item* item = getEuipItem(k);
        if (!item) continue;
        if (item->isItemEffect(Item::EFFECT_SPIN)) b.sum += Item::getItemEffectSpin(k, item->getItemID());
        b.course += Item::getItemEffectAddOnField(k, item->getItemID(), course);
    }
    const GolferData& g = mGolfers[getUseGolferID() < GolferData::CNT_GOLFER ? getUseGolferID() : 0];
    double s = g.getSpin();
    // Same formula as for power, and it can go negative: spin 90 with no bonuses gives -0.1, and a
    // course bonus of 10 raises that to (-10 + 9) / 100 = -0.01.
    return ((b.sum + s - 100.0) + (b.sum + s) * b.course / 100.0) / 100.0;
}

// Accuracy takes no course bonus, so the parameter is ignored. Accuracy 104 with an item bonus of
// 3 gives 0.07.
double GameData::getEffectAccuracy(int /*course*/) const {
    double sum = 0.0;
    for (int k = 0; k < Item::CNT_KIND; ++k) {
        const Item* item = getEuipItem(k);
        if (item && item->isItemEffect(Item::EFFECT_ACCURACY))
            sum += Item::getItemEffectAccuracy(k, item->getItemID());
    }
    const GolferData& g = mGolfers[getUseGolferID() < GolferData::CNT_GOLFER ? getUseGolferID() : 0];
    return (sum + g.getAccuracy() - 100.0) / 100.0;
}

void GameData::getItemCode(JString& text, int kind, int id) {
    char buf[16];
    // The remainders keep each part to two digits: kind 1 with id 7 becomes "0107".
    std::snprintf(buf, sizeof buf, "%02d%02d", kind % 100, id % 100);
    text.setString(buf);
}
