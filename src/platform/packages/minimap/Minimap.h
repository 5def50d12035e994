#pragma once
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class MinimapMarker;

// The corner minimap and the full map it opens. The full map opens and closes by the named
// operations "OpenFullMap", "CloseFullMap" and "ToggleFullMap"; "TutorialStep" is the full map's
// tutorial control.
class Minimap : public Behaviour {
public:
    static constexpr TypeName<Minimap> kTypeName{"Minimap"};

    Minimap();

    // The full map's panel, shown exactly while the full map is open (none: the state alone).
    Ref<GameObject> fullMapPanel;

    // Whether the full map is open (the full-map button's state).
    bool fullMapShown() const { return fullMap_; }
    // Opens or closes the full map, showing or hiding its panel.
    void showFullMap(bool on);
    void toggleFullMap() { showFullMap(!fullMap_); }

    // The tutorial control of the full map: runs the tutorial-step hooks while the tutorial flag is
    // set; does nothing otherwise.
    void tutorialStep();
    // Run by tutorialStep (the game's tutorial decides there whether the map step fires).
    CallbackList<Minimap&> onTutorialStep;

    // The process-wide tutorial flag; true when the process starts.
    static bool tutorialFlag();
    static void setTutorialFlag(bool on);

    // Hides the marker of `object` (its own, else the first below it). Returns false when it has none.
    static bool hideMarker(GameObject* object);
    // The shown markers on active objects, in scene order.
    static std::vector<MinimapMarker*> shownMarkers();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const ClassOperations<Minimap>& classOperations();
    bool fullMap_ = false;
};

}  // namespace engine
