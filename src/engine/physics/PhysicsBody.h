#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Velmora {

VELMORA_ENUM(BodyType, Dynamic, Static);
VELMORA_ENUM(BodyShape, Circle, Box);

/// What a collider does where it touches another: how much it drags and how much it springs back. Packed as a text
/// asset that holds {"friction": 0.4, "bounciness": 0.6}; a field left out keeps the value below.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    VELMORA_FIELDS(friction, bounciness)
};

/// A rigid body with one collider, a circle or a box about the node's pivot. The world steps with the fixed step and
/// then moves and turns the node, which should therefore have no other mover. Sizes, positions and forces are in
/// layout units: a force of (0, 981) times the mass holds a body up against the usual gravity. A body in `localSpace`
/// works in its parent's frame instead of the world's, so bodies that share a parent keep their places while the parent
/// moves or springs (a machine in a window that slides in); gravity then points along the parent's axes.
class PhysicsBody : public Component {
public:
    void AddForce(Vec2 force);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float Mass() const;
    /// Turns a moving body into a fixed one or back, keeping its place and collider.
    void SetType(BodyType newType);
    /// Puts the body where its node now is, at rest; for a node that was placed by hand.
    void MoveToNode();

    /// Takes the material's friction and bounciness, the live collider's too.
    void SetMaterial(const PhysicsMaterial2D& material);

    /// A body without its collider still falls, but through everything.
    void SetColliderEnabled(bool enabled);
    bool IsColliderEnabled() const { return colliderEnabled; }

    BodyType type = BodyType::Dynamic;
    BodyShape shape = BodyShape::Circle;
    float radius = 50;
    Vec2 size{100, 100};
    float density = 1;
    float friction = 0.2f;
    float bounciness = 0;
    float gravityScale = 1;
    bool localSpace = false;
    VELMORA_FIELDS(type, shape, radius, size, density, friction, bounciness, gravityScale, localSpace, colliderEnabled)

    /// Called by the world after each step.
    void MoveNode();

private:
    Vec2 PlacePosition() const;
    float PlaceRotation() const;

    void OnEnable() override;
    void OnDisable() override;

    bool colliderEnabled = true;
    b2Body* body = nullptr;
};

/// The one world of a run.
namespace Physics {

/// In layout units per second squared; (0, -981) unless set.
void SetGravity(Vec2 gravity);
Vec2 Gravity();

/// With automatic stepping off, the world moves only when `Simulate` is called: a window can settle its bodies at once,
/// inside one call, and then hand them back to the frame loop.
void SetAutoStepping(bool on);
bool IsAutoStepping();
/// Steps the world by the fixed step until `seconds` have passed.
void Simulate(float seconds);

} // namespace Physics

} // namespace Velmora
