/*
 * Builds, edits, cuts and formats byte strings, either inside the object's mString or on plain
 * zero-terminated char buffers through the static methods. Number texts take one path: the int and
 * float overloads widen their value, formatLong or formatDouble prints it into a bounded buffer,
 * and groupDigits then adds the commas on request. Positions and lengths count bytes, except in
 * the UCode methods, which step over whole UTF-8 characters with walkChars. Methods that return
 * char* from a cut or copy hand out a new[] block the caller releases with delete[], while the
 * in-place ones rely on the caller's buffer having room. The valueOfChars overloads share one
 * static buffer, so their result lasts only until the next such call.
 */
#include "core/JString.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Shared by the valueOfChars overloads and unguarded: two results used in one expression point at
// the same text, so copy the first before asking for the second.
char sNumberBuffer[JString::NUMBER_BUFFER_SIZE];

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Null counts as length 0 here, while the public getLength reports it as -1.
int textLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

// Takes exactly n bytes and adds the terminator itself, so src needs no terminator of its own. The
// block is n + 1 bytes from new[].
char* newCopy(const char* src, size_t n) {
    char* out = new char[n + 1];
    if (n > 0) std::memcpy(out, src, n);
    out[n] = '\0';
    return out;
}

// Groups the integer digits of the text at buf + start, never writing past buf[cap - 1]; when the
// separators would not fit the text is left as it is.
void groupDigits(char* buf, size_t cap, int start, bool negative, bool hasDecimal) {
    if (!buf || start < 0) return;
    const size_t len = std::strlen(buf);
    if (static_cast<size_t>(start) > len) return;
    size_t intEnd = len;
    if (hasDecimal) {
        const char* point = std::strrchr(buf, '.');
        // A point at or before the first position does not end the integer part, which keeps text
        // in front of start from being taken for the number's decimals.
        if (point && point > buf + start) intEnd = static_cast<size_t>(point - buf);
    }
    long long digits = static_cast<long long>(intEnd) - start - (negative ? 1 : 0);
    if (digits <= 3) return;
    // One comma per full group of three, but none before the first digit: 7 digits give (7 - 1) /
    // 3 = 2, and 6 digits give 1.
    const size_t seps = static_cast<size_t>((digits - 1) / 3);
    // A cap of 0 means the size is unknown and nothing is checked; setCipher calls it that way.
    // The + 1 is for the terminator.
    if (cap != 0 && len + seps + 1 > cap) return;
    // Tail (point, decimals, terminator) moves first, then the digits from the right.
    std::memmove(buf + intEnd + seps, buf + intEnd, len - intEnd + 1);
    // Both indexes run backwards and dst stays at or ahead of src, so no digit is overwritten
    // before it is copied. For "1234567", dst starts at 9 and src at 7; after 567, a comma, 234
    // and a comma both meet at the leading 1, giving "1,234,567".
    size_t dst = intEnd + seps;
    size_t src = intEnd;
    const size_t firstDigit = static_cast<size_t>(start) + (negative ? 1 : 0);
    int run = 0;
    while (src > firstDigit) {
        buf[--dst] = buf[--src];
        // The second test stops a comma from landing in front of the first digit when the count is
        // a multiple of three, as in "123,456".
        if (++run == 3 && src > firstDigit) {
            buf[--dst] = ',';
            run = 0;
        }
    }
}

// All number texts are built here, bounded by `cap`.
void formatLong(char* buf, size_t cap, long long value, bool comma, int width) {
    if (width < 1) {
        std::snprintf(buf, cap, "%lld", value);
    } else {
        // The width includes the minus sign and pads with zeros, so -5 at width 4 gives "-005".
        // Commas are added after the padding and make the text longer: 1234 at width 6 becomes
        // "001,234".
        std::snprintf(buf, cap, "%0*lld", std::min(width, JString::MAX_NUMBER_WIDTH), value);
    }
    if (comma) groupDigits(buf, cap, 0, value < 0, false);
}

// Drops the fraction toward zero and saturates at the ends of the range. The checks must come
// before the cast, because converting NaN or an out-of-range double to an integer is undefined.
// The upper limit is 2^63, since LLONG_MAX itself has no exact double.
long long truncToLong(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18) return LLONG_MAX;
    if (value <= -9.2233720368547758e18) return LLONG_MIN;
    return static_cast<long long>(value);
}

