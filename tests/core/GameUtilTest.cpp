/*
 * Tests GameUtil's time, random, number, text and host-message helpers with the outside world
 * replaced by hooks. The fixture installs a clock that reads mNow and a local-time conversion
 * fixed to UTC, so a test moves time by assigning mNow. Random, sleep, message and sound hooks are
 * set by the tests that need them. The hooks are static state shared between tests, so whatever is
 * installed has to be removed again.
 */
#include "core/GameUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Seconds since the epoch of a UTC calendar time.
long long utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    // tm counts years from 1900 and months from 0, and timegm reads the fields as UTC where mktime
    // would apply the machine's zone.
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return static_cast<long long>(timegm(&tm));
}

// The clock stands at `now` and local time is UTC, whatever the machine says.
class GameUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock hook returns microseconds. The extra quarter second makes getTimeMS end in
        // 250, so a result that drops the fraction is noticed.
        GameUtil::setClock([this] { return mNow * 1000000 + 250000; });
        GameUtil::setLocalTime([](long long s, std::tm& out) {
            const std::time_t t = static_cast<std::time_t>(s);
            return gmtime_r(&t, &out) != nullptr;
        });
    }
    // The clock lambda captures this fixture, so it must be gone before the fixture is destroyed.
    // Sound forwards are not cleared here; the test that sets them does that itself.
    void TearDown() override {
        GameUtil::setClock(nullptr);
        GameUtil::setLocalTime(nullptr);
        GameUtil::setSleep(nullptr);
        GameUtil::setRandomHook(nullptr);
        GameUtil::setMessageHandler(nullptr);
    }
    long long mNow = utc(2025, 6, 30, 10, 20, 30);  // a Monday
};

}  // namespace

TEST_F(GameUtilTest, ClockAndCalendarTextsComeFromTheHooks) {
    EXPECT_EQ(GameUtil::getTime(), mNow);
    EXPECT_EQ(GameUtil::getTimeMS(), mNow * 1000 + 250);
    // getTimeNS passes on the clock's microseconds unchanged.
    EXPECT_EQ(GameUtil::getTimeNS(), mNow * 1000000 + 250000);
    EXPECT_STREQ(GameUtil::getDateTimeStr(), "2025-06-30 10:20:30");
    EXPECT_STREQ(GameUtil::getDateStr(utc(2024, 2, 29)), "2024-02-29");
    EXPECT_STREQ(GameUtil::getTimeStr(utc(2024, 2, 29, 7, 8, 9)), "07:08:09");
    // The date and time are packed as decimal digits, year first, so later times compare as larger
    // numbers.
    EXPECT_EQ(GameUtil::getTime_toDay(), 20250630102030LL);
    // The first argument picks the unit and the second the signed count: 2 steps by 86400 seconds,
    // 0 by 365 x 86400 = 31536000, and 9 leaves the time as it is. The results are seconds.
    EXPECT_EQ(GameUtil::getDayMS(2, 1), mNow + 86400);
    EXPECT_EQ(GameUtil::getDayMS(0, -1), mNow - 31536000);
    EXPECT_EQ(GameUtil::getDayMS(9, 5), mNow);
    EXPECT_EQ(GameUtil::getTodayMS(), mNow);
}

TEST_F(GameUtilTest, DayNumbersAdvanceByOneEveryDayAcrossLeapYears) {
    struct Pair {
        long long a, b;
    } pairs[] = {
        {utc(2024, 12, 31, 23, 59), utc(2025, 1, 1, 0, 1)},
        {utc(2028, 2, 28), utc(2028, 2, 29)},
        {utc(2028, 2, 29), utc(2028, 3, 1)},
        {utc(2028, 12, 31), utc(2029, 1, 1)},
    };
    for (const Pair& p : pairs) EXPECT_EQ(GameUtil::getDays(p.b) - GameUtil::getDays(p.a), 1) << p.a;
    // 125 years x 365 = 45625, plus day of year 180, plus 1, gives 45806.
    EXPECT_EQ(GameUtil::getDays(utc(2025, 6, 30)), 45806);
    EXPECT_EQ(GameUtil::getDays(0), 45806);  // 0 means now
    // The same numbers as "year since 1900 x 365 + day of year + 1" from 2025 to 2028.
    for (long long t = utc(2025, 1, 1, 12); t < utc(2029, 1, 1); t += 86400) {
        std::tm tm;
        const std::time_t tt = static_cast<std::time_t>(t);
        gmtime_r(&tt, &tm);
        ASSERT_EQ(GameUtil::getDays(t), tm.tm_year * 365 + tm.tm_yday + 1) << t;
    }
}

