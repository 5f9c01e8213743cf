// `golf --gallery` run as a person runs it, for one language: every entry is reached (the
// program fails otherwise), every picture shows a real screen (more than a handful of colours)
// and no two pictures are the same, and the contact sheet is there at a size that shows them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ImageDecoder.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool load(const std::filesystem::path& path, Picture& out) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::string reason;
    return !bytes.empty() &&
           eng::ImageDecoder::decode(bytes.data(), bytes.size(), eng::ImageDecoder::MAX_SIDE, out.width,
                                     out.height, out.rgba, reason);
}

// Distinct colours, counted up to `cap`.
size_t colours(const Picture& p, size_t cap) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < p.rgba.size() && seen.size() < cap; i += 4)
        seen.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    return seen.size();
}

TEST(Gallery, EveryScreenIsAPictureOfItsOwnAndTheSheetShowsThemAll) {
    const char* program = std::getenv("GOLF_PROGRAM");
    ASSERT_NE(program, nullptr) << "GOLF_PROGRAM names the golf program";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("golf_gallery_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string command = std::string(program) + " --gallery " + dir.string() + " --lang 1 > " +
                                (dir.string() + ".log") + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(dir.string() + ".log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;

    std::vector<std::filesystem::path> pictures;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename() != "index.png" && e.path().extension() == ".png")
            pictures.push_back(e.path());
    std::sort(pictures.begin(), pictures.end());
    ASSERT_FALSE(pictures.empty());
    std::map<std::vector<uint8_t>, std::string> seen;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = pictures[i].filename().string();
        SCOPED_TRACE(name);
        // Numbered in table order without a gap: a missing number is an entry that left no picture.
        EXPECT_EQ(std::stoi(name.substr(0, 2)), static_cast<int>(i) + 1);
        Picture p;
        ASSERT_TRUE(load(pictures[i], p));
        EXPECT_EQ(p.width, 800);
        EXPECT_EQ(p.height, 480);
        EXPECT_GT(colours(p, 64), 16u) << "a blank or nearly blank screen";
        const auto [at, added] = seen.emplace(p.rgba, name);
        EXPECT_TRUE(added) << "the same picture as " << at->second;
    }

    Picture sheet;
    ASSERT_TRUE(load(dir / "index.png", sheet));
    // Six thumbnails of 240 x 144 a row, with their names under them.
    EXPECT_GE(sheet.width, 6 * 240);
    EXPECT_GE(sheet.height, static_cast<int>((pictures.size() + 5) / 6) * 144);
    EXPECT_GT(colours(sheet, 1024), 256u);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.string() + ".log");
}

}  // namespace
