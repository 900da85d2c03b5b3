#include "effects/CurveTextComponent.h"
#include "engine/text/Label.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

class LevelUpWindowTest : public MainSceneTest {};

// The level-up window that home's queue opens names the new level in an arch over the reward under it: the
// middle of the line stands 6 units above its ends, which tilt down to either side.
TEST_F(LevelUpWindowTest, TheNewLevelIsArchedOverItsReward) {
    StartToMainScene();
    GameCtrl::Instance()->PlayerInfo()->AddExp(100000, false);
    ASSERT_TRUE(GameCtrl::Instance()->PlayerInfo()->CheckCanLevelUp());
    EXPECT_TRUE(GameViewController::Instance().HomeUIOneByOne());
    ASSERT_TRUE(RunUntil([] { return Ready(Id::LevelUpDialog); }, 10));
    RunSeconds(0.5f);

    const Label* shown = nullptr;
    for (const char* tab : {"Tab3", "Tab5"}) {
        const Node* level =
            Window(Id::LevelUpDialog)->GetNode().Find(std::string("Window/Panel/Content/Tabs/") + tab + "/Level");
        ASSERT_NE(level, nullptr) << tab;
        if (level->IsActiveInHierarchy()) {
            shown = level->GetComponent<Label>();
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->text.empty());
    ASSERT_TRUE(shown->glyphPose) << "the arch poses the glyphs";
    const auto* arch = shown->GetNode().GetComponent<Effect::CurveTextComponent>();
    ASSERT_NE(arch, nullptr);
    EXPECT_FALSE(arch->NeedsBend()) << "bent once, and not again while nothing changes";
    const Rect bounds = shown->TextBounds();
    ASSERT_GT(bounds.max.x - bounds.min.x, 40);
    const float baseline = bounds.min.y;
    const Vec2 middle{(bounds.min.x + bounds.max.x) / 2, baseline};
    EXPECT_NEAR(shown->glyphPose(middle, bounds).Point(middle).y - baseline, 6, 0.5f);
    EXPECT_LT(shown->glyphPose({bounds.max.x - 4, baseline}, bounds).xAxis.y, -0.03f);
    EXPECT_GT(shown->glyphPose({bounds.min.x + 4, baseline}, bounds).xAxis.y, 0.03f);
}

} // namespace
} // namespace Velmora
