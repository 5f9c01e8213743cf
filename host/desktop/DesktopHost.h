#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/HostBridge.h"

// The desktop's host services, performed in-process and honestly: vibration and the loading
// indicator are logged, web addresses printed (never opened), leaderboards and trophies kept in
// "host-leaderboards.json" of the writable directory and shown when opened, a local offline
// friend service read from "host-friends.json" (made on first run), video ads that open after
// a second and complete three seconds later, analytics appended to "host-analytics.log", and
// gameClose ending the run. Every answer enters the game through NativeEntries on a later frame,
// as a phone host's would. Frame thread only.
class DesktopHost : public HostBridge {
  public:
    static constexpr int ANSWER_DELAY_FRAMES = 1;
    static constexpr int VIDEO_OPEN_FRAMES = 60;
    static constexpr int VIDEO_DONE_FRAMES = 180;

    // `writableDir` ends with '/'. `log` receives one line per service performed (null: stdout).
    explicit DesktopHost(std::string writableDir, std::function<void(const std::string&)> log = nullptr);

    void callHost(const HostCall& call) override;

    // How the login is answered (LoginMode.h names). False (nothing changed) for an unknown mode.
    bool setLoginMode(const std::string& mode);

    // Delivers the answers that are due; call once before each frame.
    void update();

    // The game asked to close and the close callback has been delivered.
    bool isCloseRequested() const { return mCloseRequested; }
    int getFrame() const { return mFrame; }

  private:
    struct Pending {
        int dueFrame;
        std::function<void()> deliver;
    };

    void later(int frames, std::function<void()> deliver);
    void say(const std::string& line);
    void friendService(const HostCall& call);
    void leaderboards(const HostCall& call);
    bool loadFriends();
    std::string friendJson(int index) const;      // -1 the own profile
    std::string friendListJson(int which) const;  // 0 all, 1 with the game, 2 without

    std::string mDir;
    std::function<void(const std::string&)> mLog;
    std::vector<Pending> mPending;
    int mFrame = 0;
    bool mCloseRequested = false;

    struct Friend {
        std::string usrNo, usrId, nickName, nickImageUrl;
        bool app = true;
    };
    int mLoginAnswer = 0;  // LoginMode::Answer
    int mAccountResult = 1;
    bool mFriendsLoaded = false;
    bool mFriendsCreated = false;  // the file was made by this run: a new account
    Friend mMe;
    std::string mAccountNo;
    std::vector<Friend> mFriends;
};
