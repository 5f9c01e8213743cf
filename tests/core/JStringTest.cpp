/*
 * Tests JString both as an object that holds its text and as a set of static functions on plain
 * character pointers. The static functions that build new text return a new[] array the caller
 * must free, which take() does while turning it into a std::string. Other forms change the object
 * or a caller's buffer in place. The tables concentrate on null, empty and out-of-range arguments,
 * on number formatting, and on UTF-8 text, where positions count characters instead of bytes.
 */
#include "core/JString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns a new[] result of JString.
std::string take(char* p) {
    // Frees the array on return, after the text has been copied. The marker keeps a null result
    // apart from an empty one.
    std::unique_ptr<char[]> owned(p);
    return p ? std::string(p) : std::string("<null>");
}

// A heap copy of exactly the text's bytes plus terminator, so that AddressSanitizer sees any
// read past the end.
std::unique_ptr<char[]> exactCopy(const std::string& s) {
    std::unique_ptr<char[]> p(new char[s.size() + 1]);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    return p;
}

const std::string kHan = "\xED\x95\x9C";  // one Hangul syllable, 3 bytes

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(JString, NullTextsReadAsEmptyAndNeverMatch) {
    JString s(nullptr);
    EXPECT_TRUE(s.isEmpty());
    s.setString("abc");
    s.addString(nullptr, 3);
    EXPECT_STREQ(s.getChars(), "abc");
    EXPECT_EQ(s.indexOf(nullptr), -1);
    EXPECT_FALSE(s.equals(nullptr));
    // Two nulls are equal, but null and "" are not. getLength makes the same distinction by
    // returning -1 for null.
    EXPECT_TRUE(JString::equals(nullptr, nullptr));
    EXPECT_FALSE(JString::equals(nullptr, ""));
    EXPECT_EQ(JString::getLength(nullptr), -1);
    EXPECT_FALSE(JString::contain(nullptr, "a"));
    // The typed pointer selects the constructor taking a std::string pointer, which reads null as
    // empty text.
    const std::string* none = nullptr;
    EXPECT_TRUE(JString(none).isEmpty());
    const std::string abc = "abc";
    EXPECT_TRUE(s.equals(&abc));
}

TEST(JString, CuttingClampsPositionsToTheText) {
    const JString s("abcdef");
    struct Case {
        // A count of 0 or less means the rest of the text. A begin below 0 is moved to 0 without
        // shortening the count, so -2 with 2 gives "ab"; a begin past the end gives "".
        int begin, count;
        const char* want;
    } cases[] = {{3, 0, "def"}, {3, 2, "de"}, {3, 10, "def"}, {-2, 2, "ab"}, {9, 1, ""}, {0, -1, "abcdef"}};
    for (const Case& c : cases)
        EXPECT_EQ(take(s.substring(c.begin, c.count)), c.want) << c.begin << "," << c.count;
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(6), 0);
    EXPECT_EQ(s.charAt(5), 'f');

    JString t("abcdef");
    // Position 99 appends and -5 puts the text in front. The last call takes "YZ" from index 1 of
    // "XYZ", its count of 5 cut to the 2 characters left, and inserts it after "<".
    t.addString(99, "x");
    t.addString(-5, "<");
    t.addString(1, "XYZ", 1, 5);
    EXPECT_STREQ(t.getChars(), "<YZabcdefx");
    EXPECT_TRUE(JString("abc", 7, 2).isEmpty());
    EXPECT_STREQ(JString("abcdef", 4, 9).getChars(), "ef");
    t.setString("abcdef");
    t.subStringSet(2, 3);
    EXPECT_STREQ(t.getChars(), "cde");
}

TEST(JString, SearchesForwardAndBack) {
    const JString s("abcabc");
    EXPECT_EQ(s.indexOf("bc"), 1);
    EXPECT_EQ(s.indexOf("bc", 2), 4);
    EXPECT_EQ(s.indexOf("bc", 99), -1);
    EXPECT_EQ(s.indexOf("x"), -1);
    EXPECT_EQ(s.lastIndexOf("bc"), 4);
    // The position is the highest index where a match may start, so the one at 4 is passed over
    // and the one at 1 is found.
    EXPECT_EQ(s.lastIndexOf("bc", 3), 1);
    EXPECT_EQ(s.lastIndexOf("bc", 0), -1);
    EXPECT_EQ(JString::indexOf("abcabc", 2, "a"), 3);
    EXPECT_EQ(JString::lastIndexOf("abcabc", "a"), 3);
    EXPECT_EQ(JString::lastIndexOf("abcabc", 2, "a"), 0);
    EXPECT_EQ(JString::indexOf("abc", nullptr), -1);
    EXPECT_TRUE(JString::contain("abc", "bc"));
}

