#include "engine/ui/ImGuiLayer.h"

#include <gmock/gmock.h>
#include <imgui/imgui.h>

#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

/// One interface window in the top left of the layout, over a tappable area lower down.
class ImGuiLayerTest : public UiTest {
protected:
    ImGuiLayerTest() {
        below = Area("Below", canvas, {0, -400});
        below->AddComponent<Recorder>(&heard);
        Node* top = Node::Create("Interface");
        auto* order = top->AddComponent<Canvas>();
        order->overrideSorting = true;
        order->sortingOrder = 100;
        layer = top->AddComponent<ImGuiLayer>();
        layer->build = [this] {
            ImGui::SetNextWindowPos({20, 80});
            ImGui::SetNextWindowSize({300, 200});
            ImGui::Begin("Window");
            if (ImGui::Button("Press")) {
                ++pressed;
            }
            ImGui::End();
        };
        RunFrames(2);
    }

    /// The layout point of an interface point, which counts from the top left downwards.
    static Vec2 FromTopLeft(float x, float y) { return {x - kDesignWidth / 2, kDesignHeight / 2 - y}; }

    Node* below = nullptr;
    ImGuiLayer* layer = nullptr;
    std::vector<std::string> heard;
    int pressed = 0;
};

// A tap on the window is the interface's; the very next tap elsewhere reaches the scene, though the pointer last
// rested over the window.
TEST_F(ImGuiLayerTest, TakesOnlyTheTapsOnItsWindows) {
    EXPECT_TRUE(layer->HitTest(FromTopLeft(150, 180)));
    EXPECT_FALSE(layer->HitTest(FromTopLeft(150, 400)));
    Tap(FromTopLeft(150, 180));
    EXPECT_TRUE(heard.empty());
    Tap({0, -400});
    EXPECT_THAT(heard, testing::Contains("Below:click"));
}

} // namespace
} // namespace Velmora
