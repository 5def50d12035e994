#include "platform/packages/minimap/Minimap.h"

#include "platform/core/GameObject.h"
#include "platform/packages/minimap/MinimapMarker.h"

namespace engine {
namespace {

bool g_tutorialFlag = true;

}  // namespace

Minimap::Minimap() {
    registerOperation("OpenFullMap", [this](const OpArg&) { showFullMap(true); });
    registerOperation("CloseFullMap", [this](const OpArg&) { showFullMap(false); });
    registerOperation("ToggleFullMap", [this](const OpArg&) { showFullMap(!fullMap_); });
    registerOperation("TutorialStep", [this](const OpArg&) { tutorialStep(); });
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
    for (MinimapMarker* m : GameObject::findObjectsOfType<MinimapMarker>())
        if (m->shown) out.push_back(m);
    return out;
}

}  // namespace engine