TEST(JString, NumberFormatting) {
    struct Case {
        // The width of whole numbers counts the sign, so -5 in 3 places is "-05", and zeros are
        // added before grouping. For decimals, a precision of 0 cuts toward zero, 12 is limited to
        // nine places, and -1 gives six.
        JString got;
        const char* want;
    } cases[] = {
        {JString(1234567, true), "1,234,567"},
        {JString(-1234, true), "-1,234"},
        {JString(999, true), "999"},
        {JString(-999, true), "-999"},
        {JString(0, true), "0"},
        {JString(5LL, false, 3), "005"},
        {JString(-5LL, false, 3), "-05"},
        {JString(1234LL, true, 6), "001,234"},
        {JString(LLONG_MIN, true, 0), "-9,223,372,036,854,775,808"},
        {JString(1234.5678, 2, true), "1,234.57"},
        {JString(-1234567.25, 1, true), "-1,234,567.2"},
        {JString(2.7, 0, false), "2"},
        {JString(-2.7, 0, false), "-2"},
        {JString(-2345.9, 0, true), "-2,345"},
        {JString(0.5, 12, false), "0.500000000"},
        {JString(1.5, -1, false), "1.500000"},
        {JString(0.25f, 2, false), "0.25"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.got.getChars(), c.want);

    JString s("n=");
    s.addString(12345, true);
    // The leading 0 is the insert position, so "07" lands before "n=".
    s.addString(0, 7LL, false, 2);
    EXPECT_STREQ(s.getChars(), "07n=12,345");
    EXPECT_STREQ(JString::valueOfChars(-42), "-42");
    // valueOf returns a new JString which the caller has to delete.
    std::unique_ptr<JString> v(JString::valueOf(3.14159, 3, false));
    EXPECT_STREQ(v->getChars(), "3.142");
    char buf[32] = "x=";
    JString::valueOfCharsSet(buf, 2, 1000000, true);
    EXPECT_STREQ(buf, "x=1,000,000");
}

TEST(JString, GroupingInPlaceSkipsTextBeforeStartAndTheDecimals) {
    char buf[32] = "v:-1234567.891";
    // Grouping starts at index 2, after "v:", and counts in threes back from the decimal point.
    // The text grows by two commas in place, so the buffer needs spare room.
    JString::setCipher(buf, 2, true, true);
    EXPECT_STREQ(buf, "v:-1,234,567.891");
}

TEST(JString, HugeNumbersStayWithinTheBuffer) {
    const JString big(1e300, 9, true);
    EXPECT_EQ(big.getChars()[0], '1');
    // 1e300 has 301 digits, which take 100 separators; the point and nine decimals add 10.
    EXPECT_EQ(big.length(), 301 + 100 + 10);  // digits, separators, point and decimals
    EXPECT_EQ(JString(-DBL_MAX, 9, true).charAt(0), '-');
    // With precision -1 the text ends in six decimals, so the point stands seven characters from
    // the end.
    EXPECT_EQ(JString(DBL_MAX, -1, true).indexOf("."), JString(DBL_MAX, -1, true).length() - 7);
    EXPECT_EQ(JString(5LL, false, 100000).length(), JString::MAX_NUMBER_WIDTH);
    // The width is capped before grouping, and the sign uses one place. That leaves
    // MAX_NUMBER_WIDTH - 1 digits, with a comma for each full group of three after the first
    // digit.
    EXPECT_EQ(std::strlen(JString::valueOfChars(-5LL, true, 1 << 30)),
              static_cast<size_t>(JString::MAX_NUMBER_WIDTH + (JString::MAX_NUMBER_WIDTH - 2) / 3));
}

TEST(JString, PlaceholdersAreReplacedInOrder) {
    const char* values[] = {"3", "5"};
    const char* withNull[] = {nullptr, "5"};
    const char* withMarker[] = {"##", "x"};
    struct Case {
        const char* const* values;
        // With fewer values than markers, the remaining markers stay. A null value inserts
        // nothing, and an inserted "##" is not taken for the next marker, so the second value
        // still goes to the original one.
        int n;
        const char* want;
    } cases[] = {
        {values, 2, "3 of 5"},      {values, 1, "3 of ##"},  {withNull, 2, " of 5"},
        {withMarker, 2, "## of x"}, {values, 0, "## of ##"}, {nullptr, 2, "## of ##"},
    };
    for (const Case& c : cases) {
        JString s("## of ##");
        s.replaceStrs("##", c.values, c.n);
        EXPECT_STREQ(s.getChars(), c.want);
    }
    JString s("## of ##");
    s.replaceStrs("", values, 2);
    EXPECT_STREQ(s.getChars(), "## of ##");
}

TEST(JString, ReplaceAllNeverSearchesItsOwnInsertions) {
    JString s("a#b");
    // The search goes on after the inserted text. Searching it again would find a new "#" each
    // time and never end.
    s.replaceAll("#", "##");
    EXPECT_STREQ(s.getChars(), "a##b");
    s.replaceAll("", "");
    s.replaceAll("", "x");
    s.replaceAll(nullptr, "x");
    EXPECT_STREQ(s.getChars(), "a##b");
    s.replaceAll("#", nullptr);
    EXPECT_STREQ(s.getChars(), "ab");
    EXPECT_EQ(take(JString::replaceAll("1-2-3", "-", ", ")), "1, 2, 3");
    // An empty search text changes nothing, but the static form still returns a new array to be
    // freed.
    EXPECT_EQ(take(JString::replaceAll("abc", "", "x")), "abc");
}

TEST(JString, CharacterCutKeepsWholeUtf8CharactersAndStaysInsideTheText) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string text;
        // Start and count are in characters, so start 1 in the mixed text skips only "a" and lands
        // on the three-byte syllable.
        int start, count;
        // The tail is added only when a whole character was cut off. In "ab\xEA\xB0" the last two
        // bytes begin a three-byte character that never completes, so they are dropped and no tail
        // follows.
        const char* tail;
        std::string want;
    } cases[] = {
        {repeat(kHan, 7), 0, 7, "...", repeat(kHan, 7)},
        {repeat(kHan, 8), 0, 7, "...", repeat(kHan, 7) + "..."},
        {"ab\xEA\xB0", 0, 7, "...", "ab"},       // incomplete last character
        {"ab\xEA\xB0", 0, 2, "...", "ab"},       // nothing whole after the cut
        {"abcdefgh", 0, 7, nullptr, "abcdefg"},  // no tail given
        {"a" + emoji + "bc", 0, 2, "..", "a" + emoji + ".."},
        {"a" + kHan + "bc", 1, 2, "~", kHan + "b~"},
        {"a" + kHan + "bc", 1, 0, "~", kHan + "bc"},  // count 0: the rest, no tail
        {"abc", 5, 2, "~", ""},
    };
    for (const Case& c : cases) {
        auto text = exactCopy(c.text);
        EXPECT_EQ(take(JString::substringUCode(text.get(), c.start, c.count, c.tail)), c.want) << c.text;
    }
    // A lead byte from 0x80 up is multi-byte even where char is signed.
    EXPECT_EQ(JString::getSyllableSizeUTF8('A'), 1);
    EXPECT_EQ(JString::getSyllableSizeUTF8(static_cast<char>(0xC3)), 2);
    EXPECT_EQ(JString::getSyllableSizeUTF8(static_cast<char>(0xED)), 3);
    EXPECT_EQ(JString::getSyllableSizeUTF8(static_cast<char>(0xF0)), 4);

    JString name(repeat(kHan, 9).c_str());
    // Seven of the nine syllables stay, which is 21 bytes before the tail.
    name.substringUCodeSet(0, 7, "...");
    EXPECT_EQ(name.str(), repeat(kHan, 7) + "...");
    EXPECT_EQ(JString::substringUCode(nullptr, 0, 7, "..."), nullptr);
}

