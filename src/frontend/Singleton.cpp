#include "frontend/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Scene.h"

namespace singleton_detail {

std::string typeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void keepAcrossLoads(engine::GameObject* object) {
    engine::GameObject* root = object->transform().root()->gameObject();
    engine::Scene* from = root->scene();
    const int index = root->transform().getSiblingIndex();
    engine::GameObject::dontDestroyOnLoad(object);
    // A scene being switched to wakes its roots by position; taking one out shifts the next one
    // into the position already passed, so that root is woken here instead.
    if (!from || from == &engine::SceneManager::persistentScene() || !from->isLoaded()) return;
    engine::GameObject* next = from->root(index);
    if (next && next->activeSelf() && !next->activeInHierarchy() && !next->isDestroying()) {
        next->setActive(false);
        next->setActive(true);
    }
}

}  // namespace singleton_detail
