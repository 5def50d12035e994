/*
 * Audits the interface as it is drawn and returns one line of text for each finding.
 * interfaceFaults takes the canvas draw list once and goes over it for controls, texts, blank
 * pictures and the HUD over panels. The first two passes share `modalDepth`, the depth of the
 * topmost cover, and ignore what lies beneath it. Only the text pass reads the two captures, which
 * must show the same frame as the draw list, or the boxes and the pixels would not match. Boxes
 * are in screen pixels with y up; the captures count rows from the top.
 */
#include "app/console/InterfaceCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <utility>

#include "app/console/FrameContrast.h"
#include "content/scenes/ModalShade.h"
#include "platform/core/GameObject.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

// Sizes are judged as if the screen had 720 lines: 27 px on 1080 lines counts as 18.
constexpr float kSmallestPixelsAt720 = 18;
constexpr float kTitlePixelsAt720 = 32;
constexpr float kBodyContrast = 4.5f, kTitleContrast = 3;
constexpr float kBlankPicturePixels = 32;

// The objects a player sees as the HUD: the touch controls, the hotbar, the tool bar, the minimap
// and the buttons that open the panels.
bool isHud(const GameObject* g) {
    // Climbs the parents, so a picture deep inside the hotbar counts too. Names match whole,
    // except that anything starting with `Button-` passes; an object renamed in a scene drops out
    // of the check unless the name is changed here as well.
    for (; g; g = g->parentObject()) {
        if (g->getComponent<engine::TouchControl>()) return true;
        const std::string& n = g->name();
        if (n == "Panel - Hotbar" || n == "ToolBar" || n == "ToolBarToggle" || n == "MiniMap" ||
            n == "SideBar" || n.rfind("Button-", 0) == 0)
            return true;
    }
    return false;
}

// The panels and dialogs a player opens; the HUD must not draw over them.
bool isPanel(const GameObject& g) {
    // Judges this object alone; callers that want the panel around an object climb the parents
    // themselves.
    if (g.getComponent<ModalShade>()) return true;
    static const std::set<std::string> kPanels{"CraftPanel",        "TaskPanel",      "Panel - Storage",
                                               "Panel - Equipment", "Backpack Small", "Backpack Medium",
                                               "Backpack Large",    "StoryPanel",     "FullMap",
                                               "LoadingImage",      "Dropdown List",  "SplitControls"};
    return kPanels.count(g.name()) > 0;
}

std::string pathOf(const GameObject* g) {
    std::string path;
    // Walks from the object up and puts each name in front, so the root comes first:
    // /Canvas/ToolBar/Icon.
    for (; g; g = g->parentObject()) path = "/" + g->name() + path;
    return path;
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

struct ScreenBox {
    float left, bottom, right, top;  // screen pixels, y up
    bool inFront = true;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    // Asks for more than one shared pixel on both axes, so neighbours that only touch do not
    // count: 0..100 and 99.5..200 share half a pixel.
    bool overlaps(const ScreenBox& o) const {
        return std::min(right, o.right) - std::max(left, o.left) > 1 &&
               std::min(top, o.top) - std::max(bottom, o.bottom) > 1;
    }
};

// The upright box around the rectangle's corners, so a rotated one gets a larger box than it
// fills. Without an event camera the corners are taken as screen pixels already.
ScreenBox screenBoxOf(GameObject& g) {
    const engine::Canvas* canvas = g.getComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    // Starts inside out, so the first corner sets all four sides.
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : engine::RectTransform::of(g).worldCorners()) {
        engine::Vector3 s = camera ? camera->worldToScreenPoint(c) : c;
        // One corner behind the camera is enough to mark the box, as its projected position means
        // nothing.
        if (camera && s.z <= 0) box.inFront = false;
        box.left = std::min(box.left, s.x);
        box.right = std::max(box.right, s.x);
        box.bottom = std::min(box.bottom, s.y);
        box.top = std::max(box.top, s.y);
    }
    return box;
}

bool isControl(const GameObject& g) {
    // A Selectable decides alone: while it is disabled or not interactable the object is no
    // control, even with a touch control beside it.
    if (auto* s = g.getComponent<engine::Selectable>()) return s->isInteractable() && s->enabled();
    return g.getComponent<engine::TouchControl>() != nullptr;
}

}  // namespace

