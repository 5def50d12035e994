/*
 * Ties a shade's active state to its dialog's: shadeBehind makes and places the shade, then adds
 * the ModalShade whose enable and disable hooks switch it.
 */
#include "content/scenes/ModalShade.h"

#include "content/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void ModalShade::onEnable() {
    if (engine::GameObject* g = shade.get()) g->setActive(true);
}

void ModalShade::onDisable() {
    if (engine::GameObject* g = shade.get()) g->setActive(false);
}

engine::GameObject* shadeBehind(engine::GameObject* dialog, engine::GameObject* canvas) {
    engine::GameObject* shade = ui_kit::stretched(dialog->name() + "Shade", canvas);
    ui_kit::paint(shade, engine::Color{0, 0, 0, 0.35f});
    // Taking the dialog's own index puts the shade behind the dialog but over the siblings that
    // came before it.
    shade->transform().setSiblingIndex(dialog->transform().getSiblingIndex());
    shade->setActive(dialog->activeSelf());
    dialog->addComponent<ModalShade>()->shade = shade;
    return shade;
}
