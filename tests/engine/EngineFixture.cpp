/*
 * Gives each engine test a private temporary directory and a new Director, and checks afterwards
 * that nothing was left behind. SetUp points file access at the directory, hooks asserts and notes
 * the live object count. TearDown destroys the engine before it compares that count.
 */
#include "EngineFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"

namespace engtest {

namespace {
// Creates each parent directory, but not the last component: "/tmp/t/a/b.png" makes "/tmp/t/a".
// Existing directories just make mkdir fail, which is ignored.
void mkdirs(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

void removeTree(const std::string& dir) {
    std::string cmd = "rm -rf '" + dir + "'";
    int rc = std::system(cmd.c_str());
    (void)rc;
}

}  // namespace

void EngineTest::SetUp() {
    // An array, not a literal, because mkdtemp writes the chosen name into it.
    char tmpl[] = "/tmp/eng_test_XXXXXX";
    char* made = ::mkdtemp(tmpl);
    ASSERT_NE(made, nullptr);
    mDir = std::string(made) + "/";
    eng::FileUtils::getInstance()->setSearchPaths({mDir});
    eng::FileUtils::getInstance()->setWritablePath(mDir + "writable/");
    // With two asserts expected, the third fails the test at once; too few are caught in TearDown.
    eng::Log::setAssertHook([this](const char* cond, const char* msg, const char* file, int line) {
        ++mAsserts;
        if (mAsserts > mExpectedAsserts)
            ADD_FAILURE() << "ENG_ASSERT " << cond << ": " << msg << " at " << file << ":" << line;
    });
    eng::Log::setSink([](const char*) {});
    mLiveRefsAtStart = eng::Ref::getLiveCount();
    eng::Director::getInstance();
}

void EngineTest::TearDown() {
    eng::Director::destroyInstance();
    // Drained after the Director is gone, so objects its teardown put into the pool are freed
    // before the count.
    eng::AutoreleasePool::drain();
    eng::FileUtils::destroyInstance();
    EXPECT_EQ(eng::Ref::getLiveCount(), mLiveRefsAtStart) << "objects outlived the test";
    EXPECT_EQ(mAsserts, mExpectedAsserts);
    // The hook captures this fixture, so it must not outlive it.
    eng::Log::setAssertHook({});
    eng::Log::setSink({});
    removeTree(mDir);
}

std::string EngineTest::writeFile(const std::string& name, const std::string& bytes) {
    return writeFile(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::string EngineTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = mDir + name;
    mkdirs(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string EngineTest::writePng(const std::string& name, int w, int h, uint32_t rgba) {
    return writeFile(name, makePng(w, h, rgba));
}

eng::NullRenderer* EngineTest::renderer() const {
    // Unchecked cast: it holds only while the Director's renderer is a NullRenderer.
    return static_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer());
}

}  // namespace engtest
