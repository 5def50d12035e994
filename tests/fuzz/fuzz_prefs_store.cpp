// Opens a preference store over arbitrary prefs.db and prefs.db-wal bytes. Whatever the bytes, the
// store opens, and a key it reports flushed reads back after reopening, and so does every key it
// loaded. Input: two bytes giving the length of the prefs.db part (big-endian), then prefs.db, then
// prefs.db-wal (absent when empty).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t dbSize = std::min<size_t>(size - 2, static_cast<size_t>(data[0]) << 8 | data[1]);
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "castaway-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) __builtin_trap();
        return fs::path(pattern);
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    writeFile(dir / "prefs.db", data + 2, dbSize);
    if (size - 2 > dbSize) writeFile(dir / "prefs.db-wal", data + 2 + dbSize, size - 2 - dbSize);

    std::vector<engine::PrefEntry> loaded;
    bool flushed = false;
    {
        engine::SqlitePreferenceStore store(dir);
        loaded = store.entries();
        store.setString("Fuzz键", "written \xE5\xB2\x9B");
        store.setInt("FuzzCount", static_cast<int>(size));
        flushed = store.flush();
    }
    engine::SqlitePreferenceStore reopened(dir);
    if (flushed) {
        check(reopened.getString("Fuzz键") == "written \xE5\xB2\x9B");
        check(reopened.getInt("FuzzCount", -1) == static_cast<int>(size));
    }
    for (const engine::PrefEntry& entry : loaded) {
        if (entry.key == "Fuzz键" || entry.key == "FuzzCount") continue;
        check(reopened.hasKey(entry.key));
    }
    return 0;
}
