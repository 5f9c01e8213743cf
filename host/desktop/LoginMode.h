#pragma once
// The answers the desktop host can give to the title's login (`golf --login MODE`), so that every
// path of the login can be reached and tested from the desktop. Header only: the command line
// checks the value, the host acts on it.

#include <cstdlib>
#include <string>

struct LoginMode {
    enum Answer : int { OK, LOGIN_ERROR, PROFILE_ERROR, ACCOUNT_RESULT, FRIENDS_ERROR, NO_FRIENDS };

    // "" or "ok", "login-error", "profile-error", "account-N" (the account login's result N; 1 is
    // success), "friends-error", "no-friends". False for anything else.
    static bool parse(const std::string& mode, int& answer, int& account) {
        static const char* const kNames[] = {"ok", "login-error",   "profile-error",
                                             "",   "friends-error", "no-friends"};
        account = 1;
        answer = OK;
        if (mode.empty()) return true;
        for (int i = 0; i < 6; ++i)
            if (kNames[i][0] != '\0' && mode == kNames[i]) {
                answer = i;
                return true;
            }
        const std::string prefix = "account-";
        if (mode.rfind(prefix, 0) != 0 || mode.size() == prefix.size() || mode.size() > prefix.size() + 6)
            return false;
        for (size_t i = prefix.size(); i < mode.size(); ++i)
            if (mode[i] < '0' || mode[i] > '9') return false;
        answer = ACCOUNT_RESULT;
        account = std::atoi(mode.c_str() + prefix.size());
        return true;
    }
    static bool isValid(const std::string& mode) {
        int answer = 0, account = 0;
        return parse(mode, answer, account);
    }
    static const char* names() {
        return "ok, login-error, profile-error, account-N, friends-error, no-friends";
    }
};
