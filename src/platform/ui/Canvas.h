#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Camera;
class Engine;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas (no canvas above it) in screen space covers the screen:
// its rectangle is the screen size divided by scaleFactor, and world space below it is screen
// pixels (overlay) or the plane `planeDistance` in front of worldCamera (camera mode). A nested
// canvas is laid out like any rectangle; with overrideSorting it draws by its own sortingOrder.
// Adding a Canvas adds a RectTransform when the object has none.
class Canvas : public Component {
public:
    static constexpr TypeName<Canvas> kTypeName{"Canvas"};

    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;    // camera mode and world space; camera mode without one acts as overlay
    float planeDistance = 100;  // camera mode: distance of the canvas plane from the camera
    float scaleFactor = 1;      // screen pixels per canvas unit; a CanvasScaler on the object sets it
    int sortingOrder = 0;       // higher draws on top (root canvases and overrideSorting ones)
    bool overrideSorting = false;

    // The screen size in pixels this canvas covers: the size set here, else the camera's pixel
    // size in camera mode, else Screen's size.
    Vector2 screenSize() const;
    // Fixes the covered screen size; a zero size follows the screen again.
    void setScreenSize(Vector2 pixels) { screenSize_ = pixels; }

    // The scale factor in effect: the CanvasScaler's on a root canvas, else scaleFactor.
    float effectiveScaleFactor() const;
    // A root screen-space canvas's size in canvas units (screen size / scale factor).
    Vector2 canvasSize() const;

    // True when no Canvas sits above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera whose view the UI below is seen through: nullptr for an overlay canvas.
    Camera* eventCamera() const;
    RectTransform& rectTransform() const;

    // Resolves every rectangle under this canvas (anchors, grid layouts, size fitters); a nested
    // canvas lays out from its root. Leaves inactive subtrees alone. A pass that would come out as
    // the last one did (it changed nothing, and nothing it reads has changed since) is not made.
    void layout();
    // Lays out every active root canvas of the loaded scenes; it also runs every frame after
    // lateUpdate.
    static void layoutAll();

    // One visible graphic, in drawing order.
    struct DrawItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;  // the canvas whose sorting applies (a root or an overriding one)
        Camera* camera = nullptr;  // the event camera of the root canvas
        int sortingOrder = 0;
        int depth = 0;  // position in the drawing order; higher draws on top
        bool blocksRaycasts = true;
        float alpha = 1;  // product of the CanvasGroup alphas above it
    };
    // Every active, enabled graphic under the active canvases, first drawn first: by sorting
    // order, then canvas order in the hierarchy, then hierarchy order (children after parents,
    // later siblings after earlier ones).
    static std::vector<DrawItem> drawList();
    // The same list into `out`, in place of what it held. Once the lists it keeps have grown to the
    // interface's size, a frame's gathering takes nothing from the heap.
    static void fillDrawList(std::vector<DrawItem>& out);

    ~Canvas() override;
    void onEnable() override;
    void onDisable() override;

private:
    void placeRoot();
    struct LayoutInputs;
    // What the last pass was worked out from; nullptr before the first.
    std::unique_ptr<LayoutInputs> laidOutFrom_;
    Vector2 screenSize_{};
    int systemId_ = 0;
    const Engine* systemEngine_ = nullptr;  // the engine the layout system runs in
};

// Sets its canvas's scaleFactor during layout: a fixed factor, or one that scales a reference
// resolution to the screen (matchWidthOrHeight 0 follows the width, 1 the height).
class CanvasScaler : public Component {
public:
    static constexpr TypeName<CanvasScaler> kTypeName{"CanvasScaler"};

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    // On a screen at least as wide (for its height) as the reference, follow the height alone, so
    // that the reference's height always fits.
    bool heightOnWideScreens = false;

    // The scale factor for a screen of `screenPixels`.
    float scaleFor(Vector2 screenPixels) const;
};

}  // namespace engine
