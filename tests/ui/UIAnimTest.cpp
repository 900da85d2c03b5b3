/*
 * Drives button presses, item animations, window openings and tip clips through simulated frames,
 * and checks the scales, colours, sprites and callbacks that result. Tests that depend on
 * animation rows write them as CSV text, which the fixture puts into a temporary pack, mounts and
 * loads before any animation is played. The clip tests instead build their node from a JSON
 * template and need no table. After that each test alternates between input or a play call and a
 * stretch of simulated time, with checks placed before, during and after the expected end.
 */
#include <fmt/format.h>

#include "assets/AAConst.h"
#include "data/config/ConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "support/engine/TestPack.h"
#include "ui/anim/AnimMgr.h"
#include "ui/anim/BaseButtonAnimPlayer.h"
#include "ui/anim/UIItemAnimator.h"
#include "ui/anim/UIItemBaseAnimation.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {
namespace {

using testing::FloatNear;

// Thirteen columns, and every row in the tests must keep their order, with an empty cell where a
// value is left out. In "Size_Up,in,0,0,,,0,,0,1,Linear,,0.2" the size runs from 0 to 1 on a
// Linear curve, PosCurve is empty and the duration is 0.2 s.
constexpr const char* kHeader =
    "ActionName,InAndOut,BrightnessStart,BrightnessEnd,BrightnessCurve,AlphaStart,AlphaEnd,AlphaCurve,SizeStart,"
    "SizeEnd,SizeCurve,PosCurve,Duration\n";

/// The UI animation rows of one test over a small pack, and a button in the middle of the screen.
class UIAnimTest : public UiTest {
protected:
    // Must run before anything that plays a table row. The order inside matters as well: both
    // files have to be written before the mount, and the mount has to come before the tables are
    // loaded from it.
    void Load(const std::string& rows) {
        pack.Write("tables/UIAnimConfig.csv", kHeader + rows);
        // Doubled braces are fmt's escape for literal JSON braces; the one single pair takes the
        // table's address. That address comes from AAConst, so the entry sits where a lookup by
        // that key points, whatever its name here says.
        pack.Write("catalogue.json", fmt::format(R"({{"entries": [
            {{"address": "00000000000000000000000000000c01", "name": "Shop/Coin", "kind": "Sprite", "file": "atlas0.png"}},
            {{"address": "00000000000000000000000000000c02", "name": "Shop/Panel", "kind": "Sprite", "file": "atlas0.png"}},
            {{"address": "{}", "name": "UIAnimConfig", "kind": "Table", "file": "tables/UIAnimConfig.csv"}}],
            "atlases": [{{"file": "atlas0.png", "sprites": [{{"name": "Shop/Coin", "x": 0, "y": 0, "w": 32, "h": 32}},
                                                           {{"name": "Shop/Panel", "x": 32, "y": 0, "w": 32, "h": 32}}]}}]}})",
                                                 AAConst::GetUIAddress("UIAnimConfigDataList")));
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
        ConfigManager::LoadAllConfig();
        // Loading may take several frames, so frames are run until the manager reports the end;
        // without this wait a test could play a row that is not there yet.
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    }

    // Works for any component type with a scalePoint field. The area is centred on the canvas, so
    // input at {0, 0} hits it. The scale point is the button's own node, which is why the tests
    // read the scale from GetNode(), and it is set before the first frame runs.
    template <class Player>
    Player* Button() {
        Node* node = Area("Button", canvas, {0, 0}, {200, 100});
        auto* player = node->AddComponent<Player>();
        player->scalePoint = node;
        RunFrames();
        return player;
    }

    // The test framework builds a new fixture for each test, so rows written by one test are not
    // in the pack of another.
    TestPack pack;
};

