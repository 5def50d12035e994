#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

// The pause screen's save buttons: copies the current slot into slot 1 or 2 and shows the slots'
// dates. Its three widgets are the game scene controller's SaveSlot1_Text, SaveSlot2_Text and
// SaveGameLoading; the scene wiring hands them over.
class SavedGame : public engine::Behaviour {
public:
    static constexpr engine::TypeName<SavedGame> kTypeName{"SavedGame"};

    SavedGame();

    engine::Ref<engine::Text> SaveSlot1_Text;
    engine::Ref<engine::Text> SaveSlot2_Text;
    engine::Ref<engine::GameObject> SaveGameLoading;

    // Shows the stored dates "Time1" and "Time2" on their labels; a label whose date is absent keeps
    // its text.
    void onEnable() override;

    // Makes `slot` (1 or 2) an exact copy of the current slot's saved game (a key the current slot
    // lacks is deleted in the target), marks it played, dates it, flushes the store and shows the
    // date. Any other slot is refused.
    void SaveSlotsData(int slot);
    // Copies the int `id` + current slot to `id` + `slot`; an absent key is deleted in the target,
    // except "BagPack", which the target then gets as 1.
    void setIntValue(const std::string& id, int slot);
    // Copies the text `id` + current slot to `id` + `slot`; an absent key is deleted in the target.
    void setStringValue(const std::string& id, int slot);
    // Copies the float `id` + current slot to `id` + `slot`; an absent key is deleted in the target.
    void setFloatValue(const std::string& id, int slot);
    // Hides the saving indicator one real second after it starts (game time may be stopped).
    engine::Routine LoadFun();

private:
    void showDate(const engine::Ref<engine::Text>& label, int slot) const;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<SavedGame>& classOperations();
};
