/*
 * Gathers the declared preference keys into fixed lists for walking them all, wiping a slot or
 * copying one. The wipe and copy lists are written out in their own order, while the kept keys are
 * worked out from the reset flags. Nothing here ties a list to a flag, so a new slot key needs its
 * flags, its entry in kAllKeys and its entries in the other lists set together. The returned spans
 * view static data, which callers may hold but do not own.
 */
#include "persistence/PrefKeys.h"

#include <array>
#include <vector>

namespace {

using namespace keys;

// Slot-scoped keys must stay ahead of the global ones, as allKeys() promises: slotTime is the last
// slot key and graphic the first global one.
constexpr std::array kAllKeys{
    mission.info(),       lastMission.info(),     allCounter.info(),
    axeCount.info(),      pickAxeCount.info(),    knifeCount.info(),
    bowCount.info(),      axeHave.info(),         pickAxeHave.info(),
    knifeHave.info(),     bowHave.info(),         storagebox.info(),
    shelter.info(),       campfire.info(),        tanningrack.info(),
    boat.info(),          clothes1.info(),        clothes.info(),
    tutorial1.info(),     tutorial2.info(),       tutorialScene.info(),
    dataInventory.info(), dataStorage.info(),     dataEquipment.info(),
    health.info(),        hunger.info(),          thirst.info(),
    appleHelp.info(),     coconutHelp.info(),     fiberHelp.info(),
    metalHelp.info(),     stoneHelp.info(),       woodHelp.info(),
    bagPack.info(),       meatTimer.info(),       leatherTimer.info(),
    solt.info(),          slotTime.info(),        graphic.info(),
    volume.info(),        sound.info(),           mode.info(),
    pickItemMode.info(),  dailyReward.info(),     spinValue.info(),
    spinTemp.info(),      privcy.info(),          isAdsPlay.info(),
    rateUs.info(),        dailyRewardDate.info(), language.info(),
};

// The main menu's wipe order.
constexpr std::array kResetKeys{
    mission.info(),     clothes1.info(),     clothes.info(),       shelter.info(),     campfire.info(),
    tanningrack.info(), boat.info(),         storagebox.info(),    axeCount.info(),    axeHave.info(),
    pickAxeHave.info(), pickAxeCount.info(), bowHave.info(),       bowCount.info(),    knifeHave.info(),
    knifeCount.info(),  allCounter.info(),   dataInventory.info(), dataStorage.info(), dataEquipment.info(),
    thirst.info(),      health.info(),       hunger.info(),        appleHelp.info(),   coconutHelp.info(),
    fiberHelp.info(),   metalHelp.info(),    stoneHelp.info(),     woodHelp.info(),    lastMission.info(),
    bagPack.info(),     leatherTimer.info(), meatTimer.info(),     solt.info(),
};

// The save-slot copy's order.
constexpr std::array kCopyKeys{
    mission.info(),      lastMission.info(), allCounter.info(),    axeCount.info(),    axeHave.info(),
    pickAxeCount.info(), pickAxeHave.info(), bowCount.info(),      bowHave.info(),     knifeCount.info(),
    knifeHave.info(),    storagebox.info(),  shelter.info(),       campfire.info(),    tanningrack.info(),
    clothes1.info(),     clothes.info(),     boat.info(),          health.info(),      hunger.info(),
    thirst.info(),       appleHelp.info(),   coconutHelp.info(),   fiberHelp.info(),   metalHelp.info(),
    stoneHelp.info(),    woodHelp.info(),    dataInventory.info(), dataStorage.info(), dataEquipment.info(),
    tutorial1.info(),    tutorial2.info(),   tutorialScene.info(), bagPack.info(),     leatherTimer.info(),
    meatTimer.info(),
};

// Built on the first call and kept from then on, so the span from slotKeptKeys() stays valid. With
// the present flags it holds tutorial1, tutorial2, tutorialScene and slotTime.
const std::vector<KeyInfo>& keptKeys() {
    static const std::vector<KeyInfo> kept = [] {
        std::vector<KeyInfo> out;
        // Goes by the reset flag, not by kResetKeys: a key flagged for reset but absent from that
        // list would be neither kept nor wiped.
        for (const KeyInfo& k : kAllKeys)
            if (k.scope == KeyScope::Slot && !k.reset) out.push_back(k);
        return out;
    }();
    return kept;
}

}  // namespace

std::span<const KeyInfo> allKeys() {
    return kAllKeys;
}

std::span<const KeyInfo> slotResetKeys() {
    return kResetKeys;
}

std::span<const KeyInfo> slotKeptKeys() {
    return keptKeys();
}

// Leaves out solt and slotTime, which SavedGame::SaveSlotsData writes itself for the target slot.
std::span<const KeyInfo> slotCopyKeys() {
    return kCopyKeys;
}

void wipeSlot(int slot) {
    // A slot wiped in part would start a new game with some of the old one.
    engine::PrefsTransaction save;
    // Keys are deleted, not set to a default, because many are tested by presence: a leftover
    // "Shelter2" with any text would still count as built.
    for (const KeyInfo& k : kResetKeys) engine::Prefs::deleteKey(slotKey(k.base, slot));
}
