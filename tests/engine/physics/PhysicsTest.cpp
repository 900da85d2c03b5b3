/*
 * Lets bodies fall, rest and be pushed in a world where the layout's units are used for places and
 * sizes, and reads the results back from their nodes. Bodies are made with their settings before
 * they join a node. The first test lets the frame loop step the physics; the second switches that
 * off, steps by hand and switches it on again, since the setting is shared by all bodies.
 */
#include "engine/physics/PhysicsBody.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using PhysicsTest = EngineTest;

// The settings are made before the body joins its node, so it never starts with defaults. Size
// serves boxes and radius circles; both are set whatever the shape. The node takes ownership, and
// the pointer returned only refers to the body.
PhysicsBody* MakeBody(const char* name, Vec2 position, BodyType type, BodyShape shape) {
    Node* node = Node::Create(name);
    node->SetWorldPosition(position);
    auto* body = new PhysicsBody();
    body->type = type;
    body->shape = shape;
    body->size = {1000, 100};
    body->radius = 25;
    return static_cast<PhysicsBody*>(node->AddComponent(std::unique_ptr<Component>(body)));
}

TEST_F(PhysicsTest, BodiesFallOntoTheFloorOrThroughItAndAForcePushes) {
    MakeBody("Floor", {0, -100}, BodyType::Static, BodyShape::Box);
    PhysicsBody* resting = MakeBody("Resting", {-200, 200}, BodyType::Dynamic, BodyShape::Circle);
    PhysicsBody* falling = MakeBody("Falling", {0, 200}, BodyType::Dynamic, BodyShape::Circle);
    PhysicsBody* pushed = MakeBody("Pushed", {200, 200}, BodyType::Dynamic, BodyShape::Box);
    pushed->size = {50, 50};
    falling->SetColliderEnabled(false);
    RunFrames();
    // Switched off and on after its first frame, the body must still collide and take forces.
    pushed->GetNode().SetActive(false);
    pushed->GetNode().SetActive(true);

    for (int step = 0; step < 100; ++step) {
        // A force of mass times 200 accelerates the box by 200 units per second squared whatever
        // its mass.
        pushed->AddForce({pushed->Mass() * 200, 0});
        RunFrames();
    }
    // The floor's top is at -50 and the circle's radius is 25; polygons keep a skin of about a layout unit.
    EXPECT_NEAR(resting->GetNode().WorldPosition().y, -25, 2);
    EXPECT_NEAR(resting->GetNode().WorldPosition().x, -200, 0.5);
    // Its collider is off, so it passes the floor and goes on falling.
    EXPECT_LT(falling->GetNode().WorldPosition().y, -1000);
    EXPECT_NEAR(pushed->GetNode().WorldPosition().y, -25, 2);
    EXPECT_GT(pushed->GetNode().WorldPosition().x, 300);
    EXPECT_NEAR(Physics::Gravity().y, -981, 0.01);
}

TEST_F(PhysicsTest, LocalBodiesKeepToTheirParentAndScriptedSteppingSettlesThemInOneCall) {
    Node* machine = Node::Create("Machine");
    machine->SetWorldPosition({1500, 0});
    PhysicsBody* floor = MakeBody("Floor", {0, -100}, BodyType::Static, BodyShape::Box);
    PhysicsBody* ball = MakeBody("Ball", {0, 200}, BodyType::Dynamic, BodyShape::Circle);
    for (PhysicsBody* body : {floor, ball}) {
        body->localSpace = true;
        body->GetNode().SetParent(machine);
        // Set after the parent, since a local position is counted from it.
        body->GetNode().SetLocalPosition(body == floor ? Vec2(0, -100) : Vec2(0, 200));
    }
    Physics::SetAutoStepping(false);
    RunFrames();
    // The machine moves from 1500 to 0 after the bodies exist. They are simulated in its space, so
    // the ball must still land on the floor.
    machine->SetWorldPosition({0, 0});
    RunFrames(30);
    EXPECT_NEAR(ball->GetNode().LocalPosition().y, 200, 0.01) << "the frame loop does not step";
    // The ball has 225 units to fall, from 200 to -25. At 981 that takes about 0.68 seconds, so 2
    // leave time to settle.
    Physics::Simulate(2);
    Physics::SetAutoStepping(true);
    EXPECT_NEAR(ball->GetNode().LocalPosition().y, -25, 2);
    EXPECT_NEAR(ball->GetNode().WorldPosition().x, 0, 0.5);

    // Held fixed, it is moved by hand; let go, it falls from where it was put.
    ball->SetType(BodyType::Static);
    ball->GetNode().SetLocalPosition({300, 400});
    RunFrames(30);
    EXPECT_NEAR(ball->GetNode().LocalPosition().y, 400, 0.01);
    ball->SetType(BodyType::Dynamic);
    // The node was moved by hand while the body was static; this brings the body to the node
    // before it falls.
    ball->MoveToNode();
    RunFrames(5);
    EXPECT_LT(ball->GetNode().LocalPosition().y, 400);
    EXPECT_NEAR(ball->GetNode().LocalPosition().x, 300, 0.5);
}

} // namespace
} // namespace Velmora
