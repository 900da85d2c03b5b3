#include "effects/AnimatorExtension.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

// "Idle" and "Close", one second each and not looping.
constexpr std::string_view kChest = R"({"name": "Chest", "components": [
    {"class": "Animator", "fields": {"controller": {
        "clips": [{"name": "Idle", "curves": [{"field": "scale", "curve": [[0, 1], [1, 1]]}]},
                  {"name": "Close", "curves": [{"field": "scale", "curve": [[0, 1], [1, 0.5]]}]}],
        "states": [{"name": "Idle"}, {"name": "Close"}]}}}]})";

class AnimatorExtensionTest : public EngineTest {
protected:
    AnimatorExtensionTest() {
        node = Templates::Build(kChest, nullptr, "shared/chest");
        animator = node->GetComponent<Animator>();
        animator->Play("Idle");
    }

    Node* node = nullptr;
    Animator* animator = nullptr;
    int completed = 0;
    int reached = 0;
};

// The completion watcher waits for its state to begin and calls back a shade before its end.
TEST_F(AnimatorExtensionTest, TheCompletionWatcherWaitsForItsStateAndCallsBackNearItsEnd) {
    AnimatorExtension::OnCurrentStateComplete(*animator, "Close", [this] { ++completed; });
    RunSeconds(0.5f);
    animator->Play("Close");
    RunSeconds(0.9f);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(completed, 1);
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
}

// Leaving the state early: the completion watcher calls back at once, the frame watcher not at all.
TEST_F(AnimatorExtensionTest, LeavingTheStateEarlyCompletesButReachesNoFrame) {
    animator->Play("Close");
    AnimatorExtension::OnCurrentStateComplete(*animator, "Close", [this] { ++completed; });
    AnimatorExtension::OnProcessState(*animator, "Close", 30, [this] { ++reached; });
    RunSeconds(0.3f);
    animator->Play("Idle");
    RunFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(reached, 0);

    // Frame 30 at 60 a second is halfway through a one-second state.
    animator->Play("Close");
    AnimatorExtension::OnProcessState(*animator, "Close", 30, [this] { ++reached; });
    RunSeconds(0.45f);
    EXPECT_EQ(reached, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(reached, 1);
}

// A watcher whose node is hidden before its state begins ends without a word.
TEST_F(AnimatorExtensionTest, AWatcherOnAHiddenNodeNeverCallsBack) {
    Routines::Start(*animator,
                    AnimatorExtension::DoCeckCurrentAnimationComplete(animator, "Close", [this] { ++completed; }));
    node->SetActive(false);
    RunFrames(2);
    node->SetActive(true);
    animator->Play("Close");
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace Velmora
