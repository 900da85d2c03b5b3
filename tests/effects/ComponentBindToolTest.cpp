/*
 * Covers four small components on a bare canvas: parts looked up by key, a daily box given half
 * its parts, a node scaled to the screen, and particles that take their root's scale. Each test
 * wires its own nodes in code, then calls the component or runs a frame to let it act. The window
 * size is shared beyond a single test, so the fixture notes it and puts it back.
 */
#include "effects/ComponentBindTool.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora::Effect {
namespace {

class ComponentBindToolTest : public EngineTest {
protected:
    ComponentBindToolTest() {
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Restoring here rather than in the test body means that a failed assertion cannot leave a
    // changed size to later tests.
    ~ComponentBindToolTest() override { Screen::SetWindow(window); }

    const Vec2Int window = Screen::WindowSize();
    Node* canvas = nullptr;
};

TEST_F(ComponentBindToolTest, PartsAreFoundByKeyOnlyAsTheirOwnKindAndTheFirstKeyWins) {
    auto* title = Node::Create("Title", canvas)->AddComponent<Label>();
    auto* icon = Node::Create("Icon", canvas)->AddComponent<SpriteImage>();
    auto* tool = canvas->AddComponent<ComponentBindTool>();
    ComponentData text{.Key = "title", .ComponentType = ComponentType::Text};
    text.Text = title;
    ComponentData image{.Key = "icon", .ComponentType = ComponentType::Image};
    image.Image = icon;
    // Repeats the key of the text entry with another kind. The lookup settles on the first entry
    // with that key, so asking for an image named title gives null instead of going on to this
    // one.
    ComponentData shadow{.Key = "title", .ComponentType = ComponentType::Image};
    shadow.Image = icon;
    tool->ComponentsDic = {text, image, shadow};

    EXPECT_EQ(tool->GetText("title"), title);
    EXPECT_EQ(tool->GetImage("title"), nullptr);
    EXPECT_EQ(tool->GetImage("icon"), icon);
    EXPECT_EQ(tool->GetText("icon"), nullptr);
    EXPECT_EQ(tool->GetRawImage("missing"), nullptr);

    // Clearing empties the part but keeps the entry, which can still be found by its key.
    tool->GetMyComponent("icon")->ClearComponent();
    EXPECT_EQ(tool->GetImage("icon"), nullptr);
    EXPECT_EQ(tool->GetMyComponent("icon")->Key, "icon");
}

TEST_F(ComponentBindToolTest, ADailyBoxFillsOnlyTheSetItHas) {
    Node* tag = Node::Create("Tag2", canvas);
    auto* label = Node::Create("TagLabel2", canvas)->AddComponent<Label>();
    auto* bg = Node::Create("Bg2", canvas)->AddComponent<SpriteImage>();
    auto* light = Node::Create("Light2", canvas)->AddComponent<SpriteImage>();
    auto* box = canvas->AddComponent<DailyBoxCtrl>();
    box->SaleTag2 = tag;
    box->tagLabel2 = label;
    box->BG2 = bg;
    box->Light2 = light;
    // No part of the first set is wired, so this call has to get by without them and leave the
    // second label alone.
    box->Show(true, true, true, "first", nullptr);
    EXPECT_EQ(label->text, "");
    box->Show2(false, false, false, "-50%", nullptr);
    EXPECT_FALSE(tag->IsActiveSelf());
    EXPECT_EQ(label->text, "-50%");
    // The background is switched off as a component, while the tag and the light are hidden as
    // whole nodes.
    EXPECT_FALSE(bg->IsEnabled());
    EXPECT_FALSE(light->GetNode().IsActiveSelf());
}

TEST_F(ComponentBindToolTest, ScreenFitGrowsOnlyOnScreensTallerThanTheLayout) {
    struct Case {
        Vec2Int window;
        float scale;
    };
    // Height over width is about 1.78, 1.33 and 3.56. The second is squatter than the first and
    // stays at 1 instead of shrinking; the third is twice as tall for the same width, so it
    // doubles.
    for (const Case& each : {Case{{750, 1334}, 1}, Case{{1536, 2048}, 1}, Case{{750, 2668}, 2}}) {
        Screen::SetWindow(each.window);
        // A new node for each window, made once the size is set, so no scale carries over from the
        // case before.
        Node* node = Node::Create("Fit", canvas);
        node->AddComponent<ScreenAdaptObject>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(node->Scale().x, each.scale) << each.window.y;
        EXPECT_FLOAT_EQ(node->Scale().y, each.scale);
        node->Destroy();
    }
}

TEST_F(ComponentBindToolTest, ParticlesFollowTheScaleOfTheirPusher) {
    Node* root = Node::Create("Effect", canvas);
    auto* particles = Node::Create("Sparks", root)->AddComponent<ParticleSystem>();
    // The null entry checks that an empty slot in the list is passed over.
    root->AddComponent<ScalePush>()->targetArray = {particles, nullptr};
    root->SetScale(1.5f);
    RunFrames(1);
    EXPECT_EQ(particles->GetNode().Scale(), Vec2(1.5f));
}

} // namespace
} // namespace Velmora::Effect
