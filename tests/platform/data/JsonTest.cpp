/*
 * Pins down how engine::json writes structs with listed fields as compact text and reads them
 * back, above all when the text does not fit. Three outcomes are kept apart: a fitting member is
 * taken, a member of the wrong type or range leaves its field as it was while the read still
 * succeeds, and text that is not JSON, or has the wrong shape at its top, fails the read and
 * changes nothing. Many tests start from filledSample, whose values differ from the defaults, and
 * compare with expectSameSample, so an unwanted write shows up.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/data/AssetRef.h"

namespace {

// Written as its number, so Food appears as 7. The gaps keep an enumerator's value apart from its
// position in the list, which would be 2.
enum class Kind : int32_t { None = 0, Tool = 3, Food = 7 };

struct Tag {
    std::string name;
    int32_t value = 0;
    bool operator==(const Tag&) const = default;
};
ENGINE_JSON_FIELDS(Tag, name, value)

struct Sample {
    int32_t count = 1;
    float weight = 0;
    bool active = false;
    std::string title;
    Kind kind = Kind::None;
    std::vector<int32_t> numbers;
    Tag tag;
    std::shared_ptr<Tag> extra;
    std::vector<Tag> tags;
    engine::AssetRef icon;
};
// Members are written in the order of this list, which the literal texts in the JsonWrite tests
// repeat; reordering or adding a field means changing those too.
ENGINE_JSON_FIELDS(Sample, count, weight, active, title, kind, numbers, tag, extra, tags, icon)

struct Node {
    int32_t depth = 0;
    std::shared_ptr<Node> next;
};
ENGINE_JSON_FIELDS(Node, depth, next)

struct FloatBox {
    float f = 0;
};
ENGINE_JSON_FIELDS(FloatBox, f)

Sample filledSample() {
    Sample s;
    s.count = -42;
    s.weight = 2.5f;
    s.active = true;
    s.title = "木头 \"wood\"\n";
    s.kind = Kind::Food;
    s.numbers = {1, 3};
    s.tag = {"Health", 5};
    s.extra = std::make_shared<Tag>(Tag{"Slots", 12});
    s.tags = {{"a", 1}, {"b", 2}};
    s.icon = "Icons/Wood";
    return s;
}

void expectSameSample(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.tag, b.tag);
    // ASSERT leaves only this helper, which keeps the dereference below from meeting a null
    // pointer; the calling test goes on. Contents are compared, not addresses, since a read makes
    // a new object.
    ASSERT_EQ(a.extra == nullptr, b.extra == nullptr);
    if (a.extra) {
        EXPECT_EQ(*a.extra, *b.extra);
    }
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.icon, b.icon);
}

TEST(JsonWrite, CompactMembersInFieldOrder) {
    EXPECT_EQ(engine::json::write(filledSample()),
              R"({"count":-42,"weight":2.5,"active":true,"title":"木头 \"wood\"\n","kind":7,"numbers":[1,3],)"
              R"("tag":{"name":"Health","value":5},"extra":{"name":"Slots","value":12},)"
              R"("tags":[{"name":"a","value":1},{"name":"b","value":2}],"icon":{"path":"Icons/Wood"}})");
}

TEST(JsonWrite, DefaultsNullPointerAndAbsentReference) {
    EXPECT_EQ(engine::json::write(Sample{}),
              R"({"count":1,"weight":0,"active":false,"title":"","kind":0,"numbers":[],)"
              R"("tag":{"name":"","value":0},"extra":null,"tags":[],"icon":{"path":""}})");
}

// The bytes 0xff and 0xfe occur nowhere in UTF-8. Only the three letters before them are compared,
// which leaves open what the writer puts in their place.
TEST(JsonWrite, InvalidUtf8InTextStillGivesReadableJson) {
    Tag tag{"bad\xff\xfe", 1};
    Tag back;
    ASSERT_TRUE(engine::json::read(engine::json::write(tag), back));
    EXPECT_EQ(back.value, 1);
    EXPECT_EQ(back.name.substr(0, 3), "bad");
}

TEST(JsonRoundTrip, EveryFieldKindReadsBack) {
    const Sample original = filledSample();
    Sample back;
    std::string error;
    ASSERT_TRUE(engine::json::read(engine::json::write(original), back, &error)) << error;
    expectSameSample(original, back);
}

TEST(JsonRoundTrip, ReadingReplacesPointersInsteadOfWritingThroughThem) {
    // A second owner of the old object. If the read filled the existing Tag instead of making one,
    // this owner would see the name change to "new".
    auto shared = std::make_shared<Tag>(Tag{"kept", 1});
    Sample target;
    target.extra = shared;
    ASSERT_TRUE(engine::json::read(R"({"extra":{"name":"new","value":2}})", target));
    EXPECT_EQ(shared->name, "kept");
    ASSERT_NE(target.extra, nullptr);
    EXPECT_NE(target.extra, shared);
    EXPECT_EQ(target.extra->name, "new");

    ASSERT_TRUE(engine::json::read(R"({"extra":null})", target));
    EXPECT_EQ(target.extra, nullptr);
}

TEST(JsonFloat, ShortestTextThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that give the same float again: 0.33333334 needs eight, as
    // 0.3333333 is nearer to another float. Going through double would turn 0.1f into
    // 0.10000000149011612.
    const Case cases[] = {
        {0.1f, "0.1"},   {2.5f, "2.5"},    {100.0f, "100"},
        {-0.3f, "-0.3"}, {1e20f, "1e+20"}, {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::json::write(FloatBox{c.value}), std::string(R"({"f":)") + c.text + "}") << c.text;
    }
}

TEST(JsonFloat, ExtremeValuesRoundTrip) {
    const float values[] = {std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f),
                            16777217.0f,
                            -0.0f,
                            123456.789f};
    for (float v : values) {
        FloatBox back{42.0f};
        const std::string text = engine::json::write(FloatBox{v});
        ASSERT_TRUE(engine::json::read(text, back)) << text;
        EXPECT_EQ(back.f, v) << text;
        // -0.0f == 0.0f holds, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(back.f), std::signbit(v)) << text;
    }
}

TEST(JsonFloat, NotFiniteWritesNullAndReadsAsDefault) {
    // JSON has no notation for NaN or infinity. Since null leaves a float field as it was, the 7
    // put into the target survives the read.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const std::string text = engine::json::write(FloatBox{v});
        EXPECT_EQ(text, R"({"f":null})");
        FloatBox back{7.0f};
        ASSERT_TRUE(engine::json::read(text, back));
        EXPECT_EQ(back.f, 7.0f);
    }
}

TEST(JsonRead, UnknownMembersIgnoredMissingMembersKeepDefaults) {
    Sample s;
    ASSERT_TRUE(engine::json::read(R"({"zzz":[1,{"a":2}],"title":"x","tag":{"value":9,"other":1}})", s));
    EXPECT_EQ(s.title, "x");
    EXPECT_EQ(s.tag.value, 9);
    EXPECT_EQ(s.tag.name, "");
    EXPECT_EQ(s.count, 1);
    EXPECT_TRUE(s.numbers.empty());
}

TEST(JsonRead, WrongTypedMembersKeepTheirDefault) {
    // The default meant here is what the target held before, not the initialiser in the struct:
    // after "count":"5" the count is still -42. Text is not converted to a number, 1.5 is not
    // rounded, and 3000000000 lies above the int32_t maximum of 2147483647.
    const char* cases[] = {
        R"({"count":"5"})",  R"({"count":1.5})",    R"({"count":3000000000})", R"({"count":-3000000000})",
        R"({"count":true})", R"({"count":null})",   R"({"weight":"1"})",       R"({"weight":1e300})",
        R"({"active":1})",   R"({"title":5})",      R"({"title":null})",       R"({"kind":"Food"})",
        R"({"numbers":{}})", R"({"numbers":3})",    R"({"tag":[]})",           R"({"tag":"x"})",
        R"({"extra":5})",    R"({"tags":{"a":1}})", R"({"icon":3})",           R"({"icon":{"path":4}})",
    };
    for (const char* text : cases) {
        Sample s = filledSample();
        std::string error;
        ASSERT_TRUE(engine::json::read(text, s, &error)) << text << ": " << error;
        expectSameSample(s, filledSample());
    }
}

TEST(JsonRead, IntegralNumbersAcceptedInAnyNotation) {
    Sample s;
    ASSERT_TRUE(
        engine::json::read(R"({"count":2.0,"weight":3,"kind":3,"numbers":[1e1,-2147483648,2147483647]})", s));
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.weight, 3.0f);
    EXPECT_EQ(s.kind, Kind::Tool);
    EXPECT_EQ(s.numbers, (std::vector<int32_t>{10, -2147483648, 2147483647}));
}

// Both fields start at 7, so a kept default can be told from a wrapped or clamped number: 256
// would wrap to 0 in a uint8_t or clamp to 255.
struct Widths {
    uint8_t small = 7;
    int64_t big = 7;
};
ENGINE_JSON_FIELDS(Widths, small, big)

TEST(JsonRead, IntegersOutsideTheFieldsRangeKeepTheDefault) {
    struct Case {
        const char* text;
        int small;
        int64_t big;
    };
    // 9223372036854775808 is 2^63, one more than an int64_t holds. The two fields are judged
    // separately: in the last case 2.55e2 is taken as 255 while big, out of range, keeps its 7.
    const Case cases[] = {
        {R"({"small":255,"big":-9223372036854775808})", 255, std::numeric_limits<int64_t>::min()},
        {R"({"small":256,"big":9223372036854775808})", 7, 7},
        {R"({"small":-1,"big":9.3e18})", 7, 7},
        {R"({"small":2.55e2,"big":-9.3e18})", 255, 7},
    };
    for (const auto& c : cases) {
        Widths w;
        ASSERT_TRUE(engine::json::read(c.text, w)) << c.text;
        EXPECT_EQ(w.small, c.small) << c.text;
        EXPECT_EQ(w.big, c.big) << c.text;
    }
}

TEST(JsonRead, NullAndWrongTypedArrayEntriesAreDropped) {
    Sample s;
    ASSERT_TRUE(engine::json::read(
        R"({"numbers":[1,null,"2",3,2.5,4],"tags":[null,{"name":"a"},7,{"value":2},[]]})", s));
    // Bad entries are removed, not replaced by a default, so later ones move up: the 3 goes from
    // index 3 to index 1. An object with missing members is still a good entry, hence the Tag with
    // an empty name.
    EXPECT_EQ(s.numbers, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(s.tags, (std::vector<Tag>{{"a", 0}, {"", 2}}));
}

TEST(JsonRead, AssetReferenceForms) {
    struct Case {
        const char* text;
        const char* path;
    };
    // The first two forms mean the same. The others clear the reference, unlike a number or a
    // numeric path, which leave it as it was in the wrong-type test.
    const Case cases[] = {
        {R"({"icon":{"path":"Icons/Apple"}})", "Icons/Apple"},
        {R"({"icon":"Icons/Apple"})", "Icons/Apple"},
        {R"({"icon":null})", ""},
        {R"({"icon":{}})", ""},
        {R"({"icon":{"guid":7}})", ""},
    };
    for (const auto& c : cases) {
        Sample s;
        s.icon = "Icons/Old";
        ASSERT_TRUE(engine::json::read(c.text, s)) << c.text;
        EXPECT_EQ(s.icon.path, c.path) << c.text;
    }
}

TEST(JsonRead, NotJsonFailsWithMessageAndLeavesTargetUntouched) {
    // In {"count":1}x the member is good and only the end is wrong, so no field may be changed for
    // good before the end is parsed. In the raw literal, \xc3 is a backslash and an x, which is no
    // JSON escape. The last four are sound JSON, but a Sample needs an object at the top.
    const char* cases[] = {"",
                           "   ",
                           "{",
                           R"({"count":)",
                           "nul",
                           "[1,2",
                           R"({"count":1}x)",
                           "{'count':1}",
                           R"({"count":01})",
                           "\xff",
                           R"({"title":"\xc3"})",
                           "[1]",
                           "5",
                           R"("text")",
                           "null"};
    for (const char* text : cases) {
        Sample s = filledSample();
        std::string error;
        EXPECT_FALSE(engine::json::read(text, s, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        expectSameSample(s, filledSample());
    }
}

TEST(JsonRead, TopLevelArraysAndScalars) {
    std::vector<int32_t> numbers{9};
    ASSERT_TRUE(engine::json::read("[1,null,3]", numbers));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 3}));
    std::shared_ptr<Tag> tag = std::make_shared<Tag>();
    ASSERT_TRUE(engine::json::read("null", tag));
    EXPECT_EQ(tag, nullptr);
}

TEST(JsonRead, DeepNestingNeitherCrashesNorRecursesWithoutBound) {
    const int levels = 20000;
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"depth":1,"next":)";
    text += "null";
    text += std::string(levels, '}');
    Node node;
    ASSERT_TRUE(engine::json::read(text, node));
    int chain = 0;
    for (const Node* n = &node; n; n = n->next.get()) ++chain;
    // The read succeeds but stops following next at some depth. The test fixes only that the chain
    // has more than one node and fewer than 20000, so the limit itself can move.
    EXPECT_GT(chain, 1);
    EXPECT_LT(chain, levels);
    // Tear the chain down iteratively, so the test itself does not recurse.
    while (node.next) node.next = std::move(node.next->next);

    Sample s;
    // Returning at all is the point: an array is no Sample at any depth, but the parser must give
    // up without exhausting the stack.
    EXPECT_FALSE(engine::json::read(std::string(levels, '[') + std::string(levels, ']'), s));
}

// Damaged text never crashes; a failed read leaves the target as it was.
TEST(JsonRead, TruncatedAndScrambledTextIsSafe) {
    const std::string valid = engine::json::write(filledSample());
    for (std::size_t length = 0; length < valid.size(); ++length) {
        Sample s = filledSample();
        if (!engine::json::read(std::string_view(valid).substr(0, length), s))
            expectSameSample(s, filledSample());
    }
    std::mt19937 random(1234);
    const std::string alphabet = R"({}[]":,0123456789.eE+-nultrfas \)";
    for (int round = 0; round < 3000; ++round) {
        std::string text = valid;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    text.erase(at, 1 + random() % 8);
                    break;
                default:
                    text.insert(at, 1, static_cast<char>(random() % 256));
                    break;
            }
            // The next edit takes a remainder by the size, which must not be 0.
            if (text.empty()) text = "{";
        }
        Sample s = filledSample();
        // The edits may leave readable text, which is free to change the target, so the comparison
        // is made only after a failed read.
        if (!engine::json::read(text, s)) expectSameSample(s, filledSample());
    }
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 64, '\0');
        for (char& c : text) c = static_cast<char>(random() % 256);
        Sample s;
        engine::json::read(text, s);
    }
}

}  // namespace
