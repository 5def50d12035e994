#include "app/AppOptions.h"

#include <charconv>

namespace {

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
        const std::string& value = args[++i];
        long long n = 0;
        bool ok = true;
        if (flag == "--data") {
            o.dataDir = value;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--seed") {
            ok = parseInt(value, n) && n >= 0;
            o.seed = static_cast<uint64_t>(n);
        } else if (flag == "--fps") {
            ok = parseInt(value, n) && n > 0 && n <= 1000;
            o.fps = static_cast<int>(n);
        } else if (flag == "--api-level") {
            ok = parseInt(value, n) && n > 0 && n < 1000;
            o.apiLevel = static_cast<int>(n);
        } else if (flag == "--memory-mb") {
            ok = parseInt(value, n) && n > 0 && n < (1LL << 31);
            o.memoryMb = static_cast<int>(n);
        } else if (flag == "--online") {
            ok = parseYesNo(value, o.online);
        } else if (flag == "--ads-ready") {
            ok = parseYesNo(value, o.adsReady);
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + flag + ": " + value;
            return std::nullopt;
        }
    }
    return o;
}
