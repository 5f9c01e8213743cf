#pragma once

#include <string>

// Development commands for the host test programs (the JVM seam test, the desktop console):
// they let a host without the later scenes ask what those scenes would ask, and read back the
// process-wide values the native entries set. Not used by the game itself.
//
//   "state"                       one line of key=value pairs (see DebugCommands.cpp)
//   "placeholders"                placeholder scenes for every id from here on (before the init)
//   "check" / "login" a / "logout"  friend-service requests of the current scene
//   "myProfile" / "friendProfile" a / "friendListAll" / "friendListApp" / "friendListNoApp"
//   "friendMessage" a=type b=index
//   "nickName" a=index           the stored nickname (UTF-8)
//   "gatMission" a=course b=mission text=label, "gatTrophy" a=course text=label
// Unknown commands and commands without a current scene return "".
class DebugCommands {
  public:
    static std::string run(const char* op, int a, int b, const char* text);
};
