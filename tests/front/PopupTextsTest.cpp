/*
 * Checks that the popup texts of all four languages agree with English in their number of ##
 * placeholders, and that unknown languages and types are handled.
 */
#include "front/PopupTexts.h"

#include <gtest/gtest.h>

#include <string>

TEST(PopupTexts, PlaceholdersMatchEnglishInEveryLanguage) {
    auto count = [](const std::string& s) {
        int n = 0;
        // Continues after both characters, so matches never overlap: "####" counts as two and
        // "###" as one.
        for (size_t p = s.find("##"); p != std::string::npos; p = s.find("##", p + 2)) ++n;
        return n;
    };
    for (int lang = 0; lang < 4; ++lang) {
        for (int t = 0; t < PopupTexts::POPUP_TYPES; ++t) {
            EXPECT_EQ(count(PopupTexts::getPopupText(t, lang)), count(PopupTexts::getPopupText(t, 1)))
                << "type " << t << " language " << lang;
            // A type without text must lack it in all languages.
            EXPECT_EQ(std::string(PopupTexts::getPopupText(t, lang)).empty(),
                      std::string(PopupTexts::getPopupText(t, 1)).empty());
        }
        for (int t = 0; t < PopupTexts::MINI_TYPES; ++t) {
            EXPECT_EQ(count(PopupTexts::getMiniText(t, lang)), count(PopupTexts::getMiniText(t, 1)));
        }
    }
    EXPECT_STREQ(PopupTexts::getPopupText(7, 9), "Quit the game?");  // other languages read English
    EXPECT_STREQ(PopupTexts::getPopupText(7, -2), "Quit the game?");
    EXPECT_STREQ(PopupTexts::getPopupText(42, 1), "");
}
