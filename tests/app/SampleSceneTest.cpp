/*
 * Plays the first scene from start to finish on a headless GL display and checks what a player
 * would notice. Simulated frames let the fish swim and the bubbles rise, then the window is
 * resized to several shapes to look for clipped text and unreachable buttons. Pointer events fed
 * to the input then scroll the list and close the dialog, which must return by itself. The steps
 * build on each other, so their order and the simulated time between them matter.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "app/SampleScene.h"
#include "app/SampleWindow.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/host/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Label.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::IsEmpty;

/// The scene the game shows first, built from the pack beside the tests, on windows of a phone's common shapes.
class SampleSceneTest : public EngineTest {
protected:
    // The display is shared by the whole process, so each test first sets it back to a known size.
    SampleSceneTest() {
        Display().Resize({750, 1334});
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
    }

    static HeadlessDisplay& Display() {
        // Made once at the largest size and never closed, as closing unloads the GL driver.
        static HeadlessDisplay* const display = [] {
            std::string error;
            auto opened = HeadlessDisplay::Open({1170, 2532}, error);
            if (!opened) {
                ADD_FAILURE() << "no GL context: " << error;
                // The lambda has to return a display and nothing here can run without one, so the
                // failure is recorded and the process ends.
                std::abort();
            }
            return opened.release();
        }();
        return *display;
    }

    /// Draws the scene at this window size, written to $VELMORA_TEST_SHOTS when that is set.
    void Look(Vec2Int size, std::string_view suffix = "") {
        Display().Resize(size);
        // Frames run between the resize and the draw, so the scene is updated at the new size
        // before it is drawn or measured.
        RunFrames(3);
        Display().GetRenderer().DrawFrame();
        const Image shot = Display().GetRenderer().Screenshot();
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS")) {
            std::filesystem::create_directories(folder);
            shot.SavePng(std::filesystem::path(folder) /
                         fmt::format("SampleScene.{}x{}{}.png", size.x, size.y, suffix));
        }
    }

    // The result points into the caller's vector, so it holds only while that vector lives
    // unchanged.
    static EventSystem::TapTarget* Target(std::vector<EventSystem::TapTarget>& targets, std::string_view name) {
        for (EventSystem::TapTarget& target : targets) {
            if (target.node->Name() == name) {
                return &target;
            }
        }
        return nullptr;
    }

    // Frames run after each event, so press and release arrive in different frames.
    void Tap(Vec2 pixel) {
        Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = pixel});
        RunFrames(2);
        Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = pixel});
        RunFrames(2);
    }
};

TEST_F(SampleSceneTest, LivesFitsEveryWindowAndAnswersTaps) {
    Node* scene = SampleScene::Build();
    ASSERT_NE(scene, nullptr);
    Node* swimmer = scene->Find("Lagoon/Swimmer");
    auto* bubbles = scene->Find<ParticleSystem>("Lagoon/Bubbles");
    ASSERT_NE(swimmer, nullptr);
    ASSERT_NE(bubbles, nullptr);
    RunFrames(1);
    const Vec2 start = swimmer->AnchoredPosition();

    RunSeconds(3);
    EXPECT_GT(swimmer->AnchoredPosition().x, start.x + 100) << "the fish swims across";
    auto* fish = swimmer->Find<SkeletonGraphic>("Fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->CurrentAnimation(), "swim");
    ASSERT_GT(bubbles->ParticleCount(), 5);
    const Vec2 before = bubbles->WorldPosition(bubbles->Particles().front());
    const float age = bubbles->Particles().front().age;
    RunFrames(30);
    // The front particle may have died and been replaced by a younger one; heights are compared
    // only when its age shows it is still the same bubble.
    if (bubbles->Particles().front().age > age) {
        EXPECT_GT(bubbles->WorldPosition(bubbles->Particles().front()).y, before.y) << "bubbles rise";
    }

    // Swims back the other way, turned about.
    RunSeconds(6);
    // A negative horizontal scale mirrors the fish, which shows that it has turned.
    EXPECT_LT(swimmer->Scale().x, 0);

    // The first two sizes have nearly the same 9:16 shape at different scales; the third is much
    // taller for its width.
    for (const Vec2Int& size : {Vec2Int{750, 1334}, Vec2Int{450, 800}, Vec2Int{1170, 2532}}) {
        Look(size);
        for (const Label* label : scene->GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(label->IsClipped())
                << size.x << "x" << size.y << ": " << label->GetNode().Path() << " \"" << label->text << "\"";
        }
        std::vector<EventSystem::TapTarget> targets = EventSystem::TapTargets();
        EXPECT_NE(Target(targets, "Confirm"), nullptr) << size.x << "x" << size.y;
        EXPECT_NE(Target(targets, "CloseButton"), nullptr) << size.x << "x" << size.y;
    }

    // A drag up the list scrolls it towards its end.
    auto* list = scene->Find<ScrollView>("Catches/List");
    ASSERT_NE(list, nullptr);
    // Position 1 is the top of the list, and the value falls as it scrolls down.
    EXPECT_FLOAT_EQ(list->VerticalPosition(), 1);
    const Vec2 from = Screen::LayoutToPixel(list->GetNode().WorldPosition());
    Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = from});
    RunFrames(1);
    for (int step = 1; step <= 10; ++step) {
        // Pixels count from the top left, so a smaller y is higher up; ten steps of 12 make a drag
        // of 120 pixels.
        Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = from - Vec2(0, step * 12.0f)});
        RunFrames(1);
    }
    Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = from - Vec2(0, 120)});
    RunSeconds(1);
    EXPECT_LT(list->VerticalPosition(), 0.9f);

    // Collect closes the window; it comes back a little later.
    std::vector<EventSystem::TapTarget> targets = EventSystem::TapTargets();
    EventSystem::TapTarget* collect = Target(targets, "Confirm");
    ASSERT_NE(collect, nullptr);
    Tap(collect->pixel);
    auto* window = scene->GetComponent<SampleWindow>();
    ASSERT_NE(window, nullptr);
    // The window counts as closed right after the tap, while the dialog node is checked for being
    // inactive a second later.
    EXPECT_FALSE(window->IsOpen());
    RunSeconds(1);
    EXPECT_FALSE(scene->Find("Dialog")->IsActiveSelf());
    Look({750, 1334}, ".lagoon");
    RunSeconds(3);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(scene->Find("Dialog")->IsActiveSelf());

    // Checked last, so that it covers everything logged during the whole run.
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

} // namespace
} // namespace Velmora