/// The press follows the table: a change of a row's size or time changes the press, with no change of code.
class UIAnimPressTest : public UIAnimTest, public testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(UIAnimPressTest, APressFollowsItsRowsTimeAndSize) {
    const auto [duration, size] = GetParam();
    // Only the down row takes the parameters. The up row stays at size 1 in 0.1 s, so the release
    // check is the same for every pair. Both start at "cur", the scale the button has at that
    // moment.
    Load(fmt::format("StandardButton_Down,out,0,0,,,0,,cur,{},Linear,,{}\nStandardButton_Up,in,0,0,,,0,,cur,1,"
                     "Linear,,0.1\n",
                     size, duration));
    auto* player = Button<BaseButtonAnimPlayer>();
    Press({0, 0});
    RunSeconds(duration / 2);
    // The curve is Linear, so half the time gives half the way: for 0.2 s and 0.8 the scale is
    // about 0.9 after 0.1 s. The tolerance leaves room for time advancing in whole frames.
    EXPECT_THAT(player->GetNode().Scale().x, FloatNear((1 + size) / 2, 0.03f));
    RunSeconds(duration / 2 + 0.05f);
    EXPECT_THAT(player->GetNode().Scale().x, FloatNear(size, 0.001f));
    Release({0, 0});
    RunSeconds(0.2f);
    EXPECT_THAT(player->GetNode().Scale().x, FloatNear(1, 0.001f));
}

// Each pair is duration, then size. They differ in both values, so a press with a fixed time or a
// fixed size could match one pair at most.
INSTANTIATE_TEST_SUITE_P(Rows, UIAnimPressTest,
                         testing::Values(std::pair{0.2f, 0.8f}, std::pair{0.4f, 0.5f}, std::pair{0.1f, 0.95f}));

TEST_F(UIAnimTest, AnEaseNamedExactlyOvershootsAndAnyOtherTextIsAStraightLine) {
    // The two rows differ in the case of the ease name alone, so any difference between the items
    // comes from how that name is matched.
    Load("Size_Up,in,0,0,,,0,,0,1,OutBack,,1\nSize_Down,in,0,0,,,0,,0,1,outback,,1\n");
    std::vector<UIItemShowAnimation*> items;
    for (const UIAnimConfigEnum row : {UIAnimConfigEnum::Size_Up, UIAnimConfigEnum::Size_Down}) {
        auto* item = Node::Create(EnumName(row), canvas)->AddComponent<UIItemShowAnimation>();
        item->animationType = row;
        item->scalePoint = &item->GetNode();
        items.push_back(item);
    }
    int finished = 0;
    for (UIItemShowAnimation* item : items) {
        item->PlayAnimation([&finished] { ++finished; });
    }
    RunSeconds(0.7f);
    // At 0.7 of the way the usual OutBack curve stands near 1.08, already past its target of 1,
    // while a straight line stands at 0.7. One moment is therefore enough to tell the two apart.
    EXPECT_GT(items[0]->GetNode().Scale().x, 1.05f);
    EXPECT_THAT(items[1]->GetNode().Scale().x, FloatNear(0.7f, 0.03f));
    RunSeconds(0.4f);
    // Both rows last 1 s and 1.1 s have now passed. The callbacks share one counter, so 2 means
    // that neither ease keeps its item from finishing.
    EXPECT_EQ(finished, 2);
}

