#pragma once

namespace engine {
class GameObject;
}

// Gives the game scene its look: the sky, sun and sea, the blood overlay on the camera (set off by
// the player's damage), and simple low-poly models for the island's objects and ground that have
// no model of their own yet.
void dressGamePlayWorld(engine::GameObject* camera, engine::GameObject* player);
