#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Language.h"

using engine::Language;

namespace {

// Han characters and the CJK punctuation (U+3000..U+9FFF, U+FF00..U+FFEF) as UTF-8 lead bytes.
bool holdsChinese(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead >= 0xE3 && lead <= 0xE9) || (lead == 0xEF && next >= 0xBC && next <= 0xBF)) return true;
    }
    return false;
}

std::vector<std::string> sortedPlaceholders(const std::string& text) {
    std::vector<std::string> names = engine::placeholdersOf(text);
    std::sort(names.begin(), names.end());
    return names;
}

// Each language's table, read from data/texts.
class TextTables : public ::testing::Test {
protected:
    static const engine::TextTable& read(Language language) {
        engine::texts::reloadTables();
        return engine::texts::table(language);
    }
    const engine::TextTable chinese = read(Language::Chinese);
    const engine::TextTable english = read(Language::English);
};

TEST_F(TextTables, EveryIdIsInEveryLanguageWithATextAndTheSamePlaceholders) {
    ASSERT_FALSE(chinese.entries().empty());
    for (const auto* table : {&chinese, &english}) {
        const engine::TextTable& other = table == &chinese ? english : chinese;
        for (const auto& [id, text] : table->entries()) {
            const std::string* translation = other.find(id);
            ASSERT_NE(translation, nullptr) << id << " is in one table only";
            EXPECT_FALSE(text.empty()) << id << " is empty";
            EXPECT_EQ(sortedPlaceholders(text), sortedPlaceholders(*translation))
                << id << ": \"" << text << "\" and \"" << *translation << "\"";
        }
    }
}

TEST_F(TextTables, EnglishIsWrittenInEnglish) {
    // A language's own name is written in that language in both tables.
    const std::vector<std::string> ownNames{"language.zh"};
    for (const auto& [id, text] : english.entries()) {
        if (std::find(ownNames.begin(), ownNames.end(), id) != ownNames.end()) continue;
        EXPECT_FALSE(holdsChinese(text)) << id << " still reads \"" << text << "\"";
    }
}

}  // namespace
