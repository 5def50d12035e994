/*
 * Hands a drop over to the installed spawn function; a null item is turned away silently, a
 * missing function with a logged error.
 */
#include "items/GroundDrop.h"

#include <string>

#include "platform/core/Log.h"

engine::GameObject* GroundDrop::drop(std::shared_ptr<Item> item, engine::Vector3 position) {
    if (!item) return nullptr;
    if (!spawn) {
        engine::Log::error("GroundDrop: this scene cannot put items on the ground; " + item->itemName + " x" +
                           std::to_string(item->itemValue) + " is not dropped");
        return nullptr;
    }
    return spawn(std::move(item), position);
}