TEST(JString, FixedWidthDigitsWriteOnlyWhenTheyFit) {
    char buf[12] = "abcdefghij";
    // 123 needs three places but only two are given, so the buffer is left untouched instead of
    // receiving a shortened number.
    JString::setVlaueInt(buf, 0, 2, 123);
    EXPECT_STREQ(buf, "abcdefghij");
    // Pads with zeros to exactly three places and writes no terminator, otherwise "hij" would be
    // cut off.
    JString::setVlaueInt(buf, 4, 3, 7);
    EXPECT_STREQ(buf, "abcd007hij");
    JString::setVlaueInt(buf, 0, 2, 99);
    EXPECT_STREQ(buf, "99cd007hij");
}

TEST(JString, SplitMakesEmptyTokensButNoEmptyLastOne) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    } cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",", {""}},
        {"abc", {"abc"}},
        {"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        int count = 0;
        // With null for the slots, split allocates the pointer array as well. Each token is freed
        // through take() and the array separately. A separator at the end closes a token without
        // opening another, so "," gives one empty token.
        char** tokens = JString::split(c.text, nullptr, count, ",");
        std::vector<std::string> got;
        for (int i = 0; i < count; ++i) got.push_back(take(tokens[i]));
        delete[] tokens;
        EXPECT_EQ(got, c.want) << (c.text ? c.text : "<null>");
    }
    char* slots[2] = {};
    // With the caller's own slots, count goes in as their number and comes back as the number
    // filled, so "c" is left out.
    int count = 2;
    JString::split("a,b,c", slots, count, ",");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(take(slots[0]), "a");
    EXPECT_EQ(take(slots[1]), "b");
}