// Zero decimals truncate, while a positive count rounds: 2.96 gives "2" with 0 decimals but "3.0"
// with 1. A negative count gives the six places of %f, and counts above 9 are held at 9.
void formatDouble(char* buf, size_t cap, double value, int decimals, bool comma) {
    if (decimals == 0) {
        formatLong(buf, cap, truncToLong(value), comma, 0);
        return;
    }
    if (decimals < 0) {
        std::snprintf(buf, cap, "%f", value);
    } else {
        std::snprintf(buf, cap, "%.*f", std::min(decimals, 9), value);
    }
    if (comma) groupDigits(buf, cap, 0, value < 0.0, true);
}

// Carries the text by value, so each conversion has its own storage and leaves sNumberBuffer
// alone. As a temporary it lives until the end of the full expression, long enough for its text to
// be passed straight to a call.
struct NumberText {
    char text[JString::NUMBER_BUFFER_SIZE];
};

NumberText numberText(long long value, bool comma, int width) {
    NumberText t;
    formatLong(t.text, sizeof t.text, value, comma, width);
    return t;
}

NumberText numberText(double value, int decimals, bool comma) {
    NumberText t;
    formatDouble(t.text, sizeof t.text, value, decimals, comma);
    return t;
}

// Byte offset just past `count` whole characters from byte `at`, never beyond `len`.
size_t walkChars(const char* text, size_t len, size_t at, long long count, long long* walked) {
    long long n = 0;
    while (at < len && (count < 0 || n < count)) {
        // The size comes from the lead byte alone and is at least 1, so the loop always advances.
        // With one ASCII byte followed by two bytes of a three-byte character, len is 3: at 1 the
        // test sees 1 + 3 > 3 and the walk ends at offset 1.
        const size_t size = static_cast<size_t>(JString::getSyllableSizeUTF8(text[at]));
        if (at + size > len) break;  // incomplete last character: not a character
        at += size;
        ++n;
    }
    if (walked) *walked = n;
    return at;
}

// Length up to the last complete character.
size_t completeLength(const char* text, size_t len) {
    return walkChars(text, len, 0, -1, nullptr);
}

void replaceAllIn(std::string& s, const char* from, const char* to) {
    // An empty pattern would match at every position and the loop would never end.
    if (!from || !*from) return;
    const size_t fromLen = std::strlen(from);
    const std::string with = to ? to : "";
    size_t pos = 0;
    while ((pos = s.find(from, pos, fromLen)) != std::string::npos) {
        s.replace(pos, fromLen, with);
        // Continues behind the inserted text, so a replacement that contains the pattern is not
        // replaced again. Replacing "aa" by "a" in "aaa" therefore gives "aa", not "a".
        pos += with.size();
    }
}

// Out-of-range positions are pulled to the nearest end: a negative one inserts at the front, one
// past the end appends. Without the clamp, std::string::insert would throw for a position beyond
// the size.
void insertBytes(std::string& s, int pos, const char* text, size_t n) {
    const size_t at = static_cast<size_t>(clampInt(pos, 0, static_cast<int>(s.size())));
    s.insert(at, text, n);
}

// The [from, from+count) window of `text`, clipped to it; count < 0 means the rest.
void clipWindow(const char* text, int from, int count, size_t* begin, size_t* n) {
    // The text must not be null; callers check that first. A negative from moves to 0 without
    // shortening count. For "abcde", from 3 and count 10 give begin 3 and 2 bytes; comparing
    // against len - b avoids the overflow that from + count could have.
    const size_t len = std::strlen(text);
    const size_t b = static_cast<size_t>(clampInt(from, 0, static_cast<int>(len)));
    size_t c = count < 0 ? len - b : static_cast<size_t>(count);
    if (c > len - b) c = len - b;
    *begin = b;
    *n = c;
}

}  // namespace

// ---- construction ----

JString::JString(const char* text) {
    setString(text);
}
JString::JString(const char* text, int from, int count) {
    setString(text, from, count);
}
JString::JString(int value, bool comma) {
    setString(value, comma);
}
JString::JString(long long value, bool comma, int width) {
    setString(value, comma, width);
}
JString::JString(float value, int decimals, bool comma) {
    setString(value, decimals, comma);
}
JString::JString(double value, int decimals, bool comma) {
    setString(value, decimals, comma);
}

// Null gives an empty string.
void JString::setString(const char* text) {
    mString.assign(text ? text : "");
}

