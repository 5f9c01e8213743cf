/*
 * Carries out the game's host requests inside the process. callHost picks a branch by method name,
 * and leaderboards and friendService handle the two groups backed by JSON files. No answer is
 * given inside the request itself: later queues a closure with a due frame, and update advances
 * the frame counter and delivers what has come due. JSON from disk is read leniently, so broken
 * text or a member of the wrong type falls back to a default instead of throwing. The mode set by
 * setLoginMode steers friendService from the next request on.
 */
#include "host/desktop/DesktopHost.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <utility>

#include "app/NativeEntries.h"
#include "host/desktop/LoginMode.h"

namespace {

const char* const kFriendsFile = "host-friends.json";
const char* const kBoardsFile = "host-leaderboards.json";
const char* const kAnalyticsFile = "host-analytics.log";

// An empty file counts as read and gives empty text, which the callers' parse then rejects. When
// the file cannot be opened, `out` stays untouched.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// The text goes to a sibling file that is then renamed over the old one. A failure seen before the
// rename returns early and leaves the previous file as it was.
bool writeText(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Keeps the files' member order when they are written back.
using Json = nlohmann::ordered_json;

// Reads a member as text. An unquoted number is accepted too, so "usrNo": 1000000002 gives
// "1000000002"; negative numbers, fractions, booleans and null give the fallback.
std::string member(const Json& o, const char* key, const char* fallback = "") {
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    return fallback;
}

// An integer that fits an int; anything else reads as absent.
bool toInt(const Json& v, int& out) {
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // as well, so this test must come first. 3000000000 is above 2147483647 and is refused rather
    // than wrapped.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    // Negative integers and values set from an int by this code arrive here; a fraction, even
    // 12.0, is refused.
    if (!v.is_number_integer()) return false;
    const int64_t i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

// On false `out` keeps the value the caller gave it.
bool intMember(const Json& o, const char* key, int& out) {
    if (!o.is_object()) return false;
    auto it = o.find(key);
    return it != o.end() && toInt(*it, out);
}

// Strings that are not UTF-8 are written with U+FFFD instead of throwing.
std::string dumpJson(const Json& v, int indent) {
    // An indent of -1 puts everything on one line, as the answers use it; the leaderboard file
    // uses 4.
    return v.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Requests name a player by an int argument, so players are matched by the lower 32 bits of their
// number: "4294967297" is 2^32 + 1 and matches 1. Text that does not start with a number gives 0.
uint32_t low32(const std::string& number) {
    return static_cast<uint32_t>(std::strtoull(number.c_str(), nullptr, 10));
}

// A missing argument reads as 0, and as empty text in textArg, so the branches need not check the
// argument count.
int intArg(const HostCall& c, size_t i) {
    return i < c.args.size() ? c.args[i].intValue : 0;
}
std::string textArg(const HostCall& c, size_t i) {
    return i < c.args.size() ? c.args[i].text : std::string();
}

// loadFriends uses this text without a further check, so it must stay a valid JSON object. The
// last friend's number needs more than 32 bits and so exercises the shortened lookup of low32.
const char* const kDefaultFriends = R"({
  "accountNo": "5000000001",
  "me": {"usrNo": "1000000001", "usrId": "player", "nickName": "Player", "nickImageUrl": ""},
  "friends": [
    {"usrNo": "1000000002", "usrId": "mina", "nickName": "Mina", "nickImageUrl": "", "app": true},
    {"usrNo": "1000000003", "usrId": "joon", "nickName": "Joon", "nickImageUrl": "", "app": true},
    {"usrNo": "4294967297", "usrId": "kenta", "nickName": "Kenta", "nickImageUrl": "", "app": false}
  ]
}
)";

}  // namespace

DesktopHost::DesktopHost(std::string writableDir, std::function<void(const std::string&)> log)
    : mDir(std::move(writableDir)), mLog(std::move(log)) {}

void DesktopHost::say(const std::string& line) {
    if (mLog)
        mLog(line);
    else
        std::cout << "[host] " << line << std::endl;
}

// The closure runs after the request has returned, so it must capture values or `this`, not
// references to the call's arguments.
void DesktopHost::later(int frames, std::function<void()> deliver) {
    // The delay is at least one frame. Asked for at frame 10 with delay 1, an answer is due at 11,
    // which is the next update.
    mPending.push_back({mFrame + (frames < 1 ? 1 : frames), std::move(deliver)});
}

void DesktopHost::update() {
    ++mFrame;
    // Answers may queue new answers: take the due ones out first.
    std::vector<Pending> due;
    // A closure that calls later appends to mPending, which may move the vector's storage; running
    // closures inside this loop would break the iterator.
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->dueFrame <= mFrame) {
            due.push_back(std::move(*it));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    // Answers due on the same frame go out in the order they were queued. New ones land in
    // mPending and wait for a later update.
    for (Pending& p : due) p.deliver();
}

void DesktopHost::callHost(const HostCall& call) {
    const std::string& m = call.method;
    if (m == "vibrate") {
        say("vibrate " + std::to_string(intArg(call, 0)) + " ms");
    } else if (m == "vibratePattern") {
        std::string s = "vibrate pattern [";
        if (!call.args.empty())
            for (size_t i = 0; i < call.args[0].longs.size(); ++i)
                s += (i ? ", " : "") + std::to_string(call.args[0].longs[i]);
        say(s + "] repeat " + std::to_string(intArg(call, 1)));
    } else if (m == "setLoading") {
        say(std::string("loading indicator ") +
            (!call.args.empty() && call.args[0].boolValue ? "on" : "off"));
    } else if (m == "setMssgProgress") {
        say("progress message: " + textArg(call, 1));
    } else if (m == "openWebView") {
        const std::string address = textArg(call, 0);
        if (address == "mail")
            say("support mail form (not sent from the desktop)");
        else
            say("web page (open it yourself): " + address);
    } else if (m == "gameClose") {
        say(std::string("game closes") + (intArg(call, 0) == 1 ? " after saving" : " without saving"));
        // The close flag changes only when the answer is delivered, and before the callback, so
        // code run by the callback already sees it set.
        later(ANSWER_DELAY_FRAMES, [this] {
            mCloseRequested = true;
            NativeEntries::gameCloseCallback();
        });
    } else if (m == "updateLeaderboards" || m == "openLeaderboards" || m == "updateTrophy" ||
               m == "openTrophy") {
        leaderboards(call);
    } else if (m.rfind("golfFriend_do_", 0) == 0) {
        // rfind with position 0 can match only at the start, which makes the condition a prefix
        // test.
        friendService(call);
    } else if (m == "openNotice") {
        say("notices: none on the desktop");
    } else if (m == "setAd") {
        say("full-screen ad cue " + std::to_string(intArg(call, 0)) + " (no ads on the desktop)");
    } else if (m == "sendGATEvent") {
        // The file is opened for appending at each event and closed at the end of the branch, so
        // earlier events are kept and none waits in a buffer. A line holds three texts and an
        // integer, split by tabs.
        std::ofstream out(mDir + kAnalyticsFile, std::ios::app);
        out << textArg(call, 0) << '\t' << textArg(call, 1) << '\t' << textArg(call, 2) << '\t'
            << intArg(call, 3) << '\n';
    } else if (m == "showTapjoyVideoAD" || m == "showUnityVideoAD") {
        say("video ad (" + std::string(m == "showTapjoyVideoAD" ? "first" : "second") + " provider) starts");
        // Both delays count from the request, not from each other: the ad opens after 60 frames
        // and is done after 60 + 180 = 240.
        later(VIDEO_OPEN_FRAMES, [] { NativeEntries::openVideoAD(true); });
        later(VIDEO_OPEN_FRAMES + VIDEO_DONE_FRAMES, [this] {
            say("video ad watched to the end");
            NativeEntries::doneVideoAD();
        });
    } else {
        say("unknown host method " + call.describe());
    }
}

// The file is read afresh on each call and nothing is cached, so an edit made while the game runs
// counts at the next request.
void DesktopHost::leaderboards(const HostCall& call) {
    // The file may have been edited by hand: every member is type-checked before it is read, and
    // what does not fit is replaced.
    std::string text;
    // With exceptions turned off, broken text parses to a discarded value. That is not an object,
    // so the next line starts from an empty one.
    Json doc = readText(mDir + kBoardsFile, text) ? Json::parse(text, nullptr, false) : Json::object();
    if (!doc.is_object()) doc = Json::object();
    // operator[] adds a missing member as null, which fails the type test and is replaced, so one
    // line covers both the missing and the mistyped case.
    if (!doc["boards"].is_object()) doc["boards"] = Json::object();
    if (!doc["trophies"].is_array()) doc["trophies"] = Json::array();
    // Taken once both members exist: adding a member may move the others.
    Json& boards = doc["boards"];
    Json& trophies = doc["trophies"];
    const std::string& m = call.method;
    bool changed = false;
    if (m == "updateLeaderboards") {
        // JSON object keys are strings, so board 3 is stored under "3".
        const std::string key = std::to_string(intArg(call, 0));
        const int score = intArg(call, 1);
        auto it = boards.find(key);
        if (it == boards.end()) {
            Json entry = Json::object();
            entry["best"] = score;
            entry["last"] = score;
            boards[key] = std::move(entry);
        } else if (it->is_object()) {
            // A higher score is better. With best 120 stored, a score of 90 leaves best at 120 and
            // sets last to 90; a best that is missing or no integer gives way to the new score.
            int best = 0;
            if (!intMember(*it, "best", best) || best < score) (*it)["best"] = score;
            (*it)["last"] = score;
        }
        changed = true;
        say("leaderboard " + key + " score " + std::to_string(score));
    } else if (m == "updateTrophy") {
        const int index = intArg(call, 0);
        bool known = false;
        // An index is stored once however often it is earned. Entries that are not integers are
        // passed over but stay in the file.
        for (const Json& t : trophies) {
            int earned = 0;
            known = known || (toInt(t, earned) && earned == index);
        }
        if (!known) {
            trophies.push_back(index);
            changed = true;
        }
        say("trophy " + std::to_string(index) + " earned");
    } else if (m == "openLeaderboards") {
        const std::string key = std::to_string(intArg(call, 0));
        auto it = boards.find(key);
        // Both figures must be readable; an entry with only one of them is reported as having no
        // scores.
        int best = 0, last = 0;
        if (it != boards.end() && intMember(*it, "best", best) && intMember(*it, "last", last))
            say("leaderboard " + key + ": best " + std::to_string(best) + ", last " + std::to_string(last));
        else
            say("leaderboard " + key + ": no scores yet");
    } else {
        std::string s = "trophies earned:";
        for (const Json& t : trophies) {
            int earned = 0;
            if (toInt(t, earned)) s += " " + std::to_string(earned);
        }
        say(trophies.empty() ? "trophies earned: none yet" : s);
    }
    // Requests that only show something leave `changed` false, so looking never creates or
    // rewrites the file.
    if (changed && !writeText(mDir + kBoardsFile, dumpJson(doc, 4) + "\n"))
        say("could not write " + mDir + kBoardsFile);
}

// Reads the file once per host object; unlike the leaderboards, later edits are not picked up
// until a new one is made.
bool DesktopHost::loadFriends() {
    if (mFriendsLoaded) return true;
    const std::string path = mDir + kFriendsFile;
    std::string text;
    if (!readText(path, text)) {
        text = kDefaultFriends;
        // friendService passes this flag on as "new user", so it is set only when the default file
        // was really written.
        mFriendsCreated = writeText(path, text);
        if (mFriendsCreated) say("made the local friend service's file " + path);
    }
    Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        say("friend file " + path + " is not valid JSON; using the built-in friends");
        // Only the data in memory is replaced; the file on disk keeps its contents.
        doc = Json::parse(kDefaultFriends, nullptr, false);
    }
    auto read = [](const Json& o) {
        Friend f;
        f.usrNo = member(o, "usrNo", "0");
        f.usrId = member(o, "usrId");
        f.nickName = member(o, "nickName");
        f.nickImageUrl = member(o, "nickImageUrl");
        auto it = o.is_object() ? o.find("app") : o.end();
        // Only an explicit false marks a friend as being without the game; a missing or mistyped
        // member counts as true. The is_object test comes first so that `it` is not read for other
        // values.
        f.app = !o.is_object() || it == o.end() || !it->is_boolean() || it->get<bool>();
        return f;
    };
    mAccountNo = member(doc, "accountNo", "5000000001");
    auto me = doc.find("me");
    // Without this member the own profile keeps empty texts, and its number then reads as 0 in
    // low32.
    if (me != doc.end()) mMe = read(*me);
    mFriends.clear();
    auto friends = doc.find("friends");
    // If the member is missing or is no array, the friend list is simply empty.
    if (friends != doc.end() && friends->is_array())
        for (const Json& f : *friends)
            if (f.is_object()) mFriends.push_back(read(f));
    mFriendsLoaded = true;
    return true;
}

