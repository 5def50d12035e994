// Runs a whole console session, one command a line, on a game started afresh: any command of any
// kind, in the privacy scene, the menu, the game scene and across scene changes. Whatever the
// lines, nothing may crash. Commands that only take time are held to short runs (a session is a
// few seconds of game time), and `screenshot` is left out (it writes files where it is told).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSession.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleLine.h"

namespace {

constexpr size_t kMostLines = 48;

// The largest number each time-taking command gets, by the index of its word.
struct TimeCap {
    std::string_view command;
    size_t word;  // counting the command as 0
    float most;
};
constexpr TimeCap kCaps[] = {{"frames", 1, 240}, {"seconds", 1, 4}, {"touch", 3, 2}};

// `line` with its time-taking numbers held to their caps (a walk at its own speed), nullopt for a
// line left out.
std::optional<std::string> tamed(std::string_view line) {
    std::string error;
    const auto words = splitConsoleLine(line, error);
    if (!words || words->empty()) return std::string(line);
    const std::string& command = words->front().text;
    if (command == "screenshot") return std::nullopt;
    std::vector<std::string> texts;
    for (const ConsoleWord& word : *words) texts.push_back(word.quoted ? quoteText(word.text) : word.text);
    bool changed = false;
    for (const TimeCap& cap : kCaps) {
        if (command != cap.command || texts.size() <= cap.word) continue;
        const std::optional<float> value = parseFloatWord(texts[cap.word]);
        if (value && !(*value <= cap.most)) {
            texts[cap.word] = std::to_string(static_cast<int>(cap.most));
            changed = true;
        }
    }
    // walk X Z [SPEED] | walk TARGET [SPEED]: a slow walk could take for ever.
    const size_t walkWords = texts.size() > 1 && parseFloatWord(texts[1]) ? 3 : 2;
    if (command == "walk" && texts.size() > walkWords) {
        texts.resize(walkWords);
        changed = true;
    }
    if (!changed) return std::string(line);
    std::string out;
    for (const std::string& text : texts) out += (out.empty() ? "" : " ") + text;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    for (size_t at = 0; at <= input.size() && lines.size() < kMostLines;) {
        const size_t end = std::min(input.find('\n', at), input.size());
        if (const std::optional<std::string> line = tamed(input.substr(at, end - at))) lines.push_back(*line);
        at = end + 1;
    }
    FuzzSession::emptyFolder();
    FuzzSession session;
    for (const std::string& line : lines)
        if (!session.run(line)) break;
    return 0;
}