void JString::setString(const char* text, int from, int count) {
    mString.clear();
    // A count of 0 or less leaves the string empty, so the "rest of the text" meaning that
    // clipWindow gives a negative count is not reachable from here.
    if (!text || count <= 0) return;
    size_t b, n;
    clipWindow(text, from, count, &b, &n);
    mString.assign(text + b, n);
}

void JString::setString(int value, bool comma) {
    mString = numberText(static_cast<long long>(value), comma, 0).text;
}
void JString::setString(long long value, bool comma, int width) {
    mString = numberText(value, comma, width).text;
}
void JString::setString(float value, int decimals, bool comma) {
    mString = numberText(static_cast<double>(value), decimals, comma).text;
}
void JString::setString(double value, int decimals, bool comma) {
    mString = numberText(value, decimals, comma).text;
}

// ---- appending ----

void JString::addString(const char* text, int len) {
    if (!text) return;
    // A len of 0 or less appends the whole text. Otherwise strnlen stops at the terminator or at
    // len bytes, whichever comes first, so a len larger than the text is harmless and a text
    // without a terminator within len bytes is accepted.
    if (len <= 0) {
        mString.append(text);
    } else {
        mString.append(text, strnlen(text, static_cast<size_t>(len)));
    }
}

void JString::addString(int pos, const char* text) {
    if (text) insertBytes(mString, pos, text, std::strlen(text));
}

void JString::addString(int pos, const char* text, int from, int count) {
    // Here a count of 0 or less inserts nothing, unlike the len of the appending overload, where
    // it means everything.
    if (!text || count <= 0) return;
    size_t b, n;
    clipWindow(text, from, count, &b, &n);
    insertBytes(mString, pos, text + b, n);
}

void JString::addString(int value, bool comma) {
    mString += numberText(static_cast<long long>(value), comma, 0).text;
}
void JString::addString(int pos, int value, bool comma) {
    addString(pos, numberText(static_cast<long long>(value), comma, 0).text);
}
void JString::addString(long long value, bool comma, int width) {
    mString += numberText(value, comma, width).text;
}
void JString::addString(int pos, long long value, bool comma, int width) {
    addString(pos, numberText(value, comma, width).text);
}
void JString::addString(float value, int decimals, bool comma) {
    mString += numberText(static_cast<double>(value), decimals, comma).text;
}
void JString::addString(double value, int decimals, bool comma) {
    mString += numberText(value, decimals, comma).text;
}
void JString::addString(int pos, float value, int decimals, bool comma) {
    addString(pos, numberText(static_cast<double>(value), decimals, comma).text);
}
void JString::addString(int pos, double value, int decimals, bool comma) {
    addString(pos, numberText(value, decimals, comma).text);
}

// ---- queries ----

bool JString::equals(const char* text) const {
    // Null equals nothing, not even an empty string; the static equals differs in treating two
    // nulls as equal.
    return text != nullptr && mString == text;
}

// Indexes bytes, so inside a multi-byte character this returns one part of it. Any index outside
// the string gives 0.
char JString::charAt(int i) const {
    if (i < 0 || i >= length()) return 0;
    return mString[static_cast<size_t>(i)];
}

