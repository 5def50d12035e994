/*
 * Checks the Chinese and English text tables against each other and against what the game asks
 * for. The fixture loads both tables; the first two tests compare their ids and parameters and
 * look for Chinese left in the English one. The last test gathers wanted ids from two sides,
 * literals scanned out of the source tree and ids rebuilt from the item, mission and help data,
 * and looks each one up in both tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "gameplay/MissionTable.h"
#include "items/ItemDataBaseList.h"
#include "platform/data/JsonResource.h"
#include "platform/data/Resources.h"
#include "platform/ui/Language.h"

using engine::Language;

namespace {

// Han characters and the CJK punctuation (U+3000..U+9FFF, U+FF00..U+FFEF) as UTF-8 lead bytes.
bool holdsChinese(const std::string& text) {
    // These characters take three bytes in UTF-8. Adding 2 to the index, instead of taking 2 from
    // the size, keeps texts shorter than two bytes from wrapping the unsigned size.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead >= 0xE3 && lead <= 0xE9) || (lead == 0xEF && next >= 0xBC && next <= 0xBF)) return true;
    }
    return false;
}

// Sorted because word order differs between languages, so the same parameters may come in another
// order.
std::vector<std::string> sortedParameters(const std::string& text) {
    std::vector<std::string> names = engine::parametersOf(text);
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
    // Both members are copies: the second read reloads the tables, and the first must not depend
    // on what that does to the stored ones.
    const engine::TextTable chinese = read(Language::Chinese);
    const engine::TextTable english = read(Language::English);
};

TEST_F(TextTables, EveryIdIsInEveryLanguageWithATextAndTheSameParameters) {
    ASSERT_FALSE(chinese.entries().empty());
    for (const auto* table : {&chinese, &english}) {
        const engine::TextTable& other = table == &chinese ? english : chinese;
        for (const auto& [id, text] : table->entries()) {
            const std::string* translation = other.find(id);
            // Stops here on a missing id, because the lines below dereference the translation.
            ASSERT_NE(translation, nullptr) << id << " is in one table only";
            EXPECT_FALSE(text.empty()) << id << " is empty";
            EXPECT_EQ(sortedParameters(text), sortedParameters(*translation))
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

// The ids the sources name as literals outside comments: every whole "group.name" string (no prefix
// that code completes) whose group is one the tables use.
std::set<std::string> idsNamedInTheSources(const engine::TextTable& table) {
    std::set<std::string> groups;
    for (const auto& [id, text] : table.entries()) groups.insert(id.substr(0, id.find('.')));
    std::set<std::string> named;
    // Group 1 is the part before the first dot, group 2 the rest, which may not end in a dot. So
    // "menu.play" matches, while "item." does not, nor does "loading.hint" followed by a plus sign
    // on the same line.
    const std::regex literal(R"re("([a-z]+)\.([A-Za-z0-9_.]*[A-Za-z0-9_])"(?!\s*\+))re");
    const auto sources = engine::Resources::dataRoot() / ".." / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // The npos test must come first: on an empty line compare would get a position past
            // the end and throw.
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.compare(line.find_first_not_of(' '), 2, "//") == 0)
                continue;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), literal);
                 it != std::sregex_iterator(); ++it)
                if (groups.contains((*it)[1].str())) named.insert((*it)[1].str() + "." + (*it)[2].str());
        }
    }
    return named;
}

TEST_F(TextTables, EveryTextTheGameAsksForIsInTheTables) {
    std::set<std::string> wanted = idsNamedInTheSources(chinese);
    // A literal known to be in the sources shows that the scan found files; an empty scan would
    // leave these ids unchecked.
    ASSERT_TRUE(wanted.contains("menu.play")) << "the sources were not read";
    ItemDataBaseList items;
    const auto json = engine::readDataFile("items/ItemDatabase.json");
    ASSERT_TRUE(json && engine::json::read(*json, items));
    // These ids are put together from data, so the scan cannot see them whole: an item named "X"
    // needs "item.X" and "item.X.desc".
    for (const auto& item : items.itemList) {
        wanted.insert("item." + item->itemName);
        wanted.insert("item." + item->itemName + ".desc");
    }
    const auto missions = missionTable();
    ASSERT_EQ(missions->missions.size(), 25u);
    for (const MissionEntry& mission : missions->missions) {
        wanted.insert(mission.titleId());
        wanted.insert(mission.descriptionId());
    }
    for (const HelpCard& card : missions->helpCards) wanted.insert(missions->helpCardId(card.item));
    for (int hint = 1; hint <= 5; ++hint) wanted.insert("loading.hint" + std::to_string(hint));
    for (const std::string& id : wanted) {
        EXPECT_NE(chinese.find(id), nullptr) << id << " is asked for but not in the tables";
        EXPECT_NE(english.find(id), nullptr) << id << " is asked for but not in the English table";
    }
}

}  // namespace
