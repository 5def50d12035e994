/*
 * Places each root canvas against its screen or camera, resolves the rectangles below it and
 * gathers the visible graphics into one drawing order. Enabling a canvas enters it in a shared
 * registry, from which both the layout of all canvases and the drawing list start. A layout pass
 * places the root first and then works from parent to child, and it is skipped while a snapshot of
 * its inputs still matches. Gathering runs no layout itself: it splits the graphics into groups by
 * sorting canvas, orders the groups and numbers the result. The scale and canvas group rules that
 * these steps share in spirit are at the end.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Holds plain pointers in order of enabling, without owning them; onDisable and the destructor
// take a canvas out. Callers that need hierarchy order sort by hierarchyKey.
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Returns `a` undivided when `b` is within 1e-12 of zero, so a parent scaled to zero gives a
// finite local scale: safeDivide(2, 0) is 2.
float safeDivide(float a, float b) {
    return std::fabs(b) > 1e-12f ? a / b : a;
}

// Sibling indices from the scene root down, the active scene before the persistent one, into `key`.
void hierarchyKey(const GameObject* object, std::vector<int>& key) {
    key.clear();
    // Built from the object upwards and reversed at the end. Child 2 of child 0 of root 3 in the
    // active scene pushes 2, 0, 3, 0 and becomes {0, 3, 0, 2}. Compared as vectors, a parent's key
    // is a prefix of its descendants' keys and so sorts before them.
    for (const GameObject* g = object; g; g = g->parentObject())
        key.push_back(g->transform().getSiblingIndex());
    const GameObject* root = object;
    while (root->parentObject()) root = root->parentObject();
    // Pushed last so that the reversal puts it first, where it outweighs every sibling index.
    key.push_back(root->scene() == SceneManager::activeScene() ? 0 : 1);
    std::reverse(key.begin(), key.end());
}

// Returns a list of its own, so a layout that enables or disables a canvas does not disturb the
// caller's loop over it.
std::vector<Canvas*> activeRootCanvases() {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : registry())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            keyed.emplace_back();
            hierarchyKey(c->gameObject(), keyed.back().first);
            keyed.back().second = c;
        }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& [key, c] : keyed) out.push_back(c);
    return out;
}

// The settings of the layout components a pass read, as it read them: they are plain fields, so a
// change shows only against a copy.
struct LayoutSettings {
    // The pointer is there to read the component again in unchanged(). The padding is spread into
    // an array, in the order left, right, top, bottom, so that the defaulted comparison covers it.
    struct Grid {
        const GridLayoutGroup* grid;
        Vector2 cellSize, spacing;
        int padding[4];
        GridLayoutGroup::Corner startCorner;
        GridLayoutGroup::StartAxis startAxis;
        TextAnchor childAlignment;
        GridLayoutGroup::Constraint constraint;
        int constraintCount;
        bool operator==(const Grid&) const = default;
    };
    struct Fitter {
        const ContentSizeFitter* fitter;
        ContentSizeFitter::FitMode horizontal, vertical;
        bool operator==(const Fitter&) const = default;
    };
    struct Element {
        const LayoutElement* element;
        bool ignoreLayout;
        bool operator==(const Element&) const = default;
    };
    std::vector<Grid> grids;
    std::vector<Fitter> fitters;
    std::vector<Element> elements;

    static Grid of(const GridLayoutGroup& g) {
        return {&g,
                g.cellSize,
                g.spacing,
                {g.padding.left, g.padding.right, g.padding.top, g.padding.bottom},
                g.startCorner,
                g.startAxis,
                g.childAlignment,
                g.constraint,
                g.constraintCount};
    }
    static Fitter of(const ContentSizeFitter& f) { return {&f, f.horizontalFit, f.verticalFit}; }
    static Element of(const LayoutElement& e) { return {&e, e.ignoreLayout}; }
    // Whether every component read then still has the settings it had (the objects are those
    // read then: the caller has checked that the tree is the same).
    bool unchanged() const {
        for (const Grid& g : grids)
            if (!(of(*g.grid) == g)) return false;
        for (const Fitter& f : fitters)
            if (!(of(*f.fitter) == f)) return false;
        for (const Element& e : elements)
            if (!(of(*e.element) == e)) return false;
        return true;
    }
};

// Lays out `node` inside its parent's rectangle, resolved just before (empty when the parent has no
// RectTransform), then its active children inside its own, so that every rectangle is worked out
// once per pass. Notes the settings of the layout components it reads.
void layoutNode(GameObject& node, bool isRoot, const Rect& parentRect, LayoutSettings& read) {
    Rect own{};
    if (RectTransform* rt = node.getComponent<RectTransform>()) {
        // The root is left out because placeRoot has already set its rectangle.
        if (!isRoot) rt->applyAnchorsWithin(parentRect);
        if (auto* fitter = node.getComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
            read.fitters.push_back(LayoutSettings::of(*fitter));
            fitter->fit();
        }
        // Runs before the loop over the children, so whatever the grid sets on them is in place
        // when their own turn comes.
        if (auto* grid = node.getComponent<GridLayoutGroup>(); grid && grid->enabled()) {
            read.grids.push_back(LayoutSettings::of(*grid));
            grid->layoutChildren();
        }
        // Nothing here acts on the element. It is noted so that a change of ignoreLayout alone is
        // enough to bring about a new pass.
        if (auto* element = node.getComponent<LayoutElement>())
            read.elements.push_back(LayoutSettings::of(*element));
        // Read after the fitter and the grid, so that the children are anchored within the final
        // size and not the one before fitting.
        own = isRoot ? rt->rect() : rt->rectWithin(parentRect);
    }
    Transform& t = node.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* child = t.getChild(i)->gameObject();
        if (child->activeInHierarchy()) layoutNode(*child, false, own, read);
    }
}

struct DrawGroup {
    Canvas* canvas;
    int sortingOrder;
    std::vector<Canvas::DrawItem> items;
};

// The state one gathering shares over all roots. Groups are named by index, not by pointer,
// because opening another may grow the vector and move them.
struct Walk {
    std::vector<DrawGroup>& groups;
    Camera* camera;
    size_t used;  // groups in use; those past it keep their room

    // Opens the next group, for `canvas`, and returns its index.
    size_t open(Canvas* canvas) {
        if (used == groups.size()) groups.emplace_back();
        DrawGroup& g = groups[used];
        g.canvas = canvas;
        g.sortingOrder = canvas->sortingOrder;
        g.items.clear();
        return used++;
    }
};

// `group`, `blocks` and `alpha` are passed by value: a change made here reaches this object's
// graphics and its descendants, but not its siblings. `walk` is shared by the whole recursion.
void collect(GameObject& g, Walk& walk, size_t group, bool blocks, float alpha, bool isRoot) {
    if (!g.activeInHierarchy()) return;
    if (!isRoot) {
        if (Canvas* c = g.getComponent<Canvas>()) {
            // Returning here hides the whole subtree of a disabled nested canvas, not just the
            // graphics on its object.
            if (!c->enabled()) return;
            // Without overrideSorting the graphics stay in the group of the canvas above and mix
            // with its other items in hierarchy order.
            if (c->overrideSorting) group = walk.open(c);
        }
    }
    // Comes before the graphics so that a group also affects those on its own object. Under an
    // inherited alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 when it ignores its
    // parents.
    g.forEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
        if (!cg->enabled()) return;
        if (cg->ignoreParentGroups) {
            alpha = cg->alpha;
            blocks = cg->blocksRaycasts;
        } else {
            alpha *= cg->alpha;
            blocks = blocks && cg->blocksRaycasts;
        }
    });
    g.forEachComponent<Graphic>([&](Graphic* graphic) {
        if (!graphic->isActiveAndEnabled()) return;
        DrawGroup& dg = walk.groups[group];
        // The depth of 0 is a placeholder; fillDrawList numbers the items once the groups are in
        // order.
        dg.items.push_back({graphic, dg.canvas, walk.camera, dg.sortingOrder, 0, blocks, alpha});
    });
    Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i)
        collect(*t.getChild(i)->gameObject(), walk, group, blocks, alpha, false);
}

}  // namespace

// What a pass reads besides the settings: the tree, the rectangles and their places, and the root
// rectangle (the screen and the scale).
struct Canvas::LayoutInputs {
    uint64_t structure = 0, rects = 0, moves = 0;
    Rect root{};
    LayoutSettings settings;

    static LayoutInputs now(const RectTransform& root) {
        return {GameObject::structureVersion(),
                RectTransform::changeCount(),
                Transform::layoutMoves(),
                root.rect(),
                {}};
    }
    // Leaves the settings out: they are filled in during a pass, so a fresh snapshot has none to
    // compare. unchanged() covers them.
    bool sameAs(const LayoutInputs& o) const {
        return structure == o.structure && rects == o.rects && moves == o.moves && root == o.root;
    }
};

Canvas::Canvas() {
    if (gameObject()) RectTransform::of(*gameObject());
}

Canvas::~Canvas() {
    // Does nothing when onDisable has already taken the canvas out.
    std::erase(registry(), this);
    // A system id means something only to the engine that gave it, and by now another engine may
    // be current, or none. systemEngine_ is only compared, not followed, so it may outlive its
    // engine.
    if (systemId_ != 0 && Engine::exists() && &Engine::current() == systemEngine_)
        Engine::current().removeSystem(systemId_);
}

void Canvas::onEnable() {
    auto& r = registry();
    // A second entry would make a root canvas be gathered, and its graphics drawn, twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // The layout system stays from the first enabling to the end (it passes over a disabled
    // canvas), so that showing and hiding a panel costs nothing.
    if (Engine::exists() && systemId_ == 0) {
        // The system can outlast the canvas when the destructor finds another engine current, so
        // it holds a Ref and tests it on each run. Whether the canvas is a root is also asked each
        // time, since reparenting can change it.
        Ref<Canvas> self(this);
        systemEngine_ = &Engine::current();
        systemId_ = Engine::current().addSystem(FramePhase::LateUpdate, [self] {
            Canvas* c = self.get();
            if (c && c->isActiveAndEnabled() && c->isRootCanvas()) c->layout();
        });
    }
}

void Canvas::onDisable() {
    std::erase(registry(), this);
}

Vector2 Canvas::screenSize() const {
    // Both sides must be positive: a size of {1920, 0} counts as not set.
    if (screenSize_.x > 0 && screenSize_.y > 0) return screenSize_;
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        if (Camera* cam = worldCamera.get())
            return {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
    }
    return Screen::size();
}

float Canvas::effectiveScaleFactor() const {
    if (isRootCanvas()) {
        if (auto* scaler = gameObject()->getComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->scaleFor(screenSize());
    }
    // A factor of zero or less becomes 1, because canvasSize and placeRoot divide by the result.
    return scaleFactor > 0 ? scaleFactor : 1;
}

Vector2 Canvas::canvasSize() const {
    float s = effectiveScaleFactor();
    return screenSize() / s;
}

bool Canvas::isRootCanvas() const {
    // A canvas above counts even when it is disabled. Its nested canvases therefore stay hidden
    // with it instead of becoming roots of their own.
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (g->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps climbing after a match, so the topmost canvas wins.
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (Canvas* c = g->getComponent<Canvas>()) root = c;
    return root;
}

Camera* Canvas::eventCamera() const {
    // The root's mode and camera decide; those of a nested canvas are ignored. The cast is only
    // needed because rootCanvas is not const; it changes nothing.
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::of(*gameObject());
}

void Canvas::placeRoot() {
    // A world-space canvas keeps the position, size and scale it was given.
    if (renderMode == RenderMode::WorldSpace) return;
    float s = effectiveScaleFactor();
    // Written back so that readers of the field see the factor in effect. It also means that a
    // canvas whose scaler is later disabled carries on with the last factor.
    scaleFactor = s;
    Vector2 screen = screenSize();
    Vector2 units = screen / s;
    RectTransform& rt = rectTransform();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0.5f, 0.5f});
    rt.setSizeDelta(units);

    Transform& t = transform();
    // The centre of the screen, to match the centred pivot. A 1920x1080 overlay at factor 2 is
    // 960x540 units around (960, 540), and the scale of 2 stretches it over pixels 0 to 1920 and 0
    // to 1080.
    Vector3 position{screen.x / 2, screen.y / 2, 0};
    Quaternion rotation{};
    float worldScale = s;
    // Camera mode without a camera leaves this null and keeps the overlay placement above.
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (cam) {
        const Transform& ct = cam->transform();
        rotation = ct.rotation();
        position = ct.position() + ct.forward() * planeDistance;
        // The height of the view at the canvas plane; dividing by 360 both halves the angle and
        // turns degrees into radians. With a 60 degree view at distance 100 it is 2 * 100 *
        // tan(30°), about 115.5, so a canvas 1080 units high gets a scale of about 0.107.
        float worldHeight = cam->orthographic
                                ? 2 * cam->orthographicSize
                                : 2 * planeDistance * std::tan(cam->fieldOfView * 3.14159265358979f / 360.0f);
        worldScale = safeDivide(worldHeight, units.y);
    }
    t.setPosition(position);
    t.setRotation(rotation);
    // Divides out the parent's scale so that the canvas ends up at worldScale in the world: 2
    // under a parent scaled by 4 needs a local scale of 0.5.
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    t.setLocalScale({safeDivide(worldScale, parentScale.x), safeDivide(worldScale, parentScale.y),
                     safeDivide(worldScale, parentScale.z)});
}

void Canvas::layout() {
    if (!isRootCanvas()) {
        rootCanvas()->layout();
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    // Runs even when the pass below is skipped, so the canvas keeps following its camera and the
    // screen. It must come before the snapshot, which records the root rectangle set here.
    placeRoot();
    // Taken before the pass, so that a pass that changes anything is followed by another.
    LayoutInputs inputs = LayoutInputs::now(rectTransform());
    // The order matters: the settings hold plain component pointers, which may be followed only
    // once sameAs has shown the tree to be the same. If a pass moves a counter from 10 to 12, the
    // snapshot still holds 10, so the next call runs again; when that pass leaves 12 alone, the
    // following ones are skipped.
    if (laidOutFrom_ && laidOutFrom_->sameAs(inputs) && laidOutFrom_->settings.unchanged()) return;
    if (laidOutFrom_) inputs.settings = std::move(laidOutFrom_->settings);  // its lists' room
    // The moved lists still hold the last pass's entries; clearing drops those and keeps the
    // capacity.
    inputs.settings.grids.clear();
    inputs.settings.fitters.clear();
    inputs.settings.elements.clear();
    layoutNode(*gameObject(), true, Rect{}, inputs.settings);
    if (!laidOutFrom_) laidOutFrom_ = std::make_unique<LayoutInputs>();
    *laidOutFrom_ = std::move(inputs);
}

void Canvas::layoutAll() {
    for (Canvas* c : activeRootCanvases()) c->layout();
}

std::vector<Canvas::DrawItem> Canvas::drawList() {
    std::vector<DrawItem> out;
    fillDrawList(out);
    return out;
}

void Canvas::fillDrawList(std::vector<DrawItem>& out) {
    // Kept from call to call: the root canvases with their hierarchy keys, and the groups with
    // their items (a group past `used` keeps its room for a later frame).
    static std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    static std::vector<DrawGroup> groups;
    // Holds pointers into `groups`, so it may be filled only after the last group has been opened.
    static std::vector<DrawGroup*> order;
    size_t rootCount = 0;
    for (Canvas* c : registry()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        if (rootCount == roots.size()) roots.emplace_back();
        hierarchyKey(c->gameObject(), roots[rootCount].first);
        roots[rootCount++].second = c;
    }
    // Sorts only the entries filled in this call. Those past rootCount are left from earlier calls
    // and may point to canvases that are gone.
    std::sort(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(rootCount),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Walk walk{groups, nullptr, 0};
    for (size_t i = 0; i < rootCount; ++i) {
        Canvas* root = roots[i].second;
        walk.camera = root->eventCamera();
        const size_t group = walk.open(root);
        // Each root starts afresh, blocking raycasts and fully opaque.
        collect(*root->gameObject(), walk, group, true, 1, true);
    }
    // Overlay canvases lie over the screen, above every canvas in the world or before a camera;
    // within each kind the sorting order decides. An insertion sort: stable, and there are few.
    auto overlay = [](const DrawGroup* g) {
        // Asks the root, so an overriding canvas nested in an overlay counts as overlay too.
        return g->canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
    };
    auto before = [&](const DrawGroup* a, const DrawGroup* b) {
        // When just one is an overlay, the other goes first and lies beneath: a world canvas with
        // sorting order 50 is still drawn under an overlay with order 0.
        if (overlay(a) != overlay(b)) return overlay(b);
        return a->sortingOrder < b->sortingOrder;
    };
    order.clear();
    for (size_t i = 0; i < walk.used; ++i) {
        DrawGroup* g = &groups[i];
        order.push_back(g);
        // Stops at the first group that is not strictly later, which keeps ties in hierarchy
        // order. Sorting orders 0, 5, 0 come out as first, third, second.
        for (size_t k = order.size() - 1; k > 0 && before(order[k], order[k - 1]); --k)
            std::swap(order[k], order[k - 1]);
    }
    out.clear();
    for (DrawGroup* g : order)
        for (DrawItem& item : g->items) {
            // Numbered across all groups, so depths can be compared between canvases.
            item.depth = static_cast<int>(out.size());
            out.push_back(item);
        }
}

float CanvasScaler::scaleFor(Vector2 screenPixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Without this, a size of zero or less would reach the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0)
        return 1;
    // Blending the logarithms makes opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 1 and -1, hence 0 and a factor of 1, where a plain average would give 1.25.
    float logW = std::log2(screenPixels.x / referenceResolution.x);
    float logH = std::log2(screenPixels.y / referenceResolution.y);
    float match = clamp01(matchWidthOrHeight);
    // Compares the aspect ratios by cross-multiplying. For 1920x1080 against 800x600, 1152000 is
    // at least 864000, so the height alone decides and the factor is 1080 / 600 = 1.8.
    if (heightOnWideScreens &&
        screenPixels.x * referenceResolution.y >= screenPixels.y * referenceResolution.x)
        match = 1;
    return std::exp2(logW + (logH - logW) * match);
}

// Climbs from the object itself, and the first enabled group that is not interactable settles the
// answer. A null object, or one with no groups above it, is allowed.
bool CanvasGroup::allowsInteraction(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->interactable) return false;
            // Only noted here, so that the other groups on the same object are still asked before
            // the climb ends.
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// The same climb for blocksRaycasts. It goes on past canvases up to the scene root unless a group
// ignores its parents.
bool CanvasGroup::allowsRaycasts(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->blocksRaycasts) return false;
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// Multiplies on the way up, including the group that ends the climb: 0.5 on the object and 0.8 on
// a parent that ignores its own parents give 0.4, whatever lies above.
float CanvasGroup::combinedAlpha(const GameObject* object) {
    float alpha = 1;
    for (const GameObject* g = object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            alpha *= cg->alpha;
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) break;
    }
    return alpha;
}

}  // namespace engine
