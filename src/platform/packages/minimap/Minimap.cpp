/*
 * Keeps the full map's open state and a list of live map markers. The named open, close and toggle
 * operations all end in showFullMap, so state and panel change together. Markers join and leave
 * the shared list as they are constructed and destroyed, but shownMarkers searches the scene
 * instead.
 */
#include "platform/packages/minimap/Minimap.h"

#include <algorithm>
#include <vector>

#include "platform/core/ClassWide.h"
#include "platform/core/GameObject.h"
#include "platform/packages/minimap/MinimapMarker.h"

namespace engine {
namespace {

ClassWide<bool> g_tutorialFlag{true};

// Built on first use, so it is ready however early a marker is constructed. The pointers don't own
// their markers.
std::vector<MinimapMarker*>& markers() {
    static std::vector<MinimapMarker*> live;
    return live;
}

}  // namespace

const ClassOperations<Minimap>& Minimap::classOperations() {
    using Ops = ClassOperations<Minimap>;
    static const Ops ops{
        Ops::bound("OpenFullMap", &Minimap::showFullMap, true),
        Ops::bound("CloseFullMap", &Minimap::showFullMap, false),
        Ops::op("ToggleFullMap", &Minimap::toggleFullMap),
        Ops::op("TutorialStep", &Minimap::tutorialStep),
    };
    return ops;
}

MinimapMarker::MinimapMarker() {
    markers().push_back(this);
}

MinimapMarker::~MinimapMarker() {
    auto& live = markers();
    // Prevents a dangling pointer and keeps the remaining markers in creation order.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<MinimapMarker*>& MinimapMarker::all() {
    return markers();
}

Minimap::Minimap() {
    bindOperations(classOperations());
}

void Minimap::showFullMap(bool on) {
    // Set before the panel changes, so code run by setActive already reads the new state.
    fullMap_ = on;
    if (GameObject* panel = fullMapPanel.get()) panel->setActive(on);
}

void Minimap::tutorialStep() {
    if (g_tutorialFlag) onTutorialStep.invoke(*this);
}

bool Minimap::tutorialFlag() {
    return g_tutorialFlag;
}

void Minimap::setTutorialFlag(bool on) {
    g_tutorialFlag = on;
}

// A marker that was already hidden still gives true.
bool Minimap::hideMarker(GameObject* object) {
    if (!object) return false;
    MinimapMarker* marker = object->getComponent<MinimapMarker>();
    if (!marker) marker = object->getComponentInChildren<MinimapMarker>(true);
    if (!marker) return false;
    marker->shown = false;
    return true;
}

std::vector<MinimapMarker*> Minimap::shownMarkers() {
    std::vector<MinimapMarker*> out;
    // Filters on the flag alone; a marker's missions are not consulted.
    for (MinimapMarker* m : GameObject::findObjectsOfType<MinimapMarker>())
        if (m->shown) out.push_back(m);
    return out;
}

}  // namespace engine
