#include "world/Test.h"

Test::Test() {
    registerOperation("setdesitation", [this](const engine::OpArg&) { setdesitation(); });
}
