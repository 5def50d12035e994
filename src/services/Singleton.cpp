/*
 * Non-template helpers for Singleton<T>, defined here so its header need not include the scene and
 * type-name headers.
 */
#include "services/Singleton.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeName.h"

namespace singleton_detail {

std::string typeName(const std::type_info& type) {
    return engine::shortTypeName(type);
}

void keepAcrossLoads(engine::GameObject* object) {
    engine::GameObject::dontDestroyOnLoad(object);
}

}  // namespace singleton_detail
