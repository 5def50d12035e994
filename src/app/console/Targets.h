#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

// A scene object named by a console TARGET:
//   /A/B/C          a path of object names from a root of the current (or persistent) scene
//   *Name           the first object with that name, depth first, active ones first
//   #Tag            the first active object with that tag
//   $Type           the first object carrying a component of that type, active ones first
//   $Type.Field[i]  an object-valued field of that component (element i of an array field)
//   @Field[i]       short for $GameController.Field[i]
//   T/A/B           the object at path A/B below the object that target T names
//   PANEL:I         slot I of the panel named by PANEL (the slot object, under the panel's child 1)
struct TargetLookup {
    engine::GameObject* object = nullptr;
    std::string error;  // why nothing was found
    bool isSlot = false;
};

// Resolves a TARGET; `object` is nullptr and `error` says why when nothing matches.
TargetLookup resolveTarget(std::string_view target);

// The first object named `name` in the current scene, then the persistent scene, depth first,
// active objects before inactive ones; nullptr when none has that name.
engine::GameObject* findObjectByName(std::string_view name);

// The first component of the given type name on the loaded scenes (active objects first).
engine::Component* findComponentByTypeName(std::string_view typeName);

// The screen point (y up) at the centre of a UI object's rectangle.
engine::Vector2 screenCentreOf(engine::GameObject& object);

// Why a pointer at the centre of `aim` would not reach it, as the console's error ("WORD is covered
// by "Cover"", "... is not shown", "... is off the screen"); empty when it would. Lays the canvases
// out first; changes nothing.
std::string unreachableReason(engine::GameObject& aim, const std::string& word);