TEST_F(UIAnimTest, ACloseButtonIsGreyBlueWhileHeldAndABreathButtonBouncesOnClick) {
    Load("StandardButton_Down,out,0,0,,,0,,cur,0.9,OutQuad,,0.1\nStandardButton_Up,in,0,0,,,0,,cur,1,OutBack,,0.2\n");
    auto* close = Button<CloseButtonAnimPlayer>();
    // The image is attached after the helper has already run its frames, so the player has to read
    // this field at the press and not only when it starts.
    close->brightnessImage = close->GetNode().AddComponent<SpriteImage>();
    Press({0, 0});
    const Color held = close->brightnessImage->color;
    // Colour channels are floats from 0 to 1; rounding to bytes avoids comparing inexact
    // fractions. No frame runs between press and check, so the tint has to be set within the press
    // itself, and likewise cleared within the release.
    EXPECT_EQ(std::tuple(std::lround(held.r * 255), std::lround(held.g * 255), std::lround(held.b * 255)),
              std::tuple(75, 83, 99));
    Release({0, 0});
    EXPECT_EQ(close->brightnessImage->color, Color::White());
    // Both buttons lie at the centre of the canvas, so the first is removed before the second is
    // tapped there.
    close->GetNode().Destroy();
    RunFrames();

    Node* round = Area("Round", canvas, {0, 0}, {120, 120});
    auto* breath = round->AddComponent<ButtonBreathEffect>();
    RunFrames();
    Tap({0, 0});
    // Up to 1.2 in 0.1 s, and back in 0.16 s.
    float peak = 0;
    float peakAt = 0;
    float settledAt = 0;
    // Each pass runs a frame first and samples afterwards, hence the start at kFrame. It also
    // keeps time above 0, which lets settledAt == 0 mean "not settled yet". The 0.4 s limit covers
    // the whole bounce of 0.26 s.
    for (float time = kFrame; time < 0.4f; time += kFrame) {
        RunFrames();
        if (round->Scale().x > peak) {
            peak = round->Scale().x;
            peakAt = time;
        }
        // Requiring a peak above 1 keeps the resting scale before the bounce from counting as
        // settled. Only the first frame back near 1 is recorded.
        if (peak > 1 && settledAt == 0 && round->Scale().x < 1.001f) {
            settledAt = time;
        }
    }
    EXPECT_THAT(peak, FloatNear(1.2f, 0.001f));
    EXPECT_THAT(peakAt, FloatNear(0.1f, 2 * kFrame));
    EXPECT_THAT(settledAt - peakAt, FloatNear(0.16f, 2 * kFrame));
    EXPECT_THAT(round->Scale().x, FloatNear(1, 0.001f));
    breath->SetLockState(true);
    Tap({0, 0});
    // Half of the 0.1 s rise: a bounce would be clearly visible now, whereas a longer wait could
    // miss it because the scale returns to 1 by itself.
    RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(round->Scale().x, 1) << "a locked breath button does not bounce";
}

TEST_F(UIAnimTest, APressedPictureThatComesAfterTheReleaseIsNotShown) {
    Load("StandardButton_Down,out,0,0,,,0,,cur,0.9,OutQuad,,0.1\nStandardButton_Up,in,0,0,,,0,,cur,1,OutBack,,0.2\n");
    Node* node = Area("Sprite", canvas, {0, 0}, {200, 100});
    auto* player = node->AddComponent<UpdateImageButtonAnimPlayer>();
    player->brightnessImage = node->AddComponent<SpriteImage>();
    player->spriteResNormal = "Shop/Coin";
    player->spriteResPresssd = "Shop/Panel";
    // Gives the normal picture time to load; the assertion after it guards the reads of
    // sprite->name that follow.
    RunFrames(3);
    ASSERT_NE(player->brightnessImage->sprite, nullptr);
    EXPECT_EQ(player->brightnessImage->sprite->name, "Shop/Coin");
    // A quick tap: the pressed picture is still loading when the button is let go.
    Tap({0, 0});
    RunFrames(3);
    EXPECT_EQ(player->brightnessImage->sprite->name, "Shop/Coin");
    Press({0, 0});
    // No frame runs after this press, so the picture must already be at hand: the load begun by
    // the tap was kept for later use, though it was not shown when it arrived.
    EXPECT_EQ(player->brightnessImage->sprite->name, "Shop/Panel");
}

TEST_F(UIAnimTest, ABadStartCellLosesOnlyItsRowAndAnEarlyLookupIsAskedAgain) {
    // Asked before any table is loaded, the manager has nothing to give. The same id is found
    // further down, so a miss must not be remembered as the final answer.
    EXPECT_EQ(AnimMgr::Instance().GetConfigInfo(UIAnimConfigEnum::Size_Up), nullptr);
    // "half" is neither a number nor "cur", which makes the first row unusable. The two rows after
    // it share an id but end at 1 and 2, so the size shows which one was kept.
    Load("Size_Down,out,0,0,,,0,,half,0.9,Linear,,0.1\nSize_Up,in,0,0,,,0,,cur,1,Linear,,0.1\n"
         "Size_Up,in,0,0,,,0,,cur,2,Linear,,0.1\n");
    EXPECT_EQ(AnimMgr::Instance().GetConfigInfo(UIAnimConfigEnum::Size_Down), nullptr);
    const UIAnimRuntime* up = AnimMgr::Instance().GetConfigInfo(UIAnimConfigEnum::Size_Up);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->SizeFromCurrent);
    EXPECT_FLOAT_EQ(up->SizeTo, 1) << "the first row of an id wins";
}