TEST_F(GameUtilTest, WeekTimeIsTheMostRecentMatchingDay) {
    struct Case {
        long long now;
        // Weekdays count from Monday as 0 to Sunday as 6. The hour and minute are only put into
        // the result and play no part in choosing the day, so it can lie later than now, as in the
        // last case.
        int weekday, hour, minute;
        long long want;
    } cases[] = {
        {utc(2025, 6, 29, 15), 6, 0, 0, 20250629000000LL},    // Sunday afternoon: that Sunday
        {utc(2025, 6, 30, 10), 6, 0, 0, 20250629000000LL},    // Monday: the day before
        {utc(2025, 7, 1, 0, 5), 6, 0, 0, 20250629000000LL},   // across a month
        {utc(2025, 1, 1, 9), 0, 12, 30, 20241230123000LL},    // across a year, Monday 12:30
        {utc(2025, 6, 30, 10), 0, 23, 59, 20250630235900LL},  // today counts whatever the hour
    };
    for (const Case& c : cases) {
        mNow = c.now;
        EXPECT_EQ(GameUtil::getTime_WeekTime(c.weekday, c.hour, c.minute), c.want) << c.now;
    }
}

TEST_F(GameUtilTest, RandomIntNeverReachesItsExclusiveBound) {
    GameUtil::setRandomHook([] { return INT_MAX; });  // r rounds to 1.0 in single precision
    EXPECT_EQ(GameUtil::getRandomInt(0, 3), 2);
    EXPECT_EQ(GameUtil::getRandomPercent(), 99);
    // With the bounds reversed, 0 is still the excluded end, so the closest value is 1.
    EXPECT_EQ(GameUtil::getRandomInt(3, 0), 1);
    // The width of this range, 2^32 - 1, does not fit an int, so the calculation has to be done in
    // a wider type.
    EXPECT_EQ(GameUtil::getRandomInt(INT_MIN, INT_MAX), INT_MAX - 1);
    const int values[] = {10, 20, 30};
    EXPECT_EQ(GameUtil::getRandomIntArray(values, 3), 30);
    // The upper limit 10 is cut to the array length 3, so the highest index is 2. The call with -5
    // below shows the lower limit held at 0.
    EXPECT_EQ(GameUtil::getRandomIndexArray(3, 0, 10), 2);
    // The float form may return its upper bound, unlike the int form.
    EXPECT_EQ(GameUtil::getRandom(1.0f, 3.0f), 3.0f);
    GameUtil::setRandomHook([] { return 0; });
    EXPECT_EQ(GameUtil::getRandomInt(-4, 4), -4);
    EXPECT_EQ(GameUtil::getRandomInt(5, 5), 5);
    EXPECT_EQ(GameUtil::getRandomIndexArray(3, -5, 0), 0);
    GameUtil::setRandomHook([] { return 7; });
    // Each of the three digits is the draw's last decimal digit. Scaling the draw as a fraction of
    // INT_MAX would give 0 for 7.
    EXPECT_EQ(GameUtil::getRandomValue(3), 777);
}

