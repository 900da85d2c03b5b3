#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "support/engine/GlTest.h"

namespace Velmora {
namespace {

class FishingSeascapeLookTest : public GlTest {
protected:
    static constexpr Vec2Int kWindow{256, 256};
};

// During a cast the camera slides from each aquarium's picture above the surface into the one below it. Where they
// meet, the water on either side is the same colour across the whole width: no step, in the shafts of light or
// between them. The window shows the meeting a strip at a time, at about a pixel a unit across and stretched upright
// so that each picture's rows next to it fill several pixels, and compares a row of each a little from the meeting.
TEST_F(FishingSeascapeLookTest, EachAquariumsTwoWaterPicturesMeetWithoutAStep) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Display().Resize(kWindow);
    Node* root = Node::Create("Canvas");
    root->AddComponent<Canvas>();
    Node* meeting = Node::Create("Meeting", root);
    // The window shows 1334 units across its 256 pixels.
    const float across = 1334.0f / kWindow.x;
    meeting->SetScale({across, 20});
    for (const int aquarium : {41101, 41102, 41103, 41104, 41105, 41106, 41107}) {
        const std::string id = std::to_string(aquarium);
        // At the scene's sizes: the upper one stands on the meeting, the lower one hangs from it.
        const auto picture = [meeting](const std::string& name, float pivotY, float height) {
            Node* node = Node::Create(name, meeting);
            node->SetPivot({0.5f, pivotY});
            node->SetSizeDelta({750, height});
            auto* image = node->AddComponent<SpriteImage>();
            image->sprite = Assets::Sprite(name);
            return image;
        };
        SpriteImage* up = picture("fishing_bg_up_" + id, 0, 1734);
        SpriteImage* down = picture("fishing_bg_down_" + id, 1, 2221);
        ASSERT_TRUE(up->sprite && down->sprite) << id;
        // Three strips of the pictures' 750 units: the left, the middle and the right.
        for (const float centre : {-247.0f, 0.0f, 247.0f}) {
            up->GetNode().SetLocalPosition({-centre, 0});
            down->GetNode().SetLocalPosition({-centre, 0});
            RunFrames(2);
            GetRenderer().DrawFrame();
            const Image shot = Shot(id);
            const int middle = shot.height / 2;
            int worst = 0;
            int at = 0;
            for (int x = 4; x < shot.width - 4; ++x) {
                const Rgba above = PixelOf(shot, x, middle - 12);
                const Rgba below = PixelOf(shot, x, middle + 12);
                const int step =
                    std::max({std::abs(above.r - below.r), std::abs(above.g - below.g), std::abs(above.b - below.b)});
                if (step > worst) {
                    worst = step;
                    at = static_cast<int>(centre) + static_cast<int>((x - shot.width / 2) * across);
                }
            }
            EXPECT_LE(worst, 3) << "aquarium " << id << " steps " << at << " units from the middle";
        }
        up->GetNode().Destroy();
        down->GetNode().Destroy();
    }
}

} // namespace
} // namespace Velmora
