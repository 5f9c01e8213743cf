#pragma once
// An owned club, ball or consumable, and the static item catalogue.
//
// In mails an Item also carries a reward of any reward kind (0 dia, 1 coins, 2 tickets,
// 3 experience, 4 golfer, 5 caddie, 6 + k item kind k); its count is then 0..65535.

#include <cstdint>

#include "data/Scramble.h"

struct RWD_ITEM_;

// Effect record of a catalogue entry.
struct ITEM_INFO_ {
    int kind;        // item kind
    uint32_t flags;  // Item::EFFECT_* bits
    uint32_t value;  // bits 0-7 power, 8-15 accuracy, 16-23 spin, 24-31 course id + 1
};

// Physical attributes of a ball's fixture.
struct BALL_ATTB_DATA_ {
    float density;
    float restitution;
    float friction;
};

class Item {
  public:
    enum Kind : int { KIND_CLUB = 0, KIND_BALL = 1, KIND_CONSUMABLE = 2, CNT_KIND = 3 };
    enum Effect : uint32_t {
        EFFECT_POWER = 0x1,
        EFFECT_ACCURACY = 0x10,
        EFFECT_SPIN = 0x100,
        EFFECT_COURSE = 0x1000,
        EFFECT_REMOVE_OBJECTS = 0x10000,
        EFFECT_MULLIGAN = 0x1000000,
        EFFECT_UNLIMITED = 0x80000000u,
    };
    static constexpr int MAX_CNT_CLUB = 100;
    static constexpr int MAX_CNT = 999;
    static constexpr int MAX_CNT_MAIL = 65535;

    Item() = default;
    Item(int kind, int id, int count, bool mail = false) { initData(kind, id, count, mail); }
    virtual ~Item() = default;

    void initData(int kind, int id, int count, bool mail = false);
    int getType() const { return mKind; }
    void setType(int kind) { mKind = static_cast<uint8_t>(kind); }
    int getItemID() const { return mItemID; }
    void setItemID(int id) { mItemID = static_cast<uint8_t>(id); }
    // 999 for an unlimited catalogue entry unless `raw`; else the stored count. A mail reward
    // always gives its stored count (its kind is a reward kind, so kind 0 is dia, not a club).
    int getItemCnt(bool raw = false) const;
    bool isMailReward() const { return mMail; }
    void setMailReward(bool mail) { mMail = mail; }
    // Clamps to 0..65535 for a mail reward, else 0..100 for clubs and 0..999 otherwise.
    void setItemCnt(int n, bool mail = false);
    int addItem(int n) {
        setItemCnt(getItemCnt(true) + n);
        return getItemCnt(true);
    }
    bool isEquip() const { return mEquip; }
    void equipItem(bool on) { mEquip = on; }
    uint32_t getItemEffect() const { return getItemEffect(mKind, mItemID); }
    bool isItemEffect(uint32_t flags) const { return isItemEffect(mKind, mItemID, flags); }

    // Save form: kind, id, count (stored bytes), equipped flag.
    void saveDatas() const;
    // Reads the save form; kind and id are read and replaced by the caller when they must match
    // a slot. Counts are kept as stored (mail rewards may exceed the item clamps).
    void loadDatas();

    // Catalogue. Unknown kinds or ids give 0 / null / an empty text.
    static int getCntItem(int kind);
    static const char* getRsrc(int kind, int id);
    // The image names of a kind; `count` receives their number.
    static const char* const* getRsrcs(int kind, int& count);
    // Name in the current language; id == getCntItem(kind) gives the "next" placeholder for
    // clubs and balls.
    static const char* getItemName(int kind, int id);
    static const char* getItemName(int kind, int id, int lang);
    static const ITEM_INFO_* getItemInfo(int kind, int id);
    static uint32_t getItemEffect(int kind, int id);
    static bool isItemEffect(int kind, int id, uint32_t flags);
    static uint32_t getItemEffectValue(int kind, int id);
    static int getItemEffectPower(int kind, int id);
    static int getItemEffectAccuracy(int kind, int id);
    static int getItemEffectSpin(int kind, int id);
    // 10 when the entry has the course bonus for `course`, else 0.
    static int getItemEffectAddOnField(int kind, int id, int course);
    // Ball 0's attributes for unknown ids.
    static const BALL_ATTB_DATA_& getBallAttbData(int ballID);
    // Image of a reward kind for reward sprites: "item_dia.png", "item_coin.png",
    // "item_ticket.png", "item_levelpoint.png" for kinds 0-3, the item image for kinds 6-8; null
    // for golfers and caddies (their portraits belong to the actors) and unknown rewards.
    static const char* getRWDRsrc(int kind, int id);
    // Scale of a reward image inside a node of `nodeHeight`: height / 55, clubs at three quarters.
    static float getRWDScale(int kind, float nodeHeight);
    // True when `kind`/`id` names a reward the profile can take (currencies, experience, an
    // existing golfer, caddie or catalogue item).
    static bool isValidReward(int kind, int id);

    // The reward sprites' tags and box (their makers are the sprite toolkit's `DataSprites`).
    static constexpr int TAG_RWD_PICTURE = 0x5701;  // children a reward sprite adds to its node
    static constexpr int TAG_RWD_COUNT = 0x5702;
    static constexpr float RWD_BOX = 55.f;  // reward pictures are drawn for a box this high

  private:
    uint8_t mKind = 0;
    uint8_t mItemID = 0;
    Scrambled<uint16_t> mCount;
    bool mEquip = false;
    bool mMail = false;  // not saved: the owner knows (mails hold only rewards)
};
