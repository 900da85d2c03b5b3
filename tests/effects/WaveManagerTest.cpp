#include "effects/WaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/host/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/engine/GlTest.h"

namespace Velmora::Effect {
namespace {

using testing::FloatNear;

/// The aquarium drawn by a camera of its own into a texture, shown on the interface canvas through the ripples, with
/// the manager on a root of its own as in the game.
class WaveManagerTest : public GlTest {
protected:
    static constexpr Vec2Int kTall{144, 256};

    WaveManagerTest() {
        Display().Resize(kTall);
        Node* cameraNode = Node::Create("AquariumCamera");
        camera = cameraNode->AddComponent<Camera>();
        camera->depth = -1;
        Node* root = Node::Create("CommonBgRoot");
        manager = root->AddComponent<WaveManager>();
        manager->targetCameraObj = cameraNode;

        Node* screen = Node::Create("Screen");
        screen->AddComponent<Canvas>();
        Node* image = Node::Create("Ripples", screen);
        image->SetSize(Screen::LayoutSize());
        image->AddComponent<WaterWavesImage>()->source = camera;
        RunFrames(1);
    }

    /// A tap at window pixels from the top left, then the event the aquarium's root sends for it.
    void Tap(Vec2 pixel) {
        Input::Feed({InputEvent::Kind::PointerDown, pixel});
        Input::Feed({InputEvent::Kind::PointerUp, pixel});
        RunFrames(1);
        EventData click("ClickFishScene");
        manager->HandleEvent(click);
    }

    int Playing() const {
        int count = 0;
        for (const auto& effect : manager->Effects()) {
            count += effect->IsEnabled() ? 1 : 0;
        }
        return count;
    }

    Camera* camera = nullptr;
    WaveManager* manager = nullptr;
};

TEST_F(WaveManagerTest, SixTapsInASecondGiveFiveRipplesCentredOnTheTapsForOneSecondEach) {
    ASSERT_EQ(manager->Effects().size(), 5u);
    EXPECT_EQ(WaveManager::Instance(), manager);
    const Vec2 size(Screen::WindowSize());
    for (int tap = 0; tap < 6; ++tap) {
        Tap({size.x * (tap + 1) / 8, size.y / 4});
    }
    EXPECT_EQ(Playing(), 5);
    for (int index = 0; index < 5; ++index) {
        const Vec4 centre = manager->Effects()[index]->startPos;
        EXPECT_THAT(centre.x, FloatNear((index + 1) / 8.0f, 0.01f)) << index;
        // From the bottom left.
        EXPECT_THAT(centre.y, FloatNear(0.75f, 0.01f)) << index;
    }
    RunSeconds(0.85f);
    EXPECT_EQ(Playing(), 5);
    EXPECT_THAT(manager->Effects()[0]->curWaveTime, FloatNear(0.95f, 0.05f));
    RunSeconds(0.2f);
    EXPECT_EQ(Playing(), 0);

    // A tap in the centre takes the first of the pool again.
    Tap(size / 2.0f);
    EXPECT_TRUE(manager->Effects()[0]->IsEnabled());
    EXPECT_THAT(manager->Effects()[0]->startPos.x, FloatNear(0.5f, 0.01f));
    EXPECT_THAT(manager->Effects()[0]->startPos.y, FloatNear(0.5f, 0.01f));
}

TEST_F(WaveManagerTest, WithTheSwitchOffNoRippleStartsAndThosePlayingFinish) {
    Tap({50, 50});
    manager->SetState(false);
    Tap({60, 60});
    EXPECT_EQ(Playing(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(Playing(), 0);
    Tap({60, 60});
    EXPECT_EQ(Playing(), 0);
}

TEST_F(WaveManagerTest, ASecondManagerRemovesItsOwnObject) {
    const Handle<Node> second = Node::Create("Second");
    second->AddComponent<WaveManager>();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(WaveManager::Instance(), manager);
}

TEST_F(WaveManagerTest, ARippleBendsTheAquariumInARingAroundTheTap) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Node* tank = Node::Create("Tank");
    tank->AddComponent<Canvas>()->camera = camera;
    ASSERT_NE(Assets::Instantiate("aquarium/lagoon", tank), nullptr);
    RunFrames(2);

    // In the upper half, so a picture turned upside down would show.
    const Vec2 tap{kTall.x * 0.5f, kTall.y * 0.3f};
    Tap(tap);
    RunSeconds(0.3f);
    GetRenderer().DrawFrame();
    const Image rippled = Shot("Rippled");
    // The same moment without the ripple.
    manager->OnComplete(manager->Effects()[0].Get());
    GetRenderer().DrawFrame();
    const Image calm = Shot("Calm");
    ASSERT_EQ(rippled.width, calm.width);
    // The picture moved in a ring about the tap. Bubbles drift on each drawing, so a few pixels far away differ too.
    int changed = 0;
    int farChanged = 0;
    Vec2 middle{0};
    for (int y = 0; y < kTall.y; ++y) {
        for (int x = 0; x < kTall.x; ++x) {
            if (PixelOf(calm, x, y) == PixelOf(rippled, x, y)) {
                continue;
            }
            ++changed;
            middle += Vec2(x, y);
            farChanged += glm::length(Vec2(x, y) - tap) > 120 ? 1 : 0;
        }
    }
    ASSERT_GT(changed, 200);
    EXPECT_GT(changed - farChanged, 4 * farChanged);
    middle /= static_cast<float>(changed);
    EXPECT_THAT(middle.y, FloatNear(tap.y, 15));
    EXPECT_THAT(middle.x, FloatNear(tap.x, 15));
}

} // namespace
} // namespace Velmora::Effect
