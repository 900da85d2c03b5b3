#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "solitaire/SolitaireTypes.h"
#include "ui/data/BetUIData.h"
#include "ui/data/ChapterUIData.h"
#include "ui/data/ClaimUIData.h"
#include "ui/data/CollectionUIData.h"
#include "ui/data/DailyChallengeUIData.h"
#include "ui/data/DailyUIData.h"
#include "ui/data/DrawCardUIData.h"
#include "ui/data/FreeCoinsUIData.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/data/HomeUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/NavigationUIData.h"
#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/data/ProfileUIData.h"
#include "ui/data/PromotionUIData.h"
#include "ui/data/PromptUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/SettingUIData.h"
#include "ui/data/ShopUIData.h"
#include "ui/data/StarRankUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/SystemUIData.h"
#include "ui/data/UpdateNoticeUIData.h"
#include "ui/data/WaitDialogUIData.h"

namespace Velmora {

class GameCtrl;

/// The factory of the standard window records. It reads the logic root at the moment it is asked, puts texts in the
/// player's language of that moment, and binds the record's queries to the logic controllers; the window controller
/// then adds the screen-flow callbacks that only it knows and opens the window. It keeps no record and opens nothing.
///
/// Every message dialog of the game is built here from its fixed text keys, so a dialog's wording lives in one place.
class GetUIData {
public:
    GetUIData() = default;
    explicit GetUIData(GameCtrl* logicRoot) : gameCtrl(logicRoot) {}

    void Init(GameCtrl* logicRoot) { gameCtrl = logicRoot; }
    GameCtrl* Game() const { return gameCtrl; }

    // ---- Message dialogs ----

    static ButtonBaseInfo GetButtonInfo(std::string showInfo, Action<> callback);
    static MessageDialogUIData GetMessageUIData(std::string titleInfo, std::string contentInfo, bool ownCloseButton,
                                                std::vector<ButtonBaseInfo> buttonInfo, Action<> closeAction);

    MessageDialogUIData GetDailyChallengeMonthTipUIData() const;
    MessageDialogUIData GetDailyChallengeQuestionTipUIData() const;
    MessageDialogUIData GetQuitGameUIData(Action<> clickCallback) const;
    MessageDialogUIData GetNetErrorUIData() const;
    MessageDialogUIData GetSupportErrorUIData() const;
    /// The claim time goes in as {0}.
    MessageDialogUIData GetSupportClaimedUIData(const std::string& claimTimeInfo) const;
    MessageDialogUIData GetRestoreConfirmUIData(Action<> rvFinishCallback) const;
    /// The same text as title and body.
    MessageDialogUIData GetRestoreCompleteUIData() const;
    MessageDialogUIData GetRestoreFailedUIData() const;
    MessageDialogUIData GetPurchaseFailedUIData() const;
    MessageDialogUIData GetDailyPuzzleLockedUIData() const;
    MessageDialogUIData GetRateUsMessageUIData(Action<> rateUsAction, Action<> closeAction) const;
    /// What the no-video notice and the score explanation say, as the message dialog their windows show; the
    /// notice's OK runs its `okCallback`.
    static MessageDialogUIData GetRVFailMessage(const RvLoadFailUIData& record);
    static MessageDialogUIData GetScoreDescMessage(const ScoreDescUIData& record);

    // ---- Other records ----

