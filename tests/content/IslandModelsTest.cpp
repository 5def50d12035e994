/*
 * Checks the named meshes of the model store and that objects built for the island use them. A
 * first test asks for the models by name and wants valid, non-empty meshes that are shared between
 * requests. A second builds a tree and a rabbit and looks at their renderers and child objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/island/IslandObjects.h"
#include "content/models/IslandModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

TEST(IslandModelsTest, EveryModelIsADrawableMeshSharedByAllThatLookAlike) {
    for (const char* name :
         {"Tree",          "Palm",        "Rock",         "Bush",     "Apple",      "Coconut",
          "Wood",          "WoodBoard",   "Stone",        "Fiber",    "Metal",      "Screw",
          "Meat",          "CookedMeat",  "Rawhide",      "Leather",  "Rope",       "Bread",
          "Knife",         "Axe",         "PickAxe",      "Bow",      "Backpack",   "SmallBackpack",
          "LargeBackpack", "Pouch",       "Thickclothes", "Campfire", "StorageBox", "TanningRack",
          "Shelter",       "Boat",        "IntroBoat",    "EndPoint", "Character",  "StrawTarget",
          "Plank",         "RopeSegment", "Pinwheel",     "Pole",     "Partner",    "WaterTube"}) {
        SCOPED_TRACE(name);
        auto mesh = models::mesh(name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->validate(), "");
        EXPECT_GT(mesh->triangleCount(), 0);
        // Asking again must return the same pointer, so objects that look alike share one mesh in
        // memory.
        EXPECT_EQ(models::mesh(name), mesh) << "made once";
    }
    // An unknown name gives null rather than an empty or substitute mesh.
    EXPECT_EQ(models::mesh("Unicorn"), nullptr);
}

TEST(IslandModelsTest, TheIslandsThingsWearTheirModelsAndAnimalsHaveLegs) {
    engine::Engine engine;
    engine::GameObject* tree = island::makeTree(nullptr, {0, 0, 0});
    auto* look = tree->getComponent<engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    // Pointer equality shows that the tree uses the shared model and not a copy of its own.
    EXPECT_EQ(look->mesh, models::mesh("Tree"));
    EXPECT_GT(look->mesh->bounds.max.y, 6) << "a tall tree";

    engine::GameObject* rabbit = island::makeAnimal(nullptr, {5, 0, 0}, "Rabbit", 30, 0.4f);
    // The animal's mesh sits on a child called "Body", not on the root, so the renderer is looked
    // up there.
    engine::Transform* body = rabbit->transform().find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->gameObject()->getComponent<engine::MeshRenderer>(), nullptr);
    // Leg0 to Leg3 must be children of the body, so they move along with it.
    for (int i = 0; i < 4; ++i) EXPECT_NE(body->find("Leg" + std::to_string(i)), nullptr);
}

}  // namespace
