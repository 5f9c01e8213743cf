#pragma once

#include "scene/HostCall.h"

// The outgoing channel table: turns one host message (channel, values, count, text) into the
// call of the host method that the channel stands for. Pure: no state, no side effects.
class HostChannels {
  public:
    enum : int {
        VIBRATE = 1,
        LOADING_ON = 3,
        LOADING_OFF = 4,
        MSSG_PROGRESS = 5,
        CHANGE_SCENE = 7,  // internal: handled by the scene manager, no host method
        OPEN_WEB = 9,
        OPEN_MAIL = 11,
        GAME_CLOSE = 12,
        UPDATE_LEADERBOARDS = 14,
        OPEN_LEADERBOARDS = 15,
        UPDATE_TROPHY = 16,
        OPEN_TROPHY = 17,
        GF_CHECK = 18,
        GF_LOGIN = 19,
        GF_LOGOUT = 20,
        GF_FRIEND_PROFILE = 21,
        GF_FRIEND_LIST_ALL = 22,
        GF_FRIEND_LIST_APP = 23,
        GF_FRIEND_LIST_NOAPP = 24,
        GF_MSSG = 25,
        OPEN_NOTICE = 27,
        SET_AD = 29,
        GAT_EVENT = 30,
        VIDEO_AD = 32,
    };

    // Fills `out` and returns true when the channel makes a host call. Returns false (and leaves
    // `out` unspecified) for the internal channel 7, channels 30 and 32 (see below), unknown
    // channels and messages whose values are missing. `text` may be null (read as "").
    static bool describe(int channel, const int* values, int count, const char* text, HostCall& out);

    // Channel 30: only the category "play mission" reaches the host; other records are dropped.
    static bool describeAnalytics(const char* category, const char* action, const char* label, int value,
                                  HostCall& out);

    // Channel 32 after the provider has been chosen: 0 first provider, 1 second.
    static bool describeVideoAD(int provider, HostCall& out);
};
