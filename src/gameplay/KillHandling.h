#pragma once

// The game's part of the character package's animal deaths: every animal the player kills goes,
// by its name, to the hunting rewards of its scene (the hunting tasks, the meat and rawhide, the
// wear of the knife or bow in hand).
class KillHandling {
public:
    // Adds the hand-over to the package's kill handlers; a second call changes nothing.
    static void install();
    // Takes the hand-over out of the kill handlers again; without install() it changes nothing.
    static void uninstall();
    static bool installed();
};
