#pragma once
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

// The stations' fixed children, named once. The station builders make them in this order; code
// and tests find them through these accessors, never by child number.
namespace station_layout {

using panel_layout::childAt;

// A station's children: its display (the progress bar over it) and, for the campfire, its fire.
enum class StationChild : int { Display = 0, Effect = 1 };
inline engine::GameObject* display(const engine::GameObject* station) {
    return childAt(station, static_cast<int>(StationChild::Display));
}
// The effect shown while a process runs, or nullptr for a station without one.
inline engine::GameObject* effect(const engine::GameObject* station) {
    return childAt(station, static_cast<int>(StationChild::Effect));
}

// The children of the station buttons' object (tagged "PickupButton"): its frame, then one button
// per kind of station.
enum class StationButton : int { Frame = 0, Cook = 1, Tan = 2 };
inline engine::GameObject* button(const engine::GameObject* buttons, StationButton which) {
    return childAt(buttons, static_cast<int>(which));
}

// The children of the stations' notice dialog; 1 to 3 are kept free so the notices keep their places.
enum class Notice : int { NotEnough = 0, FoodCooked = 4, LeatherReady = 5 };
inline engine::GameObject* notice(const engine::GameObject* dialog, Notice which) {
    return childAt(dialog, static_cast<int>(which));
}

}  // namespace station_layout
