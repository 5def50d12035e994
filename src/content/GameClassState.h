#pragma once

// Puts every class-wide value of the game (the live controllers, the shared flags and counters,
// the objects found last) back to its value at process start, as each class's own
// resetClassState() does. For a fresh run of the game in the same process.
void resetGameClassState();
