/*
 * Pins down the geometry under pointer input: turning screen points into a rectangle's own space,
 * listing what lies under a point, and projecting through cameras. Tests build boxes on the
 * fixture's 1280 by 720 canvas, run a step to lay them out, and compare positions or the names
 * hit, topmost first. Canvas kind, sorting order, sibling order and canvas groups decide what is
 * listed and where. The camera tests at the end check the projection itself and how the main
 * camera is chosen.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Keeps the order of the raycast, so a comparison checks both which objects are hit and how they
// are stacked. It does not step; callers lay out new boxes first.
std::vector<std::string> namesAt(Vector2 p) {
    std::vector<std::string> out;
    for (auto& hit : engine::EventSystem::raycastAll(p)) out.push_back(hit.gameObject->name());
    return out;
}

TEST_F(UiTest, ScreenPointConvertsIntoTheRectanglesOwnSpace) {
    GameObject* panel = box("Panel", nullptr, {200, 100}, {100, 0});
    // With the pivot in the bottom left corner, local (0, 0) lies at screen (640 + 100, 360) =
    // (740, 360), and the panel covers x from 740 to 940 and y from 360 to 460. Screen (750, 370)
    // is therefore local (10, 10).
    rect(panel).setPivot({0, 0});
    step();
    Vector2 local{-1, -1};
    ASSERT_TRUE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {750, 370}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 10));
    // A point outside still converts; only the containment test says no.
    ASSERT_TRUE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {700, 300}, nullptr, local));
    EXPECT_EQ(local, Vector2(-40, -60));
    EXPECT_FALSE(RectTransform::rectangleContainsScreenPoint(&rect(panel), {700, 300}));
    // The bottom left corner itself counts as inside, unlike the right edge.
    EXPECT_TRUE(RectTransform::rectangleContainsScreenPoint(&rect(panel), {740, 360}));
    EXPECT_FALSE(RectTransform::rectangleContainsScreenPoint(&rect(panel), {940, 360}));  // right edge is out
}

TEST_F(UiTest, ScreenPointConversionFailsWithoutAPlaneToHit) {
    GameObject* panel = box("Panel", nullptr, {200, 100});
    step();
    // A marker value: the failed conversions below must leave the output untouched, which is
    // checked after the last of them.
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransform::screenPointToLocalPointInRectangle(nullptr, {640, 360}, nullptr, local));

    panel->transform().setLocalEulerAngles({0, 90, 0});  // seen edge-on
    EXPECT_FALSE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {640, 360}, nullptr, local));

    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    eye->transform().setPosition({640, 360, 100});  // the canvas plane z = 0 lies behind it
    panel->transform().setLocalEulerAngles({0, 0, 0});
    EXPECT_FALSE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {640, 360}, camera, local));
    EXPECT_EQ(local, Vector2(7, 7));

    // Now the plane is 100 units ahead, and the ray through the middle of the screen meets the
    // panel at its centre, local (0, 0).
    eye->transform().setPosition({640, 360, -100});
    ASSERT_TRUE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {640, 360}, camera, local));
    EXPECT_TRUE(near({local.x, local.y, 0}, {0, 0, 0}));
}

TEST_F(UiTest, CameraCanvasConvertsThroughItsCamera) {
    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    // The camera is moved and turned so that the canvas has to follow its pose; with the camera at
    // the origin, a canvas that ignored the rotation could still pass.
    eye->transform().setPosition({5, 2, -3});
    eye->transform().setLocalEulerAngles({0, 30, 0});
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    GameObject* panel = box("Panel", nullptr, {200, 100}, {-300, 100});
    step();
    EXPECT_EQ(canvas->eventCamera(), camera);
    auto corners = rect(panel).worldCorners();
    Vector3 bottomLeft = camera->worldToScreenPoint(corners[0]);
    // The panel's centre is at (640 - 300, 360 + 100) = (340, 460); taking off half its size gives
    // (240, 410). The depth is the plane distance, 10.
    EXPECT_TRUE(near(bottomLeft, {240, 410, 10}, 0.01f));
    Vector2 local;
    ASSERT_TRUE(RectTransform::screenPointToLocalPointInRectangle(&rect(panel), {250, 420}, camera, local));
    // Measured from the central pivot: 250 - 340 = -90 and 420 - 460 = -40.
    EXPECT_TRUE(near({local.x, local.y, 0}, {-90, -40, 0}, 0.01f));
    EXPECT_EQ(namesAt({250, 420}), (std::vector<std::string>{"Panel"}));
}

TEST_F(UiTest, RaycastListsTargetsTopmostFirst) {
    GameObject* back = box("Back", nullptr, {400, 400});
    GameObject* child = box("Child", back, {100, 100});
    GameObject* front = box("Front", nullptr, {200, 200});
    GameObject* other = GameObject::create("Other");
    other->addComponent<engine::Canvas>()->sortingOrder = 1;
    box("Popup", other, {50, 50});
    GameObject* label = box("Label", front, {20, 20});
    // The label carries both a text and an image, and either could take the pointer, so both are
    // switched off to keep it out of the lists.
    label->addComponent<engine::Text>()->raycastTarget = false;
    label->getComponent<engine::Image>()->raycastTarget = false;
    step();
    EXPECT_EQ(namesAt({640, 360}), (std::vector<std::string>{"Popup", "Front", "Child", "Back"}));
    // Popup ends at 640 + 25 = 665, so x = 680 misses it, while Child still reaches to 690 and y =
    // 410. Child comes before Back because children are drawn over their parent.
    EXPECT_EQ(namesAt({680, 400}), (std::vector<std::string>{"Front", "Child", "Back"}));
    EXPECT_EQ(namesAt({500, 500}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(namesAt({10, 10}).empty());

    // Sibling order and the active flag take effect on the next raycast without a step.
    front->transform().setAsFirstSibling();  // now drawn first, under Back
    child->setActive(false);
    EXPECT_EQ(namesAt({680, 400}), (std::vector<std::string>{"Back", "Front"}));
    EXPECT_EQ(engine::EventSystem::objectAt({640, 360})->name(), "Popup");
}

TEST_F(UiTest, AWorldCanvasInFrontOfTheCameraLiesUnderTheOverlay) {
    box("Button", nullptr, {100, 100});
    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    GameObject* world = GameObject::create("Bar");
    auto* barCanvas = world->addComponent<engine::Canvas>();
    barCanvas->renderMode = engine::RenderMode::WorldSpace;
    barCanvas->worldCamera = camera;
    rect(world).setSizeDelta({400, 400});
    world->transform().setPosition({0, 0, 5});
    // 400 units at this scale are 4 world units. Five units ahead in a 60 degree view, the bar
    // reaches about 2 / (5 * tan 30°) * 360 = 249 pixels from the centre, so both points below
    // fall on it.
    world->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    box("BarFill", world, {400, 400});
    // Order 5 would put an overlay canvas on top, but a world canvas stays under the overlay
    // whatever its order.
    for (int order : {0, 5}) {
        SCOPED_TRACE(order);
        barCanvas->sortingOrder = order;
        step();
        EXPECT_EQ(namesAt({640, 360}), (std::vector<std::string>{"Button", "BarFill"}));
        // The button covers y from 310 to 410, so 300 is just below it.
        EXPECT_EQ(namesAt({600, 300}), (std::vector<std::string>{"BarFill"})) << "beside the button";
    }
}

TEST_F(UiTest, CanvasGroupWithoutRaycastsHidesItsSubtree) {
    box("Back", nullptr, {400, 400});
    GameObject* panel = box("Panel", nullptr, {200, 200});
    GameObject* item = box("Item", panel, {100, 100});
    GameObject* keep = box("Keep", item, {50, 50});
    auto* group = panel->addComponent<engine::CanvasGroup>();
    // The group is on Panel, yet Item and Keep drop out too: descendants take over the setting.
    group->blocksRaycasts = false;
    step();
    EXPECT_EQ(namesAt({640, 360}), (std::vector<std::string>{"Back"}));

    auto* own = keep->addComponent<engine::CanvasGroup>();
    // Cuts Keep off from Panel's group, so only its own group counts, which lets raycasts through.
    // Item, between the two, stays blocked.
    own->ignoreParentGroups = true;
    EXPECT_EQ(namesAt({640, 360}), (std::vector<std::string>{"Keep", "Back"}));
    EXPECT_FALSE(engine::CanvasGroup::allowsRaycasts(item));
    EXPECT_TRUE(engine::CanvasGroup::allowsRaycasts(keep));

    // A disabled group has no say, even though blocksRaycasts is still false.
    group->setEnabled(false);
    EXPECT_EQ(namesAt({640, 360}), (std::vector<std::string>{"Keep", "Item", "Panel", "Back"}));
}

// One camera pose and projection with a world point and the screen point expected for it; the z of
// the screen point is the depth along the view, negative behind the camera.
struct ScreenCase {
    const char* name;
    Vector3 cameraPosition, cameraEuler;
    bool orthographic;
    Vector3 world, screen;
};

TEST_F(UiTest, WorldToScreenInFrontOfAndBehindTheCamera) {
    // At depth 10 half the view is 10 * t = 5.77 high and 10.26 wide, so world (2, 1, 10) lands
    // near (764.7, 422.4). Behind the camera the same offsets come out mirrored through the
    // centre, near (515.3, 297.6), so x and y mean nothing until z is checked. The orthographic
    // row uses a half height of 5 at any depth: 5 units up gives (5 / 5 + 1) * 360 = 720.
    const float t = std::tan(30 * 3.14159265f / 180);  // half of a 60 degree view
    const float aspect = 1280.0f / 720.0f;
    const ScreenCase cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {640, 360, 10}},
        {"right and up",
         {0, 0, 0},
         {0, 0, 0},
         false,
         {2, 1, 10},
         {(2 / (10 * t * aspect) + 1) * 640, (1 / (10 * t) + 1) * 360, 10}},
        {"behind",
         {0, 0, 0},
         {0, 0, 0},
         false,
         {2, 1, -10},
         {(-2 / (10 * t * aspect) + 1) * 640, (-1 / (10 * t) + 1) * 360, -10}},
        {"turned round", {0, 0, 5}, {0, 180, 0}, false, {0, 0, -5}, {640, 360, 10}},
        {"orthographic", {1, 1, 0}, {0, 0, 0}, true, {3, 6, 4}, {(2 / (5 * aspect) + 1) * 640, 720, 4}},
    };
    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        eye->transform().setPosition(c.cameraPosition);
        eye->transform().setLocalEulerAngles(c.cameraEuler);
        camera->orthographic = c.orthographic;
        Vector3 screen = camera->worldToScreenPoint(c.world);
        EXPECT_TRUE(near(screen, c.screen, 0.01f));
        // The way back is checked only for points in front of the camera.
        if (screen.z > 0) {
            EXPECT_TRUE(near(camera->screenToWorldPoint(screen), c.world, 0.001f));
        }
    }
}

TEST_F(UiTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    // Without a tagged camera the answer is null, and creating the untagged A does not change what
    // is expected further down.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    GameObject* a = GameObject::create("A");
    auto* first = a->addComponent<engine::Camera>();
    GameObject* b = GameObject::create("B");
    b->setTag("MainCamera");
    auto* second = b->addComponent<engine::Camera>();
    GameObject* c = GameObject::create("C");
    c->setTag("MainCamera");
    auto* third = c->addComponent<engine::Camera>();
    // B and C both carry the tag; B was created first and wins until it is disabled.
    EXPECT_EQ(engine::Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(engine::Camera::main(), third);
    c->setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    // The list leaves out B, whose component is disabled, and C, whose object is inactive; the tag
    // plays no part in it.
    EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{first});
}

}  // namespace
}  // namespace uitest
