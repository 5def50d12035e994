#include "content/scenes/HudLook.h"

#include <array>
#include <memory>
#include <string>

#include "content/scenes/UiKit.h"
#include "gameplay/GameController.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/Vitals.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kSlot{0.349f, 0.302f, 0.251f, 0.92f};
constexpr Color kTrack{0.07f, 0.06f, 0.05f, 0.85f};

// An interface picture, through the resources (where the scene's content registers them).
std::shared_ptr<engine::Sprite> picture(const std::string& path) {
    return engine::Resources::load<engine::Sprite>(path);
}

GameObject* child(GameObject* parent, const char* name) {
    engine::Transform* t = parent ? parent->transform().find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Shows the picture at `path` on the object's image, in its own colours, keeping its shape.
engine::Image* show(GameObject* object, const std::string& path) {
    engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
    if (!image) return nullptr;
    image->sprite = picture(path);
    image->color = Color::white();
    image->preserveAspect = true;
    return image;
}

// A picture that does not catch the pointer, at `position` in `parent`, `size` big.
engine::Image* decal(const char* name, GameObject* parent, const std::string& path, Vector2 position,
                     Vector2 size) {
    engine::Image* image = ui::paint(ui::rect(name, parent, position, size), Color::white());
    image->sprite = picture(path);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A button built with a caption that now shows a picture instead.
void iconOnly(GameObject* button, const std::string& path) {
    if (GameObject* caption = child(button, "Text")) caption->setActive(false);
    show(button, path);
}

// The touch controls: each names the picture it stands on.
void dressControls(GameObject* canvas) {
    const std::array<std::pair<const char*, const char*>, 8> controls{{
        {"Button-Jump", "Hud/Jump"},
        {"Button-InevDlg", "Hud/Bag"},
        {"Button-CraftingDlg", "Hud/Craft"},
        {"Button-MissionAndTask", "Hud/Tasks"},
        {"AutoButton", "Hud/PickUp"},
        {"Button-FullMap", "Hud/Map"},
        {"Button-MapClose", "Hud/Close"},
        {"MiniMap", "Hud/MiniMap"},
    }};
    for (const auto& [name, path] : controls) show(child(canvas, name), path);
    // The tutorial's highlight of the control to use next: a ring round it, not a square over it.
    for (const char* name : {"Button-FullMap", "Button-MapClose", "Button-Jump", "Button-Fire", "Button-InevDlg",
                             "Button-CraftingDlg", "Button-MissionAndTask", "AutoButton"})
        if (GameObject* control = child(canvas, name))
            for (int i = 0; i < control->transform().childCount(); ++i)
                if (GameObject* hint = control->transform().getChild(i)->gameObject(); hint->name() == "Hint")
                    show(hint, "Hud/Highlight");
    iconOnly(child(canvas, "PauseButton"), "Hud/Pause");
    iconOnly(child(canvas, "BiggerBackpack"), "Hud/BagPlus");
    // The run button beside the jump button: its icon over the face its latch tints (faint while
    // idle, orange while latched), which keeps its own look.
    if (GameObject* run = child(canvas, "Button-Jump/Button-Run")) {
        if (GameObject* caption = child(run, "Caption")) caption->setActive(false);
        const Vector2 size = engine::RectTransform::of(*run).sizeDelta();
        decal("Icon", run, "Hud/Icon/Run", {0, 0}, size * 0.62f);
    }

    // The pick-up button keeps its caption, with the pick-up icon at its left end.
    if (GameObject* pickUp = child(canvas, "PickUpButton")) {
        const Vector2 size = engine::RectTransform::of(*pickUp).sizeDelta();
        decal("Icon", pickUp, "Hud/Icon/PickUp", {-size.x / 2 + size.y / 2 + 4, 0}, {size.y - 8, size.y - 8});
    }

    // The fire control stands on a disc and shows the weapon in hand, inset from its rim.
    if (GameObject* fire = child(canvas, "Button-Fire")) {
        show(fire, "Hud/Disc");
        const float inset = engine::RectTransform::of(*fire).sizeDelta().x * 0.36f;
        const std::array<std::pair<const char*, const char*>, 5> weapons{{
            {"IconHands", "Hud/Icon/Hands"},
            {"IconKnife", "Hud/Icon/Knife"},
            {"IconBow", "Hud/Icon/Bow"},
            {"IconAxe", "Hud/Icon/Axe"},
            {"IconPickAxe", "Hud/Icon/PickAxe"},
        }};
        for (const auto& [name, path] : weapons)
            if (GameObject* icon = child(fire, name)) {
                show(icon, path);
                engine::RectTransform::of(*icon).setSizeDelta({-inset, -inset});
            }
    }

    // The joystick as a ring with its knob; the look pad keeps its area but shows only a faint hint.
    if (GameObject* region = child(canvas, "Joystick-Walk-Region")) {
        show(region, "Hud/StickRing");
        show(child(region, "Joystick"), "Hud/StickKnob");
    }
    show(child(canvas, "Look-TrackPad"), "Hud/LookHint");
}

// The tool bar's pictures of the owned tools, in the controller's tool order. A slot knows its tool
// by the name of the picture it shows, so each keeps the tool's name.
void dressToolBar(GameController& c) {
    for (auto& shown : c.hud().ToolBar_Sprite) {
        if (!shown) continue;
        auto icon = picture("Hud/Icon/" + shown->name);
        if (!icon) continue;
        auto named = std::make_shared<engine::Sprite>(*icon);
        named->name = shown->name;
        shown = std::move(named);
    }
}

struct VitalLook {
    const char* button;
    const char* icon;
    Color gauge;
    engine::Vital vital;
    bool gauged;
};

// The side bar's rewarded videos as icon buttons: what the video gives, a play badge and, for the
// three vitals, a gauge of how full the player is.
void dressSideBar(GameObject* canvas, GameObject* player) {
    GameObject* bar = child(canvas, "SideBar");
    if (!bar) return;
    if (engine::Image* arrow = show(child(child(bar, "Toggle"), "Arrow"), "Hud/Icon/Arrow"))
        arrow->raycastTarget = false;
    const std::array<VitalLook, 4> looks{{
        {"VideoHealth", "Hud/Icon/Heart", {0.78f, 0.216f, 0.184f, 1}, engine::Vital::Health, true},
        {"VideoHunger", "Hud/Icon/Food", {0.91f, 0.569f, 0.227f, 1}, engine::Vital::Hunger, true},
        {"VideoThirst", "Hud/Icon/Water", {0.247f, 0.655f, 0.71f, 1}, engine::Vital::Thirst, true},
        {"VideoRawhide", "Hud/Icon/Hide", {}, engine::Vital::Stamina, false},
    }};
    auto* vitals = player ? player->getComponent<engine::Vitals>() : nullptr;
    std::array<engine::Ref<engine::Image>, 3> gauges;
    for (size_t i = 0; i < looks.size(); ++i) {
        const VitalLook& look = looks[i];
        GameObject* button = child(bar, look.button);
        if (!button) continue;
        if (GameObject* caption = child(button, "Text")) caption->setActive(false);
        if (auto* face = button->getComponent<engine::Image>()) face->color = kSlot;
        decal("Icon", button, look.icon, {-24, look.gauged ? 4.0f : 0.0f}, {42, 42});
        decal("Video", button, "Hud/Icon/Video", {34, 16}, {22, 22});
        if (!look.gauged) continue;
        GameObject* track = ui::rect("GaugeTrack", button, {20, -12}, {50, 10});
        ui::paint(track, kTrack)->raycastTarget = false;
        engine::Image* fill =
            ui::gauge("Gauge", track, {0, 0}, {46, 6}, look.gauge, engine::Image::FillMethod::Horizontal);
        fill->raycastTarget = false;
        if (vitals)
            fill->setFillAmount(static_cast<float>(vitals->readout(look.vital)) / engine::Vitals::kMax);
        gauges[i] = fill;
    }
    if (!vitals) return;
    vitals->onReadoutChanged.add([gauges](engine::Vitals& v, engine::Vital which) {
        const size_t at = which == engine::Vital::Health   ? 0
                          : which == engine::Vital::Hunger ? 1
                          : which == engine::Vital::Thirst ? 2
                                                           : gauges.size();
        if (at >= gauges.size()) return;
        if (engine::Image* fill = gauges[at].get())
            fill->setFillAmount(static_cast<float>(v.readout(which)) / engine::Vitals::kMax);
    });
}

}  // namespace

namespace hud_look {

void pin(GameObject* object, Vector2 corner, Vector2 offset) {
    if (!object) return;
    engine::RectTransform& r = engine::RectTransform::of(*object);
    r.setAnchors(corner, corner);
    r.setAnchoredPosition(offset);
}

void dress(GameController& controller, GameObject* canvas, GameObject* player) {
    if (!canvas) return;
    dressControls(canvas);
    dressToolBar(controller);
    dressSideBar(canvas, player);
}

}  // namespace hud_look
