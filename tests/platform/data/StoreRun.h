#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/OldGames.h"
#include "platform/data/PreferenceStore.h"

// One run of the store for the fault, kill and power-cut tests: it starts on an old game, then makes
// two flushes of changes; the next start must hold one of the states those flushes leave.
namespace storerun {

// What a run reported of its flushes.
struct Flushed {
    bool first = false;
    bool second = false;
};

// The changes of the two flushes of a run.
void firstChanges(engine::PreferenceStore& store);
void secondChanges(engine::PreferenceStore& store);

// Every key of `store` with its value (long texts by their size and hash), one line each.
std::string contents(const engine::PreferenceStore& store);

// The contents of the store before the run on `game`, after its first flush and after its second;
// `keysKept` false for a game whose keys the store cannot take over (a damaged file).
std::vector<std::string> statesOfTheRun(const oldgames::OldGame& game, bool keysKept = true);

// Checks that the next start on `dir` holds every change whose flush said it was saved: it holds the
// store as one of the flushes left it, that of the last flush that said so or a later one (a flush
// that failed in its sync may be on the disk all the same), never a mix; with `everything`, as the
// last one left it.
void expectNextStartHolds(const std::filesystem::path& dir, const std::vector<std::string>& states,
                          const Flushed& run, bool everything);

}  // namespace storerun
