/*
 * Holds a counted item and looks up the static catalogue of clubs, balls and consumables. Flag and
 * value lookups go through rowOf, which answers unknown pairs with null, and the public getters
 * turn that into 0 or null. The upper bound of a count depends on the kind and on whether the item
 * is a mail reward. Reward kinds use a wider numbering in which item kind k appears as 6 + k, so
 * getRWDRsrc and isValidReward subtract 6 before asking the catalogue.
 */
#include "data/Item.h"

#include "core/IOUtilBinary.h"
#include "data/DataTables.h"
#include "data/TextTables.h"

namespace {
int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The bound comes from getCntItem, which is 0 for an unknown kind, so the switch is reached only
// with a known kind and an id below its count.
const DataTables::ItemRow* rowOf(int kind, int id) {
    if (id < 0 || id >= Item::getCntItem(kind)) return nullptr;
    switch (kind) {
        case Item::KIND_CLUB:
            return &DataTables::kClubs[id];
        case Item::KIND_BALL:
            return &DataTables::kBalls[id];
        case Item::KIND_CONSUMABLE:
            return &DataTables::kConsumables[id];
        default:
            return nullptr;
    }
}

// Density, restitution and friction by ball id. Ball 2 differs by its restitution of 0.5, ball 3
// by density 5 and friction 0.1.
const BALL_ATTB_DATA_ kBallAttb[5] = {
    {1.0f, 0.0f, 0.3f}, {1.0f, 0.0f, 0.3f}, {1.0f, 0.5f, 0.3f}, {5.0f, 0.0f, 0.1f}, {1.0f, 0.0f, 0.3f},
};
}  // namespace

void Item::initData(int kind, int id, int count, bool mail) {
    mKind = static_cast<uint8_t>(kind);
    mItemID = static_cast<uint8_t>(id);
    mEquip = false;
    mMail = mail;
    // mKind must be set by now, because the limit is 100 for clubs and 999 for other kinds unless
    // mail is true.
    setItemCnt(count, mail);
}

int Item::getItemCnt(bool raw) const {
    // An unlimited item reports 999 whatever is stored; addItem asks for the raw count so that its
    // sums start from the stored one.
    if (!raw && !mMail && isItemEffect(EFFECT_UNLIMITED)) return MAX_CNT;
    return mCount.get();
}

void Item::setItemCnt(int n, bool mail) {
    int hi = mail ? MAX_CNT_MAIL : (mKind == KIND_CLUB ? MAX_CNT_CLUB : MAX_CNT);
    mCount.set(static_cast<uint16_t>(clampInt(n, 0, hi)));
}

void Item::saveDatas() const {
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mKind));
    IOUtilBinary::setSaveData(static_cast<unsigned char>(mItemID));
    IOUtilBinary::setSaveData(static_cast<unsigned short>(mCount.stored()));
    IOUtilBinary::setSaveData(mEquip);
}

void Item::loadDatas() {
    mKind = IOUtilBinary::getUByte();
    mItemID = IOUtilBinary::getUByte();
    mCount.setStored(IOUtilBinary::getUShort());
    mEquip = IOUtilBinary::getBoolean();
}

int Item::getCntItem(int kind) {
    switch (kind) {
        case KIND_CLUB:
            return 5;
        case KIND_BALL:
            return 5;
        case KIND_CONSUMABLE:
            return 3;
        default:
            return 0;
    }
}

const char* Item::getRsrc(int kind, int id) {
    const DataTables::ItemRow* r = rowOf(kind, id);
    return r ? r->rsrc : nullptr;
}

const char* const* Item::getRsrcs(int kind, int& count) {
    count = getCntItem(kind);
    switch (kind) {
        case KIND_CLUB:
            return DataTables::kClubRsrcs;
        case KIND_BALL:
            return DataTables::kBallRsrcs;
        case KIND_CONSUMABLE:
            return DataTables::kConsumableRsrcs;
        default:
            return nullptr;
    }
}

const char* Item::getItemName(int kind, int id) {
    return getItemName(kind, id, TextTables::getLanguage());
}