std::string DesktopHost::friendJson(int index) const {
    // Apart from the negative case the index is not checked, so it must come from a loop over
    // mFriends.
    const Friend& f = index < 0 ? mMe : mFriends[static_cast<size_t>(index)];
    Json o = Json::object();
    // The number stays a string, so one above 32 bits keeps all its digits.
    o["usrNo"] = f.usrNo;
    o["usrId"] = f.usrId;
    o["nickName"] = f.nickName;
    o["nickImageUrl"] = f.nickImageUrl;
    return dumpJson(o, -1);
}

std::string DesktopHost::friendListJson(int which) const {
    std::string s = "[";
    // Tracks what was written, not the index: in the default list, filter 2 skips indices 0 and 1,
    // and index 2 must come without a comma.
    bool first = true;
    for (size_t i = 0; i < mFriends.size(); ++i) {
        if (which == 1 && !mFriends[i].app) continue;
        if (which == 2 && mFriends[i].app) continue;
        if (!first) s += ",";
        s += friendJson(static_cast<int>(i));
        first = false;
    }
    return s + "]";
}

bool DesktopHost::setLoginMode(const std::string& mode) {
    // Parsed into locals so that a refused mode leaves the current one in force.
    int answer = 0, account = 0;
    if (!LoginMode::parse(mode, answer, account)) return false;
    mLoginAnswer = answer;
    mAccountResult = account;
    return true;
}

