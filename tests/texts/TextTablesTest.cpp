/*
 * Checks the game's text tables in four languages against the rules their marks set. allTables()
 * gathers the tables, each becomes one parameterised case, and problems() returns its findings as
 * text, so that the same check can run on real tables and on small faulty ones. English is the
 * reference the other languages are compared with. A last test pins the wording of some trophy
 * rewards.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/TextTable.h"
#include "data/TextTables.h"
#include "data/Trophy.h"
#include "field/FieldTexts.h"
#include "field/modes/SceneFieldTutorial.h"
#include "front/PopupTexts.h"
#include "front/mail/MailTables.h"
#include "front/shop/ShopTables.h"
#include "front/title/SceneLogoTexts.h"
#include "front/worldmap/WorldMapTables.h"
#include "scene/SceneBaseTexts.h"

// A table's case is named by the table.
void PrintTo(const TEXT_TABLE_& t, std::ostream* os) {
    *os << t.name;
}

namespace {

// In the order of a table's rows: index 1 is English, and problems() relies on that.
const char* const kLanguages[4] = {"ko", "en", "ja", "zh"};

// Counts without overlap: "####" holds "##" twice, "###" once. `what` must not be empty, or the
// search would stay at the same place for ever.
int occurrences(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) ++n;
    return n;
}

// What is wrong with a table's entries, one line each: an empty text, a text where none belongs,
// "##" markers or line breaks that differ from the English, a translation that is the English.
std::vector<std::string> problems(const TEXT_TABLE_& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.count; ++i) {
        const uint8_t mark = t.markOf(i);
        // A missing English text counts as empty here, so the other languages can still be
        // compared; it is reported as missing when the loop reaches English.
        const std::string en = t.rows[1][i] != nullptr ? t.rows[1][i] : "";
        for (int l = 0; l < 4; ++l) {
            const std::string where =
                std::string(t.name) + " #" + std::to_string(i) + " " + kLanguages[l] + ": ";
            if (t.rows[l][i] == nullptr) {
                out.push_back(where + "missing");
                continue;
            }
            const std::string s = t.rows[l][i];
            // An unused entry must be empty in each language, and the remaining rules do not apply
            // to it.
            if ((mark & TEXT_TABLE_::UNUSED) != 0) {
                if (!s.empty()) out.push_back(where + "text in an unused entry");
                continue;
            }
            // The mark excuses English alone: the other languages still need a word.
            const bool noText = l == 1 && (mark & TEXT_TABLE_::NO_ENGLISH) != 0;
            // One comparison covers both faults: a text that is empty where a word is due, and an
            // English word where none belongs.
            if (s.empty() != noText)
                out.push_back(where + (noText ? "English where it has no word" : "empty"));
            // The rest compares with English, which would be compared with itself.
            if (l == 1) continue;
            if (occurrences(s, "##") != occurrences(en, "##"))
                out.push_back(where + "\"##\" differ from English");
            if (occurrences(s, "\n") != occurrences(en, "\n"))
                out.push_back(where + "line breaks differ from English");
            // The mark concerns Japanese and Chinese; Korean (index 0) still needs a text of its
            // own.
            const bool shownInEnglish = l >= 2 && (mark & TEXT_TABLE_::AS_ENGLISH) != 0;
            if (shownInEnglish && s != en) out.push_back(where + "not the English it is meant to show");
            // An empty text is left out because it has been judged above; with NO_ENGLISH it would
            // otherwise equal the empty English. NAME permits equal texts such as "P/W".
            if (!shownInEnglish && (mark & TEXT_TABLE_::NAME) == 0 && !s.empty() && s == en)
                out.push_back(where + "reads as the English: \"" + s + "\"");
        }
    }
    return out;
}

// Joins the lists of the modules into one vector of table entries. A module with a new list has to
// be added here for its tables to be tested.
std::vector<TEXT_TABLE_> allTables() {
    const TEXT_TABLE_LIST_ lists[] = {
        TextTables::getTextTables(),     SceneBaseTexts::getTextTables(), PopupTexts::getTextTables(),
        SceneLogoTexts::getTextTables(), WorldMapTables::getTextTables(), ShopTables::getTextTables(),
        MailTables::getTextTables(),     FieldTexts::getTextTables(),     SceneFieldTutorial::getTextTables(),
    };
    std::vector<TEXT_TABLE_> out;
    for (const TEXT_TABLE_LIST_& list : lists) out.insert(out.end(), list.tables, list.tables + list.count);
    return out;
}

class EveryTextTable : public testing::TestWithParam<TEXT_TABLE_> {};

TEST_P(EveryTextTable, HasFourMatchingTextsPerEntry) {
    const TEXT_TABLE_& t = GetParam();
    ASSERT_GT(t.count, 0);
    std::string report;
    // The findings are joined so that one failing case shows them all.
    for (const std::string& p : problems(t)) report += p + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryTextTable, testing::ValuesIn(allTables()),
                         [](const testing::TestParamInfo<TEXT_TABLE_>& param) {
                             // GoogleTest takes letters, digits and underscores in a case name and
                             // wants each name once, so other characters are dropped; table names
                             // must still differ after that.
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The check itself: each fault in a small table is found, and only there.
TEST(TextTables, TheCheckFindsEachFault) {
    struct Case {
        const char* texts[4];
        uint8_t mark;
        const char* problem;  // null: none
    };
    // A faulty case may break one rule alone, since exactly one finding is expected. In the last
    // one "##送" keeps its single "##", so nothing but the difference from English is reported.
    const Case cases[] = {
        {{"미션 완료", "Mission Complete", "ミッション達成", "任務完成"}, 0, nullptr},
        {{"Mission Complete", "Mission Complete", "ミッション達成", "任務完成"},
         0,
         "ko: reads as the English"},
        {{"P/W", "P/W", "PW", "P/W"}, TEXT_TABLE_::NAME, nullptr},
        {{"", "Mission Complete", "ミッション達成", "任務完成"}, 0, "ko: empty"},
        {{"##님", "## sent", "##さん", "送給##"}, 0, nullptr},
        {{"##님", "## sent", "さん", "送給##"}, 0, "ja: \"##\" differ"},
        {{"한 줄", "one\nline", "一\n行", "一\n行"}, 0, "ko: line breaks differ"},
        {{"", "", "", ""}, TEXT_TABLE_::UNUSED, nullptr},
        {{"", "", "x", ""}, TEXT_TABLE_::UNUSED, "ja: text in an unused entry"},
        {{"장", "", "枚", "張"}, TEXT_TABLE_::NO_ENGLISH, nullptr},
        {{"장", "s", "枚", "張"}, TEXT_TABLE_::NO_ENGLISH, "en: English where it has no word"},
        {{"##님이", "## sent", "## sent", "## sent"}, TEXT_TABLE_::AS_ENGLISH, nullptr},
        {{"##님이", "## sent", "## sent", "##送"}, TEXT_TABLE_::AS_ENGLISH, "zh: not the English"},
    };
    for (const Case& c : cases) {
        const char* const* texts = c.texts;
        // A table of one entry: each row pointer leads to a single text, so 0 is its one valid
        // index.
        const TEXT_TABLE_ t = {"case", {texts, texts + 1, texts + 2, texts + 3}, 1, nullptr, c.mark};
        const std::vector<std::string> found = problems(t);
        if (c.problem == nullptr) {
            EXPECT_TRUE(found.empty()) << c.texts[1] << ": " << (found.empty() ? "" : found[0]);
        } else {
            // Stops the test here on a wrong count, because found[0] is read next.
            ASSERT_EQ(found.size(), 1u) << c.problem;
            EXPECT_NE(found[0].find(c.problem), std::string::npos) << found[0];
        }
    }
}

}  // namespace

// A trophy's reward reads in each language's own order: Korean puts the counter word after the
// amount and the thing before it, as it does for every count.
TEST(TextTables, TrophyRewardsInEachLanguagesOrder) {
    struct Case {
        int group, id, language;
        const char* text;
    };
    // Group 0 shows an amount with G and group 1 a number of tickets, so both the plain sum and
    // the counter word are covered.
    const Case cases[] = {
        {1, 0, 0, "보상: 티켓 2장"}, {0, 0, 0, "보상: 15G"},     {1, 0, 1, "Reward 2 Tickets"},
        {0, 0, 1, "Reward 15G"},     {1, 0, 2, "報酬 2 チケット"}, {1, 0, 3, "獎勵 2張使用券"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Trophy::getTxtRWD(c.group, c.id, c.language), c.text) << c.group << " " << c.id << " " << c.language;
}
