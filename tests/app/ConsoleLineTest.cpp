#include <gtest/gtest.h>

#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleLine.h"

namespace {

TEST(ConsoleLine, SplitsWordsAndQuotedText) {
    std::string error;
    auto words =
        splitConsoleLine(R"(  call $GameController  CraftItemDesicion "Thick \"C\" \\ 衣服" 5 )", error);
    ASSERT_TRUE(words) << error;
    ASSERT_EQ(words->size(), 5u);
    EXPECT_EQ((*words)[1].text, "$GameController");
    EXPECT_FALSE((*words)[1].quoted);
    EXPECT_EQ((*words)[3].text, "Thick \"C\" \\ 衣服");
    EXPECT_TRUE((*words)[3].quoted);
    EXPECT_EQ((*words)[4].text, "5");
}

TEST(ConsoleLine, RejectsBrokenQuotes) {
    for (const char* line : {R"(get "open)", R"(get "a\q")", R"(get "a"b)", R"(get "a\)"}) {
        std::string error;
        EXPECT_FALSE(splitConsoleLine(line, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(ConsoleLine, SkipsBlankAndCommentLines) {
    EXPECT_TRUE(isSkippedConsoleLine(""));
    EXPECT_TRUE(isSkippedConsoleLine("   \t"));
    EXPECT_TRUE(isSkippedConsoleLine("  # frames 3"));
    EXPECT_FALSE(isSkippedConsoleLine("frames 3 # not a comment"));
}

TEST(ConsoleFormat, FloatsReadBackAsTheSame32BitValue) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.7f, "0.7"}, {0.4f, "0.4"}, {1.0f, "1"}, {0.0f, "0"}, {-2.5f, "-2.5"}, {100.0f, "100"}};
    for (auto c : cases) EXPECT_EQ(formatFloat(c.value), c.text);
    for (float v : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-7f}) EXPECT_EQ(*parseFloatWord(formatFloat(v)), v);
}

TEST(ConsoleFormat, QuotesEscapeQuoteAndBackslashOnly) {
    EXPECT_EQ(quoteText("新游戏"), "\"新游戏\"");
    EXPECT_EQ(quoteText(R"(a"b\c)"), R"("a\"b\\c")");
}

TEST(ConsoleFormat, IntWordsMustBeWholeNumbers) {
    EXPECT_EQ(parseIntWord("42"), 42);
    EXPECT_EQ(parseIntWord("-3"), -3);
    for (const char* bad : {"", "4x", "x4", "1.5", "99999999999"}) EXPECT_FALSE(parseIntWord(bad)) << bad;
}

}  // namespace
