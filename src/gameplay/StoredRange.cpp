/*
 * Keeps stored numbers within their limits, either by pulling a stray value back or by stopping a
 * count at its top.
 */
#include "gameplay/StoredRange.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Log.h"

int clampStored(const IntKey& key, int lo, int hi) {
    const int stored = key.get();
    // An absent key returns its default unchecked, and nothing is written.
    if (!key.exists() || (stored >= lo && stored <= hi)) return stored;
    const int clamped = std::clamp(stored, lo, hi);
    engine::Log::warning("stored " + key.name() + " = " + std::to_string(stored) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; it now reads " +
                         std::to_string(clamped));
    key.set(clamped);
    return clamped;
}

int plusOne(int value) {
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

int raiseMission() {
    const int mission = keys::mission.get();
    // 24 becomes 25, and 25 or more gives 25.
    const int raised = mission >= kLastMission ? kLastMission : mission + 1;
    keys::mission.set(raised);
    return raised;
}
