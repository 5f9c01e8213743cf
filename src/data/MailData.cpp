/*
 * Copies mails with their own clone of the reward, so each mail can delete its reward without
 * touching another's.
 */
#include "data/MailData.h"

MailData& MailData::operator=(const MailData& other) {
    // Without this test, self-assignment would delete the reward before cloning it.
    if (this == &other) return *this;
    state = other.state;
    type = other.type;
    value = other.value;
    time = other.time;
    delete reward;
    reward = other.reward ? new Item(*other.reward) : nullptr;
    return *this;
}

void MailData::setReward(int kind, int id, int count) {
    delete reward;
    reward = new Item(kind, id, count, true);
}
