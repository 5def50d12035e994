#include "PackagesFixture.h"
#include "platform/packages/waypoints/WaypointMover.h"

namespace packagestest {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::WaypointMover;

class WaypointMoverTest : public PackagesTest {
protected:
    void SetUp() override {
        boat = GameObject::create("Boat");
        mover = boat->addComponent<WaypointMover>();
        mover->points = {{0, 0, 10}, {10, 0, 10}};
        mover->speed = 5;
        step();  // starts it; the first frame already moves
    }
    Vector3 at() const { return boat->transform().position(); }
    void expectAt(Vector3 p) const {
        EXPECT_NEAR(at().x, p.x, 1e-3);
        EXPECT_NEAR(at().y, p.y, 1e-3);
        EXPECT_NEAR(at().z, p.z, 1e-3);
    }

    GameObject* boat = nullptr;
    WaypointMover* mover = nullptr;
};

TEST_F(WaypointMoverTest, ReachesEachPointInTurnAtItsSpeedAndFinishes) {
    step(19);  // 2 s in all: 10 units
    expectAt({0, 0, 10});
    EXPECT_EQ(mover->nextPoint(), 1);
    step(5);  // turning the corner: facing +x now
    expectAt({2.5f, 0, 10});
    EXPECT_NEAR(boat->transform().forward().x, 1, 1e-4);
    step(14);
    EXPECT_FALSE(mover->finished());
    step();
    expectAt({10, 0, 10});
    EXPECT_TRUE(mover->finished());
    step(10);
    expectAt({10, 0, 10});
}

TEST_F(WaypointMoverTest, StopHoldsItWhereItIsUntilResumed) {
    step(9);  // 1 s: halfway to the first point
    mover->stop();
    step(20);
    expectAt({0, 0, 5});
    EXPECT_TRUE(mover->stopped());
    EXPECT_FALSE(mover->finished());
    mover->resume();
    step(10);
    expectAt({0, 0, 10});
}

TEST_F(WaypointMoverTest, PausedTimeHoldsItAndALoopStartsOver) {
    engine::Time::setTimeScale(0);
    step(20);
    engine::Time::setTimeScale(1);
    expectAt({0, 0, 0.5f});

    mover->loop = true;
    mover->points.push_back({0, 0, 0});  // a closed lap of 10 + 10 + ~14.14 units
    engine::Time::setTimeScale(1);
    step(100);  // 50 units: once round and on to the first leg again
    EXPECT_FALSE(mover->finished());
    EXPECT_EQ(mover->nextPoint(), 1);
}

}  // namespace
}  // namespace packagestest
