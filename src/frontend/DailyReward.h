#pragma once
#include <string_view>

// The daily reward's stored state: the prize waiting for the next game scene ("SpinValue"),
// whether the reward is spent ("DailyReward") and the local date it was taken.

// Stores prize `prize` (1..6; 0 stores none) as taken today, marks the reward spent and plays
// the spark sound.
void takeDailyReward(int prize);

// The daily-rewards calendar's claim: "Apple" 1, "Meat" 2, "Coconut" 3, "Wood" 4, "Stone" 5 and
// "Metal" 6 become the waiting prize (other names none); the reward is spent either way.
void claimCalendarReward(std::string_view rewardName);

// True unless the reward was spent today: on another day, before or after today, or on a day that
// was never stored.
bool dailyRewardDueAgain();
