/*
 * Translates numbered messages into a method name, a JNI signature and typed arguments. describe
 * covers the channels whose call follows from the values and text alone; describeAnalytics and
 * describeVideoAD take the inputs that their channels need instead. In each of them set starts the
 * call afresh and the arguments are then pushed in signature order, a match that nothing here
 * verifies. The caller may use the result only after a true return.
 */
#include "scene/HostChannels.h"

#include <cstring>

namespace {

// Clearing the arguments lets a caller reuse one HostCall; otherwise those of the previous message
// would stay in front and no longer fit the signature.
void set(HostCall& out, const char* method, const char* signature) {
    out.method = method;
    out.signature = signature;
    out.args.clear();
}

// More values than needed are accepted. A null array fails even with a positive count.
bool has(const int* values, int count, int needed) {
    return values != nullptr && count >= needed;
}

}  // namespace

bool HostChannels::describe(int channel, const int* values, int count, const char* text, HostCall& out) {
    // Building a std::string from a null pointer is undefined, so a null text becomes "" before
    // the switch.
    const char* t = text != nullptr ? text : "";
    switch (channel) {
        case VIBRATE:
            if (!has(values, count, 1)) return false;
            // One value makes a plain vibrate call. With more, the last value becomes the separate
            // int and the rest the pattern: {0, 100, 50, -1} gives the longs [0, 100, 50] and the
            // int -1.
            if (count == 1) {
                set(out, "vibrate", "(I)V");
                out.args.push_back(HostArg::ofInt(values[0]));
            } else {
                set(out, "vibratePattern", "([JI)V");
                // The range constructor widens each int to the 64-bit element that "[J" requires,
                // and stops before the last value.
                out.args.push_back(HostArg::ofLongs(std::vector<int64_t>(values, values + count - 1)));
                out.args.push_back(HostArg::ofInt(values[count - 1]));
            }
            return true;
        case LOADING_ON:
        case LOADING_OFF:
            set(out, "setLoading", "(Z)V");
            // Both channels share one method: 3 sends true, 4 sends false.
            out.args.push_back(HostArg::ofBool(channel == LOADING_ON));
            return true;
        case MSSG_PROGRESS:
            set(out, "setMssgProgress", "(ZLjava/lang/String;)V");
            out.args.push_back(HostArg::ofBool(true));
            out.args.push_back(HostArg::ofString(t));
            return true;
        case OPEN_WEB:
            set(out, "openWebView", "(Ljava/lang/String;)V");
            out.args.push_back(HostArg::ofString(t));
            return true;
        case OPEN_MAIL:
            set(out, "openWebView", "(Ljava/lang/String;)V");
            // Mail uses the web view method with the fixed word "mail"; the message's own text is
            // ignored.
            out.args.push_back(HostArg::ofString("mail"));
            return true;
        case GAME_CLOSE:
            if (!has(values, count, 1)) return false;
            set(out, "gameClose", "(I)V");
            out.args.push_back(HostArg::ofInt(values[0]));
            return true;
        case UPDATE_LEADERBOARDS:
            if (!has(values, count, 2)) return false;
            set(out, "updateLeaderboards", "(II)V");
            out.args.push_back(HostArg::ofInt(values[0]));
            out.args.push_back(HostArg::ofInt(values[1]));
            return true;
        case OPEN_LEADERBOARDS:
        case UPDATE_TROPHY:
        case SET_AD:
            // These three channels have the same one-int form, so only the method name depends on
            // the channel.
            if (!has(values, count, 1)) return false;
            set(out,
                channel == OPEN_LEADERBOARDS ? "openLeaderboards"
                : channel == UPDATE_TROPHY   ? "updateTrophy"
                                             : "setAd",
                "(I)V");
            out.args.push_back(HostArg::ofInt(values[0]));
            return true;
        case OPEN_TROPHY:
            set(out, "openTrophy", "()V");
            return true;
        case GF_CHECK:
            set(out, "golfFriend_do_check", "()V");
            return true;
        case GF_LOGIN:
            if (!has(values, count, 1)) return false;
            set(out, "golfFriend_do_login", "(Z)V");
            // Only 1 counts as true; 0, 2 or -1 all send false.
            out.args.push_back(HostArg::ofBool(values[0] == 1));
            return true;
        case GF_LOGOUT:
            set(out, "golfFriend_do_logout", "()V");
            return true;
        case GF_FRIEND_PROFILE:
            if (!has(values, count, 1)) return false;
            set(out, "golfFriend_do_friendProfile", "(I)V");
            out.args.push_back(HostArg::ofInt(values[0]));
            return true;
        case GF_FRIEND_LIST_ALL:
            set(out, "golfFriend_do_friendListAll", "()V");
            return true;
        case GF_FRIEND_LIST_APP:
            set(out, "golfFriend_do_friendListApp", "()V");
            return true;
        case GF_FRIEND_LIST_NOAPP:
            set(out, "golfFriend_do_friendListNoApp", "()V");
            return true;
        case GF_MSSG:
            // Just the two ints are required. A missing text is sent as "", so the call still has
            // three arguments.
            if (!has(values, count, 2)) return false;
            set(out, "golfFriend_do_mssg", "(IILjava/lang/String;)V");
            out.args.push_back(HostArg::ofInt(values[0]));
            out.args.push_back(HostArg::ofInt(values[1]));
            out.args.push_back(HostArg::ofString(t));
            return true;
        case OPEN_NOTICE:
            set(out, "openNotice", "()V");
            return true;
        default:
            // 7 is the scene manager's, 30 and 32 need the describe* helpers below.
            return false;
    }
}

bool HostChannels::describeAnalytics(const char* category, const char* action, const char* label, int value,
                                     HostCall& out) {
    // The null test must come first, since strcmp may not be given null. The match is exact,
    // including case: "Play mission" is dropped.
    if (category == nullptr || std::strcmp(category, "play mission") != 0) return false;
    set(out, "sendGATEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    out.args.push_back(HostArg::ofString(category));
    // A null action or label becomes "" to keep four arguments in the order of the signature.
    out.args.push_back(HostArg::ofString(action != nullptr ? action : ""));
    out.args.push_back(HostArg::ofString(label != nullptr ? label : ""));
    out.args.push_back(HostArg::ofInt(value));
    return true;
}

bool HostChannels::describeVideoAD(int provider, HostCall& out) {
    // Other provider numbers are rejected before set runs, so they leave the caller's HostCall
    // unchanged.
    if (provider != 0 && provider != 1) return false;
    set(out, provider == 0 ? "showTapjoyVideoAD" : "showUnityVideoAD", "()V");
    return true;
}
