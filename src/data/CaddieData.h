#pragma once
// One caddie slot of the profile: ownership state and catalogue id.

#include <cstdint>

class CaddieData {
  public:
    static constexpr int CNT_CADDIE = 4;

    enum State : uint8_t { STATE_NONE = 0, STATE_OWNED = 1, STATE_SELECTED = 2 };

    CaddieData() { initData(0); }

    void initData(int id) {
        mState = STATE_NONE;
        mCaddieID = static_cast<uint8_t>(id);
    }
    int getState() const { return mState; }
    void setState(int state) { mState = static_cast<uint8_t>(state); }
    bool isState(int state) const;
    int getCaddieID() const { return mCaddieID; }
    void setCaddieID(int id) { mCaddieID = static_cast<uint8_t>(id); }

    // Save form: state, id. On reading the id becomes `slot`.
    void saveDatas() const;
    void loadDatas(int slot);

    static const char* getCaddieName(int id);
    static const char* getCaddieName(int id, int lang);

  private:
    uint8_t mState = 0;
    uint8_t mCaddieID = 0;
};
