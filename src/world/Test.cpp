/*
 * Binds setdesitation by name through a static table shared by the class's instances.
 */
#include "world/Test.h"

const engine::ClassOperations<Test>& Test::classOperations() {
    using Ops = engine::ClassOperations<Test>;
    static const Ops ops{
        Ops::op("setdesitation", &Test::setdesitation),
    };
    return ops;
}

Test::Test() {
    bindOperations(classOperations());
}
