#pragma once
#include <cstdint>

namespace engine {

// Bullet's memory. Its broadphase trees free and take small nodes whenever a moving collider
// passes between the tree of resting objects and that of moving ones, several times a frame. The
// blocks Bullet gives back are kept by size and handed out again, so that once warmed up a physics
// step takes nothing from the heap. Installed before any Bullet object exists.
void installBulletMemory();

// The number of blocks taken from the heap for Bullet so far (a steady step adds none).
uint64_t bulletHeapBlocks();

}  // namespace engine
