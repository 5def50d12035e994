/*
 * Tests whether a press at the middle of a UI object's rectangle would get to that object.
 * reachAtCentre() rules out hidden objects first, then projects the centre to the screen, and only
 * for a point on the screen asks the EventSystem what lies on top there. The answer depends on the
 * canvases' current draw list and layout, so both must be up to date.
 */
#include "platform/ui/PointerReach.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

// The object a press at or below `object` ends up with, as EventSystem delivers it.
GameObject* pressHandlerOf(GameObject* object) {
    // A down handler anywhere up the chain wins over a click handler, even a nearer one.
    if (GameObject* down = events::handlerOf<IPointerDownHandler>(object)) return down;
    return events::handlerOf<IPointerClickHandler>(object);
}

// False when every graphic at or below `target` is drawn fully transparent (none drawn: true,
// since a plain container shows what its children show).
bool drawnVisibly(const GameObject& target) {
    bool any = false;
    for (const Canvas::DrawItem& item : Canvas::drawList()) {
        if (!isAtOrBelow(item.graphic->gameObject(), &target)) continue;
        any = true;
        if (item.alpha > 0) return true;
    }
    return !any;
}

}  // namespace

// Walks up the parents from `object`; a null on either side gives false.
bool isAtOrBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* g = object; g; g = g->parentObject())
        if (g == ancestor) return true;
    return false;
}

PointerReach reachAtCentre(GameObject& target) {
    PointerReach reach;
    if (!target.activeInHierarchy() || !drawnVisibly(target)) return reach;
    const Canvas* canvas = target.getComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const auto corners = RectTransform::of(target).worldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle wherever the pivot is:
    // (100, 50) and (300, 150) give (200, 100).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Stays positive without a camera, so an overlay canvas never counts as behind one.
    float depth = 1;
    if (camera) {
        const Vector3 onScreen = camera->worldToScreenPoint(centre);
        reach.point = {onScreen.x, onScreen.y};
        depth = onScreen.z;
    } else {
        reach.point = {centre.x, centre.y};
    }
    const Vector2 screen = Screen::size();
    reach.behindCamera = depth <= 0;
    if (reach.behindCamera || reach.point.x < 0 || reach.point.y < 0 || reach.point.x > screen.x ||
        reach.point.y > screen.y) {
        reach.outcome = PointerReach::Outcome::OffScreen;
        return reach;
    }
    reach.cover = EventSystem::objectAt(reach.point);
    const GameObject* handler = pressHandlerOf(&target);
    // A hit outside the target still counts when both lead to the same handler, such as a label
    // and an icon under one button. The null checks keep two objects without a handler from
    // matching.
    const bool reached = isAtOrBelow(reach.cover, &target) ||
                         (reach.cover && handler && pressHandlerOf(reach.cover) == handler);
    reach.outcome = reached ? PointerReach::Outcome::Reached : PointerReach::Outcome::Covered;
    if (reached) reach.cover = nullptr;
    return reach;
}

}  // namespace engine
