/*
 * Forwards the Singleton template's request to keep an object across scene loads.
 */
#include "services/Singleton.h"

#include "platform/core/Scene.h"

namespace singleton_detail {

void keepAcrossLoads(engine::GameObject* object) {
    engine::GameObject::dontDestroyOnLoad(object);
}

}  // namespace singleton_detail
