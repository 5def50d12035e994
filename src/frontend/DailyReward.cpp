#include "frontend/DailyReward.h"

#include <array>

#include "persistence/PrefKeys.h"
#include "platform/core/Clock.h"
#include "services/SoundManager.h"

void takeDailyReward(int prize) {
    // With 0, a prize already waiting is kept, while the reward is still marked spent below.
    if (prize > 0) keys::spinValue.set(prize);
    keys::dailyReward.set("false");
    keys::dailyRewardDate.set(engine::Clock::now().dateText());
    if (SoundManager* sound = SoundManager::Instance()) sound->SparkSoundfun();
}

void claimCalendarReward(std::string_view rewardName) {
    static constexpr std::array<std::string_view, 6> kPrizes{"Apple", "Meat",  "Coconut",
                                                             "Wood",  "Stone", "Metal"};
    int prize = 0;
    // The prize is the index plus one: "Coconut" at index 2 gives 3, and an unknown name leaves 0.
    for (size_t i = 0; i < kPrizes.size(); ++i)
        if (rewardName == kPrizes[i]) prize = static_cast<int>(i) + 1;
    takeDailyReward(prize);
}

bool dailyRewardDueAgain() {
    // Only a reward taken today is spent: a date after today (a clock once set ahead) counts as
    // none taken, so that it cannot lock the reward until that day.
    return keys::dailyRewardDate.get() != engine::Clock::now().dateText();
}
