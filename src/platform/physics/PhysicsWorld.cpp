#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Mover.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"

namespace engine {

namespace {

// One world per engine. The engine's step system owns the world, so the world ends with the
// engine; the weak entry tells a later engine at the same address from the old one.
struct WorldEntry {
    const Engine* engine;
    std::weak_ptr<PhysicsWorld> world;
};
std::vector<WorldEntry>& worldEntries() {
    static std::vector<WorldEntry> entries;
    return entries;
}

bool isDying(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parentObject())
        if (g->isDestroying()) return true;
    return false;
}

bool takesPart(const Collider* c) {
    return c && c->isActiveAndEnabled() && !isDying(c->gameObject());
}

// The object whose body moves this collider: the nearest one (itself or above) with a rigid body or
// a mover; nullptr for a static collider.
const GameObject* bodyOf(const Collider& c) {
    for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
        if (g->getComponent<Rigidbody>() || g->getComponent<Mover>()) return g;
    return nullptr;
}

// Calls onTriggerEnter / onTriggerExit with `other` on the enabled components of `self`'s object
// and of its rigid body's object.
void report(Collider& self, Collider& other, bool enter) {
    std::vector<Ref<Component>> targets;
    auto collect = [&](GameObject* g) {
        for (Component* c : g->getComponents<Component>()) targets.emplace_back(c);
    };
    collect(self.gameObject());
    Rigidbody* body = self.attachedRigidbody();
    if (body && body->gameObject() != self.gameObject()) collect(body->gameObject());
    Ref<Collider> otherRef(&other);
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->enabled() || !otherRef) continue;
        if (enter)
            c->onTriggerEnter(*otherRef);
        else
            c->onTriggerExit(*otherRef);
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::current() {
    Engine& engine = Engine::current();
    auto& entries = worldEntries();
    std::erase_if(entries, [](const WorldEntry& e) { return e.world.expired(); });
    for (auto& e : entries)
        if (e.engine == &engine)
            if (auto world = e.world.lock()) return *world;
    auto world = std::make_shared<PhysicsWorld>();
    entries.push_back({&engine, world});
    engine.addSystem(FramePhase::Physics, [world] { world->step(); });
    return *world;
}

void PhysicsWorld::add(Collider* collider) {
    if (memberIds_.insert(collider->instanceId()).second)
        colliders_.push_back({Ref<Collider>(collider), collider->instanceId()});
}

void PhysicsWorld::add(Rigidbody* body) {
    if (memberIds_.insert(body->instanceId()).second)
        bodies_.push_back({Ref<Rigidbody>(body), body->instanceId()});
}

void PhysicsWorld::forget(const Collider* collider) {
    uint64_t id = collider->instanceId();
    std::erase_if(contacts_,
                  [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

void PhysicsWorld::step() {
    auto prune = [this](auto& members) {
        std::erase_if(members, [this](const auto& m) {
            if (m.ref) return false;
            memberIds_.erase(m.id);
            return true;
        });
    };
    prune(colliders_);
    prune(bodies_);
    moveBodies();
    reportTriggers();
}

std::vector<Collider*> PhysicsWorld::liveColliders(TriggerQuery triggers) const {
    std::vector<Collider*> out;
    for (auto& m : colliders_) {
        Collider* c = m.ref.get();
        if (!takesPart(c)) continue;
        if (c->isTrigger && triggers == TriggerQuery::Ignore) continue;
        out.push_back(c);
    }
    return out;
}

void PhysicsWorld::moveBodies() {
    float dt = Time::deltaTime();
    Vector3 g = Physics::gravity();
    for (auto& m : bodies_) {
        Rigidbody* body = m.ref.get();
        if (!body || !body->isActiveAndEnabled()) continue;
        Vector3 force = body->pendingForce_;
        body->pendingForce_ = {};
        if (body->isKinematic) continue;
        float mass = body->mass > 0 ? body->mass : 1.0f;
        body->velocity += force * (dt / mass);
        if (body->useGravity) body->velocity += g * dt;
        if (body->drag > 0) body->velocity = body->velocity * std::max(0.0f, 1 - body->drag * dt);
        Transform& t = body->transform();
        Vector3 p = t.position() + body->velocity * dt;
        if (auto ground = Physics::groundHeight(p.x, p.z); ground && p.y < *ground) {
            p.y = *ground;
            if (body->velocity.y < 0) body->velocity.y = 0;
        }
        t.setPosition(p);
    }
}

void PhysicsWorld::reportTriggers() {
    struct Live {
        Collider* collider;
        const GameObject* body;
        WorldShape shape;
    };
    std::vector<Live> live;
    for (Collider* c : liveColliders(TriggerQuery::Collide))
        live.push_back({c, bodyOf(*c), worldShapeOf(*c)});

    std::map<PairKey, Contact> now;
    for (size_t i = 0; i < live.size(); ++i) {
        if (!live[i].collider->isTrigger) continue;
        for (size_t j = 0; j < live.size(); ++j) {
            if (i == j || (live[j].collider->isTrigger && j < i)) continue;
            if (!live[i].body && !live[j].body) continue;
            if (live[i].body == live[j].body) continue;
            if (!shapesOverlap(live[i].shape, live[j].shape)) continue;
            Collider* a = live[i].collider;
            Collider* b = live[j].collider;
            if (a->instanceId() > b->instanceId()) std::swap(a, b);
            now.emplace(PairKey{a->instanceId(), b->instanceId()},
                        Contact{Ref<Collider>(a), Ref<Collider>(b)});
        }
    }

    std::vector<Contact> ended, began;
    for (auto& [key, contact] : contacts_)
        if (!now.count(key)) ended.push_back(contact);
    for (auto& [key, contact] : now)
        if (!contacts_.count(key)) began.push_back(contact);
    contacts_ = std::move(now);

    for (auto& c : ended) {
        if (c.a && c.b) report(*c.a, *c.b, false);
        if (c.a && c.b) report(*c.b, *c.a, false);
    }
    for (auto& c : began) {
        if (c.a && c.b) report(*c.a, *c.b, true);
        if (c.a && c.b) report(*c.b, *c.a, true);
    }
}

}  // namespace engine
