/*
 * Passes reads and writes of the frame clock to the current engine, keeping no state of its own,
 * so values follow whichever engine is current.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::current().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::current().unscaledDeltaTime;
}
double Time::time() {
    return Engine::current().gameTime;
}
double Time::unscaledTime() {
    return Engine::current().unscaledTime;
}
float Time::timeScale() {
    return Engine::current().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales become 0, so -1 halts game time instead of running it backwards.
    Engine::current().timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() {
    return Engine::current().frameNumber();
}
int Time::targetFrameRate() {
    return Engine::current().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    Engine::current().targetFrameRate = fps;
}

}  // namespace engine
