/*
 * Forwards each file request to the engine's shared file utilities at the time of the call, so
 * paths set there later take effect without reinstalling anything.
 */
#include "app/EngineFileAccess.h"

#include "engine/base/FileUtils.h"

std::string EngineFileAccess::getWritablePath() const {
    return eng::FileUtils::getInstance()->getWritablePath();
}

std::string EngineFileAccess::fullPathForResource(const std::string& name) const {
    return eng::FileUtils::getInstance()->fullPathForFilename(name);
}

bool EngineFileAccess::isFileExist(const std::string& path) const {
    return eng::FileUtils::getInstance()->isFileExist(path);
}

bool EngineFileAccess::getFileData(const std::string& path, std::vector<char>& out) const {
    // Cleared first, so a failed read leaves no old content behind.
    out.clear();
    std::vector<uint8_t> bytes;
    if (!eng::FileUtils::getInstance()->getDataFromFile(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

EngineFileAccess& EngineFileAccess::shared() {
    // Built on first use and kept until the program exits, so the installed pointer outlasts any
    // GameApp.
    static EngineFileAccess instance;
    return instance;
}
