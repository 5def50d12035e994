#pragma once

class GameController;

// Puts a tutorial step on every control of the controller's tutorial list: each points at the
// next control of its stage (stage 1 is positions 0 to 3), the backpack, crafting, task and
// pick-up buttons fire theirs on a click, and the full map's close control runs the map step.
// The pointer overlays move beside the controls they point at.
void wireTutorialChain(GameController& controller);
