/*
 * Leaves the timing to the engine's delayed destroy, clamping negative counts to 0.
 */
#include "stations/CountDownDropItems.h"

#include <algorithm>

#include "platform/core/GameObject.h"

void CountDownDropItems::start() {
    engine::GameObject::destroy(gameObject(), static_cast<float>(std::max<int32_t>(totalcount, 0)));
}
