#pragma once
// The change listener of GameData: receives a record of every change of the profile's values
// (for server logging that this system does not perform). The scene base implements it.

#include <cstdint>

// Up to three reason bytes given by the caller of a change; reason 255 means "do not report".
struct CHG_LOG_ {
    uint8_t reason = 0;
    uint8_t sub1 = 0;
    uint8_t sub2 = 0;
};

// One change: the value kind (0 dia, 1 coins, 2 tickets, 3 experience, 4 golfer, 5 caddie,
// 6 + k item kind k), the id, the new value, the change and the reasons.
struct CHG_ITEM_LOG_ {
    int kind;
    int id;
    long long value;
    long long delta;
    int reason;
    int sub1;
    int sub2;
    int extra;
};

class NetworkManager {
  public:
    virtual ~NetworkManager() = default;
    virtual void changeItemLog(const CHG_ITEM_LOG_& /*record*/) {}
    virtual void missionLog(int /*course*/, int /*mission*/, int /*result*/) {}
    // Whether spending `dias` may go ahead.
    virtual bool chkDiaSubtraction(int /*dias*/) { return true; }
    virtual void updateBaseData() {}
};
