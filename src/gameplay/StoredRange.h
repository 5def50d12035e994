#pragma once
#include "persistence/PrefKeys.h"

// Reads an int key of the current slot; a stored value outside lo..hi (a damaged or hand-edited
// save) is written back as the nearest bound, with a log line. An absent key reads as its default
// and stays absent. Returns the value in range.
int clampStored(const IntKey& key, int lo, int hi);

// `value` + 1, or `value` itself at the largest int: a counter never wraps round.
int plusOne(int value);

// The last mission of the chain; there is no mission after it.
inline constexpr int kLastMission = 25;

// Raises the slot's mission number by one, never past the last mission; returns the new number.
int raiseMission();
