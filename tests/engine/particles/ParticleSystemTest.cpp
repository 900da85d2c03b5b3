/*
 * Plays particle systems and trails over simulated time and checks counts, places and play state
 * at chosen moments. A system is made on an inactive node with its steady rate at 0 and a long
 * life, then a test sets what it needs and activates it, so the settings are in place before the
 * first particle. Most expected numbers follow from rate, burst and life times, with the moments
 * of checking kept clear of the events themselves. The trail test moves its node frame by frame
 * instead.
 */
#include "support/engine/EngineTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/Canvas.h"

namespace Velmora {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Nodes made without a parent of their own hang below this canvas.
    ParticleSystemTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// Made inactive, so the test can set it up before it plays.
    ParticleSystem* MakeSystem(Node* parent = nullptr) {
        // With no parent given, the canvas is the parent.
        Node* node = Node::Create("Particles", parent ? parent : canvas);
        node->SetActive(false);
        auto* system = node->AddComponent<ParticleSystem>();
        system->rate = 0;
        // Longer than most tests run, so particles do not die unless a test shortens their lives.
        system->lifetime = 10;
        return system;
    }

    // Draws into a fresh list with the node's own transform and returns the bare vertices, so
    // geometry can be checked without a renderer.
    static std::vector<Vertex> Drawn(ParticleSystem& system) {
        DrawList list;
        DrawContext context{list, system.GetNode().WorldTransform()};
        system.Draw(context);
        return list.Vertices();
    }

    Node* canvas;
};

