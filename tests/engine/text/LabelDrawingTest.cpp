/*
 * Renders one large outlined letter on a coloured panel through the real renderer, then reads a
 * row of pixels back and reduces it to a string of colour names.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/GlTest.h"

namespace Velmora {
namespace {

using LabelDrawingTest = GlTest;

/// The colours met along a row of pixels, each once for every stretch of it, skipping the blends between them.
std::string Stretches(const Image& shot, int row, const std::vector<std::pair<char, Rgba>>& colours) {
    std::string seen;
    for (int x = 0; x < shot.width; ++x) {
        const Rgba pixel = PixelOf(shot, x, row);
        for (const auto& [name, colour] : colours) {
            // A pixel near none of the colours is skipped, and a colour is added only when it
            // differs from the last one added: green, blend, green gives a single "p".
            if (testing::Value(pixel, LooksLike(colour)) && (seen.empty() || seen.back() != name)) {
                seen += name;
            }
        }
    }
    return seen;
}

TEST_F(LabelDrawingTest, AnOutlinedGlyphOnAPanelShowsPanelOutlineFillOutlinePanel) {
    Display().Resize({144, 256});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* panel = Node::Create("Panel", canvas);
    panel->SetSizeDelta({700, 700});
    panel->AddComponent<SpriteImage>()->color = Color::FromBytes(0, 160, 0);
    Node* node = Node::Create("Label", panel);
    node->SetSizeDelta({700, 700});
    Label* label = node->AddComponent<Label>();
    label->text = "I";
    label->fontSize = 500;
    label->color = Color::White();
    label->outlineColor = Color::FromBytes(0, 0, 255);
    label->outlineWidth = 30;

    RunFrames();
    GetRenderer().DrawFrame();
    const Image shot = Shot();
    const Vec2 middle = Screen::LayoutToPixel({0, label->Layout().bounds.Center().y});
    const std::string row = Stretches(shot, static_cast<int>(middle.y),
                                      {{'p', {0, 160, 0, 255}}, {'o', {0, 0, 255, 255}}, {'f', {255, 255, 255, 255}}});
    EXPECT_EQ(row, "pofop");
    EXPECT_FALSE(label->IsClipped());
}

} // namespace
} // namespace Velmora
