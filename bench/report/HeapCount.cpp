#include "report/HeapCount.h"

#include <atomic>
#include <cstddef>

// Kept in the same object file as heapAllocationsSoFar(), so only a program that reads the count
// links this malloc in.
namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

extern "C" void* __libc_malloc(size_t);
extern "C" void* malloc(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace bench {

uint64_t heapAllocationsSoFar() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace bench
