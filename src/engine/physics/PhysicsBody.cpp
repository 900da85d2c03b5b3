/*
 * Ties components to rigid bodies in a single Box2D world per run. Enabling a component builds its
 * body and fixture from the fields, and disabling destroys them. After a step, which comes from
 * the fixed update or from `Simulate`, the world writes the place of its dynamic bodies back to
 * their nodes through the pointer kept in user data. Calls made without a live body change at most
 * the fields, which the next enable reads.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

/// Box2D is at its best with bodies of about a metre, which is a world unit.
constexpr float kMetre = kWorldUnit;

b2Vec2 ToMetres(Vec2 layout) {
    return {layout.x / kMetre, layout.y / kMetre};
}

Vec2 ToLayout(b2Vec2 metres) {
    return {metres.x * kMetre, metres.y * kMetre};
}

class World {
public:
    // The callback captures `this`, so the object must stay at one address once built.
    World() : world(b2Vec2(0, -9.81f)) {
        FrameLoop::Get().On(Phase::FixedUpdate, [this] {
            if (autoStepping) {
                Step();
            }
        });
    }

    void Step() {
        world.Step(Time::kFixedDelta, 8, 3);
        for (b2Body* each = world.GetBodyList(); each; each = each->GetNext()) {
            // Sleeping bodies are written back too, so a node moved by hand snaps back at the next
            // step unless `MoveToNode` is called.
            if (each->GetType() != b2_staticBody) {
                reinterpret_cast<PhysicsBody*>(each->GetUserData().pointer)->MoveNode();
            }
        }
    }

    b2World world;
    bool autoStepping = true;
};

World& TheRun() {
    return PerRun<World>();
}

b2World& TheWorld() {
    return TheRun().world;
}

} // namespace

void PhysicsBody::OnEnable() {
    b2BodyDef definition;
    definition.type = type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    definition.position = ToMetres(PlacePosition());
    definition.angle = Radians(PlaceRotation());
    definition.gravityScale = gravityScale;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = TheWorld().CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = radius / kMetre;
    b2PolygonShape box;
    // `SetAsBox` takes half extents, hence the halving: a width of 100 reaches 50 layout units to
    // either side.
    box.SetAsBox(size.x / kMetre / 2, size.y / kMetre / 2);
    b2FixtureDef fixture;
    // Both shapes may live on the stack, because `CreateFixture` clones the one it is given.
    fixture.shape = shape == BodyShape::Circle ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = bounciness;
    body->CreateFixture(&fixture);
    // Needs the fixture to exist, since it sets the filter on the body's fixture list.
    SetColliderEnabled(colliderEnabled);
}

void PhysicsBody::OnDisable() {
    if (body) {
        TheWorld().DestroyBody(std::exchange(body, nullptr));
    }
}

Vec2 PhysicsBody::PlacePosition() const {
    return localSpace ? GetNode().LocalPosition() : GetNode().WorldPosition();
}

float PhysicsBody::PlaceRotation() const {
    return localSpace ? GetNode().Rotation() : GetNode().WorldRotation();
}

// Must read the same frame as `PlacePosition` and `PlaceRotation`, or the node would drift from
// its body. Needs a live body.
void PhysicsBody::MoveNode() {
    if (localSpace) {
        GetNode().SetLocalPosition(ToLayout(body->GetPosition()));
        GetNode().SetRotation(Degrees(body->GetAngle()));
        return;
    }
    GetNode().SetWorldPosition(ToLayout(body->GetPosition()));
    GetNode().SetWorldRotation(Degrees(body->GetAngle()));
}

void PhysicsBody::MoveToNode() {
    if (body) {
        body->SetTransform(ToMetres(PlacePosition()), Radians(PlaceRotation()));
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
        // `SetTransform` and zero velocities do not wake a sleeping body, which would otherwise
        // hang where it was put.
        body->SetAwake(true);
    }
}

void PhysicsBody::SetType(BodyType newType) {
    type = newType;
    if (body) {
        body->SetType(type == BodyType::Static ? b2_staticBody : b2_dynamicBody);
        if (type == BodyType::Dynamic) {
            body->SetAwake(true);
        }
    }
}

void PhysicsBody::SetMaterial(const PhysicsMaterial2D& material) {
    friction = material.friction;
    bounciness = material.bounciness;
    for (b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        fixture->SetFriction(friction);
        fixture->SetRestitution(bounciness);
    }
}

void PhysicsBody::AddForce(Vec2 force) {
    if (body) {
        // Box2D clears forces after a step, so a steady push needs a call before each one.
        body->ApplyForceToCenter(ToMetres(force), true);
    }
}

Vec2 PhysicsBody::Velocity() const {
    return body ? ToLayout(body->GetLinearVelocity()) : Vec2(0);
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    if (body) {
        body->SetLinearVelocity(ToMetres(velocity));
    }
}

float PhysicsBody::Mass() const {
    return body ? body->GetMass() : 0;
}

void PhysicsBody::SetColliderEnabled(bool enabled) {
    colliderEnabled = enabled;
    if (!body) {
        return;
    }
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2Filter filter = fixture->GetFilterData();
        // A zero mask matches no category, and the fixture stays, so the body keeps its mass.
        filter.maskBits = enabled ? 0xffff : 0;
        fixture->SetFilterData(filter);
    }
}

namespace Physics {

void SetGravity(Vec2 gravity) {
    TheWorld().SetGravity(ToMetres(gravity));
}

Vec2 Gravity() {
    return ToLayout(TheWorld().GetGravity());
}

void SetAutoStepping(bool on) {
    TheRun().autoStepping = on;
}

bool IsAutoStepping() {
    return TheRun().autoStepping;
}

void Simulate(float seconds) {
    // Part steps round up: 2.5 steps' worth runs 3. The tolerance stops float error in `done` from
    // adding one more.
    for (float done = 0; done < seconds - 1e-4f; done += Time::kFixedDelta) {
        TheRun().Step();
    }
}

} // namespace Physics

VELMORA_COMPONENT(PhysicsBody);

} // namespace Velmora
