// Asset lookup, whole-file reads and the writable directory.
#include <filesystem>

#include "EngineFixture.h"
#include "engine/base/FileUtils.h"

using namespace eng;

namespace {
class FileUtilsTest : public engtest::EngineTest {};
}  // namespace

TEST_F(FileUtilsTest, SearchPathsReadsAndWritablePath) {
    FileUtils* fu = FileUtils::getInstance();
    writeFile("second/fonts/a.txt", "from second");
    writeFile("first/fonts/a.txt", "from first");
    writeFile("second/only.txt", "only");
    writeFile("empty.txt", "");
    fu->setSearchPaths({dir() + "first", dir() + "second/", dir()});

    EXPECT_EQ(fu->getStringFromFile("fonts/a.txt"), "from first");
    EXPECT_EQ(fu->fullPathForFilename("only.txt"), dir() + "second/only.txt");
    EXPECT_EQ(fu->fullPathForFilename("nothing.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename("fonts"), "") << "directories are not files";
    EXPECT_EQ(fu->fullPathForFilename(""), "");
    EXPECT_TRUE(fu->isFileExist(dir() + "empty.txt"));

    // A missing file and an empty one both read as no bytes; the bool overload tells them apart.
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(fu->getDataFromFile("empty.txt", bytes));
    EXPECT_TRUE(bytes.empty());
    bytes = {1};
    EXPECT_FALSE(fu->getDataFromFile("missing.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(fu->getDataFromFile("missing.bin").empty());

    fu->setWritablePath(dir() + "save");
    EXPECT_EQ(fu->getWritablePath(), dir() + "save/");
    writeFile("save/game.sav", "x");
    EXPECT_TRUE(fu->isFileExist(fu->getWritablePath() + "game.sav"));
    EXPECT_TRUE(fu->isFileExist("game.sav")) << "the writable directory is searched last";
}

TEST_F(FileUtilsTest, RelativeDirectoriesResolveOnce) {
    // A loader hands a found path back in (a sheet's texture next to its plist): it must not be
    // searched for again under the same relative directory.
    writeFile("rel/sheet.png", "png");
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir());
    FileUtils* fu = FileUtils::getInstance();
    fu->setSearchPaths({"./rel"});
    const std::string found = fu->fullPathForFilename("sheet.png");
    EXPECT_EQ(found, dir() + "rel/sheet.png");
    EXPECT_EQ(fu->fullPathForFilename(found), found);
    fu->setWritablePath("save");
    EXPECT_EQ(fu->getWritablePath(), dir() + "save/");
    std::filesystem::current_path(cwd);
}