int JString::indexOf(const char* text, int from) const {
    // A from equal to the length is still searched, so an empty text is found there. A negative
    // from starts at 0.
    if (!text || from > length()) return -1;
    const size_t pos = mString.find(text, static_cast<size_t>(std::max(from, 0)));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// The limit from applies to where a match starts, not where it ends: in "abab", searching "ab"
// from 2 gives 2, and from 1 gives 0.
int JString::lastIndexOf(const char* text, int from) const {
    if (!text || from < 0) return -1;
    const size_t pos = mString.rfind(text, static_cast<size_t>(from));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// ---- cutting ----

char* JString::substring(int begin, int count) const {
    const int len = length();
    const int b = clampInt(begin, 0, len);
    // A count of 0 or less, or one past the end, takes the rest: "abcdef" with begin 4 and count 5
    // gives "ef". The offsets are bytes and may split a UTF-8 character; substringUCode does not.
    const int n = (count <= 0 || count > len - b) ? len - b : count;
    return newCopy(mString.data() + b, static_cast<size_t>(n));
}

void JString::subStringSet(int begin, int count) {
    char* cut = substring(begin, count);
    mString.assign(cut);
    delete[] cut;
}

char* JString::substringUCode(int start, int count, const char* tail) const {
    return substringUCode(mString.c_str(), start, count, tail);
}

void JString::substringUCodeSet(int start, int count, const char* tail) {
    char* cut = substringUCode(mString.c_str(), start, count, tail);
    mString.assign(cut ? cut : "");
    delete[] cut;
}

// ---- replacing ----

void JString::replaceAll(const char* from, const char* to) {
    replaceAllIn(mString, from, to);
}

// Fills markers from left to right, one value each. With marker "%s", the text "a%sb%s" and the
// values "1" and null give "a1b", because a null value still uses up its marker. Values left over
// are ignored and markers left over stay in the text.
void JString::replaceStrs(const char* marker, const char* const* values, int n) {
    if (n <= 0 || !values || !marker || !*marker) return;
    const size_t markerLen = std::strlen(marker);
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = mString.find(marker, pos, markerLen);
        if (pos == std::string::npos) return;
        const char* value = values[i] ? values[i] : "";
        mString.replace(pos, markerLen, value);
        // Steps over the inserted value, so a marker inside it does not consume the next value.
        pos += std::strlen(value);
    }
}

// ---- trimming (members) ----

void JString::trimR() {
    size_t end = mString.size();
    while (end > 0 && isSpace(mString[end - 1])) --end;
    mString.erase(end);
}

void JString::trimL() {
    size_t begin = 0;
    while (begin < mString.size() && isSpace(mString[begin])) ++begin;
    mString.erase(0, begin);
}

void JString::trimAll() {
    // Cutting the right end first leaves trimL fewer bytes to shift; the result is the same in
    // either order.
    trimR();
    trimL();
}

// ---- statics: queries ----

int JString::getLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : -1;
}

bool JString::equals(const char* a, const char* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return std::strcmp(a, b) == 0;
}

int JString::indexOf(const char* text, int from, const char* part) {
    if (!text || !part) return -1;
    const int len = textLength(text);
    if (from > len) return -1;
    // The search begins at from, but the result counts from the start of text.
    const char* hit = std::strstr(text + std::max(from, 0), part);
    return hit ? static_cast<int>(hit - text) : -1;
}

int JString::indexOf(const char* text, const char* part) {
    return indexOf(text, 0, part);
}

bool JString::contain(const char* text, const char* part) {
    return indexOf(text, 0, part) != -1;
}

