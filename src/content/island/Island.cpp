/*
 * Turns an island layout into scene objects. buildIsland walks the areas, buildGroup checks a
 * group once and then creates its objects at spread positions dropped onto the ground, and the
 * make functions assemble one object each. Heights come from engine::Physics, so the terrain has
 * to be in place before the build for objects to stand on it. Map markers are added object by
 * object and receive their missions after the area's groups are built.
 */
#include "content/island/Island.h"

#include <memory>

#include "content/island/Hunting.h"
#include "content/island/IslandObjects.h"
#include "content/models/IslandModels.h"
#include "content/models/ItemModels.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/AnimalMotion.h"
#include "platform/packages/character/CameraKeepOut.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "stations/CoconutCut.h"
#include "stations/PickUpItem.h"
#include "stations/ResourceHitDelivery.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"

using engine::GameObject;
using engine::Vector3;

namespace island {

namespace {

// A felled tree weighs enough that the fall's push tips it over instead of throwing it.
constexpr float kTreeMass = 100;

// A null parent makes a root object. The position is local, so the world positions buildGroup
// computes come out right only while the environment, island and area objects add no offset, turn
// or scale.
GameObject* place(const std::string& name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    object->transform().setLocalPosition(position);
    return object;
}

// Lifts the centre by half the height so that the collider's foot lies at the object's origin: a
// height of 9 puts the centre at 4.5 and the span from 0 to 9.
engine::Collider* meshCollider(GameObject* object, Vector3 size) {
    auto* collider = object->addComponent<engine::Collider>(engine::ColliderShape::Mesh);
    collider->size = size;
    collider->center = {0, size.y / 2, 0};
    return collider;
}

// Gravity is already switched on, but the body holds still while it is kinematic; clearing
// isKinematic is what lets it fall.
void fallingBody(GameObject* object, float mass) {
    auto* body = object->addComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = true;
    body->mass = mass;
    body->drag = 1;
}

void addMarker(GameObject* object, const std::string& icon) {
    object->addComponent<engine::MinimapMarker>()->icon = icon;
}

}  // namespace

GameObject* makeTree(GameObject* parent, Vector3 position) {
    GameObject* tree = place("Tree", parent, position);
    tree->setTag("Wood");
    meshCollider(tree, {1.2f, 9, 1.2f});
    fallingBody(tree, kTreeMass);
    tree->addComponent<TreeCut>();
    models::dress(*tree, "Tree");
    // The camera keeps out of the canopy, standing or felled (the cones of the tree's model).
    auto* canopy = tree->addComponent<engine::CameraKeepOut>();
    // The base at 3.2 plus the height of 5.8 ends at 9, the top of the tree's collider; change
    // these together with the collider's size.
    canopy->base = {0, 3.2f, 0};
    canopy->radius = 2.2f;
    canopy->height = 5.8f;
    return tree;
}

GameObject* makePalm(GameObject* parent, Vector3 position) {
    GameObject* palm = place("Palm", parent, position);
    palm->setTag("Coconut");
    meshCollider(palm, {1, 7, 1});
    fallingBody(palm, kTreeMass);
    palm->addComponent<CoconutCut>();
    models::dress(*palm, "Palm");
    return palm;
}

GameObject* makeRock(GameObject* parent, Vector3 position, const std::string& name, bool marker) {
    GameObject* rock = place(name, parent, position);
    rock->setTag("Stone");
    meshCollider(rock, {2, 1.5f, 2});
    rock->addComponent<StoneCut>();
    models::dress(*rock, "Rock");
    if (marker) addMarker(rock, "Stone");
    return rock;
}

// The kind serves as object name, as key to the movement numbers and as choice of model, so all
// three must agree on its spelling.
GameObject* makeAnimal(GameObject* parent, Vector3 position, const std::string& kind, float health,
                       float size) {
    GameObject* animal = place(kind, parent, position);
    animal->setTag("Animal");
    // The collider's dimensions and centre height scale together: size 2 gives 1, 3.2 and 1.2.
    auto* body = engine::addCapsuleCollider(animal, 0.5f * size, 1.6f * size);
    body->direction = 2;
    body->center = {0, 0.6f * size, 0};
    animal->addComponent<engine::Animal>()->maxHealth = health;
    applyAnimalKind(*animal->addComponent<engine::AnimalMotion>(), kind);
    models::dressAnimal(*animal, kind, size);
    return animal;
}

// A null item still yields an object, named "Item", without a model and with nothing set in its
// PickUpItem.
GameObject* makeGroundItem(GameObject* parent, Vector3 position, std::shared_ptr<Item> item,
                           const std::string& tag, bool marker) {
    GameObject* ground = place(item ? item->itemName : std::string("Item"), parent, position);
    if (!tag.empty()) ground->setTag(tag);
    engine::addSphereCollider(ground, 0.3f);
    if (item) models::dressAsItem(*ground, item->itemModel.path);
    // The item is moved away here, so its name and model path must be read before this line.
    ground->addComponent<PickUpItem>()->item = std::move(item);
    // The icon is the object's name at this moment, the item's name. A later rename by buildGroup
    // does not change it.
    if (marker) addMarker(ground, ground->name());
    return ground;
}

}  // namespace island

