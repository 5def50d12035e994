// Splits arbitrary console lines into words and resolves every word as a target (/A/B, *NAME,
// #Tag, $Type.Field[i], @Field[i], PANEL:I) against a small game scene. Nothing may crash, a line
// that does not split says why, and so does a target that names nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScene.h"
#include "app/console/ConsoleLine.h"
#include "app/console/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScene* scene = new FuzzScene();  // lives for the whole run
    (void)scene;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (isSkippedConsoleLine(line)) return 0;
    std::string error;
    const auto words = splitConsoleLine(line, error);
    if (!words) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const ConsoleWord& word : *words) {
        const TargetLookup found = resolveTarget(word.text);
        if (!found.object && found.error.empty()) __builtin_trap();
    }
    return 0;
}