std::vector<std::string> interfaceFaults(const engine::FramePixels& withTexts,
                                         const engine::FramePixels& without,
                                         const std::vector<engine::DrawnText>& texts) {
    std::vector<std::string> faults;
    const std::vector<engine::Canvas::DrawItem> items = engine::Canvas::drawList();
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    const float toLines720 = 720.0f / screenH;

    // Controls: reached at their centre, and wholly on the screen. The HUD behind an open panel or
    // a dialog's shade is meant to be out of reach; a control of a panel is not.
    std::set<const GameObject*> shades;
    // A dialog's shade can be another object than the one that holds the ModalShade, so isPanel
    // would not know it.
    for (ModalShade* m : GameObject::findObjectsOfType<ModalShade>())
        if (GameObject* shade = m->shade.get()) shades.insert(shade);
    auto panelOf = [&](const GameObject* g) -> const GameObject* {
        for (; g; g = g->parentObject())
            if (isPanel(*g) || shades.count(g)) return g;
        return nullptr;
    };
    // What a dialog's shade, an open list or the loading picture lies over is out of reach and
    // out of sight on purpose: the topmost such cover's depth.
    int modalDepth = -1;
    // Taking the highest matters when covers are stacked: with shades at depths 12 and 40, the
    // control and text passes look only at items from 40 up.
    for (const auto& item : items) {
        const GameObject* g = item.graphic->gameObject();
        if (item.alpha > 0 && (shades.count(g) || g->name() == "LoadingImage" ||
                               g->name() == "Dropdown List" || g->name() == "Fadebackground"))
            modalDepth = std::max(modalDepth, item.depth);
    }
    std::set<const GameObject*> controls;
    for (const auto& item : items) {
        GameObject* g = item.graphic->gameObject();
        // The insert comes last so that an item skipped for its alpha or depth does not use up the
        // object's one check.
        if (item.alpha <= 0 || item.depth < modalDepth || !isControl(*g) || !controls.insert(g).second)
            continue;
        const ScreenBox box = screenBoxOf(*g);
        if (!box.inFront) continue;  // a world sign behind the camera is not on the screen at all
        const engine::PointerReach reach = engine::reachAtCentre(*g);
        if (reach.outcome == engine::PointerReach::Outcome::NotShown) continue;
        // One pixel of slack on each side lets rounding at the screen's edge pass.
        if (box.left < -1 || box.bottom < -1 || box.right > screenW + 1 || box.top > screenH + 1)
            faults.push_back(pathOf(g) + " lies partly off the screen");
        else if (reach.outcome == engine::PointerReach::Outcome::Covered &&
                 !(panelOf(g) == nullptr && panelOf(reach.cover) != nullptr))
            faults.push_back(pathOf(g) + " cannot be pressed at its centre: " +
                             (reach.cover ? "covered by " + pathOf(reach.cover)
                                          : std::string("nothing takes the pointer")));
    }

    // Texts: big enough, inside their rectangles, and standing out from what lies behind them.
    std::unordered_map<const engine::Graphic*, int> depthOf;
    for (const auto& item : items) depthOf[item.graphic] = item.depth;
    for (const engine::DrawnText& drawn : texts) {
        const engine::Text* text = drawn.text;
        // The count must come first: operator[] would add a text that is not in the draw list, at
        // depth 0.
        if (!depthOf.count(text) || depthOf[text] < modalDepth ||
            text->text.find_first_not_of(" \n") == std::string::npos)
            continue;
        GameObject* g = text->gameObject();
        const float at720 = static_cast<float>(drawn.pixelSize) * toLines720;
        const std::string name = pathOf(g) + " \"" + text->text.substr(0, 40) + "\"";
        // Half a pixel of slack: 26 px on 1080 lines is 17.33 and is reported, 17.5 would pass.
        if (at720 + 0.5f < kSmallestPixelsAt720)
            faults.push_back(name + " is drawn at " + number(at720) + " px on 720 lines, below 18");
        if (drawn.overflows) faults.push_back(name + " does not fit its rectangle (cut or overflowing)");
        const ScreenBox box = screenBoxOf(*g);
        if (!box.inFront) continue;
        // Flips y for the captures: on 720 lines a box from 680 up to 700 becomes rows 20 to 40.
        // Rounding outward keeps the edge pixels, and glyphContrast cuts off what lies outside the
        // frame.
        const PixelBox pixels{
            static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(screenH - box.top)),
            static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(screenH - box.bottom))};
        // A disabled control shows at half strength on purpose.
        const engine::Selectable* owner = g->getComponentInParent<engine::Selectable>();
        // Size and fit were judged above, so from here on a skip leaves out the contrast alone.
        if (owner && !owner->isInteractable()) continue;
        // A text under an opaque picture or a panel drawn later is out of sight.
        const engine::Vector2 centre{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        bool covered = false;
        for (const auto& item : items) {
            // Only what is drawn later can cover the text, and the graphics of its own object or
            // parents do not count.
            if (item.depth <= depthOf[text] || engine::isAtOrBelow(g, item.graphic->gameObject())) continue;
            const bool opaque =
                dynamic_cast<const engine::Image*>(item.graphic) && item.alpha * item.graphic->color.a > 0.9f;
            // Tested at the text's centre alone: a text with just one end hidden is still
            // measured. A panel covers even when it is not opaque.
            if ((opaque || isPanel(*item.graphic->gameObject())) &&
                engine::RectTransform::rectangleContainsScreenPoint(&item.graphic->rectTransform(), centre,
                                                                    item.camera))
                covered = true;
        }
        if (covered) continue;
        const std::optional<float> contrast = glyphContrast(withTexts, without, pixels);
        const float needed = at720 >= kTitlePixelsAt720 ? kTitleContrast : kBodyContrast;
        if (!contrast)
            faults.push_back(name + " cannot be seen against what lies behind it");
        else if (*contrast + 0.005f < needed)
            faults.push_back(name + " has a contrast of " + number(*contrast) + ":1, below " +
                             number(needed) + ":1");
    }

    // Pictures that show nothing but a white square.
    for (const auto& item : items) {
        const auto* image = dynamic_cast<const engine::Image*>(item.graphic);
        if (!image || image->sprite || item.alpha < 0.5f) continue;
        const engine::Color c = image->color;
        if (c.a < 0.5f || c.r < 0.95f || c.g < 0.95f || c.b < 0.95f) continue;
        const ScreenBox box = screenBoxOf(*image->gameObject());
        // Both sides must reach the limit, so a thin white line of 400 by 2 is left out.
        if (box.width() * toLines720 < kBlankPicturePixels || box.height() * toLines720 < kBlankPicturePixels)
            continue;
        faults.push_back(pathOf(image->gameObject()) + " shows a blank square where a picture belongs");
    }

    // The HUD drawn over an open panel or dialog: over any graphic that belongs to the panel, its
    // own or its frame's and slots' (a backpack draws nothing of itself).
    auto drawn = [](const engine::Canvas::DrawItem& item) {
        return item.alpha * item.graphic->color.a > 0.02f;
    };
    // Unlike panelOf it does not count the gathered shades.
    auto panelAbove = [](const GameObject* g) -> const GameObject* {
        for (; g; g = g->parentObject())
            if (isPanel(*g)) return g;
        return nullptr;
    };
    std::vector<ScreenBox> boxes;
    boxes.reserve(items.size());
    // Measured once and kept in the order of `items`, so boxes[i] belongs to items[i]; the loops
    // below would otherwise measure again for every pair.
    for (const auto& item : items) boxes.push_back(screenBoxOf(*item.graphic->gameObject()));
    std::set<std::pair<const GameObject*, const GameObject*>> named;
    for (size_t p = 0; p < items.size(); ++p) {
        const GameObject* panel = panelAbove(items[p].graphic->gameObject());
        if (!panel || !drawn(items[p]) || !boxes[p].inFront) continue;
        // Starts after the panel's item because the list is taken to be in drawing order, later
        // over earlier.
        for (size_t h = p + 1; h < items.size(); ++h) {
            GameObject* g = items[h].graphic->gameObject();
            if (!drawn(items[h]) || !boxes[h].inFront || engine::isAtOrBelow(g, panel) || !isHud(g) ||
                !boxes[h].overlaps(boxes[p]))
                continue;
            // Climbs to the topmost HUD object, so that several slots of one hotbar over the many
            // graphics of one panel make a single line; `named` drops the repeats.
            GameObject* root = g;
            while (root->parentObject() && isHud(root->parentObject())) root = root->parentObject();
            if (named.insert({root, panel}).second)
                faults.push_back(pathOf(root) + " (HUD) draws over the open " + pathOf(panel));
        }
    }
    return faults;
}
