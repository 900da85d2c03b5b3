#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/LaunchLoading.h"
#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "framework/VelmoraEntry.h"
#include "support/base/SaveFixture.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// The game's own start-up over the shipped pack, from the splash to the main scene, and the window checks that
/// its tests share.
class MainSceneTest : public SaveTest {
protected:
    using Id = GameViewConfigEnum;

    MainSceneTest() { EXPECT_TRUE(Assets::Mount(Assets::DefaultPack())); }

    static UIWindowBase* Window(Id id) {
        TvUIMgr* manager = TvUIMgr::Instance();
        return manager ? manager->GetViewActiveByID(id) : nullptr;
    }

    /// The window is on top, open, and free to take taps.
    static bool TakesInput(Id id) {
        const TvUIMgr* manager = TvUIMgr::Instance();
        const UIWindowBase* top = manager ? manager->GetTopShowView(nullptr) : nullptr;
        return top && top->GetViewId() == id && top->GetViewLifeState() == ViewLifeState::Normal &&
               !top->GetCurrentButtonLockState() && !Input::IsLocked();
    }

    /// Open and free to take taps, whatever the level or the home screen behind it holds.
    static bool Ready(Id id) {
        const UIWindowBase* window = Window(id);
        return window && window->GetViewLifeState() == ViewLifeState::Normal && !window->GetCurrentButtonLockState();
    }

    /// Closed all the way: an open of an id that is still closing would be lost.
    static bool Gone(Id id) {
        const TvUIMgr* manager = TvUIMgr::Instance();
        if (!manager) {
            return true;
        }
        const std::vector<UIWindowBase*> windows = manager->WindowsBottomToTop();
        return std::ranges::none_of(windows, [id](const UIWindowBase* window) { return window->GetViewId() == id; });
    }

    static bool InMainScene() {
        const SceneComponent* scenes = GameMain::Scene();
        return scenes && scenes->CurrentScene() &&
               scenes->CurrentScene()->SceneType() == static_cast<int>(TvSceneType::MAIN);
    }

    /// In the main scene, and the launch screen that covers its opening has gone with the full bar.
    static bool PastTheLaunchScreen() {
        return InMainScene() && !Scene::Get().FindComponent<LaunchLoading>(Search::IncludeInactive);
    }

    static void Press(Id id, std::string_view path) {
        UIWindowBase* window = Window(id);
        ASSERT_NE(window, nullptr) << EnumName(id);
        Button* button = window->GetNode().Find<Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }

    /// Start-up as a player with one win makes it (a new player goes straight into level 1): the notice accepted,
    /// then the bar up to the main scene.
    void StartToMainScene() {
        StoreText("PlayerProfileSave", R"({"Version":12,"PlayerCurLevel":1,"mainLevelDraw1":{"winTimes":1}})");
        StartupRoad::Begin();
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::TermsNotice); }, 10));
        Press(Id::TermsNotice, "Window/Panel/Content/Confirm");
        ASSERT_TRUE(RunUntil(InMainScene, 30));
        RunSeconds(0.5f);
    }

    static void Broadcast(std::string name, std::any body = {}) {
        VelmoraEntry::GetModule<IEventManager>()->Bus().Broadcast(std::move(name), std::move(body));
    }
};

} // namespace Velmora