TEST_F(ParticleSystemTest, ASystemReadsItsSettingsAsTemplatesWriteThem) {
    ParticleSystem* system = MakeSystem();
    // A range can be read from a pair, from an object with min and max, or from a single number
    // that sets both ends.
    const JsonDocument settings = JsonDocument::Parse(R"({
        "lifetime": [1, 2], "speed": {"min": 5, "max": 6}, "size": 30, "startColor": ["#ffffff", "#000000"],
        "color": [1, 0.5, 0, 1], "shape": "Cone", "look": "Bubble", "space": "World", "bursts": [{"time": 0.5, "count": 4}],
        "colorOverLife": {"alphas": [[0, 1], [1, 0]]}, "sizeOverLife": [[0, 0], [1, 2]], "gravity": [0, 40]
    })");
    system->Fields().Read(settings.Reader());
    EXPECT_EQ(system->lifetime.min, 1);
    EXPECT_EQ(system->lifetime.max, 2);
    EXPECT_EQ(system->speed.max, 6);
    EXPECT_EQ(system->size.min, 30);
    EXPECT_EQ(system->startColor.max, Color::Black());
    EXPECT_EQ(system->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(system->shape, ParticleShape::Cone);
    EXPECT_EQ(system->look, BuiltInLook::Bubble);
    EXPECT_EQ(system->space, SimulationSpace::World);
    ASSERT_EQ(system->bursts.size(), 1u);
    EXPECT_EQ(system->bursts[0].count, 4);
    // Alpha runs from 1 at the start of life to 0 at its end, so it is half way at 0.5.
    EXPECT_FLOAT_EQ(system->colorOverLife.Evaluate(0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(system->sizeOverLife.Evaluate(1), 2);
    EXPECT_EQ(system->gravity, Vec2(0, 40));

    JsonDocument written;
    system->Fields().Write(written.Writer());
    // Ranges are written in one form whatever they were read from: a pair, or a single number
    // where both ends are equal. The speed read as an object comes back as [5.0,6.0].
    EXPECT_THAT(written.ToText(), testing::HasSubstr(R"("lifetime":[1.0,2.0],"speed":[5.0,6.0],"size":30.0)"));
}

TEST_F(ParticleSystemTest, BurstsEmitTheirCountEachCycleAndTheCountCanChange) {
    ParticleSystem* system = MakeSystem();
    system->duration = 1;
    // A burst holds its time, its count, how often it repeats and the interval between repeats.
    // The second one gives 3 at 0.5 and 3 more at 0.7, so after 0.8 seconds there are 12 + 3 + 3 =
    // 18.
    system->bursts = {{0, 12, 1, 0}, {0.5f, 3, 2, 0.2f}};
    system->SetActive(true);
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 12);
    RunSeconds(0.8f);
    EXPECT_EQ(system->ParticleCount(), 18);
    system->SetBurstCount(0, 30);
    // There is no burst 5; the call has no effect on the count below.
    system->SetBurstCount(5, 30);
    RunSeconds(0.25f);
    // The cycle began again at 1 second, and its first burst gave the new count: 18 + 30 = 48.
    EXPECT_EQ(system->ParticleCount(), 48);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLivesAndThenTheSystemStops) {
    ParticleSystem* system = MakeSystem();
    system->loop = false;
    system->duration = 0.5f;
    // Lives lie between 1 and 2 seconds. At 0.9 all 20 particles are alive, at 1.5 a part of them,
    // at 2.1 none.
    system->lifetime = {1, 2};
    system->bursts = {{0, 20, 1, 0}};
    system->SetActive(true);
    RunSeconds(0.9f);
    EXPECT_EQ(system->ParticleCount(), 20);
    RunSeconds(0.6f);
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_LT(system->ParticleCount(), 20);
    // Emission ended long ago, but the system counts as playing while particles are left.
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    // The play ended with the last particle.
    EXPECT_GT(system->PlayTime(), 1.5f);
    // Time ran to about 2.1, so a limit of 2.05 shows that the clock stopped with the last
    // particle and not with the test.
    EXPECT_LT(system->PlayTime(), 2.05f);
}

TEST_F(ParticleSystemTest, TurningTheLoopOffEndsEmissionWithTheCycle) {
    ParticleSystem* system = MakeSystem();
    system->duration = 1;
    system->rate = 20;
    system->lifetime = 0.5f;
    system->SetActive(true);
    RunSeconds(1.5f);
    EXPECT_TRUE(system->IsEmitting());
    system->loop = false;
    // The loop was turned off at 1.5, in the middle of the second cycle. That cycle still runs to
    // 2.0, and this passes it.
    RunSeconds(0.6f);
    EXPECT_FALSE(system->IsEmitting());
    RunSeconds(0.5f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());

    system->loop = true;
    system->Play();
    RunSeconds(0.5f);
    // 20 a second for half a second is 10, and the first ones are only now reaching the end of
    // their lives.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    system->Pause();
    RunSeconds(1);
    EXPECT_TRUE(system->IsPaused());
    // A whole second passed while paused, and the play time stayed where it was.
    EXPECT_NEAR(system->PlayTime(), 0.5f, 0.02f);
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0);

    // The rate can change over the cycle: here none in its first half.
    system->Stop(true);
    // The steps hold the rate at 0 until half of the cycle and at its full value from there. At
    // 0.95 that makes 0.45 seconds of 20 a second, so 9.
    system->rateOverCycle = Curve({{0, 0, 0, Curve::kStep}, {0.5f, 1, Curve::kStep, 0}});
    system->Play();
    RunSeconds(0.45f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(system->ParticleCount(), 9, 1);
    system->rateOverCycle = {};

    // Prewarmed, it starts as full as it will be.
    system->Stop(true);
    system->prewarm = true;
    system->Play();
    // Checked before any frame runs: the particles are there at once, rate times life = 10, while
    // the play time still reads 0.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    EXPECT_EQ(system->PlayTime(), 0);
}

TEST_F(ParticleSystemTest, ParticlesSteeredToATargetAreEachReportedOnceInTheZone) {
    Node* counter = Node::Create("Counter", canvas);
    counter->SetLocalPosition({300, 400});
    counter->SetSize({40, 40});
    ParticleSystem* coins = MakeSystem();
    coins->loop = false;
    coins->duration = 0.1f;
    coins->shape = ParticleShape::Circle;
    coins->radius = 50;
    coins->lifetime = 1;
    coins->bursts = {{0, 15, 1, 0}};
    coins->attractor = counter;
    // With a life of 1 second, the pull begins at 0.3 seconds, so nothing has arrived by the first
    // check.
    coins->attractFrom = 0.3f;
    coins->triggerZone = counter;
    std::vector<Vec2> arrivals;
    coins->entered.Add([&](Vec2 at) { arrivals.push_back(at); });
    coins->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_TRUE(arrivals.empty());
    RunSeconds(0.75f);
    // By now the particles' lives are over. Exactly 15 reports from 15 particles means that none
    // was missed and none was reported again while it stayed in the zone.
    EXPECT_EQ(arrivals.size(), 15u);
    EXPECT_EQ(coins->ParticleCount(), 0);
    for (const Vec2& at : arrivals) {
        EXPECT_TRUE(counter->WorldRect().Contains(at));
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // Seeds before the system is made, so the draws of a run start from the same state. The node
    // is destroyed at the end to keep one run's system out of the next one's frames.
    const auto run = [&](std::uint64_t seed) {
        Random::Seed(seed);
        ParticleSystem* system = MakeSystem();
        system->shape = ParticleShape::Cone;
        system->radius = 30;
        system->rate = 40;
        system->lifetime = {0.5f, 2};
        system->speed = {50, 150};
        system->wobble = 10;
        system->SetActive(true);
        RunSeconds(1);
        std::vector<Vec2> places;
        for (const Particle& particle : system->Particles()) {
            places.push_back(particle.shown);
        }
        system->GetNode().Destroy();
        return places;
    };
    const std::vector<Vec2> first = run(7);
    // Up to 40 are emitted in the second, and a few with short lives have died. The check keeps
    // the comparisons below from passing on empty lists.
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowAMirroredEmitterAndWorldOnesStayBehind) {
    Node* fish = Node::Create("Fish", canvas);
    fish->SetScale({-1, 1});
    ParticleSystem* local = MakeSystem(fish);
    ParticleSystem* world = MakeSystem(fish);
    world->space = SimulationSpace::World;
    for (ParticleSystem* system : {local, world}) {
        system->shape = ParticleShape::Edge;
        // Turns the edge's direction to the right. At a speed of 100, half a second takes a
        // particle 50 units, and the fish's mirroring makes that -50.
        system->shapeRotation = -90;
        system->speed = 100;
        system->bursts = {{0, 1, 1, 0}};
        system->SetActive(true);
    }
    RunSeconds(0.5f);
    // The shape points right; the mirror sends both to the left.
    EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).x, -50, 1);
    EXPECT_NEAR(world->WorldPosition(world->Particles()[0]).x, -50, 1);
    // Moving the fish after emission tells the two spaces apart: the local particle goes along to
    // 200, the one in the world stays at 0.
    fish->SetLocalPosition({0, 200});
    RunFrames();
    EXPECT_NEAR(local->WorldPosition(local->Particles()[0]).y, 200, 1);
    EXPECT_NEAR(world->WorldPosition(world->Particles()[0]).y, 0, 1);

    local->size = 20;
    const std::vector<Vertex> quad = Drawn(*local);
    ASSERT_EQ(quad.size(), 4u);
    // Opposite corners of a square of 20 are 20 times the root of 2 apart, however it is turned or
    // mirrored.
    EXPECT_NEAR(glm::distance(quad[0].position, quad[2].position), std::sqrt(2.0f) * 20, 0.01f);
}

TEST_F(ParticleSystemTest, ATrailDropsPointsAsTheNodeMovesAndLetsThemFade) {
    Node* coin = Node::Create("Coin", canvas);
    auto* trail = coin->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 10;
    for (int frame = 0; frame < 20; ++frame) {
        coin->SetLocalPosition({frame * 4.0f, 0});
        RunFrames();
    }
    // A point at 0 and every 12 units after it, the first multiples of 4 that are 10 on; the node leads at 76.
    EXPECT_EQ(trail->PointCount(), 7);
    DrawList list;
    DrawContext context{list, coin->WorldTransform()};
    trail->Draw(context);
    // Two vertices for each of the 7 points and two more for the node's present place, which leads
    // the trail.
    EXPECT_EQ(list.Vertices().size(), 2u * 8);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.y, 10);

    // With no new points, those left outlive their half second within the 0.6 that follow.
    trail->emitting = false;
    RunSeconds(0.6f);
    EXPECT_EQ(trail->PointCount(), 0);
}

} // namespace
} // namespace Velmora
