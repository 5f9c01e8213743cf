#pragma once

#include <string>
#include <type_traits>

// The game's byte string of UTF-8 text. Positions, lengths and counts are bytes, except in the
// ...UCode operations, which count characters. A JString is never null: a null text reads as "".
//
// Ownership: every function returning `char*` returns a new array (new[]) that the caller
// releases with delete[], except where noted (addChars returning its own `text`).
// Out-of-range positions are clamped to the text; nothing throws.
//
// Number formatting: integers in decimal (optionally zero-padded, the sign counting toward the
// width), doubles with fixed decimals (0 truncates, < 0 gives six, above 9 gives nine), and with
// `comma` the integer digits grouped by thousands with ','. Widths are capped so that every
// result fits the shared number buffer.
//
// Thread: the frame thread. valueOfChars formats into one shared buffer.
class JString {
    template <typename S>
    using IfStdString = std::enable_if_t<std::is_same_v<S, std::string>, int>;

  public:
    // Size of the shared number buffer: a double of 308 integer digits at nine decimals with
    // separators and sign is 421 bytes.
    static constexpr int NUMBER_BUFFER_SIZE = 512;
    // Widest zero padding; wider requests are cut to it.
    static constexpr int MAX_NUMBER_WIDTH = 380;

    JString() = default;
    JString(const char* text);  // NOLINT: implicit from text is the point of the type
    JString(const char* text, int from, int count);
    explicit JString(int value, bool comma = false);
    explicit JString(long long value, bool comma = false, int width = 0);
    JString(float value, int decimals, bool comma);
    JString(double value, int decimals, bool comma);
    template <typename S, IfStdString<S> = 0>
    explicit JString(const S* text) : JString(text ? text->c_str() : nullptr) {}
    template <typename S, IfStdString<S> = 0>
    JString(const S* text, int from, int count) : JString(text ? text->c_str() : nullptr, from, count) {}

    void setString(const char* text);
    void setString(const char* text, int from, int count);
    void setString(int value, bool comma);
    void setString(long long value, bool comma, int width);
    void setString(float value, int decimals, bool comma);
    void setString(double value, int decimals, bool comma);
    template <typename S, IfStdString<S> = 0>
    void setString(const S* text) {
        setString(text ? text->c_str() : nullptr);
    }
    template <typename S, IfStdString<S> = 0>
    void setString(const S* text, int from, int count) {
        setString(text ? text->c_str() : nullptr, from, count);
    }

    // Appends the first `len` bytes of `text` (all of it when len <= 0). Null changes nothing.
    void addString(const char* text, int len = 0);
    // Inserts before byte `pos` (clamped to [0, length]).
    void addString(int pos, const char* text);
    void addString(int pos, const char* text, int from, int count);
    void addString(int value, bool comma);
    void addString(int pos, int value, bool comma);
    void addString(long long value, bool comma, int width);
    void addString(int pos, long long value, bool comma, int width);
    void addString(float value, int decimals, bool comma);
    void addString(double value, int decimals, bool comma);
    void addString(int pos, float value, int decimals, bool comma);
    void addString(int pos, double value, int decimals, bool comma);
    template <typename S, IfStdString<S> = 0>
    void addString(const S* text, int len = 0) {
        addString(text ? text->c_str() : nullptr, len);
    }
    template <typename S, IfStdString<S> = 0>
    void addString(int pos, const S* text) {
        addString(pos, text ? text->c_str() : nullptr);
    }
    template <typename S, IfStdString<S> = 0>
    void addString(int pos, const S* text, int from, int count) {
        addString(pos, text ? text->c_str() : nullptr, from, count);
    }

    // Access to the bytes; the pointer is valid until the string changes.
    const char* getChars() const { return mString.c_str(); }
    int length() const { return static_cast<int>(mString.size()); }
    bool isEmpty() const { return mString.empty(); }
    const std::string& str() const { return mString; }
    std::string& str() { return mString; }

    bool equals(const char* text) const;
    template <typename S, IfStdString<S> = 0>
    bool equals(const S* text) const {
        return text != nullptr && mString == *text;
    }
    // The byte at `i` as a signed character; 0 outside the text.
    char charAt(int i) const;
    // First occurrence at or after `from`; -1 when none or `text` is null.
    int indexOf(const char* text, int from = 0) const;
    // Last occurrence starting at or before `from`; -1 when none or `text` is null.
    int lastIndexOf(const char* text, int from = 0x7fffffff) const;
    template <typename S, IfStdString<S> = 0>
    int indexOf(const S* text, int from = 0) const {
        return indexOf(text ? text->c_str() : nullptr, from);
    }
    template <typename S, IfStdString<S> = 0>
    int lastIndexOf(const S* text, int from = 0x7fffffff) const {
        return lastIndexOf(text ? text->c_str() : nullptr, from);
    }

