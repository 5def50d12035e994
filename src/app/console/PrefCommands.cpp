/*
 * The `pref` console command, which reads and changes the preference store. prefCommand takes the
 * first word as a verb, finds it in a small table and hands the remaining words to that verb's
 * function. Those functions return a bare false for a wrong number of words, which prefCommand
 * turns into the usage line of that verb. Setting and deleting do not flush here; that is a verb
 * of its own.
 */
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "platform/data/PreferenceStore.h"

namespace {

using engine::PrefEntry;
using engine::Prefs;

// The type tag must agree with the alternative held in the value, since std::get throws on a
// mismatch.
std::string describeEntry(const PrefEntry& e) {
    switch (e.type) {
        case engine::PrefType::Int:
            return e.key + " int " + std::to_string(std::get<int>(e.value));
        case engine::PrefType::Float:
            return e.key + " float " + formatFloat(std::get<float>(e.value));
        case engine::PrefType::String:
            return e.key + " string " + quoteText(std::get<std::string>(e.value));
    }
    return e.key;
}

bool prefGet(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    const std::string& key = args[0].text;
    // entries takes a prefix, so asking for Mission1 can also list Mission10; the comparison below
    // keeps only the exact key.
    for (const PrefEntry& e : Prefs::store().entries(key)) {
        if (e.key != key) continue;
        ctx.out << describeEntry(e) << '\n';
        return true;
    }
    // A missing key is an answer, not an error, so the command still succeeds.
    ctx.out << key << " absent\n";
    return true;
}

// The value is parsed before anything is stored, so a bad number or an unknown type leaves the old
// entry as it was. An empty string value is accepted, but an empty key is not.
bool prefSet(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 3) return false;
    const std::string& key = args[0].text;
    const std::string& type = args[1].text;
    const std::string& value = args[2].text;
    if (key.empty()) return ctx.fail("empty key");
    if (type == "int") {
        auto v = parseIntWord(value);
        if (!v) return ctx.fail("not an int: " + echoInput(value));
        Prefs::setInt(key, *v);
    } else if (type == "float") {
        auto v = parseFloatWord(value);
        if (!v) return ctx.fail("not a float: " + echoInput(value));
        Prefs::setFloat(key, *v);
    } else if (type == "string") {
        Prefs::setString(key, value);
    } else {
        return ctx.fail("type must be int, float or string");
    }
    return true;
}

bool prefDel(ConsoleContext&, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    Prefs::deleteKey(args[0].text);
    return true;
}

bool prefFlush(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    if (!Prefs::flush()) return ctx.fail(Prefs::store().lastFlushError());
    return true;
}

bool prefKeys(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    // Without an argument the prefix is empty, and every key begins with that.
    for (const PrefEntry& e : Prefs::store().entries(args.empty() ? "" : args[0].text))
        ctx.out << describeEntry(e) << '\n';
    return true;
}

bool prefCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    struct Verb {
        const char* name;
        const char* usage;
        ConsoleCommandFn run;
    };
    static const Verb verbs[] = {{"get", "pref get KEY", prefGet},
                                 {"set", "pref set KEY int|float|string VALUE", prefSet},
                                 {"del", "pref del KEY", prefDel},
                                 {"flush", "pref flush", prefFlush},
                                 {"keys", "pref keys [PREFIX]", prefKeys}};
    if (args.empty()) return false;
    // args.begin() + 1 is valid only because the empty case has returned above. The verbs thus
    // count their own words: `pref get Mission1` reaches prefGet with one.
    std::vector<ConsoleWord> rest(args.begin() + 1, args.end());
    for (const Verb& verb : verbs) {
        if (args[0].text != verb.name) continue;
        if (verb.run(ctx, rest)) return true;
        // An empty error means the verb objected only to the shape of its arguments, so its usage
        // is reported; otherwise the verb's own message is kept.
        return ctx.error.empty() ? ctx.fail(std::string("usage: ") + verb.usage) : false;
    }
    return ctx.fail("unknown pref verb '" + echoInput(args[0].text) + "'");
}

}  // namespace

void addPrefCommands(ConsoleCommandTable& table) {
    table["pref"] = {"pref get|set|del|keys|flush ...", prefCommand,
                     "The preference store: pref get KEY, pref set KEY int|float|string VALUE, pref del KEY, "
                     "pref keys [PREFIX], pref flush.",
                     "pref get Mission1"};
}