namespace {

// Where the physics terrain reports no height, the point keeps the y it came with, which is the
// area's own.
Vector3 onGround(Vector3 p) {
    if (const auto height = engine::Physics::groundHeight(p.x, p.z)) p.y = *height;
    return p;
}

// Faults that concern the whole group are checked before the loop, so a bad group logs one line
// instead of one per object and leaves nothing half built.
void buildGroup(GameObject* area, Vector3 centre, const IslandGroup& group, const ItemDataBaseList* database,
                const std::string& where) {
    // A count of zero or less is an empty group and returns before the checks, without a log line.
    if (group.count <= 0) return;
    const Vector3 middle{centre.x + group.x, centre.y, centre.z + group.z};
    std::shared_ptr<Item> item;
    if (group.kind == "Ground") {
        // A missing database is treated like an unknown item: ground groups are skipped while the
        // other kinds are still built.
        item = database ? database->getItemByID(group.item) : nullptr;
        if (!item) {
            engine::Log::error("island: " + where + " lists ground item " + std::to_string(group.item) +
                               ", which the item database lacks; skipped");
            return;
        }
        // Set before the loop so that the copies made there carry the amount; zero or less becomes
        // 1.
        item->itemValue = group.amount > 0 ? group.amount : 1;
    } else if (group.kind == "Animal" && group.name.empty()) {
        engine::Log::error("island: " + where + " lists an animal without a kind; skipped");
        return;
    } else if (group.kind != "Tree" && group.kind != "Palm" && group.kind != "Stone" &&
               group.kind != "Animal") {
        engine::Log::error("island: " + where + " lists objects of unknown kind \"" + group.kind +
                           "\"; skipped");
        return;
    }

    for (int i = 0; i < group.count; ++i) {
        const Vector3 at = onGround(spreadPosition(middle, group.radius, i, group.count));
        if (group.kind == "Tree") {
            island::makeTree(area, at);
        } else if (group.kind == "Palm") {
            island::makePalm(area, at);
        } else if (group.kind == "Stone") {
            island::makeRock(area, at, group.name.empty() ? "Stone" : group.name, group.marker);
        } else if (group.kind == "Animal") {
            // A size of zero or less falls back to 1, since it would collapse the collider and the
            // body.
            island::makeAnimal(area, at, group.name, group.health, group.size > 0 ? group.size : 1);
        } else {
            // Past the checks above, only "Ground" reaches this branch, so item is not null. Each
            // object takes its own copy rather than sharing one Item.
            GameObject* ground = island::makeGroundItem(area, at, item->getCopy(), group.tag, group.marker);
            if (!group.name.empty()) ground->setName(group.name);
        }
    }
}

}  // namespace

void buildIsland(GameObject& environment, const IslandLayout& layout) {
    // Hooks up the tool hits even when the layout turns out to have no areas.
    ResourceHitDelivery::install();
    const auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    GameObject* island = GameObject::create("Island", &environment.transform());
    for (const IslandArea& area : layout.areas) {
        GameObject* areaObject =
            GameObject::create(area.name.empty() ? "Area" : area.name, &island->transform());
        const Vector3 centre{area.x, area.y, area.z};
        // The raw pointer is good for the whole build because the shared pointer above outlives
        // the loop.
        for (const IslandGroup& group : area.groups)
            buildGroup(areaObject, centre, group, database.get(), area.name);
        // What an area marks on the map belongs to the missions it serves.
        for (engine::MinimapMarker* marker : areaObject->getComponentsInChildren<engine::MinimapMarker>(true))
            marker->missions = area.missions;
    }
}

// When the layout cannot be read it is empty, and the scene gets an "Island" object without
// children.
void buildIsland(GameObject& environment) {
    buildIsland(environment, loadIslandLayout());
}
