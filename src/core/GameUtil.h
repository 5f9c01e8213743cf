#pragma once

#include <ctime>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/JString.h"

class OptionDatas;  // the options and sound object of the data layer

// Process-wide helpers: clock and calendar, the random generator, rounding and bit tests,
// duration and date texts, the phone number, and the one channel to the host application.
//
// Everything that touches the outside world goes through a replaceable hook, so tests run
// without sleeping, without today's date and with a seeded generator:
//   setClock      - microseconds since the epoch (default: the system clock)
//   setLocalTime  - seconds since the epoch to local calendar time (default: localtime_r)
//   setSleep      - blocking sleep in ms (default: the thread sleeps)
//   setRandomHook - replaces random() (default: the 48-bit linear congruential generator)
// An empty hook restores the default.
//
// Host messages: setHandlerMessage hands (channel, values, count, data) to mCallback, which the
// scene manager installs when it is made; with no receiver nothing happens. `values` and `data`
// are borrowed for the duration of the call; `data` is a NUL-terminated text or a record,
// depending on the channel.
//
// Thread: the frame thread; all state is static and unguarded.
class GameUtil {
  public:
    using ClockHook = std::function<long long()>;
    using LocalTimeHook = std::function<bool(long long seconds, std::tm& out)>;
    using SleepHook = std::function<void(int ms)>;
    using RandomHook = std::function<int()>;
    using MessageHandler = std::function<void(int channel, const int* values, int count, const void* data)>;
    // Sound calls forwarded to mOption; the data layer installs them with the options object.
    struct SoundForwards {
        std::function<void(int number, float volume)> playSoundIndex;
        std::function<void(int number, float volume)> playMediaPlayer;
        std::function<void(int number, float volume)> startBGM;
    };

    static OptionDatas* mOption;  // borrowed; made and owned by the data layer
    static JString* mPhoneNo;     // made on the first setPhoneNo
    static MessageHandler mCallback;
    static bool mIsLOG;  // debug output; off until the host's version call turns it on

    static void setClock(ClockHook hook);
    static void setLocalTime(LocalTimeHook hook);
    static void setSleep(SleepHook hook);
    static void setRandomHook(RandomHook hook);
    static void setMessageHandler(MessageHandler handler) { mCallback = std::move(handler); }
    static void setSoundForwards(SoundForwards forwards);

    // ---- time (local time of the device) ----

    static long long getTime();    // seconds since the epoch
    static long long getTimeMS();  // milliseconds since the epoch
    static long long getTimeNS();  // microseconds since the epoch
    // Day number of local date of `t` (now when 0): days since 1970-01-01 plus 25537, which is
    // "year since 1900 x 365 + day of year + 1" from 2025 to 2028 and never repeats a number.
    static int getDays(long long t = 0);
    // YYYYMMDDhhmmss as a number, of `tm` or of now when null.
    static long long getTime_toDay(const std::tm* tm = nullptr);
    // YYYYMMDDhhmm00 of the most recent day with that weekday (Monday 0 .. Sunday 6), today
    // included, at hour:minute.
    static long long getTime_WeekTime(int weekday, int hour, int minute);
    // Now plus n units in seconds (0 year of 365 days, 1 month of 31, 2 day, 3 hour, 4 minute,
    // 5 second); n 0 or an unknown unit gives now.
    static long long getDayMS(int unit, int n);
    static long long getTodayMS() { return getTime(); }
    // "hh:mm:ss", "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss" of t (now when 0); the text lives in a
    // shared string that the next such call overwrites.
    static const char* getTimeStr(long long t = 0);
    static const char* getDateStr(long long t = 0);
    static const char* getDateTimeStr(long long t = 0);
    // Short duration text with the unit words units[0..3] (day, hour, minute, second): two units
    // at most, e.g. "1d1h", "1h5s", "59s". Same shared text.
    static const char* getDayTimesStr(long long seconds, const char* const* units);
    static void sleep(int ms);

    // ---- random numbers ----