TEST_F(UIAnimTest, AWindowWithSeveralItemAnimationsOpensOnceWhenAllHaveEnded) {
    Load("Size_Up,in,0,0,,,0,,0,1,Linear,,0.2\nTooltip_In,in,0,0,,0,1,Linear,,0,,,0.4\n");
    Node* root = Node::Create("Window", canvas);
    auto* window = root->AddComponent<UIWindowBase>();
    // Both animated items are children of the window and are never handed to it, so it has to find
    // them itself when it opens.
    auto* grow = Node::Create("Panel", root)->AddComponent<UIItemShowAnimation>();
    grow->animationType = UIAnimConfigEnum::Size_Up;
    grow->scalePoint = &grow->GetNode();
    auto* fade = Node::Create("Title", root)->AddComponent<UIItemShowAnimation>();
    fade->animationType = UIAnimConfigEnum::Tooltip_In;
    fade->alphaPoint = fade->GetNode().AddComponent<CanvasGroup>();
    RunFrames();
    int opened = 0;
    window->StartOpenAnimation([&opened] { ++opened; });
    // At 0.3 s the 0.2 s growth has ended and the 0.4 s fade has not, so a window that reported at
    // the first end would fail here. The last wait catches a second report.
    RunSeconds(0.3f);
    EXPECT_EQ(opened, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(opened, 1);
}

// A group's fade takes the skeletons under it along on their own colour: one left faded by a hide comes back.
TEST_F(UIAnimTest, AGroupFadeFadesTheSkeletonsUnderIt) {
    Load("Tooltip_In,in,0,0,,0,1,Linear,,0,,,0.4\n");
    auto* fade = Node::Create("Title", canvas)->AddComponent<UIItemShowAnimation>();
    fade->animationType = UIAnimConfigEnum::Tooltip_In;
    fade->alphaPoint = fade->GetNode().AddComponent<CanvasGroup>();
    auto* skeleton = Node::Create("Mascot", &fade->GetNode())->AddComponent<SkeletonGraphic>();
    skeleton->color.a = 0;
    RunFrames();
    // The callback is optional: an empty one is passed here and the fade still runs to its end.
    fade->PlayAnimation(nullptr);
    RunSeconds(0.2f);
    // Halfway through the 0.4 s the linear fade is near 0.5. The wide bounds only have to rule out
    // a skeleton that stays at 0 or jumps straight to 1.
    EXPECT_GT(skeleton->color.a, 0.2f);
    EXPECT_LT(skeleton->color.a, 0.8f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(skeleton->color.a, 1);
    EXPECT_FLOAT_EQ(fade->alphaPoint->alpha, 1);
}

// An element's clip calls back at its end even when it carries an event of its own (a sound), and a clip whose
// state is missing calls back within the call, so that nothing waits on it for ever.
TEST_F(UIAnimTest, AnElementClipCallsBackAtItsEndOrAtOnceWithoutItsState) {
    Node* tip = Templates::Build(R"({"name": "Tip", "components": [
        {"class": "Animator", "fields": {"controller": {
            "clips": [{"name": "Tip_open", "curves": [{"field": "scale", "curve": [[0, 0], [0.3, 1]]}],
                       "events": [{"time": 0.1, "function": "PlaySound", "argument": "0"}]},
                      {"name": "Tip_close", "curves": [{"field": "scale", "curve": [[0, 1], [0.2, 0]]}]}],
            "states": [{"name": "Open", "clip": "Tip_open"}]}}},
        {"class": "SoundInAnimationItem"}, {"class": "UIItemAnimator"}]})",
                                 canvas, "tests/tip");
    ASSERT_NE(tip, nullptr);
    auto* clips = tip->GetComponent<UIItemAnimator>();
    RunFrames();
    int opened = 0;
    int closed = 0;
    clips->PlayOpenAnim([&opened] { ++opened; });
    // The sound event at 0.1 s has passed and the clip's end at 0.3 s has not, so a callback here
    // would mean the event was taken for the end.
    RunSeconds(0.2f);
    EXPECT_EQ(opened, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened, 1);
    clips->PlayCloseAnim([&closed] { ++closed; });
    // The Tip_close clip exists but the controller has no Close state, so the count must rise
    // before any frame runs.
    EXPECT_EQ(closed, 1);
    RunSeconds(0.5f);
    // The sum also shows that neither callback fires a second time later on.
    EXPECT_EQ(opened + closed, 2);
}

