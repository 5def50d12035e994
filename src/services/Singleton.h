#pragma once
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace singleton_detail {
// Moves `object`'s root to the persistent scene.
void keepAcrossLoads(engine::GameObject* object);
}  // namespace singleton_detail

// A behaviour of which one object of type T lives for the whole app. Derived types that wake
// themselves call Singleton<T>::awake() first.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Returns the stored instance, else the first T in the loaded scenes (which becomes the
    // instance), else a T on a new object named as the type registers itself.
    static T* Instance() {
        if (T* held = instance.get()) return held;
        for (T* found : engine::GameObject::findObjectsOfType<T>()) {
            if (found->gameObject()->isDestroying()) continue;
            instance = found;
            return found;
        }
        engine::GameObject* host = engine::GameObject::create(std::string(engine::componentTypeName<T>()));
        T* created = host->template addComponent<T>();
        // Created while a scene is being built: move it out now so it wakes and can run at once.
        if (!host->activeInHierarchy()) singleton_detail::keepAcrossLoads(host);
        instance = created;
        return created;
    }

    // The first T to wake becomes the instance and survives scene loads; a later one destroys its
    // own object.
    void awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::GameObject::destroy(gameObject());
            return;
        }
        instance = self;
        singleton_detail::keepAcrossLoads(gameObject());
    }

protected:
    static inline engine::ClassWide<engine::Ref<T>> instance;
};
