#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Graphic;
class RectTransform;

// Base of the widgets that take input. A primary press on an interactable widget selects it.
// Adding one adds a RectTransform when the object has none.
class Selectable : public Component, public IPointerDownHandler {
public:
    Selectable();
    ~Selectable() override;

    // Every selectable that exists, whether or not its object is active, in no fixed order.
    static const std::vector<Selectable*>& all();

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // True when interactable and no CanvasGroup above says otherwise.
    bool isInteractable() const;

    Ref<Graphic> targetGraphic;  // the graphic that shows the widget's state (optional)
    RectTransform& rectTransform() const;

    void onPointerDown(PointerEventData& data) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
