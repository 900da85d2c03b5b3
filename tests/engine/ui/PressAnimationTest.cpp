/*
 * A button built from a JSON template plays its animator's press and release states as pointer
 * events reach it. The first test sends the events by hand and reads the state and the scale that
 * the clips write. The second gives faulty templates to the checker, which reports the faults as
 * text.
 */
#include "engine/ui/PressAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Doubled braces are literal ones to fmt; the single pair takes the state's name. With pressScale
// at 1, the 0.9 the test looks for comes from the clip.
std::string PressableButton(std::string_view pressState) {
    return fmt::format(R"({{"name": "Button", "components": [
        {{"class": "Button", "fields": {{"pressScale": 1}}}},
        {{"class": "Animator", "fields": {{"controller": {{
            "clips": [{{"name": "Press", "curves": [{{"field": "scale", "curve": [[0, 1], [0.1, 0.9]]}}]}},
                      {{"name": "Release", "curves": [{{"field": "scale", "curve": [[0, 0.9], [0.1, 1]]}}]}}],
            "states": [{{"name": "Press"}}, {{"name": "Release"}}]}}}}}},
        {{"class": "PressAnimation", "fields": {{"pressState": "{}"}}}}]}})",
                       pressState);
}

using PressAnimationTest = EngineTest;

TEST_F(PressAnimationTest, APressAndItsReleasePlayTheAnimatorsStates) {
    Node* node = Templates::Build(PressableButton("Press"), nullptr, "shared/button");
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<Button>();
    button->OnPointerDown(PointerEvent{});
    RunSeconds(0.2f);
    // The clip lasts 0.1 seconds, so after 0.2 it has ended and the node holds its last value.
    EXPECT_EQ(node->GetComponent<Animator>()->CurrentState(), "Press");
    EXPECT_NEAR(node->Scale().x, 0.9f, 1e-4f);

    button->OnPointerUp(PointerEvent{});
    RunSeconds(0.2f);
    EXPECT_EQ(node->GetComponent<Animator>()->CurrentState(), "Release");
    EXPECT_NEAR(node->Scale().x, 1, 1e-4f);
}

// A suite name of its own is needed, as GoogleTest does not let TEST and TEST_F share one.
TEST(PressAnimationCheck, AStateTheAnimatorLacksIsAFault) {
    // ElementsAre also demands that there is no second fault, so the unset release state must
    // match one the animator has.
    EXPECT_THAT(Templates::Check(PressableButton("Pres"), "shared/button"),
                ElementsAre(HasSubstr("PressAnimation: the animator has no state \"Pres\"")));
    EXPECT_THAT(Templates::Check(R"({"name": "B", "components": [{"class": "PressAnimation"}]})", "shared/b"),
                ElementsAre(HasSubstr("needs a Button"), HasSubstr("needs an Animator")));
}

} // namespace
} // namespace Velmora
