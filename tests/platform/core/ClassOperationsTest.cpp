#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// A component whose operations are declared once for the class.
class Counter : public engine::Behaviour {
public:
    Counter() { bindOperations(classOperations()); }

    int count = 0;
    std::string said;

    void bump() { ++count; }
    int add(int n) { return count += n; }
    void say(const std::string& text) { said = text; }

    static const engine::ClassOperations<Counter>& classOperations() {
        using Ops = engine::ClassOperations<Counter>;
        static const Ops ops{Ops::op("bump", &Counter::bump), Ops::op("add", &Counter::add),
                             Ops::op("say", &Counter::say)};
        return ops;
    }
};

TEST(ClassOperationsTest, EachInstanceRunsTheClassTableOnItself) {
    engine::Engine engine;
    auto* a = engine::GameObject::create("A")->addComponent<Counter>();
    auto* b = engine::GameObject::create("B")->addComponent<Counter>();
    EXPECT_TRUE(a->callOperation("bump"));
    EXPECT_TRUE(a->callOperation("add", 4));
    EXPECT_TRUE(a->callOperation("add", std::string("2")));
    EXPECT_TRUE(b->callOperation("say", std::string("hello")));
    EXPECT_TRUE(b->callOperation("say", 12));
    EXPECT_FALSE(a->callOperation("missing"));
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->said, "");
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(b->said, "12") << "an int argument reaches a text operation as its digits";
}

}  // namespace
