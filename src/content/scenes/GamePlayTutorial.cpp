#include <cmath>
#include <string>

#include "content/scenes/GamePlayTutorial.h"
#include "content/scenes/HudPictures.h"
#include "gameplay/GameController.h"
#include "gameplay/TutorialHandler.h"
#include "platform/core/GameObject.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kArrowSize = 56;

// Moves the pointer overlay `arrow` beside `target` (`offset` from the target's centre), sizes it
// as a small marker instead of a cover over the whole canvas, and draws it as an arrow pointing
// back at the target.
void pointAt(const engine::Ref<GameObject>& arrow, GameObject* target, Vector2 offset) {
    if (!arrow || !target) return;
    engine::RectTransform& from = engine::RectTransform::of(*target);
    engine::RectTransform& rect = engine::RectTransform::of(*arrow);
    rect.setAnchors(from.anchorMin(), from.anchorMax());
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta({kArrowSize, kArrowSize});
    rect.setAnchoredPosition(from.anchoredPosition() + offset);
    const char* way = std::abs(offset.x) >= std::abs(offset.y) ? (offset.x > 0 ? "Left" : "Right")
                                                               : (offset.y > 0 ? "Down" : "Up");
    if (auto* image = arrow->getComponent<engine::Image>()) {
        image->sprite = hud_pictures::picture(std::string("Hud/Pointer/") + way);
        image->color = engine::Color::white();
    }
}

GameObject* named(GameController& c, const std::string& name) {
    for (const auto& control : c.hud().tutorialButtons)
        if (control && control->name() == name) return control.get();
    return nullptr;
}

}  // namespace

void wireTutorialChain(GameController& c) {
    const size_t count = c.hud().tutorialButtons.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* control = c.hud().tutorialButtons[i].get();
        if (!control) continue;
        auto* handler = control->addComponent<TutorialHandler>();
        // Each stage ends at its last control; the set-up enables the handlers of the stage under way.
        const bool lastOfStage = i + 1 == 4 || i + 1 == count;
        if (!lastOfStage) handler->NextButton = c.hud().tutorialButtons[i + 1];
        handler->setEnabled(false);
        if (auto* button = control->getComponent<engine::Button>();
            button && (control->name() == "Button-InevDlg" || control->name() == "Button-CraftingDlg" ||
                       control->name() == "Button-MissionAndTask" || control->name() == "AutoButton"))
            button->onClick.addCall(handler, "InvItemsHandle");
    }

    // The full map's close control runs the map step on its own handler.
    if (GameObject* mapClose =
            c.hud().tutorialButtons.size() > 1 ? c.hud().tutorialButtons[1].get() : nullptr)
        if (auto* minimap = c.hud().MiniMap ? c.hud().MiniMap->getComponent<engine::Minimap>() : nullptr)
            minimap->onTutorialStep.add(
                [step = engine::Ref<TutorialHandler>(mapClose->getComponent<TutorialHandler>())](
                    engine::Minimap&) { TutorialHandler::mapTutorialStep(step.get()); });

    pointAt(c.hud().MiniMapArrowTutorial, named(c, "Button-FullMap"), {-kArrowSize * 1.2f, 0});
    pointAt(c.hud().JumpArrowTutorial, named(c, "Button-Jump"), {0, kArrowSize * 1.4f});
    // Once the backpack is open the arrows point at its items, then below it at its buttons.
    if (GameObject* backpack =
            c.backpack().Inventories.empty() ? nullptr : c.backpack().Inventories.front().get()) {
        const Vector2 size = engine::RectTransform::of(*backpack).sizeDelta();
        pointAt(c.hud().InvArrowTutorial, backpack, {size.x / 2 + kArrowSize, 0});
        pointAt(c.hud().ConArrowTutorial, backpack, {0, -size.y / 2 - kArrowSize});
    }
}