// A tip's clip counts for every word its name holds, so one clip can serve the open and the close; a kind without
// a clip calls back at once although its state exists, and a second play drops the first callback.
TEST_F(UIAnimTest, ATipClipServesEveryWordInItsNameAndAKindWithoutOneCallsBackAtOnce) {
    Node* tip = Templates::Build(R"({"name": "Tip", "components": [
        {"class": "Animator", "fields": {"controller": {
            "clips": [{"name": "Tip_OpenClose", "curves": [{"field": "scale", "curve": [[0, 0], [0.3, 1]]}]}],
            "states": [{"name": "Open", "clip": "Tip_OpenClose"}, {"name": "Close", "clip": "Tip_OpenClose"},
                       {"name": "Move", "clip": "Tip_OpenClose"}]}}},
        {"class": "CommonTipUIAnimation"}]})",
                                 canvas, "tests/tip");
    ASSERT_NE(tip, nullptr);
    auto* clips = tip->GetComponent<CommonTipUIAnimation>();
    RunFrames();
    int moved = 0;
    clips->PlayMoveAnim([&moved] { ++moved; });
    EXPECT_EQ(moved, 1) << "no clip's name holds move";

    int first = 0;
    int second = 0;
    clips->PlayOpenAnim([&first] { ++first; });
    clips->PlayOpenAnim([&second] { ++second; });
    RunSeconds(0.5f);
    // The first callback is dropped, not merely delayed: 0.5 s is well past the 0.3 s clip and its
    // count is still 0.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int closed = 0;
    clips->PlayCloseAnim([&closed] { ++closed; });
    // A count of 0 straight after the call separates this from the move above, which had no
    // matching clip and called back at once.
    EXPECT_EQ(closed, 0) << "the same clip plays for the close";
    RunSeconds(0.5f);
    EXPECT_EQ(closed, 1);
}

// A hide fades the particles' start colours away; they come back when the element is next enabled, so a recycled
// window does not reopen with invisible effects.
TEST_F(UIAnimTest, AHiddenElementGetsItsParticleColoursBackWhenEnabledAgain) {
    // This row leaves the size cells empty and fades alpha from 1 to 0 in 0.2 s, despite its id.
    Load("Size_Down,out,0,0,,1,0,Linear,,,,,0.2\n");
    Node* element = Node::Create("Element", canvas);
    auto* hide = element->AddComponent<UIItemHideAnimation>();
    hide->animationType = UIAnimConfigEnum::Size_Down;
    auto* bubbles = Node::Create("Bubbles", element)->AddComponent<ParticleSystem>();
    const Color shipped = Color::FromBytes(120, 200, 255);
    // A single colour fills both ends of the random range, so min and max have to be restored
    // alike.
    bubbles->startColor = RandomColor(shipped);
    RunFrames();
    int finished = 0;
    hide->PlayAnimation([&finished] { ++finished; });
    RunSeconds(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(bubbles->startColor.max.a, 0.01f);
    // Frames run while the element is off, so switching off and on again do not fall into the same
    // frame.
    element->SetActive(false);
    RunFrames();
    element->SetActive(true);
    RunFrames();
    EXPECT_EQ(bubbles->startColor.min, shipped);
    EXPECT_EQ(bubbles->startColor.max, shipped);
}

} // namespace
} // namespace Velmora
