// Reads arbitrary text as each record type the game loads from data/ (the first byte picks the
// type). A record that reads must write a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "ads/AdsConfig.h"
#include "content/island/IslandLayout.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/GamePlayLayout.h"
#include "gameplay/MissionTable.h"
#include "items/BlueprintDatabase.h"
#include "items/KeyBindings.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace {

template <class T>
void roundTrip(std::string_view text) {
    T record;
    if (!engine::json::read(text, record)) return;
    const std::string written = engine::json::write(record);
    T again;
    if (!engine::json::read(written, again)) __builtin_trap();
    if (engine::json::write(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    using Reader = void (*)(std::string_view);
    static constexpr Reader kReaders[] = {roundTrip<ItemDataBaseList>, roundTrip<BlueprintDatabase>,
                                          roundTrip<KeyBindings>,     roundTrip<MissionTable>,
                                          roundTrip<AdsConfig>,        roundTrip<IslandLayout>,
                                          roundTrip<GamePlayLayout>,   roundTrip<FrontEndLayout>};
    kReaders[data[0] % std::size(kReaders)](text);
    return 0;
}
