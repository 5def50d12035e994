#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

// The camera of the main menu's backdrop: it circles the island slowly, high over the shore, and
// looks down across it.
class MenuFlight : public engine::Behaviour {
public:
    static constexpr engine::TypeName<MenuFlight> kTypeName{"MenuFlight"};

    engine::Vector3 centre{};       // the point the flight circles, at sea level
    float radius = 90;              // metres from the centre
    float height = 55;              // metres above the sea
    float degreesPerSecond = 1.5f;  // a whole circle in four minutes

    // Puts the camera where it is `seconds` into its flight.
    void place(double seconds);
    // Each visit to the menu starts the flight from its beginning.
    void start() override;
    void update() override;

private:
    double startedAt_ = 0;
};

// Builds the island behind the main menu when the game is drawn: the ground, the island's trees,
// palms and rocks, the sky and the sea, seen by `camera` on its flight (MenuFlight). Builds nothing
// and returns false in the headless console, which draws nothing.
bool buildMenuBackdrop(engine::GameObject& camera);