TEST_F(GameUtilTest, SeededGeneratorIsTheFortyEightBitSequence) {
    GameUtil::setRandomSeed(12345);
    // Both generators get the same seed and are stepped side by side. GameUtil must keep its state
    // apart from the C library's, or each side would consume the other's values.
    srand48(12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(GameUtil::random(), lrand48()) << i;
    GameUtil::setRandomSeed(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(GameUtil::getRandomInt(0, 6));
    GameUtil::setRandomSeed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameUtil::getRandomInt(0, 6), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const long long v = GameUtil::getRandomValue(0);
        ASSERT_GE(v, 0);
        // A count of 0 yields at most 18 digits, which a long long can hold.
        ASSERT_LT(v, 1000000000000000000LL);
        ASSERT_LT(GameUtil::getDigitRandom(12345), 100000);
    }
}

TEST_F(GameUtilTest, RoundingAndBitSets) {
    // Halves round away from zero. The second argument is a scale, not a number of decimals: 1.234
    // x 100 rounds to 123 and gives 1.23, while -100 rounds to whole hundreds.
    EXPECT_EQ(GameUtil::round(2.5, 1), 3.0);
    EXPECT_EQ(GameUtil::round(-2.5, 1), -3.0);
    EXPECT_DOUBLE_EQ(GameUtil::round(1.234, 100), 1.23);
    EXPECT_EQ(GameUtil::round(1234.0, -100), 1200.0);
    EXPECT_EQ(GameUtil::round(0.0, 10), 0.0);
    EXPECT_FLOAT_EQ(GameUtil::round(2.25f, 10), 2.3f);
    // cutComma takes a number of decimals and truncates, so 1.239 gives 1.23 and not 1.24.
    EXPECT_DOUBLE_EQ(GameUtil::cutComma(1.239, 2), 1.23);
    // isAndValue needs every bit of the mask: 10 is 1010 in binary, which contains 0010 but not
    // 0110. A zero mask matches only a zero value. isAndAnyValue is content with one shared bit.
    EXPECT_TRUE(GameUtil::isAndValue(10, 2));
    EXPECT_FALSE(GameUtil::isAndValue(10, 6));
    EXPECT_TRUE(GameUtil::isAndValue(0, 0));
    EXPECT_FALSE(GameUtil::isAndValue(5, 0));
    EXPECT_TRUE(GameUtil::isAndValue(0x1C0000000LL, 0x40000000));
    EXPECT_TRUE(GameUtil::isAndAnyValue(10, 6));
    EXPECT_FALSE(GameUtil::isAndAnyValue(8, 6));
    EXPECT_TRUE(GameUtil::isAndAnyValue(0, 0));
    EXPECT_EQ(GameUtil::removeAndValue(0xFF, 0x0F), 0xF0);
    EXPECT_EQ(GameUtil::getValueChipers(9), 0);
    // getValueChipers gives the exponent of the leading digit, so 1000 gives 3. getChiperValue
    // reads the digit at such an exponent: 98765 / 1000 = 98, whose last digit is 8.
    EXPECT_EQ(GameUtil::getValueChipers(1000), 3);
    EXPECT_EQ(GameUtil::getChiperValue(98765, 3), 8);
    EXPECT_EQ(GameUtil::setFrame(1234, 10), 1234);
    // A large frame number is brought down to 13, which leaves the same remainder by 10 as 100003.
    EXPECT_EQ(GameUtil::setFrame(100003, 10), 13);
    // This NaN's payload is dropped and the standard quiet NaN pattern comes back.
    EXPECT_EQ(GameUtil::floatToIntBits(std::nanf("1")), 0x7fc00000);
    EXPECT_EQ(GameUtil::floatToIntBits(1.0f), 0x3f800000);
    EXPECT_EQ(GameUtil::intBitsToFloat(0x3f800000), 1.0f);
    const int src[] = {1, 2, 3};
    int dst[2] = {};
    // The copy stops at the shorter of the two lengths. With a null destination, as below, a new
    // array of the source's length is returned and the caller must delete[] it.
    EXPECT_EQ(GameUtil::copyArray(dst, 2, src, 3), dst);
    EXPECT_EQ(dst[1], 2);
    int* made = GameUtil::copyArray(static_cast<int*>(nullptr), 0, src, 3);
    EXPECT_EQ(made[2], 3);
    delete[] made;
}

TEST_F(GameUtilTest, DurationTexts) {
    const char* units[] = {"d", "h", "m", "s"};
    struct Case {
        long long seconds;
        // The text shows the largest non-zero unit and the next non-zero one, skipping zeros
        // between them: 86461 is one day, no hours and one minute, so "1d1m". When nothing follows
        // a whole day, "0s" fills the second place.
        const char* want;
    } cases[] = {{90061, "1d1h"}, {86461, "1d1m"}, {86400, "1d0s"}, {3725, "1h2m"},
                 {3605, "1h5s"},  {125, "2m5s"},   {59, "59s"},     {0, "0s"}};
    for (const Case& c : cases) EXPECT_STREQ(GameUtil::getDayTimesStr(c.seconds, units), c.want);
}

TEST_F(GameUtilTest, PhoneNumbersAreNormalised) {
    struct Case {
        const char* text;
        // The prefix +82 becomes 0 and hyphens are dropped. Null, empty and the number without a
        // leading 0 or +82 give eleven zeros.
        const char* want;
    } cases[] = {
        {"+821012345678", "01012345678"}, {"010-1234-5678", "01012345678"},
        {nullptr, "00000000000"},         {"", "00000000000"},
        {"15551234", "00000000000"},      {"+8", "0"},
    };
    for (const Case& c : cases) EXPECT_STREQ(GameUtil::setPhoneNo(c.text), c.want);
    // mPhoneNo keeps the latest result, so this value belongs to the last case in the table.
    EXPECT_STREQ(GameUtil::mPhoneNo->getChars(), "0");
}

TEST_F(GameUtilTest, HostMessagesGoToTheInstalledReceiverOnly) {
    GameUtil::setHandlerMessage(9, "https://example.invalid/");  // no receiver: nothing happens
    struct Got {
        int channel, count;
        std::vector<int> values;
        std::string text;
    };
    std::vector<Got> got;
    GameUtil::setMessageHandler([&](int channel, const int* values, int count, const void* data) {
        // Values and text are copied inside the call, so the checks afterwards do not depend on
        // the sender's pointers still being valid.
        got.push_back({channel, count, std::vector<int>(values, values + count),
                       data ? static_cast<const char*>(data) : ""});
    });
    const int board[] = {3, 288};
    GameUtil::setHandlerMessage(14, board, 2, nullptr);
    GameUtil::setHandlerMessage(9, "page");
    GameUtil::setHandlerMessage(4);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].channel, 14);
    EXPECT_EQ(got[0].values, (std::vector<int>{3, 288}));
    EXPECT_EQ(got[1].text, "page");
    EXPECT_EQ(got[2].count, 0);
}

