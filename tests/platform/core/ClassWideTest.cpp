
#include <functional>
#include <string>

#include "CoreFixture.h"
#include "platform/core/ClassWide.h"

namespace coretest {
namespace {

using engine::ClassWide;
using engine::GameObject;

// Class-wide values of each kind, declared with start values that are not their type's default.
struct Shared {
    static inline ClassWide<int> count{7};
    static inline ClassWide<bool> open{true};
    static inline ClassWide<float> level{0.5f};
    static inline ClassWide<std::string> message{"ready"};
    static inline ClassWide<engine::Ref<GameObject>> last;
    static inline ClassWide<std::function<int()>> hook;
};

TEST_F(CoreTest, AFreshRunPutsEveryClassWideValueBackToItsDeclaredStart) {
    // A run uses them as the values themselves.
    Shared::count += 2;
    ++Shared::count;
    Shared::open = !Shared::open;
    Shared::level = Shared::level * 2;
    Shared::message = "spent";
    Shared::message += "!";
    Shared::last = GameObject::create("Last");
    Shared::hook = [] { return 3; };
    EXPECT_EQ(Shared::count, 10);
    EXPECT_FALSE(Shared::open);
    EXPECT_FLOAT_EQ(Shared::level, 1.0f);
    EXPECT_EQ(Shared::message, "spent!");
    EXPECT_EQ(Shared::last->name(), "Last");
    EXPECT_EQ(Shared::hook(), 3);
    int& alias = Shared::count;  // a reference to the value follows it through the reset
    alias = 40;

    engine::resetClassWideState();
    EXPECT_EQ(Shared::count, 7);
    EXPECT_EQ(alias, 7);
    EXPECT_TRUE(Shared::open);
    EXPECT_FLOAT_EQ(Shared::level, 0.5f);
    EXPECT_EQ(Shared::message, "ready");
    EXPECT_FALSE(Shared::last);
    EXPECT_FALSE(Shared::hook);
}

}  // namespace
}  // namespace coretest
