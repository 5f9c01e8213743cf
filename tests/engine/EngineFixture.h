#pragma once
// Shared set-up for the engine tests: a temporary asset folder on the search path, the assert
// hook turned into test failures, PNG fixtures, and a fresh Director (null renderer) per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class NullRenderer;
}

namespace engtest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes to <temp>/<name> (folders created); returns the full path.
    std::string writeFile(const std::string& name, const std::string& bytes);
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    // A w x h PNG filled with one RGBA colour (0xRRGGBBAA).
    std::string writePng(const std::string& name, int w, int h, uint32_t rgba = 0xFFFFFFFFu);
    const std::string& dir() const { return mDir; }
    eng::NullRenderer* renderer() const;
    // Asserts reported through ENG_ASSERT during the test (expected ones are cleared by the test).
    int asserts() const { return mAsserts; }
    void expectAsserts(int n) { mExpectedAsserts += n; }

  private:
    std::string mDir;
    int mAsserts = 0;
    int mExpectedAsserts = 0;
    int mLiveRefsAtStart = 0;
};

std::vector<uint8_t> makePng(int w, int h, uint32_t rgba);
// A w x h PNG of the given straight-alpha RGBA rows, top row first.
std::vector<uint8_t> makePngOf(int w, int h, const std::vector<uint8_t>& rgba);
// A w x h baseline JPEG of one RGB colour (0xRRGGBBxx).
std::vector<uint8_t> makeJpeg(int w, int h, uint32_t rgba);

}  // namespace engtest
