/*
 * Supplies time, random, rounding, text and forwarding helpers that share file-level state. Clock
 * readings go through getTimeNS, calendar conversions of an instant through localNowOr and random
 * draws through random(), so one hook redirects all the helpers built on each. Dates are shifted
 * as day numbers by daysFromCivil and civilFromDays, then packed by decimalTime into one sortable
 * number. The date and duration texts share one string, so a caller must use or copy a result
 * before asking for the next. None of this state is locked.
 */
#include "core/GameUtil.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

OptionDatas* GameUtil::mOption = nullptr;
JString* GameUtil::mPhoneNo = nullptr;
GameUtil::MessageHandler GameUtil::mCallback;
bool GameUtil::mIsLOG = false;

namespace {

// An empty function object means the default behaviour, which is why every use tests the hook
// before calling it.
GameUtil::ClockHook sClock;
GameUtil::LocalTimeHook sLocalTime;
GameUtil::SleepHook sSleep;
GameUtil::RandomHook sRandom;
GameUtil::SoundForwards sSound;
JString sTimeText;

// The 48-bit linear congruential generator of lrand48, kept here so that no other library
// call disturbs the sequence.
unsigned long long sRandState = 0x1234ABCD330EULL;
// One step is state * A + C modulo 2^48. The product may wrap at 2^64 without harm, because the
// mask keeps only the low 48 bits.
constexpr unsigned long long kRandA = 0x5DEECE66DULL;
constexpr unsigned long long kRandC = 0xB;
constexpr unsigned long long kRandMask = (1ULL << 48) - 1;

// This is the wall clock, so it can jump when the device time is changed; it does not suit
// measuring intervals that must not go backwards.
long long systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

bool localTimeOf(long long seconds, std::tm& out) {
    if (sLocalTime) return sLocalTime(seconds, out);
    const std::time_t t = static_cast<std::time_t>(seconds);
    return localtime_r(&t, &out) != nullptr;
}

// Zero stands for now, so the epoch second itself cannot be converted. The structure is cleared
// first so that a hook which fills only some fields leaves the others zero.
bool localNowOr(long long t, std::tm& out) {
    std::memset(&out, 0, sizeof out);
    return localTimeOf(t == 0 ? GameUtil::getTime() : t, out);
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the counted year. 2025-01-01 is handled as month 10 of 2024, with March as month 0.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted by 399 to round down to the
    // right 400-year era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * month + 2) / 5 gives the days before a month counted from March. For January it is
    // 1532 / 5 = 306, so 2025-01-01 has doy 306, doe 9072 in era 5, and the result 730485 + 9072 -
    // 719468 = 20089.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of daysFromCivil, using the same eras and the same year starting in March. The two must
// change together, or getTime_WeekTime gives wrong dates.
void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections remove the leap days counted so far, so that the last day of a leap year
    // does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back into 1..12; January and February then need the year raised
    // by one, undoing the shift made in daysFromCivil.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// Each field gets its own decimal places, so later times compare greater: 2025-01-02 03:04:05
// becomes 20250102030405. Fields are not range checked, and one above its two digits would carry
// into the next.
long long decimalTime(long long year, int month, int day, int hour, int minute, int second) {
    return year * 10000000000LL + month * 100000000LL + day * 1000000LL + hour * 10000LL + minute * 100LL +
           second;
}

// The day number's offset: 1970-01-01 is day 25537, so 2025-01-01 is 45626 as "125 x 365 + 1".
constexpr long long kDayNumberOffset = 25537;

// The flags choose which integers are passed, so they must match the number of conversions in the
// format. A failed calendar conversion gives an empty text rather than null.
const char* formatTime(const char* format, long long t, bool date, bool time) {
    std::tm tm;
    if (!localNowOr(t, tm)) {
        sTimeText.setString("");
        return sTimeText.getChars();
    }
    char buf[64];
    if (date && time) {
        std::snprintf(buf, sizeof buf, format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                      tm.tm_min, tm.tm_sec);
    } else if (date) {
        std::snprintf(buf, sizeof buf, format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    } else {
        std::snprintf(buf, sizeof buf, format, tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
    sTimeText.setString(buf);
    return sTimeText.getChars();
}

// The result can be exactly 1.0: the largest draws, such as 2147483647, round up to 2^31 when
// converted to float. Callers that need an exclusive bound must enforce it themselves.
float unitRandom() {
    return static_cast<float>(GameUtil::random()) * (1.0f / 2147483648.0f);
}

}  // namespace

// ---- hooks ----

void GameUtil::setClock(ClockHook hook) {
    sClock = std::move(hook);
}
void GameUtil::setLocalTime(LocalTimeHook hook) {
    sLocalTime = std::move(hook);
}
void GameUtil::setSleep(SleepHook hook) {
    sSleep = std::move(hook);
}
void GameUtil::setRandomHook(RandomHook hook) {
    sRandom = std::move(hook);
}
void GameUtil::setSoundForwards(SoundForwards forwards) {
    sSound = std::move(forwards);
}

// ---- time ----

long long GameUtil::getTimeNS() {
    return sClock ? sClock() : systemMicros();
}
long long GameUtil::getTimeMS() {
    return getTimeNS() / 1000;
}
long long GameUtil::getTime() {
    return getTimeNS() / 1000000;
}

// Only the calendar fields count, so the number changes at local midnight whatever the time zone
// offset. 2025-01-01 gives 20089 + 25537 = 45626. A failed conversion gives 0.
int GameUtil::getDays(long long t) {
    std::tm tm;
    if (!localNowOr(t, tm)) return 0;
    const long long days = daysFromCivil(tm.tm_year + 1900LL, static_cast<unsigned>(tm.tm_mon + 1),
                                         static_cast<unsigned>(tm.tm_mday));
    return static_cast<int>(days + kDayNumberOffset);
}

long long GameUtil::getTime_toDay(const std::tm* given) {
    std::tm now;
    if (!given) {
        if (!localNowOr(0, now)) return 0;
        given = &now;
    }
    return decimalTime(given->tm_year + 1900LL, given->tm_mon + 1, given->tm_mday, given->tm_hour,
                       given->tm_min, given->tm_sec);
}

// Steps back on day numbers, so the result may fall in the previous month or year. When today is
// the wanted weekday it is today, even if hour:minute is still to come. Hour and minute go into
// the number unchecked.
long long GameUtil::getTime_WeekTime(int weekday, int hour, int minute) {
    std::tm tm;
    if (!localNowOr(0, tm)) return 0;
    const int today = (tm.tm_wday + 6) % 7;  // Monday 0 .. Sunday 6
    // The double modulo also folds negative weekdays into 0..6, so -1 means Sunday.
    const int wanted = ((weekday % 7) + 7) % 7;
    // Adding 7 keeps the difference non-negative: on Wednesday (2), asking for Friday (4) gives (2
    // - 4 + 7) % 7 = 5 days back.
    const int back = (today - wanted + 7) % 7;
    const long long day = daysFromCivil(tm.tm_year + 1900LL, static_cast<unsigned>(tm.tm_mon + 1),
                                        static_cast<unsigned>(tm.tm_mday)) -
                          back;
    long long y;
    unsigned m, d;
    civilFromDays(day, y, m, d);
    return decimalTime(y, static_cast<int>(m), static_cast<int>(d), hour, minute, 0);
}

// The result is in seconds, like getTime. The table order defines the unit numbers, and a negative
// n goes back in time.
long long GameUtil::getDayMS(int unit, int n) {
    static const long long kUnitSeconds[] = {31536000, 2678400, 86400, 3600, 60, 1};
    const long long now = getTime();
    if (n == 0 || unit < 0 || unit > 5) return now;
    return now + kUnitSeconds[unit] * n;
}

const char* GameUtil::getTimeStr(long long t) {
    return formatTime("%02d:%02d:%02d", t, false, true);
}
const char* GameUtil::getDateStr(long long t) {
    return formatTime("%04d-%02d-%02d", t, true, false);
}
const char* GameUtil::getDateTimeStr(long long t) {
    return formatTime("%04d-%02d-%02d %02d:%02d:%02d", t, true, true);
}

// The first unit is the largest non-zero one; the second depends on what follows. 90000 s gives 1
// day 1 hour, 86700 s gives 1 day 5 minutes because the hours are zero, and 3605 s gives 1 hour 5
// seconds. A negative duration counts as 0, and missing unit words leave bare numbers.
const char* GameUtil::getDayTimesStr(long long s, const char* const* units) {
    auto unit = [units](int i) { return units && units[i] ? units[i] : ""; };
    auto put = [&](long long v, int i) {
        sTimeText.addString(v, false, 0);
        sTimeText.addString(unit(i));
    };
    if (s < 0) s = 0;
    const long long d = s / 86400, h = s / 3600, m = s / 60;
    sTimeText.setString("");
    if (d >= 1) {
        put(d, 0);
        if (h % 24 > 0) {
            put(h % 24, 1);
            return sTimeText.getChars();
        }
    } else if (h >= 1) {
        put(h, 1);
    } else {
        if (m >= 1) {
            put(m, 2);
            put(s % 60, 3);
        } else {
            put(s, 3);
        }
        return sTimeText.getChars();
    }
    // Reached after a day without hours, or after hours alone. With no minutes left the seconds
    // are shown even when zero, so 3600 s reads as 1 hour 0 seconds.
    if (m % 60 == 0) {
        put(s % 60, 3);
    } else {
        put(m % 60, 2);
    }
    return sTimeText.getChars();
}

void GameUtil::sleep(int ms) {
    if (ms <= 0) return;
    if (sSleep) {
        sSleep(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- random numbers ----

void GameUtil::setRandomSeed() {
    setRandomSeed(getTimeNS());
}

// Only the low 32 bits of the seed count, so seeds that differ by a multiple of 2^32 start the
// same sequence. The fixed low 16 bits follow srand48.
void GameUtil::setRandomSeed(long long seed) {
    sRandState = ((static_cast<unsigned long long>(seed) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

// The upper 31 of the 48 state bits are returned, as the low bits of such a generator repeat
// quickly. A hook's value is clamped to be non-negative, which the modulo and index users rely on,
// and leaves the generator state untouched.
int GameUtil::random() {
    if (sRandom) return std::clamp(sRandom(), 0, INT_MAX);
    sRandState = (kRandA * sRandState + kRandC) & kRandMask;
    return static_cast<int>(sRandState >> 17);
}

// Equal bounds return at once without using up a draw. Rounding in unitRandom means b itself can
// come out.
float GameUtil::getRandom(float a, float b) {
    if (a == b) return a;
    return a + unitRandom() * (b - a);
}

// The span is taken in 64 bits because b - a can overflow an int. Bounds may be reversed: from 5
// to 2 the span is -3 and the results are 5, 4 or 3.
int GameUtil::getRandomInt(int a, int b) {
    if (a == b) return a;
    const float span = static_cast<float>(static_cast<long long>(b) - a);
    long long v = a + static_cast<long long>(unitRandom() * span);
    // r rounds to 1.0 in single precision for the top draws; the bound stays exclusive.
    if (b > a)
        v = std::min<long long>(v, b - 1LL);
    else
        v = std::max<long long>(v, b + 1LL);
    return static_cast<int>(v);
}

// Digits are drawn from the lowest place up, and the top ones may be zero, so the value can be
// shorter than n digits. A negative n counts as 1.
long long GameUtil::getRandomValue(int n) {
    if (n == 0) n = random() % 19 + 1;
    n = std::clamp(n, 1, 18);  // 19 digits would not fit a long long
    long long v = 0, place = 1;
    for (int i = 0; i < n; ++i) {
        v += (random() % 10) * place;
        place *= 10;
    }
    return v;
}

// For 12345 the exponent is 4, so the result is drawn with 1 to 4 digits and stays below 10000.
long long GameUtil::getDigitRandom(long long v) {
    const int e = getValueChipers(v);
    return getRandomValue(e > 0 ? random() % e + 1 : 1);
}

// Draws outside the array land on its first or last element instead of being repeated. The 0
// returned for an empty array is not a valid index, so callers check n before using it.
int GameUtil::getRandomIndexArray(int n, int lo, int hi) {
    if (n <= 0) return 0;
    return std::clamp(getRandomInt(lo, hi), 0, n - 1);
}

int GameUtil::getRandomIntArray(const int* values, int n) {
    return (values && n > 0) ? values[getRandomIndexArray(n, 0, n)] : 0;
}

float GameUtil::getRandomFloatArray(const float* values, int n) {
    return (values && n > 0) ? values[getRandomIndexArray(n, 0, n)] : 0.0f;
}

int GameUtil::getRandomIntArray(const int* values, int n, int lo, int hi) {
    return (values && n > 0) ? values[getRandomIndexArray(n, lo, hi)] : 0;
}

float GameUtil::getRandomFloatArray(const float* values, int n, int lo, int hi) {
    return (values && n > 0) ? values[getRandomIndexArray(n, lo, hi)] : 0.0f;
}

// ---- numbers and bits ----

double GameUtil::round(double x, int scale) {
    // A positive scale divides the unit and a negative one multiplies it: 0.3 at scale 4 gives
    // 0.25, and 12.5 at scale -5 gives 15. Scale 0 returns x unchanged and so avoids a division by
    // zero.
    if (x == 0.0 || scale == 0) return x;
    if (scale > 0) return std::round(x * scale) / scale;
    const double k = -static_cast<double>(scale);
    return std::round(x / k) * k;
}

float GameUtil::round(float x, int scale) {
    return static_cast<float>(round(static_cast<double>(x), scale));
}

// Floor moves negative values away from zero: -1.25 with one decimal gives -1.3. A negative n
// counts as 0.
double GameUtil::cutComma(double x, int n) {
    const double p = std::pow(10.0, std::max(n, 0));
    return std::floor(x * p) / p;
}

float GameUtil::cutComma(float x, int n) {
    return static_cast<float>(cutComma(static_cast<double>(x), n));
}

int GameUtil::getValueChipers(long long v) {
    int e = 0;
    for (; v >= 10; v /= 10) ++e;
    return e;
}

int GameUtil::getChiperValue(long long v, int p) {
    if (p < 0 || p > 18) return 0;
    // The magnitude is taken in unsigned arithmetic because the smallest long long has no positive
    // counterpart. For -1234 and p = 1 the digit is 3.
    unsigned long long u =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    for (int i = 0; i < p; ++i) u /= 10;
    return static_cast<int>(u % 10);
}

// With a = 100007 and b = 10 the result is 10 + 7 = 17. The test for zero also prevents a modulo
// by zero.
int GameUtil::setFrame(int a, int b) {
    if (a < 100000 || b == 0) return a;
    return b + a % b;
}

namespace {
// Without a source nothing happens, so a null destination stays null. A given destination shorter
// than the source takes only its first n elements; a longer one keeps its remaining elements. The
// ranges must not overlap, because memcpy is used.
template <typename T>
T* copyInto(T* dst, int n, const T* src, int m) {
    if (!src || m <= 0) return dst;
    if (!dst) {
        dst = new T[static_cast<size_t>(m)]();
        n = m;
    }
    const int k = std::min(n, m);
    if (k > 0) std::memcpy(dst, src, sizeof(T) * static_cast<size_t>(k));
    return dst;
}
}  // namespace

int* GameUtil::copyArray(int* dst, int n, const int* src, int m) {
    return copyInto(dst, n, src, m);
}
float* GameUtil::copyArray(float* dst, int n, const float* src, int m) {
    return copyInto(dst, n, src, m);
}

int GameUtil::floatToIntBits(float x) {
    return std::isnan(x) ? 0x7fc00000 : floatToRawIntBits(x);
}

// Copying the bytes is the defined way to view a float as an integer; a pointer cast would break
// the aliasing rules.
int GameUtil::floatToRawIntBits(float x) {
    int bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

int GameUtil::float_to_bits(float x) {
    return floatToRawIntBits(x);
}

float GameUtil::intBitsToFloat(int bits) {
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// ---- phone number ----

const char* GameUtil::setPhoneNo(const char* text) {
    // The leading plus and the two characters after it give way to a zero, so "+8210" becomes
    // "010", and three characters or fewer leave just "0". Dashes go last, once the prefix has
    // been cut by position.
    if (!mPhoneNo) mPhoneNo = new JString();
    if (!text || !*text || text[0] == '1') {
        mPhoneNo->setString("00000000000");
    } else if (text[0] == '+') {
        mPhoneNo->setString("0");
        if (std::strlen(text) > 3) mPhoneNo->addString(text + 3);
    } else {
        mPhoneNo->setString(text);
    }
    mPhoneNo->replaceAll("-", "");
    return mPhoneNo->getChars();
}

// ---- sound forwards ----

void GameUtil::playSoundIndex(int number, float volume) {
    if (sSound.playSoundIndex) sSound.playSoundIndex(number, volume);
}

void GameUtil::playMediaPlayer(int number, float volume) {
    if (sSound.playMediaPlayer) sSound.playMediaPlayer(number, volume);
}

void GameUtil::startBGM(int number, float volume) {
    if (sSound.startBGM) sSound.startBGM(number, volume);
}

// ---- logging ----

namespace {
// In NDEBUG builds this is constant, so setting mIsLOG has no effect there.
bool logging() {
#ifdef NDEBUG
    return false;
#else
    return GameUtil::mIsLOG;
#endif
}
}  // namespace

void GameUtil::logD(const char* text) {
    if (logging()) std::fprintf(stderr, "D/golf: %s\n", text ? text : "");
}

void GameUtil::logD(const char* const* texts, int n) {
    if (!logging() || !texts) return;
    std::fputs("D/golf:", stderr);
    for (int i = 0; i < n; ++i) std::fprintf(stderr, " %s", texts[i] ? texts[i] : "");
    std::fputc('\n', stderr);
}

void GameUtil::logDArgs(const char* text, const int* ints, int n) {
    if (!logging()) return;
    std::fprintf(stderr, "D/golf: %s", text ? text : "");
    for (int i = 0; ints && i < n; ++i) std::fprintf(stderr, " %d", ints[i]);
    std::fputc('\n', stderr);
}

void GameUtil::logE(const char* text) {
    if (logging()) std::fprintf(stderr, "E/golf: %s\n", text ? text : "");
}

// Skips the logging() test on purpose, so that release builds report as well.
void GameUtil::reportFault(const char* text) {
    std::fprintf(stderr, "E/golf: %s\n", text ? text : "");
}

// ---- host messages ----

void GameUtil::setHandlerMessage(int code, const int* ints, int count, const void* data) {
    // A negative count reaches the receiver as 0, so it can loop over the values without checking.
    if (mCallback) mCallback(code, ints, std::max(count, 0), data);
}

void GameUtil::setHandlerMessage(int code, const void* data) {
    setHandlerMessage(code, nullptr, 0, data);
}
