/*
 * Places trees and ground before a main camera, gathers them into a FrameScene and checks what is
 * drawn, in which batches and in what order. The fixture owns the engine, the shared mesh and the
 * bark; treeAt() adds an object, and collect() gathers the live renderers into a new scene for the
 * test to read. Two tests keep one scene over several gatherings, to see that nothing stale stays
 * in it. The last two check the headless renderer's counts and the quality levels, whose current
 * value is global and has to be reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/render/FrameScene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Camera.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;

// A main camera at the origin looking along +z, and a shared tree mesh and bark material.
class FrameSceneTest : public ::testing::Test {
protected:
    // collect() is handed no camera, so it has to find this one by itself; without it the tests
    // would have no view to cull against.
    FrameSceneTest() {
        GameObject* eye = GameObject::create("Eye");
        eye->setTag("MainCamera");
        eye->addComponent<engine::Camera>();
        tree = std::make_shared<engine::Mesh>(engine::makeCone(1, 4, 6, engine::Color::white()));
        auto m = std::make_shared<engine::Material>();
        m->name = "Bark";
        bark = m;
        engine.runFrames(1);
    }
    // The quality level is global, so it is reset for the next test. This body runs while the
    // engine member still exists.
    ~FrameSceneTest() override { engine::QualitySettings::reset(); }

    // A tree given no material takes the shared bark, and so falls into one batch with the other
    // bark trees.
    GameObject* treeAt(Vector3 position, std::shared_ptr<const engine::Material> material = nullptr) {
        GameObject* g = GameObject::create("Tree");
        g->transform().setPosition(position);
        MeshRenderer::attach(g, tree, material ? material : bark);
        return g;
    }
    engine::FrameScene collect(int level = 2) {
        engine::FrameScene scene;
        scene.collect(16.0f / 9, engine::RenderQuality::forLevel(level));
        return scene;
    }

    // Declared first, so that it exists before the constructor body creates objects and outlives
    // the mesh and material pointers below.
    engine::Engine engine;
    std::shared_ptr<const engine::Mesh> tree;
    std::shared_ptr<const engine::Material> bark;
};

TEST_F(FrameSceneTest, ObjectsSharingMeshAndMaterialFormOneBatch) {
    // Gives x = -6, -3, 0, 3, 6 at z = 20. The middle tree is 20 away and the outer ones about
    // 20.9, so the expected order differs from the order of creation.
    for (int i = 0; i < 5; ++i) treeAt({static_cast<float>(i) * 3 - 6, 0, 20});
    auto leaves = std::make_shared<engine::Material>();
    treeAt({0, 0, 30}, leaves);
    engine::FrameScene scene = collect();
    ASSERT_EQ(scene.opaque.size(), 2u);
    EXPECT_EQ(scene.opaque[0]->instances.size(), 5u);
    EXPECT_EQ(scene.opaque[1]->instances.size(), 1u);
    // Nearest first: the tree straight ahead, those farthest to the sides last.
    EXPECT_FLOAT_EQ(scene.opaque[0]->instances[0].model.m[12], 0);
    // The trees at -6 and 6 are equally far, so either may come last; hence the absolute value.
    EXPECT_FLOAT_EQ(std::fabs(scene.opaque[0]->instances[4].model.m[12]), 6);
    EXPECT_EQ(scene.instanceCount(), 6);
}

TEST_F(FrameSceneTest, HiddenBehindAndDistantObjectsAreLeftOut) {
    GameObject* parent = GameObject::create("Group");
    GameObject* hidden = treeAt({0, 0, 10});
    hidden->transform().setParent(&parent->transform());
    // The tree itself stays active and is hidden through its parent alone.
    parent->setActive(false);
    treeAt({0, 0, -10});                     // behind the camera
    treeAt({0, 0, 5000});                    // beyond any draw distance
    GameObject* near = treeAt({0, 0, 100});  // within level 2's distance, beyond level 0's
    // With 0 the object sets no limit of its own, and the quality level's draw distance decides.
    near->getComponent<MeshRenderer>()->maxDrawDistance = 0;
    GameObject* prop = treeAt({2, 0, 40});
    prop->getComponent<MeshRenderer>()->maxDrawDistance = 30;  // a small prop fades out sooner
    GameObject* disabled = treeAt({0, 0, 12});
    disabled->getComponent<MeshRenderer>()->setEnabled(false);

    engine::FrameScene fine = collect(2);
    EXPECT_EQ(fine.instanceCount(), 1);
    // Of the six trees, the hidden and the disabled one are not even considered. Of the other
    // four, three are culled: the one behind, the one at 5000 and the prop at 40 with its limit of
    // 30.
    EXPECT_EQ(fine.consideredObjects, 4);
    EXPECT_EQ(fine.culledObjects, 3);
    EXPECT_EQ(collect(0).instanceCount(), 0);
}

TEST_F(FrameSceneTest, OpaqueBatchesDrawNearestFirstAndTransparentOnesFarthestFirst) {
    auto glass = std::make_shared<engine::Material>();
    glass->flags = engine::Material::Transparent;
    auto frost = std::make_shared<engine::Material>();
    frost->flags = engine::Material::Transparent;
    auto leaves = std::make_shared<engine::Material>();
    treeAt({0, 0, 40});
    treeAt({0, 0, 10}, leaves);
    treeAt({0, 0, 12}, glass);
    treeAt({1, 0, 50}, glass);
    treeAt({0, 0, 30}, frost);
    engine::FrameScene scene = collect();
    ASSERT_EQ(scene.opaque.size(), 2u);
    EXPECT_EQ(scene.opaque[0]->material, leaves);
    EXPECT_EQ(scene.opaque[1]->material, bark);
    ASSERT_EQ(scene.transparent.size(), 2u);
    // Glass has trees at 12 and 50, frost one at 30. A batch is drawn as a whole, so glass goes
    // first although its near tree stands in front of the frost.
    EXPECT_EQ(scene.transparent[0]->material, glass);
    ASSERT_EQ(scene.transparent[0]->instances.size(), 2u);
    // Elements 12 and 14 of the model matrix hold the x and z of the position; here the farther
    // glass tree leads its batch.
    EXPECT_FLOAT_EQ(scene.transparent[0]->instances[0].model.m[14], 50);
    EXPECT_EQ(scene.transparent[1]->material, frost);
}

// One scene kept from frame to frame, as the renderers keep theirs: each gathering starts afresh
// from the renderers switched on now.
TEST_F(FrameSceneTest, AKeptSceneFollowsRenderersSwitchedOffDestroyedAndGiven) {
    GameObject* a = treeAt({0, 0, 10});
    GameObject* b = treeAt({2, 0, 10});
    GameObject* c = treeAt({4, 0, 10});
    auto leaves = std::make_shared<engine::Material>();
    GameObject* d = treeAt({0, 0, 20}, leaves);
    engine::FrameScene scene;
    // Reuses the captured scene, unlike the fixture's collect(), so leftovers of an earlier
    // gathering would show in the count.
    auto gather = [&] {
        scene.collect(16.0f / 9, engine::RenderQuality::forLevel(2));
        return scene.instanceCount();
    };
    EXPECT_EQ(gather(), 4);
    a->setActive(false);
    b->getComponent<MeshRenderer>()->setEnabled(false);
    GameObject::destroyImmediate(d);
    EXPECT_EQ(gather(), 1);
    EXPECT_EQ(scene.opaque.size(), 1u) << "a batch with nothing to draw is not listed";
    EXPECT_EQ(gather(), 1) << "the last frame's instances are not drawn again";
    a->setActive(true);
    b->getComponent<MeshRenderer>()->setEnabled(true);
    // This object now has two renderers and counts twice: a, b and c twice make 4, with d gone.
    c->addComponent<MeshRenderer>()->mesh = tree;  // a second look on the same object
    EXPECT_EQ(gather(), 4);
}

// A mesh is checked when a renderer is given it, so a swap to a broken one shows at once.
TEST_F(FrameSceneTest, AMeshSwappedForABrokenOneIsLeftOutUntilSwappedBack) {
    MeshRenderer* r = treeAt({0, 0, 10})->getComponent<MeshRenderer>();
    engine::FrameScene scene;
    auto drawn = [&] {
        scene.collect(16.0f / 9, engine::RenderQuality::forLevel(2));
        return scene.instanceCount();
    };
    EXPECT_EQ(drawn(), 1);
    auto broken = std::make_shared<engine::Mesh>(*tree);
    // Taking one index away leaves the last triangle incomplete.
    broken->indices.pop_back();
    r->mesh = broken;
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(drawn(), 0);
    r->mesh = tree;
    EXPECT_EQ(drawn(), 1);
    // A new broken mesh, perhaps where a freed good one was: checked again, not taken for it.
    auto good = std::make_shared<engine::Mesh>(*tree);
    r->mesh = good;
    EXPECT_EQ(drawn(), 1);
    // Both references held here are dropped before the next mesh is allocated, so that it can land
    // at the freed address. Allocating it earlier would rule that out.
    r->mesh = nullptr;
    good.reset();
    auto other = std::make_shared<engine::Mesh>(*tree);
    other->indices.push_back(9999);
    r->mesh = other;
    EXPECT_EQ(drawn(), 0);
}

TEST_F(FrameSceneTest, ABrokenMeshIsSkippedAndATerrainNeedsAValidField) {
    auto broken = std::make_shared<engine::Mesh>(*tree);
    broken->indices.push_back(9999);
    GameObject* g = treeAt({0, 0, 10});
    g->getComponent<MeshRenderer>()->mesh = broken;
    GameObject* ground = GameObject::create("Ground");
    auto* terrain = ground->addComponent<engine::TerrainRenderer>();
    engine::FrameScene scene = collect();
    EXPECT_EQ(scene.instanceCount(), 0);
    EXPECT_TRUE(scene.terrains.empty());
    auto field = std::make_shared<engine::HeightField>();
    field->columns = field->rows = 2;
    // A valid field has columns times rows heights, here 2 * 2 = 4.
    field->heights = {0, 0, 0, 0};
    terrain->field = field;
    EXPECT_EQ(collect().terrains.size(), 1u);
    // Switched off, or its object gone, the ground is not drawn.
    terrain->setEnabled(false);
    EXPECT_TRUE(collect().terrains.empty());
    terrain->setEnabled(true);
    ground->setActive(false);
    EXPECT_TRUE(collect().terrains.empty());
    ground->setActive(true);
    EXPECT_EQ(collect().terrains.size(), 1u);
    GameObject::destroyImmediate(ground);
    EXPECT_TRUE(collect().terrains.empty());
}

TEST_F(FrameSceneTest, HeadlessRendererCountsBatchesAndRefusesScreenshots) {
    for (int i = 0; i < 3; ++i) treeAt({static_cast<float>(i), 0, 15});
    engine::HeadlessRenderer renderer;
    renderer.renderFrame();
    // Three trees sharing mesh and material make one draw call, while instances and triangles
    // still count all three.
    EXPECT_EQ(renderer.lastFrame().drawCalls, 1);
    EXPECT_EQ(renderer.lastFrame().instances, 3);
    EXPECT_EQ(renderer.lastFrame().triangles, 3 * tree->triangleCount());
    std::string error;
    EXPECT_FALSE(renderer.writeScreenshot("frame.png", error));
    EXPECT_NE(error.find("headless"), std::string::npos);
}

TEST(RenderQualityLevels, HigherLevelsSeeFartherAndOnlyTheTopOnesCastShadows) {
    for (int level = 1; level <= 5; ++level)
        EXPECT_GT(engine::RenderQuality::forLevel(level).drawDistance,
                  engine::RenderQuality::forLevel(level - 1).drawDistance);
    EXPECT_FALSE(engine::RenderQuality::forLevel(1).shadows);
    EXPECT_TRUE(engine::RenderQuality::forLevel(5).shadows);
    EXPECT_EQ(engine::RenderQuality::forLevel(-3).drawDistance,
              engine::RenderQuality::forLevel(0).drawDistance);
    // Without the fixture there is no destructor to put the global level back, so the test resets
    // it at its end.
    engine::QualitySettings::setLevel(4);
    EXPECT_TRUE(engine::RenderQuality::current().shadows);
    engine::QualitySettings::reset();
}

}  // namespace
