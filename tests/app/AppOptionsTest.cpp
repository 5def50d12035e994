/*
 * Hands argument lists to parseAppOptions and checks both outcomes: a filled set of options, or an
 * empty result with one exact sentence in the caller's error string. The sentence for a bad value
 * names the option, the range or words it takes, and the value it was given.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsEveryOption) {
    std::string error;
    auto o = parseAppOptions(
        {"--data", "/tmp/d", "--seed", "9", "--fps", "30", "--strict", "--online", "no", "--ads-ready", "no",
         "--api-level", "21", "--memory-mb", "512", "--script", "s.txt", "--lang", "en"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_TRUE(o->strict);
    EXPECT_FALSE(o->online);
    EXPECT_FALSE(o->adsReady);
    EXPECT_EQ(o->apiLevel, 21);
    EXPECT_EQ(o->memoryMb, 512);
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->language, engine::Language::English);
    EXPECT_FALSE(o->systemLanguage) << "the locale is read by the program, not from its arguments";
}

TEST(AppOptions, ABadValueIsRefusedWithTheValuesThatWouldDo) {
    // Numeric limits are probed just outside their range: 0 and 1001 for a frame rate of 1 to
    // 1000. The escape byte comes back as the four characters \x1B, so the message holds no raw
    // control byte. EN is refused because the language codes are matched by case.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--fps", "0"}, "--fps needs a whole number from 1 to 1000, not '0'"},
        {{"--fps", "1001"}, "--fps needs a whole number from 1 to 1000, not '1001'"},
        {{"--api-level", "x"}, "--api-level needs a whole number from 1 to 999, not 'x'"},
        {{"--memory-mb", "-1"}, "--memory-mb needs a whole number from 1 to 2147483647, not '-1'"},
        {{"--seed", "-3"}, "--seed needs a whole number from 0 to 9223372036854775807, not '-3'"},
        {{"--online", "maybe"}, "--online needs yes or no, not 'maybe'"},
        {{"--ads-ready", "\x1b"}, "--ads-ready needs yes or no, not '\\x1B'"},
        {{"--lang", "fr"}, "--lang needs en or zh, not 'fr'"},
        {{"--lang", "EN"}, "--lang needs en or zh, not 'EN'"},
        {{"--fps"}, "option --fps needs a value"},
        {{"--frobnicate", "1"}, "unknown option --frobnicate"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(parseAppOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
