#include "home/views/CommonTipMgr.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/DailyChallengeUIData.h"

namespace Velmora {
namespace {

class FloatingTipsTest : public MainSceneTest {
protected:
    static int Tips() { return CommonTipMgr::Instance() ? CommonTipMgr::Instance()->OpenCount() : -1; }

    static void Show(CommonTipType kind, const std::string& text) {
        CommonTipMgr::Instance()->ShowTip(kind, text, {0, 0}, 10, nullptr, nullptr);
    }
};

// A window's guide points into the window under it, so it goes as soon as a window opens or closes; a message tip
// (the coins a purchase lacks, say, raised just before the shop opens) stays its own time through both.
TEST_F(FloatingTipsTest, AWindowsGuideGoesWithTheNextWindowButAMessageStays) {
    StartToMainScene();
    ASSERT_NE(CommonTipMgr::Instance(), nullptr);
    Show(CommonTipType::CollectionGuide, "Tap a deck or a back to play with it.");
    Show(CommonTipType::Normal, "Not enough coins");
    RunFrames(2);
    ASSERT_EQ(Tips(), 2);

    GameViewController::Instance().ShowView(Id::DailyChallengeUI,
                                            GameViewController::Instance().MakeDailyChallengeUIData());
    ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyChallengeUI); }, 5));
    EXPECT_EQ(Tips(), 1) << "the guide stays over the window that opened";

    Show(CommonTipType::DailyChallengeGuide, "Tap a day to choose it.");
    RunFrames(2);
    ASSERT_EQ(Tips(), 2);
    Press(Id::DailyChallengeUI, "Window/CloseButton");
    RunSeconds(0.5f);
    EXPECT_EQ(Tips(), 1) << "the guide stays after its window closed, or the message went with it";
}

} // namespace
} // namespace Velmora
