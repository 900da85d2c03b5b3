#include "engine/physics/PhysicsBody.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using PhysicsTest = EngineTest;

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
    pushed->GetNode().SetActive(false);
    pushed->GetNode().SetActive(true);

    for (int step = 0; step < 100; ++step) {
        pushed->AddForce({pushed->Mass() * 200, 0});
        RunFrames();
    }
    // The floor's top is at -50 and the circle's radius is 25; polygons keep a skin of about a layout unit.
    EXPECT_NEAR(resting->GetNode().WorldPosition().y, -25, 2);
    EXPECT_NEAR(resting->GetNode().WorldPosition().x, -200, 0.5);
    EXPECT_LT(falling->GetNode().WorldPosition().y, -1000);
    EXPECT_NEAR(pushed->GetNode().WorldPosition().y, -25, 2);
    EXPECT_GT(pushed->GetNode().WorldPosition().x, 300);
    EXPECT_NEAR(Physics::Gravity().y, -981, 0.01);
}

} // namespace
} // namespace Velmora
