#pragma once
// Shared set-up for the engine-extra tests: a temporary asset folder on the search path, the
// assert hook turned into test failures, PNG writing, and a clean Director after each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engtest {

class ExtraFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `text` (or bytes) to <temp>/<name>, creating folders; returns the full path.
    std::string writeFile(const std::string& name, const std::string& text);
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    // A w×h PNG of one colour (RGBA) written as <temp>/<name>.
    std::string writePng(const std::string& name, int w, int h, uint32_t rgba = 0xFFFFFFFF);
    const std::string& dir() const { return mDir; }

    // The WenQuanYi Micro Hei collection from the Debian package; "" when not installed.
    static std::string cjkFontPath();

  private:
    std::string mDir;
};

// Encoded PNG bytes of a w×h image of one colour.
std::vector<uint8_t> makePng(int w, int h, uint32_t rgba);

}  // namespace engtest
