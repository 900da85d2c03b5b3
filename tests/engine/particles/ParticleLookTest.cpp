#include "support/engine/GlTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace Velmora {
namespace {

class ParticleLookTest : public GlTest {
protected:
    /// The sum of the channels at a point of the world, which is drawn one unit a pixel with y up.
    static int Brightness(const Image& shot, Vec2 world) {
        const Rgba pixel = PixelOf(shot, static_cast<int>(world.x), kSize.y - 1 - static_cast<int>(world.y));
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(ParticleLookTest, ABubbleIsClearInTheMiddleWithItsGlintUpToTheLeft) {
    Node* node = Node::Create("Bubbles");
    node->SetActive(false);
    auto* bubbles = node->AddComponent<ParticleSystem>();
    bubbles->look = BuiltInLook::Bubble;
    bubbles->speed = 0;
    bubbles->size = 60;
    bubbles->rate = 0;
    node->SetActive(true);
    node->SetLocalPosition({37, 67});
    bubbles->Emit(1);

    DrawList list;
    DrawContext context{list, node->WorldTransform()};
    bubbles->Draw(context);
    GetRenderer().Draw(list, {{0, 0}, Vec2(kSize)}, Color::Black());
    const Image shot = Shot();
    const Vec2 center{37, 67};
    // The glint sits at (-0.36, 0.4) of the radius, the rim at 0.8 of it; the middle is nearly clear.
    EXPECT_GT(Brightness(shot, center + Vec2(-11, 12)), 600);
    EXPECT_LT(Brightness(shot, center + Vec2(11, 12)), 200);
    EXPECT_GT(Brightness(shot, center + Vec2(0, 24)), 400);
    EXPECT_LT(Brightness(shot, center), 200);
    EXPECT_LT(Brightness(shot, center + Vec2(0, 33)), 30);
}

} // namespace
} // namespace Velmora
