#pragma once

namespace engine {
class GameObject;
}

// What a hotbar key does to the item view in its slot: a single-stack item (a tool) loses its twin
// in the backpack, then the view is equipped or one unit of it used up (ConsumeItem::consumeIt).
void useHotbarView(engine::GameObject& view);
