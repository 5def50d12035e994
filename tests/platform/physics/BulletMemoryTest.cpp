/*
 * Allocates through Bullet's own aligned allocator once the engine's memory functions are
 * installed, and checks alignment, usable size and reuse. Each request is made twice, and the
 * count of blocks taken from the heap shows where the second one came from.
 */
#include "platform/physics/BulletMemory.h"

#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>

namespace {

struct Request {
    const char* name;
    size_t size;
    int alignment;
    bool kept;  // given back for the next request of its size rather than to the heap
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const Request& r, std::ostream* out) {
    *out << r.name;
}

class BulletMemoryRequest : public ::testing::TestWithParam<Request> {
protected:
    void SetUp() override { engine::installBulletMemory(); }
};

TEST_P(BulletMemoryRequest, IsAlignedWholeAndReused) {
    const Request& r = GetParam();
    void* first = btAlignedAlloc(r.size, r.alignment);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % static_cast<uintptr_t>(r.alignment), 0u);
    std::memset(first, 0xab, r.size);  // the whole block is the caller's (the sanitizer checks)
    btAlignedFree(first);

    // Read after the first block is freed, so only the second request can change the count.
    const uint64_t taken = engine::bulletHeapBlocks();
    void* again = btAlignedAlloc(r.size, r.alignment);
    ASSERT_NE(again, nullptr);
    std::memset(again, 0xcd, r.size);
    // For blocks not kept only the count is compared, since the heap may return the same address
    // by chance.
    if (r.kept) {
        EXPECT_EQ(again, first);
        EXPECT_EQ(engine::bulletHeapBlocks(), taken);
    } else {
        EXPECT_EQ(engine::bulletHeapBlocks(), taken + 1);
    }
    btAlignedFree(again);
}

// The cases sit on both sides of the 1024 byte limit, and 64 bytes at alignment 64 shows that wide
// alignment alone rules out keeping.
INSTANTIATE_TEST_SUITE_P(Sizes, BulletMemoryRequest,
                         ::testing::Values(Request{"Empty", 0, 16, true}, Request{"OneByte", 1, 16, true},
                                           Request{"TreeNode", 48, 16, true},
                                           Request{"LargestKept", 1024, 16, true},
                                           Request{"PastTheLargestKept", 1025, 16, false},
                                           Request{"WideAlignment", 64, 64, false},
                                           Request{"LargeAndWide", 5000, 128, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
