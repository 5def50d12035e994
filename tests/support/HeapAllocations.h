#pragma once
// Counts every heap allocation of the program that includes this header (in exactly one of its
// files). Under the address sanitizer through its allocation hook; otherwise the program's malloc,
// calloc and realloc stand in front of the C library's (operator new and Bullet's allocator both
// end in malloc).
//
// With HEAP_COUNT_OPERATOR_NEW defined first, only operator new is counted: what C++ code takes,
// the game's, the engine's and the standard library's, and not the C libraries' own mallocs (a GL
// driver's, which allocates on its own for each draw call).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace heap_count {
inline std::atomic<uint64_t> g_allocations{0};
inline void count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace heap_count

// The heap allocations made so far.
inline uint64_t heapAllocations() {
    return heap_count::g_allocations.load(std::memory_order_relaxed);
}

#if defined(HEAP_COUNT_OPERATOR_NEW)
// The replaced operators pair new with delete through malloc and free, as the library's do; gcc
// takes their inlined pairs for mismatches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    heap_count::count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    heap_count::count();
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
#else
#if !defined(__has_feature)
#define __has_feature(x) 0
#endif
// gcc says so with the first, clang with the second.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// The sanitizer runtime's hook, as its allocator interface declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
namespace heap_count {
inline void onAllocation(const volatile void*, size_t) {
    count();
}
inline void onFree(const volatile void*) {}
[[maybe_unused]] inline const int g_hooked = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
}  // namespace heap_count
#else
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* malloc(size_t size) {
    heap_count::count();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    heap_count::count();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    heap_count::count();
    return __libc_realloc(block, size);
}
#endif
#endif
