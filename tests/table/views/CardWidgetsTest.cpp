/*
 * Checks two small card effects on nodes built by hand: the hint glow, which fades through its
 * material's alpha, and a two-colour card, which fades through its canvas group. The fades run
 * over time, so a test starts one, lets the engine run past its end with RunSeconds and then reads
 * the alpha. The glow steps build on each other, each fade starting from the alpha the last one
 * left.
 */
#include "table/views/GameCardHintEffect.h"

#include <memory>

#include "effects/ToolEffect.h"
#include "engine/render/Material.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/UiFixture.h"
#include "table/views/CardByColor.h"

namespace Velmora {
namespace {

class CardWidgetsTest : public UiTest {};

TEST_F(CardWidgetsTest, TheHintGlowFadesBetweenClearAndHalfTreatingAFullTintAsTheFarEnd) {
    struct Case {
        float current;
        bool isFadeIn;
        float from;
        float to;
    };
    // An alpha of 1 counts as the opposite end: 0 when fading in, 0.5 when fading out. Other
    // values start where they are, so 0.2 fades in from 0.2 to 0.5.
    for (const Case& c : {Case{1, true, 0, 0.5f}, Case{1, false, 0.5f, 0}, Case{0.2f, true, 0.2f, 0.5f},
                          Case{0.3f, false, 0.3f, 0}, Case{0.5f, true, 0.5f, 0.5f}}) {
        const GameCardHintEffect::FadeRange range = GameCardHintEffect::GetFadeRange(c.current, c.isFadeIn);
        EXPECT_FLOAT_EQ(range.from, c.from) << c.current << " " << c.isFadeIn;
        EXPECT_FLOAT_EQ(range.to, c.to) << c.current << " " << c.isFadeIn;
    }

    Node* glow = Node::Create("Glow", canvas);
    auto* image = glow->AddComponent<SpriteImage>();
    auto tinted = std::make_shared<Material>("sprite");
    tinted->SetColor(ToolEffect::SHADER_COLOR_TXT, Color{1, 0.9f, 0.4f, 1});
    image->material = tinted;
    Node* burst = Node::Create("Burst", glow);
    auto* effect = glow->AddComponent<GameCardHintEffect>();
    effect->explodeGo = burst;

    effect->ShowHintEffect(true, false);
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_FALSE(burst->IsActiveSelf());
    effect->ShowHintEffect(true, true);
    EXPECT_TRUE(burst->IsActiveInHierarchy());

    // A fresh material's full tint fades in from clear to half.
    effect->FadeEffect(true);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(ToolEffect::GetMaterialColor(glow).a, 0.5f);
    // The fade changes the alpha only; the green of the tint stays.
    EXPECT_FLOAT_EQ(ToolEffect::GetMaterialColor(glow).g, 0.9f);
    // Already at half: a second fade-in leaves the material alone.
    const auto faded = image->material;
    effect->FadeEffect(true);
    RunSeconds(0.3f);
    // Compares pointers, so swapping in another material would fail even with equal colours.
    EXPECT_EQ(image->material, faded);
    effect->FadeEffect(false);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(ToolEffect::GetMaterialColor(glow).a, 0);

    effect->ShowHintEffect(false, false);
    EXPECT_FALSE(glow->IsActiveSelf());
}

TEST_F(CardWidgetsTest, AColouredCardTakesItsTwoColoursAndFadesAfterItsDelay) {
    Node* card = Node::Create("Card", canvas);
    auto* group = card->AddComponent<CanvasGroup>();
    auto* gray = Node::Create("Gray", card)->AddComponent<SpriteImage>();
    auto* light = Node::Create("Light", card)->AddComponent<SpriteImage>();
    auto* colored = card->AddComponent<CardByColor>();
    colored->grayImage = gray;
    colored->lightImage = light;
    colored->contentCG = group;

    colored->SetColors(Color{0.2f, 0.3f, 0.4f, 1}, Color{0.9f, 0.8f, 0.7f, 1});
    EXPECT_EQ(gray->color, (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(light->color, (Color{0.9f, 0.8f, 0.7f, 1}));

    // Set first so that the fade-out has a known start.
    group->alpha = 1;
    const Tween out = colored->FadeInOut(false, 0.5f, 0.25f);
    // The tween counts as active while it is still waiting out its delay.
    EXPECT_TRUE(out.IsActive());
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Brings the total to 0.8 seconds, past the 0.5 + 0.25 = 0.75 that fade and delay take
    // together.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    colored->FadeInOut(true, 0.5f, 0);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

} // namespace
} // namespace Velmora
