/*
 * Turns a list of option words into an AppOptions, stopping at the first bad one. The loop takes
 * --strict alone and reads other options together with the word that follows. Their branches store
 * the value, leave the verdict in `ok` and the accepted form in `wanted`, and one place at the end
 * builds the error from these. An option that is not given keeps its default, and one given twice
 * keeps the later value.
 */
#include "app/AppOptions.h"

#include "app/console/ConsoleFormat.h"
#include "platform/core/Clock.h"

#include <charconv>
#include <limits>

namespace {

// from_chars skips no blanks and takes no '+'; the end test refuses trailing text, so "12" passes
// and "12x" stops at the x and fails.
bool parseInt(const std::string& text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool parseYesNo(const std::string& text, bool& out) {
    if (text == "yes") return out = true, true;
    if (text == "no") return out = false, true;
    return false;
}

}  // namespace

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--strict") {
            o.strict = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "option " + flag + " needs a value";
            return std::nullopt;
        }
        // The next word is the value whatever it looks like: "--data --strict" names a folder
        // "--strict".
        const std::string& value = args[++i];
        long long n = 0;
        // The accepted values, as the error states them.
        std::string wanted;
        // Fills `wanted` before it tests, so "--fps 0" ends as "--fps needs a whole number from 1
        // to 1000, not '0'".
        auto inRange = [&](long long lo, long long hi) {
            wanted = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
            return parseInt(value, n) && n >= lo && n <= hi;
        };
        bool ok = true;
        if (flag == "--data") {
            o.dataDir = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--seed") {
            ok = inRange(0, std::numeric_limits<long long>::max());
            // A refused number is stored too, but `ok` is then false and the options are dropped
            // below.
            o.seed = static_cast<uint64_t>(n);
        } else if (flag == "--fps") {
            ok = inRange(1, 1000);
            o.fps = static_cast<int>(n);
        } else if (flag == "--api-level") {
            ok = inRange(1, 999);
            o.apiLevel = static_cast<int>(n);
        } else if (flag == "--memory-mb") {
            ok = inRange(1, std::numeric_limits<int>::max());
            o.memoryMb = static_cast<int>(n);
        } else if (flag == "--clock") {
            wanted = "a local date and time as YYYY-MM-DD HH:MM:SS";
            // The parse only checks the text; the option keeps it as typed.
            ok = engine::LocalDateTime::parse(value).has_value();
            o.clock = value;
        } else if (flag == "--lang") {
            wanted = "en or zh";
            o.language = engine::languageFromCode(value);
            ok = o.language.has_value();
        } else if (flag == "--online" || flag == "--ads-ready") {
            wanted = "yes or no";
            ok = parseYesNo(value, flag == "--online" ? o.online : o.adsReady);
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
        if (!ok) {
            error = flag + " needs " + wanted + ", not '" + echoInput(value) + "'";
            return std::nullopt;
        }
    }
    return o;
}
