#pragma once

namespace engine {

// The mouse cursor: locked to the window centre or free, shown or hidden. A fresh start has it
// free and visible; the backend applies the state every frame.
class Cursor {
public:
    enum class LockMode { None, Locked, Confined };

    static LockMode lockState();
    static void setLockState(LockMode mode);
    static bool visible();
    static void setVisible(bool on);
    // Frees the cursor and shows it.
    static void release();
    // Back to free and visible.
    static void reset() { release(); }
};

}  // namespace engine
