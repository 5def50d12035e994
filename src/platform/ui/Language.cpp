/*
 * Keeps the language shown and one lazily read text table per language in a single static state,
 * and draws table ids into Text components. show() stores the id, its arguments and the string
 * they gave in the Text; setLanguage() switches the language first, then has redraw() repeat the
 * lookup for Texts that still hold that string. Lookups go through get(), which falls back to the
 * id itself.
 */
#include "platform/ui/Language.h"

#include <array>
#include <cstdlib>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr std::array kLanguages{Language::Chinese, Language::English};

struct LanguageState {
    Language current = Language::Chinese;
    // An empty slot has not been read yet. A failed read fills it with an empty table, so the file
    // is not tried again until reloadTables().
    std::array<std::optional<TextTable>, kLanguages.size()> tables;
    // Keys join language code and id, as in "en:title", so an id missing from both tables is
    // logged once for each.
    std::set<std::string, std::less<>> missingLogged;
};

LanguageState& state() {
    static LanguageState s;
    return s;
}

size_t indexOf(Language language) {
    // Anything but Chinese lands in slot 1, so a further language needs its own case here and in
    // languageCode().
    return language == Language::Chinese ? 0 : 1;
}

TextTable readTable(Language language) {
    const std::string file = "texts/" + std::string(languageCode(language)) + ".json";
    const std::optional<std::string> json = readDataFile(file);
    if (!json) return {};
    std::string error;
    std::optional<TextTable> table = TextTable::parse(*json, error);
    if (!table) {
        Log::error("Texts: " + file + " is damaged (" + error + "); its texts show as their ids");
        return {};
    }
    return std::move(*table);
}

}  // namespace

std::string_view languageCode(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

std::optional<Language> languageFromCode(std::string_view code) {
    for (Language language : kLanguages)
        if (languageCode(language) == code) return language;
    return std::nullopt;
}

std::optional<Language> languageOfLocale(std::string_view locale) {
    if (locale.empty()) return std::nullopt;
    return locale.starts_with("zh") ? Language::Chinese : Language::English;
}

Language systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over like an unset one, so value_or only
        // unwraps the result here.
        if (value && *value) return languageOfLocale(value).value_or(Language::English);
    }
    return Language::English;
}

Caption tr(std::string id, std::vector<TextArg> args) {
    Caption caption;
    caption.id = std::move(id);
    caption.args = std::move(args);
    return caption;
}

namespace texts {

Language current() {
    return state().current;
}

void setLanguage(Language language) {
    state().current = language;
    if (!Engine::exists()) return;
    for (Text* text : GameObject::findObjectsOfType<Text>(true)) redraw(*text);
}

const TextTable& table(Language language) {
    std::optional<TextTable>& slot = state().tables[indexOf(language)];
    if (!slot) slot = readTable(language);
    return *slot;
}

std::string get(std::string_view id, const std::vector<TextArg>& args) {
    if (std::optional<std::string> text = table(current()).format(id, args)) return std::move(*text);
    LanguageState& s = state();
    const std::string key = std::string(languageCode(s.current)) + ":" + std::string(id);
    if (s.missingLogged.insert(key).second)
        Log::error("Texts: no text \"" + std::string(id) + "\" in " + std::string(languageCode(s.current)));
    return std::string(id);
}

void show(Text& text, const Caption& caption) {
    if (!caption.id.empty()) {
        text.textId = caption.id;
        text.textArgs = caption.args;
        text.text = get(text.textId, text.textArgs);
        // Remembers the drawn string, which redraw() compares with the text to tell whether code
        // has replaced it since.
        text.textFromId = text.text;
        return;
    }
    text.textId.clear();
    text.textArgs.clear();
    text.textFromId.clear();
    text.text = caption.literal;
}

std::string shown(const Caption& caption) {
    return caption.id.empty() ? caption.literal : get(caption.id, caption.args);
}

void redraw(Text& text) {
    // A text that differs was set by code and stays; one that code set to the very string the id
    // gave is still redrawn.
    if (text.textId.empty() || text.text != text.textFromId) return;
    text.text = get(text.textId, text.textArgs);
    text.textFromId = text.text;
}

void reloadTables() {
    // Destroys the tables, so a reference obtained from table() must not be kept across this call.
    for (std::optional<TextTable>& slot : state().tables) slot.reset();
    state().missingLogged.clear();
}

}  // namespace texts
}  // namespace engine
