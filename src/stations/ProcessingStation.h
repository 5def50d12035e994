#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemDataBaseList.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "stations/StationLayout.h"

class BackpackSupplies;
class Inventory;

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One ingredient of a station: the item of which the backpack must hold `amount` units, and
// that many are taken.
struct StationIngredient {
    const char* itemName;
    int32_t amount;
};

// What one kind of station takes, shows, stores and makes.
struct StationRecipe {
    const char* kind;                      // the component's name, for log lines
    station_layout::StationButton button;  // its button under the object tagged "PickupButton"
    const FloatKey* progressKey;           // the fill stored while a process is under way
    std::vector<StationIngredient> ingredients;
    bool showsEffect;                   // the station has an effect, shown while the process runs
    station_layout::Notice doneNotice;  // the notice that says the product is ready
    int productId;
};

// A station that turns ingredients into a product over about a thousand frames: the campfire and
// the tanning rack. Within 3 units of the player its button (and its display) shows;
// the ring from 3 to 4 units hides them. A press takes the ingredients and starts the fill bar
// `cookfill`, whose value is stored under the recipe's key every frame, so that the process
// resumes when the game scene is entered again. A full bar puts one product into the backpack.
// Each kind keeps its own class-wide flags, shared by all stations of that kind.
class ProcessingStation : public engine::Behaviour {
public:
    // Registers CookedItem, CraftButtonFill, additem, SaveDataAfterDel and ErrorDlg by name.
    explicit ProcessingStation(StationRecipe recipe);

    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> PickupButton;
    float distance = 0;
    engine::Ref<Inventory> _inventory;
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    engine::Ref<engine::Image> cookfill;
    // Its notices: resources missing, and the recipe's done notice: the product is ready.
    engine::Ref<engine::GameObject> ItemCraftNotificationdlg;
    std::vector<std::string> listitem;
    std::vector<int32_t> listitemamount;

    // Finds the player, the button and the backpack. A stored fill resumes the process (display
    // shown, no ingredients taken, effect left hidden); without one the kind starts idle.
    void start() override;
    // The proximity step: shows the button and display inside 3 units, hides them between 3 and 4
    // units; nothing changes at other distances. While a process runs only the display shows.
    void update() override;

    // The button: with enough of every ingredient, takes them, hides the button and starts the
    // process, all stored at once; otherwise shows the resources-missing notice for 2 s and takes
    // nothing. Ignored while a process runs.
    void CookedItem();
    // The process: after each frame the fill rises by 0.001 and is stored; a full bar clears the
    // key, empties the bar, frees the button and hands out the product, stored together.
    engine::Routine CraftButtonFill();
    // Shows the done notice for 2 s and puts one product into the backpack: onto a stack with room,
    // else into a free slot; a full backpack shows the inventory-full notification and the product
    // is lost.
    void additem();
    // Writes the backpack record without the ingredients taken (the scene's backpack supplies).
    void SaveDataAfterDel();
    // Hides the notice dialog and every one of its children.
    void ErrorDlg();

    const StationRecipe& recipe() const { return recipe_; }
    // True while this kind of station has no process under way.
    bool idle() { return idleFlag(); }

protected:
    // The kind's class-wide `flag` (no process under way) and `Buttonflag` (button may show).
    virtual bool& idleFlag() = 0;
    virtual bool& buttonFlag() = 0;
    // Runs when a product is ready, before it is handed out.
    virtual void onProductReady() {}

    // The backpack supplies of the station's scene; nullptr when it has none.
    BackpackSupplies* supplies();

private:
    void showNotice(station_layout::Notice which);
    void startProcess();

    StationRecipe recipe_;
    float fill_ = 0;  // the process's progress, mirrored on cookfill
    engine::RoutineId process_;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<ProcessingStation>& classOperations();
};
