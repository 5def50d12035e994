#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// Every block starts with this header; the caller's memory follows it.
struct alignas(16) Header {
    uint32_t magic;
    uint32_t sizeClass;  // 0: a block of its own, freed to the heap
    uint64_t offset;     // from the start of the heap block to the caller's memory
};
static_assert(sizeof(Header) == 16);

constexpr uint32_t kMagic = 0x7b1e5eedu;
constexpr size_t kGranule = 16;
constexpr size_t kClasses = 64;  // kept blocks: up to kClasses * kGranule bytes

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, kClasses + 1> free{};
    std::atomic<uint64_t> heapBlocks{0};
};

Pool& pool() {
    static Pool p;
    return p;
}

void* take(size_t size, int alignment) {
    Pool& p = pool();
    const size_t align = alignment > 0 ? static_cast<size_t>(alignment) : 1;
    const size_t sizeClass = (size + kGranule - 1) / kGranule;
    if (align <= alignof(Header) && sizeClass <= kClasses) {
        const uint32_t cls = static_cast<uint32_t>(sizeClass == 0 ? 1 : sizeClass);
        {
            std::lock_guard<std::mutex> hold(p.lock);
            if (FreeBlock* b = p.free[cls]) {
                p.free[cls] = b->next;
                return b;
            }
        }
        auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + cls * kGranule));
        if (!h) return nullptr;
        p.heapBlocks.fetch_add(1, std::memory_order_relaxed);
        *h = {kMagic, cls, sizeof(Header)};
        return h + 1;
    }
    auto* raw = static_cast<char*>(std::malloc(size + sizeof(Header) + align));
    if (!raw) return nullptr;
    p.heapBlocks.fetch_add(1, std::memory_order_relaxed);
    const uintptr_t first = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
    char* user = raw + ((first + align - 1) / align * align - reinterpret_cast<uintptr_t>(raw));
    *(reinterpret_cast<Header*>(user) - 1) = {kMagic, 0, static_cast<uint64_t>(user - raw)};
    return user;
}

void give(void* memory) {
    if (!memory) return;
    Header* h = static_cast<Header*>(memory) - 1;
    if (h->magic != kMagic) {
        // Taken before this allocator was installed, by Bullet's own aligned allocator, which keeps
        // the heap block's address just before the caller's memory.
        std::free(static_cast<void**>(memory)[-1]);
        return;
    }
    if (h->sizeClass == 0) {
        std::free(static_cast<char*>(memory) - h->offset);
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    auto* b = static_cast<FreeBlock*>(memory);
    b->next = p.free[h->sizeClass];
    p.free[h->sizeClass] = b;
}

}  // namespace

void installBulletMemory() {
    static const bool installed = [] {
        pool();
        btAlignedAllocSetCustomAligned(take, give);
        return true;
    }();
    (void)installed;
}

uint64_t bulletHeapBlocks() {
    return pool().heapBlocks.load(std::memory_order_relaxed);
}

}  // namespace engine
