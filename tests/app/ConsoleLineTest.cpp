/*
 * Checks the console's text layer in both directions. On the way in, a line is read from a stream
 * under a length limit, skipped when blank or a comment, split into words, and its number words
 * parsed. On the way out, floats are formatted, text is quoted or escaped, and echoed input is cut
 * short. Bad input shows as an empty result, and the splitter also fills the caller's error
 * string.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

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
    // In order: a quote that is never closed, an escape other than \" and \\, a letter straight
    // after the closing quote, and a closing quote that its backslash turns into text, which
    // leaves the string open.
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
    // A # starts a comment only as the first character after the blanks; later in the line it is
    // an ordinary word.
    EXPECT_FALSE(isSkippedConsoleLine("frames 3 # not a comment"));
}

TEST(ConsoleFormat, FloatsReadBackAsTheSame32BitValue) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.7f, "0.7"}, {0.4f, "0.4"}, {1.0f, "1"}, {0.0f, "0"}, {-2.5f, "-2.5"}, {100.0f, "100"}};
    for (auto c : cases) EXPECT_EQ(formatFloat(c.value), c.text);
    // Compared for equality, not nearness: the text must carry enough digits to give back the very
    // same float, even for a third, which has no exact decimal form.
    for (float v : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-7f}) EXPECT_EQ(*parseFloatWord(formatFloat(v)), v);
}

TEST(ConsoleFormat, QuotesEscapeQuoteAndBackslashOnly) {
    EXPECT_EQ(quoteText("新游戏"), "\"新游戏\"");
    EXPECT_EQ(quoteText(R"(a"b\c)"), R"("a\"b\\c")");
}

TEST(ConsoleFormat, IntWordsMustBeWholeNumbersWithAtMostOneSign) {
    EXPECT_EQ(parseIntWord("42"), 42);
    EXPECT_EQ(parseIntWord("-3"), -3);
    EXPECT_EQ(parseIntWord("+7"), 7);
    EXPECT_EQ(parseIntWord("2147483647"), kMaxIntWord);
    // A parser that drops a leading plus and converts the rest as a signed number would read "+-5"
    // as -5, so doubled signs are listed one by one. 99999999999 is well formed but does not fit
    // in 32 bits.
    for (const char* bad : {"", "4x", "x4", "1.5", "99999999999", "+-5", "-+5", "++5", "--5", "+", "-", " 5"})
        EXPECT_FALSE(parseIntWord(bad)) << bad;
}

TEST(ConsoleLine, AStarBeforeAQuoteNamesAnObjectWithBlanks) {
    std::string error;
    auto words = splitConsoleLine(R"x(tree *"Main Camera" 2 *"Panel - Inventory(Clone)":3 *plain)x", error);
    ASSERT_TRUE(words) << error;
    ASSERT_EQ(words->size(), 5u);
    EXPECT_EQ((*words)[1].text, "*Main Camera");
    EXPECT_FALSE((*words)[1].quoted) << "a target, not a text argument";
    // The :3 straight after the closing quote joins the word, though text in that place breaks an
    // ordinary quoted word.
    EXPECT_EQ((*words)[3].text, "*Panel - Inventory(Clone):3");
    EXPECT_EQ((*words)[4].text, "*plain");
    EXPECT_FALSE(splitConsoleLine(R"(get *"open)", error));
}

TEST(ConsoleFormat, ErrorTextEscapesControlBytesAndInvalidUtf8AndKeepsTheRest) {
    // The fields are strings rather than char pointers because one input holds a zero byte: it is
    // built with its length of 3, where a pointer would end it after the a.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"新游戏 ok", "新游戏 ok"},
        {"a\nb", "a\\nb"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n", "tab\\there\\r\\n"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"\x7f", "\\x7F"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xe6\x96", "\\xE6\\x96"},                    // a cut-off three-byte character
        {"\xc0\xaf", "\\xC0\\xAF"},                    // an overlong slash
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeControlAndInvalid(c.in), c.out) << c.out;
        // This holds because a backslash is not itself escaped: a line feed becomes a backslash
        // and an n, and a second pass finds only plain characters there.
        EXPECT_EQ(escapeControlAndInvalid(escapeControlAndInvalid(c.in)), c.out)
            << "escaping twice changes nothing";
    }
}

TEST(ConsoleFormat, EchoedInputIsCutOnACharacterBoundary) {
    EXPECT_EQ(echoInput("short"), "short");
    // The limit is inclusive: text of exactly that many bytes stays whole, and one byte more
    // brings the cut and the dots.
    EXPECT_EQ(echoInput(std::string(kEchoLimit, 'x')), std::string(kEchoLimit, 'x'));
    EXPECT_EQ(echoInput(std::string(kEchoLimit + 1, 'x')), std::string(kEchoLimit, 'x') + "...");
    // "木" is three bytes: a limit inside it cuts before it.
    EXPECT_EQ(echoInput("ab木头", 3), "ab...");
    // The character fills bytes 2 to 4, so a limit of 5 ends right behind it and keeps it.
    EXPECT_EQ(echoInput("ab木头", 5), "ab木...");
    // The cut backs up at most three bytes, the longest tail of a character, also over stray bytes.
    EXPECT_EQ(echoInput(std::string(10, '\x80'), 4), "\\x80...");
}

// Lines up to the limit read whole, the last one without its newline too; a longer one is dropped
// to its end, and the next line reads as usual.
TEST(ConsoleLine, ALineLongerThanTheLimitIsDroppedAndTheNextOneRead) {
    const std::string longest(kLongestConsoleLine, 'a');
    std::istringstream in(longest + "\n" + longest + "b\nnext\n\nlast");
    std::string line;
    const std::pair<ConsoleLineRead, std::string> expected[] = {
        {ConsoleLineRead::Line, longest}, {ConsoleLineRead::TooLong, longest},
        {ConsoleLineRead::Line, "next"},  {ConsoleLineRead::Line, ""},
        {ConsoleLineRead::Line, "last"},  {ConsoleLineRead::End, ""},
    };
    for (const auto& [read, text] : expected) {
        // Stops at the first wrong answer, since a line read too early or too late would shift
        // each later row of the table.
        ASSERT_EQ(readConsoleLine(in, line), read);
        // The text is compared for whole lines only; what the buffer holds after TooLong or End is
        // not part of the check.
        if (read == ConsoleLineRead::Line) {
            EXPECT_EQ(line, text);
        }
    }
}

}  // namespace