    // New array of `count` bytes from `begin`; count <= 0 or past the end takes the rest.
    char* substring(int begin, int count) const;
    void subStringSet(int begin, int count);
    // New array of characters start .. start+count-1, plus `tail` when characters are cut off.
    char* substringUCode(int start, int count, const char* tail) const;
    void substringUCodeSet(int start, int count, const char* tail);

    // Every occurrence of `from` becomes `to`; inserted text is not searched again. An empty or
    // null `from` changes nothing; a null `to` removes.
    void replaceAll(const char* from, const char* to);
    // The first `n` occurrences of `marker`, in order, become values[0..n-1] (null removes).
    void replaceStrs(const char* marker, const char* const* values, int n);

    void trimR();
    void trimL();
    void trimAll();

    // ---- static operations on plain NUL-terminated texts ----

    static int getLength(const char* text);  // -1 for null
    static bool equals(const char* a, const char* b);
    static int indexOf(const char* text, int from, const char* part);
    static int indexOf(const char* text, const char* part);
    static bool contain(const char* text, const char* part);
    static int lastIndexOf(const char* text, int from, const char* part);
    static int lastIndexOf(const char* text, const char* part);

    // UTF-8: bytes of the character led by `lead` (1, 2, 3 or 4), judged on the unsigned byte.
    static int getSyllableSizeUTF8(char lead);
    // The walk never passes the end: an incomplete last character is dropped. Null text gives null.
    static char* substringUCode(const char* text, int start, int count, const char* tail);

    // New copy of `text` with every `from` replaced; null for a null text.
    static char* replaceAll(const char* text, const char* from, const char* to);

    // New zero-filled array of max(size, 1) bytes; null for a negative size.
    static char* createChars(int size);
    // New copy of `src` (or of its first n bytes); null for a null src or negative n.
    static char* copyChars(const char* src);
    static char* copyChars(const char* src, int n);
    // Copies src with its terminator into dst; the caller guarantees room. Null src writes "".
    static void copyCharsSet(char* dst, const char* src);
    // New array holding `text` with `part` (or `count` bytes of it from `from`) inserted before
    // byte `pos`. Returns `text` itself when text or part is null or count is 0.
    static char* addChars(char* text, int pos, const char* part);
    static char* addChars(char* text, int pos, const char* part, int from, int count);
    static char* addChars(char* text, const char* part);
    // The same insertion written back into dst; the caller guarantees room.
    static void addCharsSet(char* dst, int pos, const char* part, int from, int count);
    static void addCharsSet(char* dst, const char* part);

    // Formatted number written at buf + start (caller guarantees room for the result); null
    // buf writes nothing.
    static void valueOfCharsSet(char* buf, int start, int value, bool comma);
    static void valueOfCharsSet(char* buf, int start, long long value, bool comma, int width);
    static void valueOfCharsSet(char* buf, int start, float value, int decimals, bool comma);
    static void valueOfCharsSet(char* buf, int start, double value, int decimals, bool comma);
    // Formatted into the shared number buffer; valid until the next number is formatted there.
    static const char* valueOfChars(int value, bool comma = false);
    static const char* valueOfChars(long long value, bool comma, int width);
    static const char* valueOfChars(float value, int decimals, bool comma);
    static const char* valueOfChars(double value, int decimals, bool comma);
    // New JString; the caller deletes it.
    static JString* valueOf(int value, bool comma = false);
    static JString* valueOf(long long value, bool comma, int width);
    static JString* valueOf(float value, int decimals, bool comma);
    static JString* valueOf(double value, int decimals, bool comma);

    // Groups the integer digits of the number at buf + start in place; the caller's buffer must
    // have room for the separators.
    static void setCipher(char* buf, int start, bool negative, bool hasDecimal);
    // Value as atoll reads it, saturating instead of overflowing; 0 for null.
    static long long getIntValue(const char* text);
    // Writes `value` as exactly `width` digits (at most 18), zero-padded, at buf[pos], without a
    // terminator. Nothing is written when the value has more digits than the field or is negative.
    static void setVlaueInt(char* buf, int pos, int width, long long value);
    static void setVlaueInt(char* buf, int pos, int width, int value);

    // White space: blank, \f, \n, \r, \t, \v. The ...Set forms work in place; the others return
    // a new copy (null for null). trim/trimSet are the right-side forms.
    static void trimRSet(char* text);
    static void trimLSet(char* text);
    static void trimAllSet(char* text);
    static void trimSet(char* text) { trimRSet(text); }
    static char* trimR(const char* text);
    static char* trimL(const char* text);
    static char* trimAll(const char* text);
    static char* trim(const char* text) { return trimR(text); }

    // Splits at the first byte of `delimiter`. With count <= 0 on entry a new array of
    // min(length, 100) pointers is made and returned (the caller deletes it and every token);
    // otherwise the caller's array of `count` slots is filled. On return count = tokens made.
    // A null or empty text makes no tokens and returns `tokens` unchanged.
    static char** split(const char* text, char** tokens, int& count, const char* delimiter);

  private:
    std::string mString;
};
