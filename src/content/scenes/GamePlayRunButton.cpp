/*
 * Places a run button to the left of the HUD's jump button and hands it to the player's
 * PlayerMovement, if the player has one.
 */
#include "content/scenes/GamePlayRunButton.h"

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/touch/RunButton.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ui = ui_kit;

namespace {

constexpr float kGap = 40;  // between the run button and the jump button, in canvas units
constexpr int kCaptionSize = 24;

}  // namespace

void addRunButton(engine::GameObject& player, engine::GameObject* canvas) {
    engine::Transform* jump = canvas ? canvas->transform().find("Button-Jump") : nullptr;
    if (!jump) {
        engine::Log::warning("the HUD has no jump button to put the run button beside; no run button");
        return;
    }
    const engine::Vector2 size = engine::RectTransform::of(*jump->gameObject()).sizeDelta();
    // Both buttons have the same size, so shifting by one width plus the gap leaves kGap between
    // their edges: a jump button 100 wide puts this one at x = -140.
    engine::GameObject* run = ui::rect("Button-Run", jump->gameObject(), {-(size.x + kGap), 0}, size);
    auto* button = run->addComponent<engine::RunButton>();
    ui::paint(run, button->idleColor);
    ui::label("Caption", run, engine::tr("hud.run"), kCaptionSize, {0, 0}, size);
    // A player without PlayerMovement still gets the button on screen, linked to nothing.
    if (auto* movement = player.getComponent<engine::PlayerMovement>()) movement->runButton = button;
}