int JString::lastIndexOf(const char* text, int from, const char* part) {
    if (!text || !part || from < 0) return -1;
    const std::string s(text);
    const size_t pos = s.rfind(part, static_cast<size_t>(from));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int JString::lastIndexOf(const char* text, const char* part) {
    // The largest int as the limit lets a match start anywhere in the text.
    return lastIndexOf(text, 0x7fffffff, part);
}

// ---- statics: UTF-8 ----

int JString::getSyllableSizeUTF8(char lead) {
    // The unsigned cast matters where char is signed, since bytes from 0x80 up would otherwise be
    // negative and count as ASCII. Nothing is validated: a continuation byte (0x80 to 0xBF) met as
    // a lead counts as 2.
    const unsigned char b = static_cast<unsigned char>(lead);
    if (b < 0x80) return 1;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    return 4;
}

// Both start and count are in characters. The tail is added only when characters remain after the
// window: from five characters, start 1 and count 3 give three characters plus the tail, while
// count 4 reaches the end and gets none. A count of 0 or less returns the rest without a tail, and
// null text returns null.
char* JString::substringUCode(const char* text, int start, int count, const char* tail) {
    if (!text) return nullptr;
    // An incomplete last character is dropped first; otherwise its stray bytes would make end <
    // len true and add a tail with no whole character left out.
    const size_t len = completeLength(text, std::strlen(text));
    const size_t begin = walkChars(text, len, 0, std::max(start, 0), nullptr);
    if (count <= 0) return newCopy(text + begin, len - begin);
    const size_t end = walkChars(text, len, begin, count, nullptr);
    const bool cut = end < len;
    std::string out(text + begin, end - begin);
    if (cut && tail) out += tail;
    return newCopy(out.data(), out.size());
}

// ---- statics: replacing ----

char* JString::replaceAll(const char* text, const char* from, const char* to) {
    if (!text) return nullptr;
    std::string s(text);
    replaceAllIn(s, from, to);
    return newCopy(s.data(), s.size());
}

// ---- statics: character buffers ----

char* JString::createChars(int size) {
    if (size < 0) return nullptr;
    // The block is zero-filled and so starts as an empty string. Size includes the terminator,
    // leaving size - 1 bytes for text; size 0 still gets one byte.
    return new char[static_cast<size_t>(std::max(size, 1))]();
}

char* JString::copyChars(const char* src) {
    return src ? newCopy(src, std::strlen(src)) : nullptr;
}

char* JString::copyChars(const char* src, int n) {
    if (!src || n < 0) return nullptr;
    // Copies up to n bytes or to the terminator, so src may lack one as long as n bytes are
    // readable.
    return newCopy(src, strnlen(src, static_cast<size_t>(n)));
}

void JString::copyCharsSet(char* dst, const char* src) {
    if (!dst) return;
    if (!src) {
        dst[0] = '\0';
        return;
    }
    // Moves the terminator too, and memmove allows src to lie inside dst. The caller provides
    // strlen(src) + 1 bytes.
    std::memmove(dst, src, std::strlen(src) + 1);
}

char* JString::addChars(char* text, int pos, const char* part) {
    if (!text || !part) return text;
    return addChars(text, pos, part, 0, -1);
}

// Returns text itself when an argument is null or count is 0, and otherwise a new[] block. The old
// text is never released here, so a caller must compare the pointers before freeing both. A
// negative count takes the rest of part.
char* JString::addChars(char* text, int pos, const char* part, int from, int count) {
    if (!text || !part || count == 0) return text;
    size_t b, n;
    clipWindow(part, from, count, &b, &n);
    std::string s(text);
    insertBytes(s, pos, part + b, n);
    return newCopy(s.data(), s.size());
}

char* JString::addChars(char* text, const char* part) {
    return addChars(text, textLength(text), part);
}

void JString::addCharsSet(char* dst, int pos, const char* part, int from, int count) {
    if (!dst || !part || count == 0) return;
    size_t b, n;
    clipWindow(part, from, count, &b, &n);
    // The result is assembled in a separate string before dst is touched, so part may point into
    // dst. The buffer must hold the old text, the n inserted bytes and a terminator.
    std::string s(dst);
    insertBytes(s, pos, part + b, n);
    std::memcpy(dst, s.c_str(), s.size() + 1);
}

void JString::addCharsSet(char* dst, const char* part) {
    addCharsSet(dst, textLength(dst), part, 0, -1);
}

// ---- statics: numbers ----

void JString::valueOfCharsSet(char* buf, int start, int value, bool comma) {
    valueOfCharsSet(buf, start, static_cast<long long>(value), comma, 0);
}

void JString::valueOfCharsSet(char* buf, int start, long long value, bool comma, int width) {
    if (!buf || start < 0) return;
    const NumberText t = numberText(value, comma, width);
    // Copies the terminator as well, so whatever followed start is cut off. Writing 1234 with
    // commas at start 6 of "Gold: " gives "Gold: 1,234"; the caller guarantees the room.
    std::memcpy(buf + start, t.text, std::strlen(t.text) + 1);
}

void JString::valueOfCharsSet(char* buf, int start, float value, int decimals, bool comma) {
    valueOfCharsSet(buf, start, static_cast<double>(value), decimals, comma);
}

void JString::valueOfCharsSet(char* buf, int start, double value, int decimals, bool comma) {
    if (!buf || start < 0) return;
    const NumberText t = numberText(value, decimals, comma);
    std::memcpy(buf + start, t.text, std::strlen(t.text) + 1);
}

const char* JString::valueOfChars(int value, bool comma) {
    formatLong(sNumberBuffer, sizeof sNumberBuffer, value, comma, 0);
    return sNumberBuffer;
}

const char* JString::valueOfChars(long long value, bool comma, int width) {
    formatLong(sNumberBuffer, sizeof sNumberBuffer, value, comma, width);
    return sNumberBuffer;
}

const char* JString::valueOfChars(float value, int decimals, bool comma) {
    formatDouble(sNumberBuffer, sizeof sNumberBuffer, static_cast<double>(value), decimals, comma);
    return sNumberBuffer;
}

const char* JString::valueOfChars(double value, int decimals, bool comma) {
    formatDouble(sNumberBuffer, sizeof sNumberBuffer, value, decimals, comma);
    return sNumberBuffer;
}

// The caller owns the returned object and releases it with delete.
JString* JString::valueOf(int value, bool comma) {
    return new JString(value, comma);
}
JString* JString::valueOf(long long value, bool comma, int width) {
    return new JString(value, comma, width);
}
JString* JString::valueOf(float value, int decimals, bool comma) {
    return new JString(value, decimals, comma);
}
JString* JString::valueOf(double value, int decimals, bool comma) {
    return new JString(value, decimals, comma);
}

// Works in place without knowing the buffer's size, so the caller must leave one spare byte per
// comma: "-1234567" needs two. With negative set, start is the position of the minus sign.
void JString::setCipher(char* buf, int start, bool negative, bool hasDecimal) {
    groupDigits(buf, 0, start, negative, hasDecimal);
}

long long JString::getIntValue(const char* text) {
    if (!text) return 0;
    // Leading white space is skipped and reading stops at the first non-digit, so "12ab" gives 12
    // and a text without digits gives 0.
    return std::strtoll(text, nullptr, 10);  // saturates where atoll would overflow
}

// Overwrites a fixed field with zero-padded digits and adds no terminator, so it can patch the
// middle of a longer text: 42 at width 5 writes "00042". Widths above 18, the size of the local
// field, write 18 digits.
void JString::setVlaueInt(char* buf, int pos, int width, long long value) {
    if (!buf || pos < 0 || width < 1 || value < 0) return;
    width = std::min(width, 18);
    int e = 0;
    // Ends with e as the digit count minus one, so 1234 gives 3. At width 3 that does not fit, and
    // the buffer is left unchanged rather than given a shortened number.
    for (long long v = value; v >= 10; v /= 10) ++e;
    if (e >= width) return;
    char field[18];
    std::memset(field, '0', sizeof field);
    long long v = value;
    for (int i = width - 1; i >= width - 1 - e; --i) {
        field[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    std::memcpy(buf + pos, field, static_cast<size_t>(width));
}

void JString::setVlaueInt(char* buf, int pos, int width, int value) {
    setVlaueInt(buf, pos, width, static_cast<long long>(value));
}

// ---- statics: trimming ----

void JString::trimRSet(char* text) {
    if (!text) return;
    size_t end = std::strlen(text);
    while (end > 0 && isSpace(text[end - 1])) --end;
    text[end] = '\0';
}

void JString::trimLSet(char* text) {
    if (!text) return;
    size_t begin = 0;
    while (text[begin] != '\0' && isSpace(text[begin])) ++begin;
    // The ranges overlap, which memmove permits; the + 1 brings the terminator along.
    if (begin > 0) std::memmove(text, text + begin, std::strlen(text + begin) + 1);
}

void JString::trimAllSet(char* text) {
    trimRSet(text);
    trimLSet(text);
}

char* JString::trimR(const char* text) {
    // Null passes through: copyChars returns null, trimRSet ignores it, and the caller gets null
    // back.
    char* out = copyChars(text);
    trimRSet(out);
    return out;
}

char* JString::trimL(const char* text) {
    char* out = copyChars(text);
    trimLSet(out);
    return out;
}

char* JString::trimAll(const char* text) {
    char* out = copyChars(text);
    trimAllSet(out);
    return out;
}

// ---- statics: splitting ----

char** JString::split(const char* text, char** tokens, int& count, const char* delimiter) {
    const int len = textLength(text);
    if (len == 0) {
        count = 0;
        return tokens;
    }
    if (count <= 0) {
        // Each token uses up at least one byte of text, so len slots always suffice; only the
        // limit of 100 can cut the list short.
        count = std::min(len, 100);
        tokens = new char*[static_cast<size_t>(count)]();
    }
    if (!tokens) {
        count = 0;
        return tokens;
    }
    // Only the first byte of the delimiter counts. With none, the whole text becomes one token;
    // the test before strchr is needed because searching for '\0' would find the terminator and
    // move pos past the end.
    const char delim = delimiter ? delimiter[0] : '\0';
    const int cap = count;
    int made = 0;
    int pos = 0;
    // When the slots run out, the remaining text is dropped rather than joined to the last token.
    while (made < cap) {
        const char* hit = delim ? std::strchr(text + pos, delim) : nullptr;
        if (!hit) {
            if (pos < len) tokens[made++] = newCopy(text + pos, static_cast<size_t>(len - pos));
            break;
        }
        const int at = static_cast<int>(hit - text);
        tokens[made++] = newCopy(text + pos, static_cast<size_t>(at - pos));
        pos = at + 1;
    }
    count = made;
    return tokens;
}