const char* Item::getItemName(int kind, int id, int lang) {
    int l = DataTables::lang(lang);
    if (id < 0) return "";
    switch (kind) {
        case KIND_CLUB:
            // One id past the catalogue is let through for the placeholder name; consumables have
            // none, so their bound is strict.
            return id <= 5 ? DataTables::kClubNames[l][id] : "";
        case KIND_BALL:
            return id <= 5 ? DataTables::kBallNames[l][id] : "";
        case KIND_CONSUMABLE:
            return id < 3 ? DataTables::kConsumableNames[l][id] : "";
        default:
            return "";
    }
}

const ITEM_INFO_* Item::getItemInfo(int kind, int id) {
    // Built once from the tables so callers get a stable record.
    static ITEM_INFO_ infos[CNT_KIND][5];
    static bool built = false;
    if (!built) {
        // i stays below getCntItem(k), so rowOf gives a row here; the 5 columns of infos must
        // cover the largest such count.
        for (int k = 0; k < CNT_KIND; ++k) {
            for (int i = 0; i < getCntItem(k); ++i) {
                const DataTables::ItemRow* r = rowOf(k, i);
                infos[k][i] = ITEM_INFO_{k, r->flags, r->value};
            }
        }
        built = true;
    }
    if (!rowOf(kind, id)) return nullptr;
    return &infos[kind][id];
}

uint32_t Item::getItemEffect(int kind, int id) {
    const DataTables::ItemRow* r = rowOf(kind, id);
    return r ? r->flags : 0;
}

bool Item::isItemEffect(int kind, int id, uint32_t flags) {
    uint32_t f = getItemEffect(kind, id);
    // All requested bits must be present; an empty mask gives false rather than matching every
    // entry.
    return flags != 0 && (f & flags) == flags;
}

uint32_t Item::getItemEffectValue(int kind, int id) {
    const DataTables::ItemRow* r = rowOf(kind, id);
    return r ? r->value : 0;
}

// The value packs four bytes: 0x02030A05 means power 5, accuracy 10, spin 3 and course byte 2.
int Item::getItemEffectPower(int kind, int id) {
    return static_cast<int>(getItemEffectValue(kind, id) & 0xFF);
}
int Item::getItemEffectAccuracy(int kind, int id) {
    return static_cast<int>((getItemEffectValue(kind, id) >> 8) & 0xFF);
}
int Item::getItemEffectSpin(int kind, int id) {
    return static_cast<int>((getItemEffectValue(kind, id) >> 16) & 0xFF);
}

int Item::getItemEffectAddOnField(int kind, int id, int course) {
    if (!isItemEffect(kind, id, EFFECT_COURSE)) return 0;
    int courseByte = static_cast<int>((getItemEffectValue(kind, id) >> 24) & 0xFF);
    // The byte is the course index plus 1, so byte 2 gives 10 on course 1; byte 0 means no course,
    // which also keeps course -1 from matching.
    return (courseByte != 0 && courseByte == course + 1) ? 10 : 0;
}

const BALL_ATTB_DATA_& Item::getBallAttbData(int ballID) {
    return kBallAttb[(ballID >= 0 && ballID < 5) ? ballID : 0];
}

bool Item::isValidReward(int kind, int id) {
    if (kind >= 0 && kind <= 3) return true;
    if (kind == 4) return id >= 0 && id < 13;
    if (kind == 5) return id >= 0 && id < 4;
    // Kind 7 is balls, so ids 0 to 4 pass; kind 8 is consumables, where id 3 already fails.
    if (kind >= 6 && kind < 6 + CNT_KIND) return id >= 0 && id < getCntItem(kind - 6);
    return false;
}

const char* Item::getRWDRsrc(int kind, int id) {
    static const char* const kCurrency[4] = {"item_dia.png", "item_coin.png", "item_ticket.png",
                                             "item_levelpoint.png"};
    if (kind >= 0 && kind < 4) return kCurrency[kind];
    if (kind >= 6 && kind < 6 + CNT_KIND) return getRsrc(kind - 6, id);
    return nullptr;
}

// A node 110 high gives 2.0, or 1.5 for a club, whose reward kind is 6.
float Item::getRWDScale(int kind, float nodeHeight) {
    float scale = nodeHeight / 55.0f;
    return kind == 6 + KIND_CLUB ? scale * 0.75f : scale;
}
