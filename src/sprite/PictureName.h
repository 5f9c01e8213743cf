#pragma once
// A picture's name written at compile time ("golfer3_shot05.png"): tables of them live for the run,
// so a returned name stays valid and nothing is written behind it.

constexpr int PICTURE_NAME_LEN = 32;

struct PictureName {
    char text[PICTURE_NAME_LEN] = {};
};

// Appends to a name: text, and numbers padded with zeros to `digits`; what does not fit is cut.
struct PictureNameWriter {
    PictureName& name;
    int n = 0;
    constexpr PictureNameWriter& text(const char* s) {
        while (*s != '\0' && n < PICTURE_NAME_LEN - 1) name.text[n++] = *s++;
        return *this;
    }
    constexpr PictureNameWriter& number(int v, int digits) {
        char d[8] = {};
        int c = 0;
        do {
            d[c++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while ((v > 0 || c < digits) && c < 8);
        while (c > 0 && n < PICTURE_NAME_LEN - 1) name.text[n++] = d[--c];
        return *this;
    }
};
