#pragma once

#include "core/FileAccess.h"

// The foundation's file access over the engine's file utilities (asset search paths, writable
// directory). Installed by GameApp for the whole run.
class EngineFileAccess : public FileAccess {
  public:
    std::string getWritablePath() const override;
    std::string fullPathForResource(const std::string& name) const override;
    bool isFileExist(const std::string& path) const override;
    bool getFileData(const std::string& path, std::vector<char>& out) const override;

    static EngineFileAccess& shared();
};