    static void setRandomSeed();  // from getTimeNS()
    static void setRandomSeed(long long seed);
    static int random();  // [0, 2^31)
    // a + r (b - a) with r = random() / 2^31 in single precision.
    static float getRandom(float a, float b);
    // a + trunc(r (b - a)), never b itself: from a up to but not including b.
    static int getRandomInt(int a, int b);
    static int getRandomPercent() { return getRandomInt(1, 100); }
    // A number of n random decimal digits (1 to 18; n 0 picks 1 to 18 at random).
    static long long getRandomValue(int n);
    // A random number of up to getValueChipers(v) digits (one digit when that is 0).
    static long long getDigitRandom(long long v);
    // A random element; 0 for an empty or null array.
    static int getRandomIntArray(const int* values, int n);
    static float getRandomFloatArray(const float* values, int n);
    // getRandomInt(lo, hi) clamped to [0, n - 1] (0 when n <= 0).
    static int getRandomIndexArray(int n, int lo, int hi);
    static int getRandomIntArray(const int* values, int n, int lo, int hi);
    static float getRandomFloatArray(const float* values, int n, int lo, int hi);

    // ---- numbers and bits ----

    // To the grid 1/scale (scale -k: the grid k), halves away from zero.
    static double round(double x, int scale);
    static float round(float x, int scale);
    // Truncated to n decimals (floor).
    static double cutComma(double x, int n);
    static float cutComma(float x, int n);
    static int getValueChipers(long long v);        // floor(log10 v) for v >= 10, else 0
    static int getChiperValue(long long v, int p);  // decimal digit of |v| at 10^p
    // a == b, or b non-zero with every bit of b set in a.
    template <typename A, typename B>
    static bool isAndValue(A a, B b) {
        static_assert(std::is_integral_v<A> && std::is_integral_v<B>, "bit sets are integers");
        const auto x = static_cast<long long>(a), y = static_cast<long long>(b);
        return x == y || (y != 0 && (x & y) == y);
    }
    template <typename A, typename B>
    static bool isAndAnyValue(A a, B b) {
        static_assert(std::is_integral_v<A> && std::is_integral_v<B>, "bit sets are integers");
        const auto x = static_cast<long long>(a), y = static_cast<long long>(b);
        return (x & y) != 0 || x == y;
    }
    template <typename A, typename B>
    static A removeAndValue(A a, B b) {
        static_assert(std::is_integral_v<A> && std::is_integral_v<B>, "bit sets are integers");
        return static_cast<A>(a & ~static_cast<A>(b));
    }
    // a below 100000, else b + a mod b.
    static int setFrame(int a, int b);
    // Copies min(n, m) elements; with a null dst a new[] array of m elements is made (the caller
    // releases it). Returns dst.
    static int* copyArray(int* dst, int n, const int* src, int m);
    static float* copyArray(float* dst, int n, const float* src, int m);
    static int floatToIntBits(float x);  // every NaN as 0x7fc00000
    static int floatToRawIntBits(float x);
    static int float_to_bits(float x);
    static float intBitsToFloat(int bits);

    // ---- phone number ----

    // Normalises and stores the number: null, empty or starting with "1" gives "00000000000";
    // "+cc..." becomes "0..." (the three leading characters replaced); dashes are removed.
    static const char* setPhoneNo(const char* text);

    // ---- sound forwards (to mOption through the installed forwards) ----

    static void playSoundIndex(int number, float volume);
    static void playMediaPlayer(int number, float volume);
    static void startBGM(int number, float volume);

    // ---- logging: debug builds only, and only while mIsLOG ----

    static void logD(const char* text);
    static void logD(const char* const* texts, int n);
    static void logDArgs(const char* text, const int* ints, int n);
    static void logE(const char* text);
    // Always written (standard error), whatever mIsLOG says: a fault that loses the player's
    // progress, such as a save that failed, must reach whoever runs the game.
    static void reportFault(const char* text);

    // ---- host messages ----

    static void setHandlerMessage(int code, const int* ints, int count, const void* data);
    static void setHandlerMessage(int code, const void* data = nullptr);
};
