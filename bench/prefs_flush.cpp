// Flushing one changed key: the SQLite store (one small WAL transaction) against a store that
// rewrites its whole file as JSON on every flush (write, fsync, rename, fsync the folder). Both are
// durable when they return. After the runs, the ratio of the two is printed for each store size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/data/TextFile.h"
#include "report/BenchReport.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "castaway-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Ints, floats and short strings in turn, as the game's keys are.
void fill(engine::PreferenceStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (i % 3 == 0)
            store.setInt(key, i);
        else if (i % 3 == 1)
            store.setFloat(key, static_cast<float>(i) * 0.25f);
        else
            store.setString(key, "Done, value number " + std::to_string(i));
    }
}

nlohmann::json toJson(const engine::PreferenceStore& store) {
    nlohmann::json all = nlohmann::json::object();
    for (const engine::PrefEntry& e : store.entries()) {
        std::visit(
            [&](const auto& v) {
                all[e.key] = {{"type", static_cast<int>(e.type)}, {"value", v}};
            },
            e.value);
    }
    return all;
}

void BM_SqliteFlushOneKey(benchmark::State& state) {
    ScratchFolder folder;
    engine::SqlitePreferenceStore store(folder.path());
    fill(store, static_cast<int>(state.range(0)));
    store.flush();
    int value = 0;
    for (auto _ : state) {
        store.setInt("Key0", ++value);
        store.flush();
    }
    if (store.hasPendingChanges()) state.SkipWithError("the flush did not go through");
}

void BM_WholeFileRewriteOneKey(benchmark::State& state) {
    ScratchFolder folder;
    engine::MemoryPreferenceStore store;
    fill(store, static_cast<int>(state.range(0)));
    const fs::path file = folder.path() / "prefs.json";
    int value = 0;
    for (auto _ : state) {
        store.setInt("Key0", ++value);
        if (!engine::writeTextFile(file, toJson(store).dump())) state.SkipWithError("the rewrite failed");
    }
}

BENCHMARK(BM_SqliteFlushOneKey)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFileRewriteOneKey)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    for (const char* keys : {"100", "1000", "10000"})
        reporter.ratio(std::string("flush_one_key_sqlite_vs_whole_file_rewrite keys=") + keys,
                       std::string("BM_SqliteFlushOneKey/") + keys,
                       std::string("BM_WholeFileRewriteOneKey/") + keys);
    return bench::runAll(argc, argv, reporter);
}
