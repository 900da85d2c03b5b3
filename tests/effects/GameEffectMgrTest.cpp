#include "effects/GameEffectMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "utils/scene/SceneObjectPool.h"

namespace Velmora {
namespace {

using Effect::ParticleLayerSet;

class GameEffectMgrTest : public EngineTest {
protected:
    GameEffectMgrTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        parent = Node::Create("Layer");
        Node::Create("Before", parent);
    }

    static int LayerOf(const Node* effect) {
        const auto* set = effect ? effect->GetComponent<ParticleLayerSet>() : nullptr;
        return set ? set->TargetLayer : -1;
    }

    GameEffectMgr& effects = GameEffectMgr::Instance();
    Node* parent = nullptr;
};

// A timed effect from the effects' folder sits first under its parent at its origin, sorted, and goes back to the
// pool when its time is up, and only then is the caller told. A name that is no template answers null at once.
TEST_F(GameEffectMgrTest, ATimedEffectByNameIsSortedPlacedAndHandedBack) {
    int closed = 0;
    Node* made = effects.AddParticle(parent, "sparkle_burst", 0.5f, 40, [&closed] { ++closed; });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_EQ(parent->Child(0), made);
    EXPECT_EQ(made->LocalPosition(), Vec2(0));
    EXPECT_EQ(LayerOf(made), 40);
    RunSeconds(0.3f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(made->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(made->IsActiveSelf());
    EXPECT_EQ(SceneObjectPool::ParkedCount(std::string(GameEffectMgr::EFFECT_PATH) + "sparkle_burst"), 1u);

    EXPECT_EQ(effects.AddParticle(parent, "no_such_effect", 0.5f, 40, [&closed] { ++closed; }), nullptr);
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
}

// A copy of a template handed in is destroyed at its time; the caller hears of it even when the copy went first.
// The untimed placements name what they place.
TEST_F(GameEffectMgrTest, CopiesOfATemplateAndUntimedPlacements) {
    Node* effectTemplate = Assets::Instantiate("EffectTemplates/sparkle_burst");
    ASSERT_NE(effectTemplate, nullptr);
    int closed = 0;
    Handle<Node> copy = effects.AddParticle(parent, effectTemplate, 0.3f, 12, [&closed] { ++closed; });
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), effectTemplate);
    EXPECT_EQ(LayerOf(copy.Get()), 12);
    Handle<Node> early = effects.AddParticle(parent, effectTemplate, 0.3f, 12, [&closed] { ++closed; });
    early->Destroy();
    RunSeconds(0.5f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(closed, 2);

    Node* named = effects.AddParticleToTargetLayerInEffect(parent, "sparkle_burst", 7);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "sparkle_burst");
    EXPECT_EQ(named->Parent(), parent);
    EXPECT_EQ(LayerOf(named), 7);
    Node* byPath = effects.AddParticleToTargetLayerInFullPath(parent, "EffectTemplates/sparkle_burst", 8);
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(LayerOf(byPath), 8);
    Node* fromTemplate = effects.AddParticleToTargetLayer(parent, effectTemplate, 9);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->Name(), effectTemplate->Name());
    EXPECT_EQ(effects.AddBgParticleAndTargetLayer(parent, "no_such_effect", 3), nullptr);
    EXPECT_EQ(effects.AddParticleToTargetLayer(parent, nullptr, 3), nullptr);
}

} // namespace
} // namespace Velmora
