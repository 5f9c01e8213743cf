// Property-list reading and writing.
#include <string>

#include "EngineFixture.h"
#include "engine/base/Plist.h"
#include "engine/base/Types.h"

using namespace eng;

namespace {

// Both tests feed text to the parser through parseText. One builds a value tree, writes it, reads
// it back and compares. The other runs malformed documents and checks that each failure leaves a
// message and no value.
class PlistTest : public engtest::EngineTest {};

bool parseText(const std::string& text, PlistValue& out, std::string* error = nullptr) {
    return Plist::parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out, error);
}

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

}  // namespace

TEST_F(PlistTest, WriteThenReadGivesTheSameValue) {
    PlistValue root = PlistValue::makeDict();
    // set returns a reference to the stored value, so filling meta changes root itself. Each such
    // reference is finished with before the next root.set, so nothing here relies on it outliving
    // a later insertion.
    PlistValue& meta = root.set("metadata", PlistValue::makeDict());
    meta.set("format", PlistValue::makeInteger(2));
    meta.set("ptm_ratio", PlistValue::makeReal(20.0));
    // The characters & and < must be escaped in XML, so this string checks escaping on write and
    // unescaping on read.
    meta.set("textureFileName", PlistValue::makeString("sheet & <co>.png"));
    PlistValue& polys = root.set("polygons", PlistValue::makeArray());
    PlistValue poly = PlistValue::makeArray();
    poly.push(PlistValue::makeString("{-1.5,2.25}"));
    poly.push(PlistValue::makeString("{0.1,-7}"));
    polys.push(poly);
    polys.push(PlistValue::makeArray());
    root.set("isSensor", PlistValue::makeBool(true));
    root.set("off", PlistValue::makeBool(false));
    // This is -(2^53 + 1), which a double cannot hold. An integer that passed through floating
    // point would come back changed.
    root.set("big", PlistValue::makeInteger(-9007199254740993LL));
    // One third has no short decimal form, so enough digits must be written to recover the same
    // double.
    root.set("third", PlistValue::makeReal(1.0 / 3.0));
    // Five bytes are not a multiple of three, so the base64 text has to end in padding.
    root.set("blob", PlistValue::makeData({0, 1, 2, 250, 255}));
    root.set("text", PlistValue::makeString("한국어 日本語 …"));
    // Text made only of blanks must not be trimmed away as layout.
    root.set("spaces", PlistValue::makeString("  "));
    // XML parsers normally turn a plain \r\n into \n, and XML 1.0 does not allow \x01, yet all of
    // these must survive the round trip.
    root.set("controls", PlistValue::makeString("a\r\nb\tc\x01"));
    root.set("empty", PlistValue::makeDict());

    std::string xml = Plist::write(root);
    PlistValue back;
    std::string error;
    ASSERT_TRUE(parseText(xml, back, &error)) << error;
    EXPECT_EQ(back, root);
    // Keys keep their file order.
    ASSERT_EQ(back.entries().size(), root.entries().size());
    EXPECT_EQ(back.entries()[0].first, "metadata");
    EXPECT_EQ(back.entries().back().first, "empty");
    // Writing the reread tree must give identical text, which also pins down key order and number
    // formatting.
    EXPECT_EQ(Plist::write(back), xml);

    float x = 0, y = 0, w = 0, h = 0;
    EXPECT_TRUE(Plist::parseVec2(back.find("polygons")->at(0)->at(0)->asString(), x, y));
    EXPECT_FLOAT_EQ(x, -1.5f);
    EXPECT_FLOAT_EQ(y, 2.25f);
    EXPECT_TRUE(Plist::parseRect("{{2,4},{30,40}}", x, y, w, h));
    EXPECT_EQ(Rect(x, y, w, h), Rect(2, 4, 30, 40));
    EXPECT_FALSE(Plist::parseRect("{{2,4},{30}}", x, y, w, h));
    EXPECT_FALSE(Plist::parseVec2("{1,2,3}", x, y));
    EXPECT_FALSE(Plist::parseVec2("{a,b}", x, y));

    // Lenient conversions used by the loaders.
    EXPECT_EQ(PlistValue::makeString("12").asInt(), 12);
    EXPECT_EQ(PlistValue::makeReal(3.9).asInt(), 3);
    // 2^40 is clamped to the largest int. Keeping just its low 32 bits would have given 0.
    EXPECT_EQ(PlistValue::makeInteger(int64_t(1) << 40).asInt(), INT32_MAX);
    EXPECT_DOUBLE_EQ(PlistValue::makeString("0.5").asReal(), 0.5);
    EXPECT_EQ(PlistValue::makeString("x").asInt(-1), -1);
    EXPECT_TRUE(PlistValue::makeString("true").asBool());
    EXPECT_EQ(back.find("missing"), nullptr);
    // The array holds two entries, so index 9 is out of range and yields null, as an absent key
    // does.
    EXPECT_EQ(back.find("polygons")->at(9), nullptr);
}

TEST_F(PlistTest, BadInputIsRejectedWithAMessage) {
    std::string deep;
    // The 100 nested arrays are all closed, so depth is the one reason to reject this text.
    for (int i = 0; i < 100; ++i) deep += "<array>";
    for (int i = 0; i < 100; ++i) deep += "</array>";
    // The truncated case keeps 60 characters: 39 for the XML line with its newline and 21 for the
    // opening plist tag. It therefore ends before the first value.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "\x89PNG\r\n\x1a\n garbage"},
        {"truncated", wrap("<dict><key>a</key><string>x</string>").substr(0, 60)},
        {"no plist root", "<?xml version=\"1.0\"?><dict></dict>"},
        {"empty plist", wrap("")},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"value without key", wrap("<dict><string>x</string></dict>")},
        {"bad integer", wrap("<integer>12abc</integer>")},
        {"integer overflow", wrap("<integer>99999999999999999999999</integer>")},
        {"bad real", wrap("<real>fast</real>")},
        {"bad base64", wrap("<data>AB*C</data>")},
        {"unknown element", wrap("<dict><key>a</key><banana/></dict>")},
        {"too deep", wrap(deep)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // out starts with a value so that the isNone check proves a failed parse resets it.
        PlistValue out = PlistValue::makeString("stale");
        std::string error;
        EXPECT_FALSE(parseText(c.text, out, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.isNone());
    }

    // Files: the message names the file.
    writeFile("bad.plist", wrap("<dict><key>a</key></dict>"));
    PlistValue out;
    std::string error;
    EXPECT_FALSE(Plist::parseFile("bad.plist", out, &error));
    EXPECT_NE(error.find("bad.plist"), std::string::npos);
    EXPECT_FALSE(Plist::parseFile("missing.plist", out, &error));
    EXPECT_NE(error.find("missing.plist"), std::string::npos);
}