    /// The navigation bar's queries: drawing a card and the calendar tab. The tabs are the opener's.
    NavigationUIData GetNavigationUIData() const;
    /// The three-tab collection's getters and use operations on the property store; the shop, settings, help,
    /// tips and navigation locks are the opener's.
    CollectionUIData GetCollectionUIData() const;
    /// The in-level collection's: those of the three-tab one, the cosmetics in use and the win animations.
    CollectionInGameUIData GetCollectionInGameUIData() const;
    /// The deck window's ownership query; the deck and the tip are the opener's.
    CardDeckDetailUIData GetCardDeckDetailUIData() const;
    /// Rewards the opener has already granted, and why they came; the claim button and the flights are the
    /// opener's.
    static ClaimUIData GetClaimUIData(ItemGotSourceType sourceType, std::vector<CommonRewardItemData> items);
    /// What the home screen shows of the logic at build time, and its queries; where its buttons lead and the
    /// flights are the opener's.
    std::shared_ptr<HomeUIData> GetHomeUIData() const;
    /// Starts loading what the home screen will want next.
    void PreloadDataInHome() const;
    /// What a video pays in the not-enough-coins window, for that placement; the buttons are the opener's.
    static NotEnoughCoinsUIData GetNotEnoughCoinUIData(RVAdsSourceType commonRvAdsSourceType);
    /// The plain wait, buttons locked, with that text.
    static WaitDialogUIData GetWaitUIForMask(std::string content);
    /// A help topic at a page: a page past the end shows the last one, and a topic without pages shows page 0.
    static HelpContentUIData GetHelpContentUIData(HelpContentType infoType, int pageIndex,
                                                  ShowHelpContentType showType);
    /// The stuck window's values: the stick's stock, its price (times the stake in bet mode), whether the coins
    /// reach it. The video's readiness and the actions are the opener's.
    GameStuckUIData GetGameStuckUIData(KlondikeSolitaireSDK::SolitaireMode gameMode, bool isOnlyRvOption) const;
    TermsNoticeUIData GetTermsNoticeUI() const;
    static ScoreDescUIData GetScoreDescUIData() { return {}; }
    /// The wait that plays a video for that placement; `actionCallBack` hears how it went.
    static WaitDialogUIData GetWaitUIForPlayRV(Action<HiRewardVideoStatus> actionCallBack, RVAdsSourceType viewType);
    /// The star rating: the store address of the channel, how many stars lead there, and a close that reports.
    RateUsUIData GetRateUsUIData() const;
    static RvLoadFailUIData GetRVFailUIData() { return {}; }
    /// A wait of the defaults: 5 s at most, a check each second, a close button and a line of text.
    static RvLoadingUIData GetRvLoadingUIData() { return {}; }
    /// An update notice of those texts and buttons.
    static UpdateNoticeUIData GetUpdateNoticeUIData(std::string titleInfo, std::string contentInfo,
                                                    std::vector<ButtonBaseInfo> buttonInfo);
    static NotificationNoticeUIData GetNotificationNoticeUIData() { return {}; }
    static NotificationTutorialUIData GetNotificationTutorialUIData() { return {}; }
    static HelpUIData GetHelpMenuUIData() { return {}; }
    static FreeCoinsUIData GetFreeCoinsUIData(int rewardNumber, RVAdsSourceType adsType);
    OptoutUIData GetOptoutUIData() const;
    /// The double pack stays itself; any other offer is the starter pack.
    static PromotionTimeLimitPackUIData GetPromotionTimeLimitPackUIData(IAPType iapType);
    /// Drawing a card from the property store, and the coins it costs from; a guided draw is a draw.
    DrawCardUIData GetDrawCardUIData() const;
    /// The shop's products, what was bought of them, and the coins at build time; buying is the opener's.
    ShopUIData GetShopUIData() const;
    /// The player's figures, per draw mode where they differ, and the profile's name and portrait.
    PersonalUIData GetPersonalUIData() const;
    /// What the settings show of the logic: the mode and its tutorial, the quit row (home only), the notification
    /// switch, the version and the remote file's state. The switches and buttons are the opener's.
    SettingUIData GetSettingUIData(bool currentShowHome) const;
    /// A fixed sample notice, for trying the update prompt by hand.
    static VersionUpgradeTipInfo GetTestVersionUpgradeTipInfo();
    ChapterUIData GetSelectLevelUIData() const;
    /// The calendar's days as they are now and its month and day queries; playing, the flights, the tips and the
    /// shop are the opener's.
    DailyChallengeUIData GetDailyChallengeUIData() const;
    /// The main progress that decides the calendar's play button; the trophies cost nothing.
    void GetCalendarData(CalendarUIData& uiData) const;
    /// The tournament's rows, the player's stars and name, and the backup after the list's animation; the old
    /// standing it animates from, the buttons' and the window's own actions are the opener's.
    RankListUIData GetDRankListUIData() const;
    BetMapUIData GetBetMapUIData() const;
    /// The sale button shows once enough deals are won, unless the no-ads item was bought.
    bool IsCanShowSaleBtn() const;

private:
    GameCtrl* gameCtrl = nullptr;
};

} // namespace Velmora
