#pragma once
// One mail of the mailbox. The reward item is owned and deleted with the mail.

#include <cstdint>

#include "data/Item.h"

class MailData {
  public:
    enum State : uint8_t {
        STATE_EMPTY = 0,
        STATE_NEW = 1,
        STATE_SEEN = 2,
        STATE_EXPIRED = 3,
        STATE_RECEIVED = 4,
        STATE_AUTO_RECEIVED = 5,
        STATE_AUTO_REPORTED = 6,
    };

    MailData() = default;
    MailData(const MailData& other) { *this = other; }
    MailData& operator=(const MailData& other);
    virtual ~MailData() { delete reward; }

    // Reward of any reward kind (Item's kind byte); count clamped as a mail count.
    void setReward(int kind, int id, int count);

    uint8_t state = STATE_EMPTY;
    uint8_t type = 0;
    uint32_t value = 0;
    uint32_t time = 0;       // receive time, seconds
    Item* reward = nullptr;  // owned
};
