/*
 * Calls component methods by name through an operation table that belongs to the class, and checks
 * the fields they change. Counter and LoudCounter build their tables as function-local statics and
 * bind them in their constructors, so instances share the table while an operation acts on the
 * object it was called on. The argument arrives as an engine::OpArg and is converted to what the
 * method takes, so text can reach an int parameter and a number a text one. Each test sets up its
 * Engine before it creates objects. The notes list is static and carries over between tests unless
 * cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"

namespace {

// A component whose operations are declared once for the class.
class Counter : public engine::Behaviour {
public:
    Counter() { bindOperations(classOperations()); }

    int count = 0;
    std::string said;
    bool open = false;
    int routineSteps = 0;

    void bump() { ++count; }
    int add(int n) { return count += n; }
    void say(const std::string& text) { said = text; }
    void setOpen(bool on) { open = on; }
    int twice() const { return count * 2; }
    // Counts one step at once and one more a second later.
    engine::Routine step(std::string text) {
        // The parameter is taken by value, so the coroutine frame owns its copy of the text
        // whatever happens to the caller's string.
        said = text;
        ++routineSteps;
        // The routine suspends here, so a call by name returns with routineSteps at 1. The second
        // step needs frames that add up to a second.
        co_await engine::seconds(1);
        ++routineSteps;
    }
    static void note(const std::string& text) { notes.push_back(text); }
    // Shared by all instances and tests, so a check of its whole content must clear it first.
    static inline std::vector<std::string> notes;

    static const engine::ClassOperations<Counter>& classOperations() {
        using Ops = engine::ClassOperations<Counter>;
        // Built once, on the first call, and returned by reference afterwards. A bound entry
        // carries its own argument, which is how setOpen serves both "Open" and "Close". The
        // "addTwice" entry gets the object and the raw argument instead: "3" is read as 3 and
        // passed on as add(6).
        static const Ops ops{
            Ops::op("bump", &Counter::bump),
            Ops::op("add", &Counter::add),
            Ops::op("say", &Counter::say),
            Ops::bound("Open", &Counter::setOpen, true),
            Ops::bound("Close", &Counter::setOpen, false),
            Ops::bound("greet", &Counter::say, "hello"),
            Ops::op("twice", &Counter::twice),
            Ops::op("step", &Counter::step),
            Ops::op("note", &Counter::note),
            Ops::call("addTwice",
                      [](Counter& c, const engine::OpArg& arg) { c.add(2 * engine::opArgInt(arg)); }),
        };
        return ops;
    }
};

// A derived class that adds its own operations and replaces one of its base's.
class LoudCounter : public Counter {
public:
    // The Counter constructor has already bound its table when this runs, so the object ends up
    // with two tables, the derived one bound last.
    LoudCounter() { bindOperations(classOperations()); }

    void shout() { said = "LOUD"; }
    // Adds 2 where the base's bump adds 1, so the count shows which of the two ran.
    void bumpTwice() { count += 2; }

    static const engine::ClassOperations<LoudCounter>& classOperations() {
        using Ops = engine::ClassOperations<LoudCounter>;
        static const Ops ops{Ops::op("shout", &LoudCounter::shout), Ops::op("bump", &LoudCounter::bumpTwice)};
        return ops;
    }
};

TEST(ClassOperationsTest, EachInstanceRunsTheClassTableOnItself) {
    engine::Engine engine;
    auto* a = engine::GameObject::create("A")->addComponent<Counter>();
    auto* b = engine::GameObject::create("B")->addComponent<Counter>();
    EXPECT_TRUE(a->callOperation("bump"));
    EXPECT_TRUE(a->callOperation("add", 4));
    // The text "2" is read as a number for add, which brings the count to 1 + 4 + 2 = 7.
    EXPECT_TRUE(a->callOperation("add", std::string("2")));
    EXPECT_TRUE(b->callOperation("say", std::string("hello")));
    EXPECT_TRUE(b->callOperation("say", 12));
    // An unknown name is reported through the return value and leaves the count as it is.
    EXPECT_FALSE(a->callOperation("missing"));
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->said, "");
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(b->said, "12") << "an int argument reaches a text operation as its digits";
}

TEST(ClassOperationsTest, BoundArgumentsRoutinesAndClassFunctions) {
    struct Case {
        std::string name;
        std::string operation;
        engine::OpArg arg;
        // Tested right after the call, before any frame has run.
        std::function<bool(const Counter&)> holds;
    };
    // The entries with a bound value are passed a conflicting argument, such as "no" for Open, so
    // they only hold if the bound value wins.
    const std::vector<Case> cases = {
        {"a bound true ignores the argument", "Open", std::string("no"),
         [](const Counter& c) { return c.open; }},
        {"a bound false", "Close", 1, [](const Counter& c) { return !c.open; }},
        {"a bound text", "greet", std::string("bye"), [](const Counter& c) { return c.said == "hello"; }},
        {"a const member runs and its result is dropped",
         "twice",
         {},
         [](const Counter& c) { return c.count == 0; }},
        {"a routine starts on the object", "step", std::string("go"),
         [](const Counter& c) { return c.routineSteps == 1 && c.said == "go" && c.runningRoutines() == 1; }},
        {"a call written out in the table", "addTwice", std::string("3"),
         [](const Counter& c) { return c.count == 6; }},
        {"a class-wide function gets the text", "note", 5,
         [](const Counter&) { return Counter::notes == std::vector<std::string>{"5"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        Counter::notes.clear();
        auto* counter = engine::GameObject::create("C")->addComponent<Counter>();
        // Close must start from an open counter. With the default of false its check would hold
        // even if the operation did nothing.
        counter->open = c.operation == "Close";
        ASSERT_TRUE(counter->callOperation(c.operation, c.arg));
        EXPECT_TRUE(c.holds(*counter));
    }
}

TEST(ClassOperationsTest, ARoutineStartedByNameRunsOnWithTheEngine) {
    engine::Engine engine;
    auto* counter = engine::GameObject::create("C")->addComponent<Counter>();
    ASSERT_TRUE(counter->callOperation("step", std::string("go")));
    // 90 frames of 1/60 s make 1.5 s, enough to pass the routine's wait of one second and let it
    // finish.
    for (int i = 0; i < 90; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(counter->routineSteps, 2);
    EXPECT_EQ(counter->runningRoutines(), 0);
}

TEST(ClassOperationsTest, ADerivedClassKeepsItsBasesOperationsAndHidesTheOnesItRedeclares) {
    engine::Engine engine;
    auto* loud = engine::GameObject::create("L")->addComponent<LoudCounter>();
    EXPECT_TRUE(loud->callOperation("bump"));
    EXPECT_EQ(loud->count, 2) << "the derived bump runs, not the base's";
    EXPECT_TRUE(loud->callOperation("add", 3));
    EXPECT_TRUE(loud->callOperation("shout"));
    // The derived bump gave 2 and the inherited add gave 3 more, so entries of both tables work on
    // the same object.
    EXPECT_EQ(loud->count, 5);
    EXPECT_EQ(loud->said, "LOUD");
    EXPECT_TRUE(loud->hasOperation("say"));
    EXPECT_FALSE(loud->hasOperation("whisper"));
    const std::vector<std::string> names = loud->operationNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "bump"), 1) << "a hidden name is listed once";
    EXPECT_NE(std::find(names.begin(), names.end(), "shout"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "greet"), names.end());
}

// A counter that adds operations of its own object.
class OneOffCounter : public Counter {
public:
    using Counter::registerOperation;
};

TEST(ClassOperationsTest, AnOperationOfOneObjectComesBeforeItsClasss) {
    engine::Engine engine;
    auto* plain = engine::GameObject::create("P")->addComponent<Counter>();
    auto* odd = engine::GameObject::create("O")->addComponent<OneOffCounter>();
    // Adds 10 rather than 1, so the count tells this handler from the class's bump.
    odd->registerOperation("bump", [odd](const engine::OpArg&) { odd->count += 10; });
    EXPECT_TRUE(odd->callOperation("bump"));
    EXPECT_TRUE(plain->callOperation("bump"));
    EXPECT_EQ(odd->count, 10);
    EXPECT_EQ(plain->count, 1) << "the other objects of the class keep the class's operation";
}

TEST(ClassOperationsTest, ANameDeclaredTwiceKeepsTheLaterAndSaysSo) {
    engine::Engine engine;
    std::vector<std::string> logged;
    // The sink goes in before the table is built, because the duplicate is reported during
    // construction. It writes to a local vector by reference, so the previous sink has to be back
    // before the test returns.
    engine::Log::Sink previous =
        engine::Log::setSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    using Ops = engine::ClassOperations<Counter>;
    const Ops twice{Ops::op("count", &Counter::bump), Ops::op("count", &Counter::add)};
    engine::Log::setSink(std::move(previous));
    auto* counter = engine::GameObject::create("C")->addComponent<Counter>();
    const Ops::Entry* entry = twice.find("count");
    ASSERT_NE(entry, nullptr);
    // With 5 as the argument, add gives 5 while bump would give 1, so the count identifies the
    // entry that was kept.
    entry->call(*counter, 5);
    EXPECT_EQ(counter->count, 5) << "the later entry, add, is kept";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'count' is declared twice"), std::string::npos) << logged[0];
}

}  // namespace
