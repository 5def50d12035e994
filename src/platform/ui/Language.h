#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/TextTable.h"

namespace engine {

class Text;

// The languages the game is shown in. Chinese is the game's first language and the default.
enum class Language { Chinese, English };

// "zh" or "en".
std::string_view languageCode(Language language);
// The language of "zh" or "en"; nullopt for anything else.
std::optional<Language> languageFromCode(std::string_view code);
// The language a locale name stands for: Chinese for "zh..." ("zh_CN.UTF-8"), English for any other
// name; nullopt for an empty one.
std::optional<Language> languageOfLocale(std::string_view locale);
// The system's language: the first set of LC_ALL, LC_MESSAGES and LANG, as languageOfLocale reads
// it; English when none is set (the plain C locale).
Language systemLanguage();

// What a text shows: a text-table id with its arguments, drawn in the language shown and redrawn in
// each new one, or a literal text (a number, a sign) shown as it is in every language.
struct Caption {
    Caption() = default;
    Caption(const char* literal) : literal(literal) {}
    Caption(std::string literal) : literal(std::move(literal)) {}

    std::string id;
    std::vector<TextArg> args;
    std::string literal;

    // True when it shows nothing: no id and an empty literal.
    bool empty() const { return id.empty() && literal.empty(); }
};

// The caption of table id `id` with `args`.
Caption tr(std::string id, std::vector<TextArg> args = {});

// The text tables (data/texts/zh.json, data/texts/en.json) and the language shown now.
namespace texts {

// The language texts are shown in now.
Language current();
// Shows every text in `language` from now on and redraws, at once, each Text of the loaded scenes
// (inactive ones too) that still shows a table id; texts set by code keep what they hold. Without a
// running engine there is nothing to redraw.
void setLanguage(Language language);
// The table of `language`, read on first use; an unreadable table is empty (with a log line).
const TextTable& table(Language language);
// The text of `id` in the current language with its parameters filled; the id itself (with a log
// line the first time) when the table has no such id.
std::string get(std::string_view id, const std::vector<TextArg>& args = {});
// Shows `caption` in `text`: a table id (tr) is drawn in the current language and redrawn in each
// new one until code sets another text there; a literal is shown as it is, forgetting any id.
void show(Text& text, const Caption& caption);
// The text `caption` shows in the current language.
std::string shown(const Caption& caption);
// Redraws `text` from its table id in the current language, when it still shows what the id gave.
void redraw(Text& text);
// Forgets the tables read so far, so the next use reads them again (for a changed data folder).
void reloadTables();

}  // namespace texts
}  // namespace engine
