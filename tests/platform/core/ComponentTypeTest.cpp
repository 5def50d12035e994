#include "platform/core/ComponentType.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "platform/core/Log.h"

namespace coretest {
namespace {

using engine::GameObject;

// Registers itself under a name that is not its C++ name.
struct RenamedHatch : engine::Behaviour {
    static constexpr engine::TypeName<RenamedHatch> kTypeName{"Door"};
};
// Inherits a declared name but declares none of its own.
struct TrapHatch : RenamedHatch {};
// Declares no name at all.
struct PlainLever : engine::Behaviour {};
// Adds a component of another class while it is being made, and notes its own name meanwhile.
struct Winch : engine::Behaviour {
    static constexpr engine::TypeName<Winch> kTypeName{"Capstan"};
    std::string nameInConstructor;
    Winch() {
        gameObject()->addComponent<RenamedHatch>();
        nameInConstructor = typeName();
    }
};

TEST_F(CoreTest, ComponentsGoByTheNameTheirClassRegisters) {
    GameObject* g = GameObject::create("G");
    struct Case {
        const char* what;
        engine::Component* component;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"a declared name, not the C++ one", g->addComponent<RenamedHatch>(), "Door"},
        {"a derived class does not take its base's name", g->addComponent<TrapHatch>(), "TrapHatch"},
        {"no declared name: the C++ name", g->addComponent<PlainLever>(), "PlainLever"},
        {"a component made inside another's constructor leaves the outer one its name",
         g->addComponent<Winch>(), "Capstan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.component->typeName(), c.name);
    }
    EXPECT_EQ(g->getComponent<Winch>()->nameInConstructor, "Capstan");
    EXPECT_EQ(engine::componentTypeName<RenamedHatch>(), "Door");
}

// Takes the name another class registered.
struct OtherDoor : engine::Behaviour {
    static constexpr engine::TypeName<OtherDoor> kTypeName{"Door"};
};

TEST_F(CoreTest, ANameThatTwoClassesRegisterIsAClash) {
    GameObject* g = GameObject::create("G");
    g->addComponent<RenamedHatch>();
    engine::LogCapture log;
    g->addComponent<OtherDoor>();
    g->addComponent<OtherDoor>();  // the same class again is no new clash
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& l) { return l.find("component type name 'Door'") != l.npos; }),
        1);
    const std::vector<std::string> clashes = engine::componentTypeNameClashes();
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_NE(clashes[0].find("Door: "), std::string::npos);
    EXPECT_NE(clashes[0].find("RenamedHatch"), std::string::npos);
    EXPECT_NE(clashes[0].find("OtherDoor"), std::string::npos);
}

}  // namespace
}  // namespace coretest
