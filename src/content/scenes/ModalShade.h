#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

// Keeps a full-screen shade shown exactly while the dialog it sits on is shown, so that the
// controls behind the dialog neither draw over it nor take a press while it is up.
class ModalShade : public engine::Behaviour {
public:
    static constexpr engine::TypeName<ModalShade> kTypeName{"ModalShade"};

    engine::Ref<engine::GameObject> shade;

    void onEnable() override;
    void onDisable() override;
};

// Puts a dimming shade behind `dialog` on its canvas (`canvas` must be the dialog's parent) and
// binds it to the dialog's shown state; returns the shade.
engine::GameObject* shadeBehind(engine::GameObject* dialog, engine::GameObject* canvas);
