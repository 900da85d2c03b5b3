/*
 * Checks how pictures and items are fitted to the screen, first through the plain ScreenFit
 * functions and then through components on nodes. The component tests set a window size where it
 * matters, build nodes under the fixture's canvas, and run a frame so that the components start
 * and fit themselves. The window size is shared state outside the fixture, so the fixture
 * remembers it and puts it back. The last test reaches the same fitting from ParticleLayerSet,
 * which sorts an effect and can also clean it up.
 */
#include "effects/ScreenAdaptImage.h"
#include "effects/GameEffectMgr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LogCapture.h"

namespace Velmora::Effect {
namespace {

using testing::FloatNear;

const Vec2 kReference{750, 1334};

TEST(ScreenFitTest, BackgroundsAndItemsGrowOnlyWhereTheScreenOutrunsTheDesign) {
    struct Case {
        Vec2 screen;
        float side;
        float splashSide;
    };
    // On 1080 x 2340 a layout 750 wide is 750 * 2340 / 1080 = 1625 tall against the design's 1334,
    // so the side grows about 1.218 times. 1536 x 2048 comes to 1000 tall, less than the design,
    // and keeps 1337. The splash variant is 2 smaller in each case.
    for (const Case& each :
         {Case{{1080, 2340}, 1628.2f, 1626.2f}, Case{{1536, 2048}, 1337, 1335}, Case{{750, 1334}, 1337, 1335}}) {
        EXPECT_THAT(ScreenFit::BackgroundSide(kReference, each.screen), FloatNear(each.side, 0.5f)) << each.screen.y;
        EXPECT_THAT(ScreenFit::BackgroundSide(kReference, each.screen, true), FloatNear(each.splashSide, 0.5f));
    }
    // The result is the item's own scale times a factor for the screen: 1.2 * 1.334 here, 1.2 *
    // 1.1036 below.
    EXPECT_THAT(ScreenFit::ItemScale({1536, 2048}, 1.2f), FloatNear(1.6008f, 1e-3f));
    EXPECT_THAT(ScreenFit::ItemScale({1080, 1920}, 1.2f), FloatNear(1.3243f, 1e-3f));
}

class ScreenAdaptImageTest : public EngineTest {
protected:
    ScreenAdaptImageTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~ScreenAdaptImageTest() override { Screen::SetWindow(window); }

    // Read while the members are initialised, before a test body can change the window.
    const Vec2Int window = Screen::WindowSize();
    Node* canvas = nullptr;
};

TEST_F(ScreenAdaptImageTest, ComponentsFitOnceWhenTheyStart) {
    // Set before the components are added, because they fit once at their start and would keep the
    // fit of the earlier size.
    Screen::SetWindow({1080, 1920});
    Node* item = Node::Create("Item", canvas);
    item->SetScale(1.2f);
    item->AddComponent<ScreenBgItemAdapter>();
    Node* set = Node::Create("Set", canvas);
    set->SetScale(1.2f);
    set->AddComponent<ScreenBgItemAdapter>()->originalScale = 2;
    Node* bg = Node::Create("Bg", canvas);
    // Placed off centre on purpose: the fit must also bring the picture back to the origin.
    bg->SetAnchoredPosition({30, 40});
    bg->AddComponent<ScreenAdaptImage>();
    RunFrames(1);
    EXPECT_THAT(item->Scale().x, FloatNear(1.3243f, 1e-3f));
    EXPECT_EQ(item->Scale().x, item->Scale().y);
    // A scale set on the template wins over the object's own.
    EXPECT_THAT(set->Scale().x, FloatNear(2 * 1.1036f, 1e-3f));
    EXPECT_EQ(bg->AnchoredPosition(), Vec2(0));
    // 1080 x 1920 is a shade wider than the layout, so the square keeps its side.
    EXPECT_THAT(bg->Size().x, FloatNear(1337, 0.01f));
    EXPECT_EQ(bg->Size().x, bg->Size().y);
}

TEST_F(ScreenAdaptImageTest, APartIsAnchoredWhereItStandsInItsParent) {
    Node* parent = Node::Create("Parent", canvas);
    parent->SetSize({200, 100});
    Node* part = Node::Create("Part", parent);
    part->SetSize({50, 20});
    part->SetAnchoredPosition({25, 10});
    auto* adapt = part->AddComponent<ScreenAdaptLittleImage>();
    RunFrames(1);
    adapt->SetAnchors();
    // The part reaches from the parent's centre 50 right and 20 up. As shares of 200 x 100 that is
    // 0.5 to 0.75 across and 0.5 to 0.7 up.
    EXPECT_EQ(part->AnchorMin(), Vec2(0.5f + 0.0f, 0.5f));
    EXPECT_EQ(part->AnchorMax(), Vec2(0.75f, 0.7f));
    EXPECT_EQ(part->SizeDelta(), Vec2(0));
    // With the size delta at zero the anchors alone give the size, so a quarter of 400 is 100.
    parent->SetSize({400, 100});
    EXPECT_THAT(part->Size().x, FloatNear(100, 1e-3f));

    // A parent of no width leaves nothing across.
    parent->SetSize({0, 100});
    adapt->SetAnchors();
    EXPECT_EQ(part->AnchorMin().x, 0.5f);
    EXPECT_EQ(part->AnchorMax().x, 0.5f);
    EXPECT_EQ(part->Size().x, 0);
}

// Sorting an effect also fits its screen-adapting images, hidden ones too; the upkeep tool strips them and names each
// particle system that sorts through a canvas of its own.
TEST_F(ScreenAdaptImageTest, SortingAnEffectFitsItsImagesAndUpkeepNamesDoubleSortedParts) {
    Node* effect = Node::Create("Effect", canvas);
    effect->SetSize({200, 100});
    auto* set = effect->AddComponent<ParticleLayerSet>();
    Node* part = Node::Create("Part", effect);
    part->SetSize({50, 20});
    part->SetAnchoredPosition({25, 10});
    part->AddComponent<ScreenAdaptLittleImage>();
    part->SetActive(false);
    Node* sparks = Node::Create("Sparks", effect);
    sparks->AddComponent<ParticleSystem>();
    sparks->AddComponent<ParticleBaseCanvas>();
    RunFrames(1);

    set->SetTargetLowLayer();
    EXPECT_EQ(part->AnchorMax(), Vec2(0.75f, 0.7f));

    // Opened after the sorting, so that what is logged from here on belongs to the upkeep.
    LogCapture log;
    set->CleanAndCheck();
    RunFrames(1);
    EXPECT_EQ(part->GetComponent<ScreenAdaptLittleImage>(), nullptr);
    // ElementsAre with one matcher also demands that nothing else was reported. The message
    // carries the node's path from the canvas down.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Canvas/Effect/Sparks")));
}

} // namespace
} // namespace Velmora::Effect
