/*
 * Works out, as text, the states a preference store passes through in a run, and checks a reopened
 * store against them. statesOfTheRun replays firstChanges and then secondChanges on an in-memory
 * store, so its list matches a real run only if that run makes the same changes in the same order.
 * expectNextStartHolds then opens the SQLite store on the run's directory and looks for its
 * contents among the states still allowed.
 */
#include "platform/data/StoreRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"

namespace storerun {

void firstChanges(engine::PreferenceStore& store) {
    store.setInt("New", 1);
    store.setString("NewBulk", oldgames::kBulk + "1");
}

void secondChanges(engine::PreferenceStore& store) {
    store.deleteKey("Old3");
    store.setInt("Old4", 44);
    store.setString("OldBulk", oldgames::kBulk + "2");
}

std::string contents(const engine::PreferenceStore& store) {
    std::string text;
    for (const engine::PrefEntry& entry : store.entries()) {
        text += entry.key + "=";
        // Neither int nor float leaves only a string: std::get would throw on any other type.
        if (const int* i = std::get_if<int>(&entry.value))
            text += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&entry.value))
            text += std::to_string(*f);
        else
            text += "text of " + std::to_string(std::get<std::string>(entry.value).size()) + " bytes #" +
                    std::to_string(std::hash<std::string>()(std::get<std::string>(entry.value)));
        text += "\n";
    }
    return text;
}

std::vector<std::string> statesOfTheRun(const oldgames::OldGame& game, bool keysKept) {
    engine::MemoryPreferenceStore store;
    if (game.save && keysKept) {
        for (int i = 0; i < oldgames::kKeys; ++i) store.setInt("Old" + std::to_string(i), i);
        store.setString("OldBulk", oldgames::kBulk);
    }
    std::vector<std::string> states{contents(store)};
    firstChanges(store);
    states.push_back(contents(store));
    secondChanges(store);
    states.push_back(contents(store));
    return states;
}

void expectNextStartHolds(const std::filesystem::path& dir, const std::vector<std::string>& states,
                          const Flushed& run, bool everything) {
    // Index of the oldest state still allowed. With only the first flush reported saved it is 1,
    // so states 1 and 2 pass and state 0 fails.
    const size_t saved = everything ? 2 : run.second ? 2 : run.first ? 1 : 0;
    const std::string held = contents(engine::SqlitePreferenceStore(dir));
    std::string allowed;
    for (size_t k = saved; k < states.size(); ++k) {
        if (held == states[k]) return;
        allowed += "\nor\n" + states[k];
    }
    // Drops the leading line break and "or" but keeps the second line break. `states` must reach
    // past `saved`, or `allowed` is empty and substr throws.
    ADD_FAILURE() << "the next start holds\n" << held << "instead of" << allowed.substr(3);
}

}  // namespace storerun
