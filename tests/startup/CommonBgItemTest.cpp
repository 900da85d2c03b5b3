#include <string>

#include "app/SplashUI.h"
#include "app/StartupRoad.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "effects/SpriteInStreamBind.h"
#include "engine/assets/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "home/views/CommonBgItem.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class CommonBgItemTest : public MainSceneTest, public IEventObserver {
protected:
    std::vector<std::string> ListEventInterests() override { return {CommonBgItem::kChangedEvent}; }
    void HandleEvent(EventData&) override { ++changes; }

    CommonBgItem* Make() {
        Node* made = Assets::Instantiate("home/CommonBgItem", nullptr);
        VelmoraEntry::GetModule<IEventManager>()->Bus().Subscribe(this);
        return made ? made->GetComponent<CommonBgItem>() : nullptr;
    }

    static BackgroundData Theme(int id) { return GameCtrl::Instance()->PlayerProperty()->GetBackgroundDataById(id); }

    void TearDown() override {
        VelmoraEntry::GetModule<IEventManager>()->Bus().Unsubscribe(this);
        MainSceneTest::TearDown();
    }

    int changes = 0;
};

// The first theme comes without a fade and keeps its picture files for the next start; the second fades in over
// the change time while the first goes, and then is the one remembered.
TEST_F(CommonBgItemTest, ChangesThemeAndRemembersItsPictures) {
    StartToMainScene();
    CommonBgItem* background = Make();
    ASSERT_NE(background, nullptr);
    background->InitBaseCanvase();

    const BackgroundData lagoon = Theme(10001);
    background->SetTheme(&lagoon, 0.5f, true);
    EXPECT_TRUE(background->IsChangeTheme());
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }, 5));
    EXPECT_FALSE(background->IsChangeTheme());
    EXPECT_EQ(Preferences::GetString("LastBgPath"), "ui_background_01/ui_background_01");
    Node* first = background->CurrentEffect();
    ASSERT_NE(first, nullptr);
    const auto* picture = first->Find<Effect::SpriteInStreamBind>("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->imageItem->texture, nullptr) << "the packaged picture is shown";

    const BackgroundData dusk = Theme(10002);
    bool finished = false;
    background->SetTheme(&dusk, 0.5f, true);
    background->FinishChange({background, [&finished] { finished = true; }});
    ASSERT_TRUE(RunUntil([&] { return changes == 2; }, 5));
    EXPECT_TRUE(finished);
    EXPECT_NE(background->CurrentEffect(), first);
    EXPECT_EQ(Preferences::GetString("LastBgPath"), "ui_background_02/ui_background_02");
    EXPECT_EQ(SplashUI::BackgroundsToPreload(), std::vector<std::string>{"ui_background_02/ui_background_02"});
}

// The splash warms the remembered pictures into the pool's background cache: once the launch scene shows, asking for
// one answers at once, where a picture not warmed answers on a later frame.
TEST_F(CommonBgItemTest, TheSplashLeavesTheRememberedPictureInThePool) {
    Preferences::SetString("LastBgPath", "ui_background_02/ui_background_02");
    StartupRoad::Begin();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == StartupRoad::kLaunchScene; }, 10));
    Node* owner = Node::Create("Asker");
    const auto ask = [owner](const char* name) {
        auto answer = std::make_shared<SpriteRef>();
        AssetsPool::Instance().LoadGameBgFromStreamingWebRequest(
            name, {owner, [answer](SpriteRef got) { *answer = got ? std::move(got) : nullptr; }});
        return answer;
    };
    EXPECT_NE(*ask("ui_background_02/ui_background_02"), nullptr);
    const auto later = ask("ui_background_01/ui_background_01");
    EXPECT_EQ(*later, nullptr);
    EXPECT_TRUE(RunUntil([&] { return *later != nullptr; }, 1));
    owner->DestroyImmediately();
}

// The splash splits the remembered value at every bar, empty parts kept, and falls back to the default picture.
TEST_F(CommonBgItemTest, SplashPreloadsTheRememberedPicturesInOrder) {
    Preferences::DeleteKey("LastBgPath");
    EXPECT_THAT(SplashUI::BackgroundsToPreload(), ElementsAre("ui_background_01/ui_background_01"));
    Preferences::SetString("LastBgPath", "A|B|C");
    EXPECT_THAT(SplashUI::BackgroundsToPreload(), ElementsAre("A", "B", "C"));
    Preferences::SetString("LastBgPath", "");
    EXPECT_THAT(SplashUI::BackgroundsToPreload(), ElementsAre(""));
    EXPECT_EQ(CommonBgItem::JoinPaths({}), "");
}

} // namespace
} // namespace Velmora