void DesktopHost::friendService(const HostCall& call) {
    // Must come first: the branches below read the own profile, the account number and the
    // friends.
    loadFriends();
    const std::string& m = call.method;
    if (m == "golfFriend_do_check") {
        later(ANSWER_DELAY_FRAMES, [] { NativeEntries::golfFriendChckRslt(0, "local"); });
    } else if (m == "golfFriend_do_login") {
        // A refused login sends only the friend service's error; ssoAuthLogin is not called at
        // all.
        if (mLoginAnswer == LoginMode::LOGIN_ERROR) {
            say("friend service: login refused (--login login-error)");
            later(ANSWER_DELAY_FRAMES,
                  [] { NativeEntries::golfFriendLogin(1, "The friend service refused the login."); });
            return;
        }
        say("friend service: logged in as " + mMe.nickName + " (local, offline)");
        // The login hands over the full 64-bit numbers, unlike the profile lookup, which sees only
        // 32 bits.
        const long long me = static_cast<long long>(std::strtoull(mMe.usrNo.c_str(), nullptr, 10));
        const long long account = static_cast<long long>(std::strtoull(mAccountNo.c_str(), nullptr, 10));
        const bool newUser = mFriendsCreated;
        const int result = mLoginAnswer == LoginMode::ACCOUNT_RESULT ? mAccountResult : 1;
        if (result != 1) say("account login answers result " + std::to_string(result) + " (--login)");
        // The values are copied now, so the answer reflects the state at the request. The account
        // answer goes out before the login answer, and the latter reports 0 even when the account
        // result is not 1.
        later(ANSWER_DELAY_FRAMES, [me, account, newUser, result] {
            NativeEntries::ssoAuthLogin(me, account, "", result, newUser);
            NativeEntries::golfFriendLogin(0, "");
        });
    } else if (m == "golfFriend_do_logout") {
        later(ANSWER_DELAY_FRAMES, [] { NativeEntries::golfFriendLogout(0, ""); });
    } else if (m == "golfFriend_do_friendProfile") {
        // An int cannot hold ids above 2147483647, so they arrive negative; the cast restores
        // them, as -1 becomes 4294967295.
        const uint32_t wanted = static_cast<uint32_t>(intArg(call, 0));
        if (low32(mMe.usrNo) == wanted && mLoginAnswer == LoginMode::PROFILE_ERROR) {
            later(ANSWER_DELAY_FRAMES,
                  [] { NativeEntries::golfFriendMyProfile(1, "The own profile could not be read."); });
            return;
        }
        // The own number is tested before the friends, so it wins if a friend shares its lower 32
        // bits.
        if (low32(mMe.usrNo) == wanted) {
            const std::string json = friendJson(-1);
            // The closure owns a copy of the text, which keeps the c_str pointer valid while the
            // callback runs.
            later(ANSWER_DELAY_FRAMES, [json] { NativeEntries::golfFriendMyProfile(0, json.c_str()); });
            return;
        }
        for (size_t i = 0; i < mFriends.size(); ++i) {
            if (low32(mFriends[i].usrNo) == wanted) {
                const std::string json = friendJson(static_cast<int>(i));
                later(ANSWER_DELAY_FRAMES,
                      [json] { NativeEntries::golfFriendFriendProfile(0, json.c_str()); });
                return;
            }
        }
        later(ANSWER_DELAY_FRAMES, [] { NativeEntries::golfFriendFriendProfile(1, "No such player."); });
    } else if (m == "golfFriend_do_friendListAll" || m == "golfFriend_do_friendListApp" ||
               m == "golfFriend_do_friendListNoApp") {
        const int which = m == "golfFriend_do_friendListAll" ? 0 : m == "golfFriend_do_friendListApp" ? 1 : 2;
        // Nothing is queued here, so the game gets no callback for this request, neither a list
        // nor an error.
        if (mLoginAnswer == LoginMode::NO_FRIENDS) {
            say("friend list: no answer (--login no-friends)");
            return;
        }
        if (mLoginAnswer == LoginMode::FRIENDS_ERROR) {
            later(ANSWER_DELAY_FRAMES, [which] {
                const char* text = "The friend list could not be read.";
                if (which == 0)
                    NativeEntries::golfFriendFriendListAll(1, text);
                else if (which == 1)
                    NativeEntries::golfFriendFriendListApp(1, text);
                else
                    NativeEntries::golfFriendFriendListNoApp(1, text);
            });
            return;
        }
        // The list is built now and only its delivery waits. `which` both filters the friends and
        // selects the matching callback.
        const std::string json = friendListJson(which);
        later(ANSWER_DELAY_FRAMES, [which, json] {
            if (which == 0)
                NativeEntries::golfFriendFriendListAll(0, json.c_str());
            else if (which == 1)
                NativeEntries::golfFriendFriendListApp(0, json.c_str());
            else
                NativeEntries::golfFriendFriendListNoApp(0, json.c_str());
        });
    } else if (m == "golfFriend_do_mssg") {
        // Cast to unsigned so that an id above 2147483647 is not printed as a negative number.
        say("message to player " + std::to_string(static_cast<uint32_t>(intArg(call, 0))) + " (type " +
            std::to_string(intArg(call, 1)) + "): " + textArg(call, 2));
        later(ANSWER_DELAY_FRAMES, [] { NativeEntries::golfFriendRsltMssg(0, ""); });
    }
}
