#pragma once
#include <cstdint>

namespace engine {

// Frame clock of the running engine. Game time is unscaled time times the time scale.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game time since start (halts while the time scale is 0).
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace engine
