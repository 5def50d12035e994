/*
 * Checks how a table of texts is parsed from JSON, looked up by id and filled with named
 * arguments. Two parameterized suites run rows of data through TextTable::parse and
 * fillParameters, and the plain tests at the end take one table through parsing, find and format,
 * then list the parameters of a pattern. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/TextTable.h"

using engine::TextTable;

namespace {

// `error` is only a part of the expected message, so the wording around it may change freely.
struct BadTable {
    const char* name;
    const char* json;
    const char* error;
};

// googletest finds this by argument type and shows the row by its name in place of its raw bytes.
void PrintTo(const BadTable& row, std::ostream* os) {
    *os << row.name;
}

class TextTableRefuses : public ::testing::TestWithParam<BadTable> {};

TEST_P(TextTableRefuses, ATableThatIsNotAnObjectOfTexts) {
    std::string error;
    EXPECT_FALSE(TextTable::parse(GetParam().json, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The first row stops after a comma and so fails as JSON; the others are valid JSON of the wrong
// shape. In "number" the good entry "a" does not save the table: one value that is no string
// refuses it all.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextTableRefuses,
    ::testing::Values(BadTable{"broken", R"({"a": "x",)", "parse"},
                      BadTable{"array", R"(["a", "b"])", "not a JSON object"},
                      BadTable{"number", R"({"a": "x", "b": 3})", "\"b\" is not a string"},
                      BadTable{"nested", R"({"a": {"b": "x"}})", "\"a\" is not a string"}));

struct Filled {
    const char* pattern;
    std::vector<engine::TextArg> args;
    const char* shown;
};

void PrintTo(const Filled& row, std::ostream* os) {
    *os << row.pattern;
}

class Parameters : public ::testing::TestWithParam<Filled> {};

TEST_P(Parameters, AreFilledByNameAndLeftAsWrittenWithoutAValue) {
    EXPECT_EQ(engine::fillParameters(GetParam().pattern, GetParam().args), GetParam().shown);
}

// The rows for a lone brace and for "x-y" do pass a value under that name, so they show that the
// space or the hyphen stops the replacement, not a lack of arguments.
INSTANTIATE_TEST_SUITE_P(
    Texts, Parameters,
    ::testing::Values(
        Filled{"没有足够的{item}", {engine::textArg("item", "木头")}, "没有足够的木头"},
        Filled{
            "{count} of {item}", {engine::textArg("item", "Wood"), engine::textArg("count", 5)}, "5 of Wood"},
        Filled{"{a}{a}", {engine::textArg("a", "x")}, "xx"}, Filled{"{missing} stays", {}, "{missing} stays"},
        Filled{"a { lone brace } and {}", {engine::textArg("lone", "x")}, "a { lone brace } and {}"},
        Filled{"ends with {", {}, "ends with {"},
        Filled{"{x-y} is no parameter", {engine::textArg("x-y", "no")}, "{x-y} is no parameter"}));

TEST(TextTable, ReadsTextsByIdAndFillsArgumentIdsFromItself) {
    std::string error;
    const auto table = TextTable::parse(R"({"craft.done": "{item} ×{count}", "item.Wood": "木头"})", error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(*table->find("item.Wood"), "木头");
    EXPECT_EQ(table->find("item.Stone"), nullptr);
    // textIdArg gives an id to look up in the same table, so "item.Wood" becomes 木头, while textArg
    // puts in its value as it is.
    EXPECT_EQ(
        table->format("craft.done", {engine::textIdArg("item", "item.Wood"), engine::textArg("count", 3)}),
        "木头 ×3");
    // An argument id the table lacks is shown as the id, so the fault is seen, not hidden.
    EXPECT_EQ(
        table->format("craft.done", {engine::textIdArg("item", "item.Rock"), engine::textArg("count", 1)}),
        "item.Rock ×1");
    EXPECT_FALSE(table->format("craft.failed", {}));
}

TEST(TextTable, ListsTheParametersOfAText) {
    // Names come in the order they appear; the last brace is never closed and adds none.
    EXPECT_EQ(engine::parametersOf("{year}/{month} {ampm}{hour} {"),
              (std::vector<std::string>{"year", "month", "ampm", "hour"}));
    EXPECT_TRUE(engine::parametersOf("没有 {} 占位符").empty());
}

}  // namespace
