/*
 * Checks which language the environment selects, which language codes are accepted, and that texts
 * on screen follow a change of language. ScopedEnv pins environment variables, both for the locale
 * rows and for the data folder of the LanguageTest fixture. That fixture writes a Chinese and an
 * English table, reloads them and starts in Chinese; the tests then show captions by id, switch
 * the language and read the texts back. Tables and current language are global, so they have to be
 * loaded after the files are written and put back afterwards.
 */
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Language.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TempDir.h"

using engine::Language;

namespace {

// A variable set for the test's length and put back as it was afterwards.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to an empty string. The old value is
    // copied into a string first, since the pointer from getenv may not survive the setenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // The optional tells a variable that was unset from one that was empty, so each goes back to
    // its own state.
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

// One row of the locale test: a null pointer means the variable is unset, "" that it is set but
// empty.
struct Locale {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language shown;
};

// GoogleTest finds this by argument type and prints rows with it. The row with only LANG at zh_TW
// reads "unset_unset_zh_TW".
void PrintTo(const Locale& row, std::ostream* os) {
    auto text = [](const char* v) {
        return v ? (*v ? std::string(v) : std::string("empty")) : std::string("unset");
    };
    *os << text(row.lcAll) << "_" << text(row.lcMessages) << "_" << text(row.lang);
}

class SystemLanguage : public ::testing::TestWithParam<Locale> {};

TEST_P(SystemLanguage, FollowsTheFirstLocaleVariableSet) {
    // All three are pinned, even when the row leaves them unset, or the machine's own locale would
    // decide the result.
    ScopedEnv all("LC_ALL", GetParam().lcAll), messages("LC_MESSAGES", GetParam().lcMessages),
        lang("LANG", GetParam().lang);
    EXPECT_EQ(engine::systemLanguage(), GetParam().shown);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty variable is passed over like an
// unset one. A zh locale of either region gives Chinese, and the rest, or none at all, English.
INSTANTIATE_TEST_SUITE_P(Languages, SystemLanguage,
                         ::testing::Values(Locale{nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
                                           Locale{nullptr, nullptr, "zh_TW", Language::Chinese},
                                           Locale{nullptr, nullptr, "en_US.UTF-8", Language::English},
                                           Locale{nullptr, nullptr, "C.UTF-8", Language::English},
                                           Locale{nullptr, nullptr, "de_DE", Language::English},
                                           Locale{nullptr, "zh_CN.UTF-8", "en_US.UTF-8", Language::Chinese},
                                           Locale{"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8",
                                                  Language::English},
                                           Locale{"", "", "zh_CN.UTF-8", Language::Chinese},
                                           Locale{nullptr, nullptr, nullptr, Language::English},
                                           Locale{"", "", "", Language::English}));

// Codes must match exactly: "EN" and "zh_CN" give no language, although zh_CN.UTF-8 as a locale
// means Chinese.
TEST(LanguageCodes, ReadOnlyZhAndEn) {
    EXPECT_EQ(engine::languageFromCode("zh"), Language::Chinese);
    EXPECT_EQ(engine::languageFromCode("en"), Language::English);
    for (const char* other : {"", "fr", "EN", "zh_CN", "english"})
        EXPECT_FALSE(engine::languageFromCode(other)) << other;
    EXPECT_EQ(engine::languageCode(Language::English), "en");
}

// Two small tables in a data folder of the test's own.
class LanguageTest : public uitest::UiTest {
protected:
    LanguageTest() : root("CASTAWAY_DATA_ROOT", dir.path().c_str()) {
        std::filesystem::create_directories(dir / "texts");
        std::ofstream(dir / "texts" / "zh.json")
            << R"({"menu.play": "开始游戏", "notice": "没有足够的{item}", "item.Wood": "木头", "q.fast": "最快"})";
        std::ofstream(dir / "texts" / "en.json")
            << R"({"menu.play": "Play", "notice": "Not enough {item}", "item.Wood": "wood", "q.fast": "Fast"})";
        // Each temporary stream above is closed at the end of its statement, so both files are
        // complete on disk by now.
        engine::texts::reloadTables();
        engine::texts::setLanguage(Language::Chinese);
    }
    ~LanguageTest() override {
        engine::texts::setLanguage(Language::Chinese);
        engine::texts::reloadTables();
    }
    engine::Text* text(const std::string& name, engine::GameObject* parent = nullptr) {
        return box(name, parent, {100, 30})->addComponent<engine::Text>();
    }

    // Must stay ahead of root, which is built from its path; in reverse order, the variable is
    // restored before the folder object goes.
    support::TempDir dir{"castaway-texts"};
    ScopedEnv root;
};

TEST_F(LanguageTest, SwitchingRedrawsEveryTextFromTheTableAtOnceHiddenOnesToo) {
    engine::Text* play = text("Play");
    engine::texts::show(*play, engine::tr("menu.play"));
    engine::GameObject* hidden = box("Hidden", nullptr, {100, 100});
    engine::Text* notice = text("Notice", hidden);
    // The argument is itself an id and is looked up too: item.Wood fills {item} with 木头 now and
    // with "wood" after the switch.
    engine::texts::show(*notice, engine::tr("notice", {engine::textIdArg("item", "item.Wood")}));
    hidden->setActive(false);
    engine::Text* count = text("Count");
    // Set without show(), so it has no id and a switch must leave it alone.
    count->text = "7";
    EXPECT_EQ(play->text, "开始游戏");
    EXPECT_EQ(notice->text, "没有足够的木头");

    engine::texts::setLanguage(Language::English);
    EXPECT_EQ(engine::texts::current(), Language::English);
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(notice->text, "Not enough wood");
    EXPECT_EQ(count->text, "7");
    // The objects keep their names whatever the language.
    EXPECT_EQ(play->gameObject()->name(), "Play");

    engine::texts::setLanguage(Language::Chinese);
    EXPECT_EQ(play->text, "开始游戏");
    EXPECT_EQ(notice->text, "没有足够的木头");
}

TEST_F(LanguageTest, ATextSetByCodeSinceIsNotOverwrittenByTheNextLanguage) {
    engine::Text* label = text("Label");
    engine::texts::show(*label, engine::tr("menu.play"));
    // Written past show(): the switch must not put "Play" over it.
    label->text = "3/10";
    engine::texts::setLanguage(Language::English);
    EXPECT_EQ(label->text, "3/10");

    // A plain caption also clears the id left by the first show(), so the next switch has nothing
    // to look up.
    engine::texts::show(*label, engine::Caption("42"));
    EXPECT_TRUE(label->textId.empty());
    engine::texts::setLanguage(Language::Chinese);
    EXPECT_EQ(label->text, "42");
}

TEST_F(LanguageTest, AnIdMissingFromTheTableShowsAsItselfAndAnUnreadableTableAsIds) {
    EXPECT_EQ(engine::texts::get("menu.quit"), "menu.quit");
    EXPECT_EQ(engine::texts::shown(engine::Caption("menu.quit")), "menu.quit");
    // Replaces the whole English table with one whose value is a number, not a string. Nothing can
    // be read from it, so ids are shown, even for a text with arguments.
    std::ofstream(dir / "texts" / "en.json") << R"({"menu.play": 5})";
    engine::texts::reloadTables();
    engine::texts::setLanguage(Language::English);
    EXPECT_EQ(engine::texts::get("menu.play"), "menu.play");
    EXPECT_EQ(engine::texts::shown(engine::tr("notice", {engine::textArg("item", "x")})), "notice");
}

TEST_F(LanguageTest, DropdownOptionsShowTheTableWhileTheirObjectsKeepTheirNames) {
    engine::GameObject* object = box("Quality", nullptr, {200, 40});
    auto* dropdown = object->addComponent<engine::Dropdown>();
    dropdown->captionText = text("Caption", object);
    dropdown->addOptions({"Fast", "Simple"});
    // Only the first option gets an id. The options are edited directly, so the caption has to be
    // refreshed by hand afterwards.
    dropdown->options[0].textId = "q.fast";
    dropdown->refreshShownValue();
    EXPECT_EQ(dropdown->captionText->text, "最快");
    dropdown->show();
    engine::GameObject* list = dropdown->listObject();
    ASSERT_NE(list, nullptr);
    // Items are named after their index and the option's own text, not the translation, so code
    // can find them in either language.
    engine::Transform* fast = list->transform().find("Item 0: Fast");
    ASSERT_NE(fast, nullptr);
    engine::Text* fastLabel = fast->gameObject()->getComponentInChildren<engine::Text>();
    EXPECT_EQ(fastLabel->text, "最快");
    EXPECT_NE(list->transform().find("Item 1: Simple"), nullptr);

    // The list is still open: its label and the caption must both change without another refresh.
    engine::texts::setLanguage(Language::English);
    EXPECT_EQ(dropdown->captionText->text, "Fast");
    EXPECT_EQ(fastLabel->text, "Fast");
    EXPECT_EQ(dropdown->captionTextValue(), "Fast");
}

}  // namespace
