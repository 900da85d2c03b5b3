#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "framework/Procedures.h"
#include "framework/SceneSingleton.h"
#include "solitaire/SolitaireTypes.h"
#include "tools/logic/GuideTypes.h"
#include "ui/data/GameStartType.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {

class GameCtrl;
class PlayerPropertyCtrl;
class ShowUIController;
class TvUIBaseData;
struct BackgroundSourceConfig;
struct BaseCompleteData;
struct BaseGameUIData;
struct DailyChallengeDayData;
struct LevelDealGameLogData;

/// Progress of the start-up routine: steps done, steps in all.
using LoadProgress = Action<int, int>;

/// The one window controller. The logic never opens a window itself: it calls an opener here, which builds the
/// window's record from the logic controllers reached through the logic root, binds the record's buttons to them,
/// and hands it to the window manager through `ShowUIController`. It also takes part in start-up (launch loading,
/// entry of the main scene, the first home screen or level) and in the soft restart.
///
/// The openers are spread over files named for their area (GameViewControllerLevel.cpp, ...Shop.cpp); this file
/// declares them all, and the core lives in GameViewController.cpp. Openers must not be called before
/// `InitController`.
class GameViewController : public Component, public SceneSingleton<GameViewController>, public IEventObserver {
public:
    GameViewController();
    ~GameViewController() override;

    /// The instance's adapter, for windows and widgets that open and close windows directly. Null before the logic
    /// root is handed over.
    static ShowUIController* ShowUI();

    // ---- Core (GameViewController.cpp) ----

    /// Takes the logic root (once, before its first wave), makes the adapters and listens to the event bus.
    void InitController(GameCtrl* logicRoot);
    bool IsControllerNull() const { return gameCtrl == nullptr; }

    /// Switches the scene machine to the launch, loading or main scene; any other value does nothing.
    void EnterScene(TvSceneType sceneType);
    /// The controller's part of a scene entry: the launch loading for LOADING, the first home screen or level for MAIN.
    void FinishEnterScene(TvSceneType sceneType);
    void InitOnEnterMainScene();
    void CloseNavigationUIImmediately();

    /// Empties the pending level-complete interstitial, as a scene entry does.
    void ClearLevelCompleteRandomAdsIds() { levelCompleteRandomAdsIds.clear(); }
    /// Broadcasts "progress_loading" with the loading screen's three steps.
    void ShowLaunchLoading();
    /// Starts the start-up routine, stopping one that runs; does nothing without a logic root.
    void StartLoadData(LoadProgress progress);

    /// The home screen. `isShowBetMapNow` is not used.
    void ShowHomeUI(bool isFromLaunch, bool isShowBetMapNow = false);
    void ShowHomeUI() { ShowHomeUI(false); }
    void ShowHomeUIWithLevelCleard() { ShowHomeUI(false); }
    /// Home from the first MAIN entry or a soft restart: home when a main level was won, else straight into level 1.
    void EnterHomeOrFirstLevel();

    void HideBannerAds();
    /// True when that background is owned, which also selects it.
    bool UseBackground(const BackgroundSourceConfig& record);
    void ShowFishCycleDesUI();
    void CloseGuide(GuideFinishResultType finishResult);
    /// The soft restart after a long absence: broadcasts "app_fake_reboot" and opens the loading window.
    void ShowLoadingWindowUI();
    void ViewRefreshViewCallBack(const TvUIBaseData& row);
    void CheckCommonItem() {}

    // ---- System dialogs (GameViewControllerSystem.cpp) ----

    /// The terms notice when consent is on and still to be given; else `next` at once. Loading waits for it.
    void ShowTermsNoticeUI(Action<> next);
    /// Opens an address in the system browser, as one argument and never through a shell, only when it is a
    /// non-empty http or https address; addresses from remote keys may hold anything.
    static bool OpenWebAddress(const std::string& url);
    static bool IsWebAddress(std::string_view url);

    // ---- The level and its dialogs (GameViewControllerLevel.cpp, GameViewControllerLevelComplete.cpp) ----

    /// The player's next main level; a replay deals the last deal again.
    void StartMainGame(GameStartType startType, bool isReplaySameLevel);
    /// The daily-challenge deal of that day; answers the day's deal number.
    DailyChallengeEnterLevel StartDailyChallenge(const DailyChallengeDayData& day);
    void FillBaseGameUIData(BaseGameUIData& record);
    /// The stuck window, whose choices end in the magic stick (`useItem`) or a give-up.
    void ShowNewGameStuckUI(BaseGameUIData* record, const LevelDealGameLogData& log, Action<ItemUsedSourceType> useItem,
                            bool isFromOnlyRv);
    /// The pause window; from a give-up its close goes home.
    void ShowGamePauseUI(BaseGameUIData* record, bool fromStuck);
    /// The question after the draw mode changed in a main level: a new deal in the new mode now, or later.
    void ShowDrawConfirmUI(bool isTargetDraw3);
    void ShowHelpContentUI(HelpContentType type, int pageIndex, ShowHelpContentType showType);
    /// Binds the result window's record: the way home, the video and the trial multiplier.
    void BindLevelCompleteActions(BaseCompleteData& data, KlondikeSolitaireSDK::SolitaireMode mode);
    void ShowLevelCompleteUI(std::shared_ptr<BaseCompleteData> record);
    /// Home from the result window, with the deal's rewards.
    void BackHomeFromLevelSummary(BaseCompleteData* record);

    // ---- Window wrappers: the only way the openers reach the window manager ----

    void ShowView(GameViewConfigEnum viewID);
    void ShowView(GameViewConfigEnum viewID, std::any data);
    void CloseView(GameViewConfigEnum viewID, Action<> finish = nullptr);

    // ---- Getters and debug hooks (GameViewControllerGetters.cpp) ----

    ShowUIController* GetUIViewController() const { return showUIController.get(); }
    PlayerPropertyCtrl* GetPlayerPropertyCtrl() const;
    GameCtrl* GetGameCtrl() const { return gameCtrl; }
    /// The routine that `StartLoadData` started; empty before.
    const RoutineHandle& LoadingRoutine() const { return loadingRoutine; }

    // IEventObserver
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    /// Read and cleared by the home screen's race step.
    bool IsFromLogin = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLowMemory() override;
    void OnDestroy() override;

private:
    void OnKeyboardDown(int key);
    /// The start-up routine when no later wave is there to run; see GameViewControllerLoading.cpp.
    static Routine InitData(LoadProgress progress);

    GameCtrl* gameCtrl = nullptr;
    std::unique_ptr<ShowUIController> showUIController;
    bool isFromLoading = true;
    RoutineHandle loadingRoutine;
    bool subscribed = false;
    /// Holds one entry while a level-complete interstitial is pending.
    std::vector<int> levelCompleteRandomAdsIds;
};

} // namespace Velmora