TEST_F(GameUtilTest, SleepAndSoundGoThroughTheirHooks) {
    std::vector<int> slept;
    GameUtil::setSleep([&](int ms) { slept.push_back(ms); });
    GameUtil::sleep(300);
    // A sleep of 0 does not reach the hook, so only 300 is recorded.
    GameUtil::sleep(0);
    EXPECT_EQ(slept, std::vector<int>{300});

    std::vector<std::string> played;
    GameUtil::playSoundIndex(1, 1.0f);  // nothing installed: nothing happens
    GameUtil::SoundForwards forwards;
    forwards.playSoundIndex = [&](int n, float) { played.push_back("snd" + std::to_string(n)); };
    forwards.startBGM = [&](int n, float) { played.push_back("bgm" + std::to_string(n)); };
    GameUtil::setSoundForwards(forwards);
    GameUtil::playSoundIndex(12, 0.5f);
    GameUtil::startBGM(3, 1.0f);
    // No forward is set for this call, so it must pass without effect even though others are
    // installed.
    GameUtil::playMediaPlayer(4, 1.0f);
    // The forwards hold references to the local played vector, so they have to be removed before
    // it goes out of scope.
    GameUtil::setSoundForwards({});
    EXPECT_EQ(played, (std::vector<std::string>{"snd12", "bgm3"}));
}
