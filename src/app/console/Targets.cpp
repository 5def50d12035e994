/*
 * Turns the target words typed in the console into scene objects, and tells whether a pointer
 * could reach them. resolveTarget peels a word from the outside in: a trailing slot number first,
 * then a path below a base object, and last the leading sign that picks the kind of search. The
 * first two steps call resolveTarget again on the shorter word, so the forms combine. A lookup
 * carries either an object or an error text. The screen helpers serve the pointer commands, which
 * rely on the layout being current.
 */
#include "app/console/Targets.h"

#include <charconv>
#include <optional>

#include "app/console/ConsoleFormat.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"

using engine::Component;
using engine::GameObject;

namespace {

Component* componentOn(GameObject& object, std::string_view typeName) {
    // Compares the name that the component itself reports, and the first match wins. The returned
    // pointer is still owned by the object.
    for (auto& c : object.components())
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

std::optional<int> parseIndex(std::string_view text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "3x" stops early, a value too large for int sets an error,
    // and empty or negative text is refused as well.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty() || v < 0) return std::nullopt;
    return v;
}

// Splits "Name[3]" into "Name" and 3 (0 when no index is given); false on a malformed index.
bool splitIndex(std::string_view text, std::string_view& name, int& index) {
    index = 0;
    name = text;
    auto open = text.find('[');
    if (open == std::string_view::npos) return true;
    // Safe to call back() here, since the text holds at least the bracket just found.
    if (text.back() != ']') return false;
    // For "Name[3]" open is 4 and the size 7, so one character from position 5 is parsed. "Name[]"
    // gives an empty text, which parseIndex refuses.
    auto parsed = parseIndex(text.substr(open + 1, text.size() - open - 2));
    if (!parsed) return false;
    name = text.substr(0, open);
    index = *parsed;
    return true;
}

TargetLookup fieldTarget(std::string_view typeName, std::string_view fieldSpec, std::string_view whole) {
    TargetLookup out;
    std::string_view field;
    int index = 0;
    if (!splitIndex(fieldSpec, field, index)) {
        out.error = "bad index in " + echoInput(whole);
        return out;
    }
    // Only the first component of that type is consulted, with active objects preferred; a second
    // one in the scene cannot be reached this way.
    Component* c = findComponentByTypeName(typeName);
    if (!c) {
        out.error = "no " + echoInput(typeName) + " in the scene";
        return out;
    }
    for (const auto& f : c->objectFields()) {
        if (f.name != field) continue;
        auto objects = f.objects();
        // An index past the end and an unset entry are reported alike. With two objects in the
        // field, [2] counts as empty.
        if (index >= static_cast<int>(objects.size()) || !objects[static_cast<size_t>(index)]) {
            out.error = echoInput(whole) + " is empty";
            return out;
        }
        out.object = objects[static_cast<size_t>(index)];
        return out;
    }
    out.error = echoInput(typeName) + " has no object field '" + echoInput(field) + "'";
    return out;
}

TargetLookup pathTarget(std::string_view path) {
    TargetLookup out;
    std::string_view rest = path.substr(1);
    auto slash = rest.find('/');
    // "/UI/Panel/Ok" gives the root name "UI" and the remainder "Panel/Ok". Without a second
    // slash, substr takes the whole rest and the root itself is the target.
    std::string_view rootName = rest.substr(0, slash);
    std::string_view below = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    GameObject::forEachRoot([&](GameObject& root) {
        if (root.name() != rootName) return true;
        engine::Transform* t = below.empty() ? &root.transform() : root.transform().find(below);
        if (t) out.object = t->gameObject();
        // Returning true continues the walk. Several roots may share a name, so the search goes on
        // until one of them has the path below it.
        return out.object == nullptr;
    });
    if (!out.object) out.error = "no object at " + echoInput(path);
    return out;
}

}  // namespace

// Walks the scene twice, first accepting only active objects and then only inactive ones, so a
// hidden namesake never hides a visible object. Within a pass the first in visiting order wins;
// null when neither pass finds one.
GameObject* findObjectByName(std::string_view name) {
    GameObject* found = nullptr;
    for (bool activePass : {true, false}) {
        GameObject::forEachRoot([&](GameObject& root) {
            root.visit(true, [&](GameObject& g) {
                if (g.activeInHierarchy() == activePass && g.name() == name) found = &g;
                return found == nullptr;
            });
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

// Uses the same two passes as findObjectByName, so a component on an active object is preferred to
// one on an inactive object.
Component* findComponentByTypeName(std::string_view typeName) {
    Component* found = nullptr;
    for (bool activePass : {true, false}) {
        GameObject::forEachRoot([&](GameObject& root) {
            root.visit(true, [&](GameObject& g) {
                if (g.activeInHierarchy() != activePass) return true;
                found = componentOn(g, typeName);
                return found == nullptr;
            });
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

TargetLookup resolveTarget(std::string_view target) {
    TargetLookup out;
    // The later code reads target.front(), which needs at least one character.
    if (target.empty()) {
        out.error = "empty target";
        return out;
    }
    // PANEL:I names a slot of a panel.
    if (auto colon = target.rfind(':'); colon != std::string_view::npos && colon + 1 < target.size()) {
        // The last colon splits the word, so "#MainInventory:3" is slot 3 of "#MainInventory".
        // When no number follows, the colon is taken as part of the name and the word goes on to
        // the forms below.
        if (auto index = parseIndex(target.substr(colon + 1))) {
            TargetLookup panel = resolveTarget(target.substr(0, colon));
            // The panel's own error is passed on, as it names the part that failed.
            if (!panel.object) return panel;
            engine::GameObject* slot =
                panel_layout::childAt(panel_layout::slotContainer(panel.object), *index);
            if (!slot) {
                out.error = "no slot " + std::to_string(*index) + " in " + echoInput(target.substr(0, colon));
                return out;
            }
            out.object = slot;
            // Lets the pointer commands act on the item inside instead of on the slot itself.
            out.isSlot = true;
            return out;
        }
    }
    // @Field/A/B, $Type/A/B and #Tag/A/B walk on from the object the first part names.
    if (target.front() != '/') {
        // Split at the first slash, so the base holds none and the recursion ends. It also means
        // that a *Name containing a slash cannot be matched as one name.
        if (auto slash = target.find('/'); slash != std::string_view::npos) {
            TargetLookup base = resolveTarget(target.substr(0, slash));
            if (!base.object) return base;
            engine::Transform* below = base.object->transform().find(target.substr(slash + 1));
            if (!below) {
                out.error = "no object at " + echoInput(target);
                return out;
            }
            out.object = below->gameObject();
            return out;
        }
    }
    switch (target.front()) {
        case '/':
            return pathTarget(target);
        case '*':
            out.object = findObjectByName(target.substr(1));
            if (!out.object) out.error = "no object named " + quoteText(echoInput(target.substr(1)));
            return out;
        case '#':
            // Unlike the name and type searches, this one does not fall back to inactive objects,
            // as the error text says.
            out.object = GameObject::findWithTag(target.substr(1));
            if (!out.object) out.error = "no active object tagged " + echoInput(target.substr(1));
            return out;
        case '@':
            // Shorthand for a field of the GameController: "@Field[1]" finds the same object as
            // "$GameController.Field[1]".
            return fieldTarget("GameController", target.substr(1), target);
        case '$': {
            std::string_view typeAndField = target.substr(1);
            auto dot = typeAndField.find('.');
            // With a dot the word means an object held in that component's field; without one it
            // means the object that carries the component.
            if (dot != std::string_view::npos)
                return fieldTarget(typeAndField.substr(0, dot), typeAndField.substr(dot + 1), target);
            if (Component* c = findComponentByTypeName(typeAndField)) {
                out.object = c->gameObject();
                return out;
            }
            out.error = "no " + echoInput(typeAndField) + " in the scene";
            return out;
        }
        default:
            out.error =
                "bad target " + echoInput(target) + " (use /path, *Name, #Tag, $Type, @Field or PANEL:I)";
            return out;
    }
}

// Does not run the layout itself, so the caller must have done so for the corners to be current. A
// null camera is passed on when there is no canvas above the object or the canvas has no event
// camera.
engine::Vector2 screenCentreOf(GameObject& object) {
    engine::Canvas* canvas = object.getComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const auto corners = engine::RectTransform::of(object).worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even for a rotated
    // rectangle.
    return engine::RectTransform::worldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
}

// An empty result means reachable; otherwise it is a full message starting with the word the user
// typed. Callers test it before sending input, so a refusal leaves the game untouched.
std::string unreachableReason(GameObject& aim, const std::string& word) {
    engine::Canvas::layoutAll();
    const engine::PointerReach reach = engine::reachAtCentre(aim);
    switch (reach.outcome) {
        case engine::PointerReach::Outcome::Reached:
            return {};
        case engine::PointerReach::Outcome::NotShown:
            return word + " is not shown";
        case engine::PointerReach::Outcome::OffScreen:
            // Told apart from the plain off-screen case and given without coordinates, since a
            // point projected from behind the camera would mislead.
            if (reach.behindCamera) return word + " is behind the camera";
            return word + " is off the screen (its centre is at " + formatFloat(reach.point.x) + " " +
                   formatFloat(reach.point.y) + ")";
        case engine::PointerReach::Outcome::Covered:
            break;
    }
    // Something other than the aim was found at the centre, or nothing at all; only in the first
    // case is there a cover to name.
    if (!reach.cover) return word + " takes no pointer at its centre";
    std::string path;
    // Climbs from the cover to its root and puts each name in front, giving a path such as
    // "/Canvas/Panel/Button" that can be typed back as a target.
    for (const GameObject* g = reach.cover; g; g = g->parentObject()) path = "/" + g->name() + path;
    return word + " is covered by " + quoteText(reach.cover->name()) + " (" + path + ")";
}
