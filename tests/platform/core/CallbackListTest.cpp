/*
 * Checks a list of callbacks that is invoked in the order of adding. Each add returns an id for
 * later removal, the list may be changed by a callback while it runs, and an exception from one
 * callback is logged under the list's name without stopping the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Log.h"

namespace {

using engine::CallbackList;

TEST(CallbackListTest, RunsInOrderAndForgetsRemovedOnes) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    const int a = list.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    list.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(list.add(nullptr), 0) << "an empty callback is not added";
    list.invoke(1);
    list.remove(a);
    // Removing an unknown id does nothing.
    list.remove(999);
    list.invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(CallbackListTest, ChangesDuringACallCountFromTheNextCall) {
    CallbackList<> list;
    int later = 0;
    int first = 0;
    // Captured by reference, because the id is known only once add has returned; the lambda reads
    // it during invoke.
    first = list.add([&] {
        list.add([&] { ++later; });
        list.remove(first);
    });
    list.invoke();
    EXPECT_EQ(later, 0);
    list.invoke();
    // Exactly 1: the first callback removed itself, so the second call runs the added one and adds
    // no more.
    EXPECT_EQ(later, 1);
}

TEST(CallbackListTest, AThrowingCallbackIsLoggedByNameAndTheOthersStillRun) {
    CallbackList<const std::string&> list("ItemEquip");
    std::vector<std::string> seen;
    list.add([](const std::string&) { throw std::runtime_error("no such slot"); });
    // Not derived from std::exception, so there is no message and the log says "unknown error".
    list.add([](const std::string&) { throw 7; });
    list.add([&](const std::string& item) { seen.push_back(item); });
    engine::LogCapture log;
    list.invoke("Axe");
    EXPECT_EQ(seen, std::vector<std::string>{"Axe"});
    EXPECT_TRUE(log.contains("ItemEquip: a listener failed: no such slot"));
    EXPECT_TRUE(log.contains("ItemEquip: a listener failed: unknown error"));
}

}  // namespace
