#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole process so far: operator new, Bullet's aligned allocator and
// the C library all end in malloc, which a program that calls this takes over.
uint64_t heapAllocationsSoFar();

}  // namespace bench