TEST(JString, TrimmingRemovesTheSixWhiteSpaceCharacters) {
    const char* text = " \f\n\r\t\va b \t\n";
    EXPECT_EQ(take(JString::trimR(text)), " \f\n\r\t\va b");
    EXPECT_EQ(take(JString::trimL(text)), "a b \t\n");
    EXPECT_EQ(take(JString::trimAll(text)), "a b");
    // Text made only of white space gives an empty string, not null.
    EXPECT_EQ(take(JString::trim("  ")), "");
    JString s(text);
    s.trimAll();
    EXPECT_STREQ(s.getChars(), "a b");
    char buf[] = "  x  ";
    JString::trimLSet(buf);
    EXPECT_STREQ(buf, "x  ");
}

TEST(JString, CharacterBuffers) {
    EXPECT_EQ(take(JString::copyChars("abcdef", 3)), "abc");
    // A count beyond the end is cut to the text, while a negative one gives null.
    EXPECT_EQ(take(JString::copyChars("ab", 9)), "ab");
    EXPECT_EQ(JString::copyChars("ab", -1), nullptr);
    EXPECT_EQ(JString::copyChars(nullptr), nullptr);
    char text[] = "abef";
    EXPECT_EQ(take(JString::addChars(text, 2, "cd")), "abcdef");
    EXPECT_EQ(take(JString::addChars(text, 2, "xcdx", 1, 2)), "abcdef");
    EXPECT_EQ(take(JString::addChars(text, "!")), "abef!");
    // With nothing to insert, the original pointer comes back and not a copy. A caller must
    // compare the pointers before freeing the result, as this one is a local array.
    EXPECT_EQ(JString::addChars(text, 2, nullptr), text);
    EXPECT_EQ(JString::addChars(text, 2, "cd", 0, 0), text);
    // addCharsSet inserts in the buffer itself, so it must be large enough for the longer text and
    // its terminator.
    char room[16] = "abef";
    JString::addCharsSet(room, 2, "cd", 0, 2);
    JString::addCharsSet(room, "!");
    EXPECT_STREQ(room, "abcdef!");
    std::unique_ptr<char[]> zero(JString::createChars(4));
    EXPECT_EQ(std::memcmp(zero.get(), "\0\0\0\0", 4), 0);
}

TEST(JString, IntValueReadsLikeAtollWithoutOverflow) {
    EXPECT_EQ(JString::getIntValue("  -42abc"), -42);
    EXPECT_EQ(JString::getIntValue("+7"), 7);
    EXPECT_EQ(JString::getIntValue("abc"), 0);
    EXPECT_EQ(JString::getIntValue(nullptr), 0);
    // A number too large for long long stops at LLONG_MAX, where the result of atoll would be
    // undefined.
    EXPECT_EQ(JString::getIntValue("99999999999999999999"), LLONG_MAX);
}
