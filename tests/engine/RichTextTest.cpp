#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::string Utf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The runs written back as "text|style" strings, so a failure reads plainly.
std::vector<std::string> Describe(const RichText& parsed)
{
    std::vector<std::string> out;
    for (const TextRun& run : parsed.runs) {
        std::string style;
        if (run.style.bold)
            style += "b";
        if (run.style.color)
            style += "c" + std::to_string(static_cast<int>(run.style.color->r * 255 + 0.5f));
        if (run.style.size)
            style += "s" + std::to_string(static_cast<int>(*run.style.size));
        if (run.style.link >= 0)
            style += "l" + parsed.links[static_cast<size_t>(run.style.link)];
        out.push_back(Utf8(run.text) + "|" + style);
    }
    return out;
}

struct ParseCase {
    const char* input;
    std::vector<std::string> runs;
};

} // namespace

TEST(RichTextTest, SplitsTextIntoStyledRuns)
{
    const ParseCase cases[] = {
        {"plain", {"plain|"}},
        {"a <b>bold</b> word", {"a |", "bold|b", " word|"}},
        {"<color=#ff0000>red</color>", {"red|c255"}},
        {"<color=\"#800000\">quoted</color>", {"quoted|c128"}},
        {"<size=30>big</size> small", {"big|s30", " small|"}},
        {"read the <link=\"privacy\">policy</link>.", {"read the |", "policy|lprivacy", ".|"}},
        {"<link=terms>unquoted</link>", {"unquoted|lterms"}},
        {"<b><color=#ff0000>both</color> bold</b>", {"both|bc255", " bold|b"}},
        {"<b>never closed", {"never closed|b"}},
        {"Größe ♠♥", {"Größe ♠♥|"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Describe(RichText::Parse(c.input)), c.runs);
    }
}

TEST(RichTextTest, KeepsWhatIsNotATagAsText)
{
    const ParseCase cases[] = {
        {"1 < 2 > 0", {"1 < 2 > 0|"}},
        {"</b>stray close", {"</b>stray close|"}},
        {"<i>unknown</i>", {"<i>unknown</i>|"}},
        {"<color=red>named</color>", {"<color=red>named</color>|"}},
        {"<size=-3>negative", {"<size=-3>negative|"}},
        {"open < at the end", {"open < at the end|"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Describe(RichText::Parse(c.input)), c.runs);
    }
}

TEST(RichTextTest, PlainModeShowsTagsAsWritten)
{
    EXPECT_EQ(Describe(RichText::Parse("<b>x</b>", false)), std::vector<std::string>{"<b>x</b>|"});
}

TEST(RichTextTest, EachLinkGetsItsOwnIndex)
{
    const RichText parsed = RichText::Parse("<link=a>one</link> and <link=b>two</link> and <link=a>three</link>");
    ASSERT_EQ(parsed.links, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(parsed.runs.front().style.link, 0);
    EXPECT_EQ(parsed.runs.back().style.link, 2);
}

TEST(RichTextTest, ReadsHexColours)
{
    const std::optional<Color> opaque = ParseHexColor("#336699");
    ASSERT_TRUE(opaque);
    EXPECT_NEAR(opaque->r, 0x33 / 255.0f, 1e-6);
    EXPECT_NEAR(opaque->g, 0x66 / 255.0f, 1e-6);
    EXPECT_NEAR(opaque->b, 0x99 / 255.0f, 1e-6);
    EXPECT_EQ(opaque->a, 1);
    const std::optional<Color> translucent = ParseHexColor("#FFFFFF80");
    ASSERT_TRUE(translucent);
    EXPECT_NEAR(translucent->a, 0x80 / 255.0f, 1e-6);
    for (const char* bad : {"", "#12345", "123456", "#12345g", "#1234567"})
        EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

TEST(RichTextTest, DecodesUtf8AndReplacesMalformedBytes)
{
    EXPECT_EQ(DecodeUtf8("aЖ♣"), U"aЖ♣");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x82\xA1"), U"\U0001F0A1");
    EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");           // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD"); // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
}
