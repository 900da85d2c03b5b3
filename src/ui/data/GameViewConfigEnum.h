/*
 * Names the game's windows, the layers they stack in and the small states that steer how a window
 * is shown, so the UI code can pass typed values instead of bare numbers. In each list only the
 * first member is given a value and the rest count up from it, which makes MainGameUI 1,
 * LevelSummaryUI 2 and ShopUI 3. Since those window numbers are table keys, a new window belongs
 * at the end: one put in the middle would shift the key of each window after it.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// Every window of the game. A value is the key of the window's row in the GameViewConfig table, and its name is the
/// asset name of the window's template.
VELMORA_ENUM(GameViewConfigEnum, None = 0, MainGameUI, LevelSummaryUI, ShopUI, RemoveAdsUI, PromotionTimeLimePackUI,
             SelectTheme, WaitDialogUI, HomeUI, ClaimUI, ClaimWithOpenChestUI, OceanTourClaimUI, FishUnlockClaimUI,
             MessageUI, MessageMiniMergeConfirmUI, RateUsUI, ScoreDescUI, WellDoneUI, FreeCoinsUI, RvLoadingUI,
             RvLoadFailUI, DailyRewardUI, DictionaryUI, OptoutUI, SettingUI, TermsNotice, ChapterUI, GuideUI,
             NotEnoughCoinsUI, BackDoorUI, ClaimBox, CollectionUI, DailyGameUI, DailyCompleteUI, DailyChallengeUI,
             NotificationNoticeUI, NotificationTutorialUI, UpdateNoticeUI, HelpMenuUI, HelpContentUI, ConvertUI,
             NavigationUI, GameStuckOnlyRvUI, CardGameStuckDialog, GamePauseUI, SettingDrawModeConfirmUI,
             CardDeckDetailUI, RankListUI, OceanTourMainUI, StarRankStartUI, StarRankRewardUI, StarRewardCycleUI,
             StarChestTipUI, PlayerLevelRewardUI, DailyMissionUI, PersonalCenterUI, BackgroundUnlockUI, ShopSaleUI,
             EditPlayerInfoUI, CollectionInGameUI, LoadingWindowUI, AutoCompleteConfirmUI, BetEnableTipUI,
             BetQuitConfirmUI, BetMapUI, TurnTableUI, AquariumUI, HighScoreUI, OceanTourGuideUI, AquariumListUI,
             AquariumListLockUI, FishShopUI, DailyRewardFishUI, FishShopBuyUI, CollectMissionDesUI,
             AquariumListFishListUI, AquariumSwitchUI, OceanTourLockUI, FishCycleDesUI, DiamondFishDesUI,
             AquariumSellFishConfirmUI, DiamondFishUnlockUI, MiniGameActivityDesUI, MiniGameActivityEndUI,
             MiniGameMergeGameUI, MiniGameMergeRewardUI, MiniGameMergeHelpUI, MiniGameMergeShopUI, RankListHTP,
             MultiTimesRewardRvInLevelUI, LuckyWheelClaimUI, AquariumMoveFishConfirmUI, MiniGamePuzzleUI,
             MiniGamePuzzleEnableUI, MiniGamePuzzleDesUI, MiniGameOceanPassUI, MiniGameOceanPassEnableUI,
             MiniGameSaveFishUI, MiniGameSaveFishEnableUI, BallMainDialog, BallRewardDialog, AlbumMainDialog,
             AlbumRewardDialog, AlbumDetailDialog, SelectAquariumDialog, SelectAquariumLoading, AlbumDecoDetailDialog,
             LevelUpDialog, DailyWheelDialog, CardGameDrawModeDialog, DailyWheelRewardDialog, RoundRewardDialog,
             AlbumFaqUI, BallFaqUI, DailyBonusDialog, BoxRewardDialog, BoxPop, PassDialog, ShopRewardDialog,
             PassFaqDialog, MiniGamePuzzleEndUI, FishingMainDialog, FishingFaqDialog, LocalizationSelectUI,
             MiniGameBingoUI, MiniGameBingoEndUI, MiniGameBingo_RewardUI, CommonSystemFlowUI, MiniGamePigUI,
             MiniGamePigRewardUI, MiniGamePigBreakUI, FishRacePublicity, FishRaceMain, FishRaceRewardUI,
             FishRaceRewardUI2);

/// The layer a window lives in, from the bottom up.
VELMORA_ENUM(ViewType, Window = 0, FirstPopupView, NavigationView, SecondStandStillView, SecondPopupView, Confirm,
             Guide);
// Numbered apart from ViewType although both have Window and Guide: Guide is 3 here and 6 there,
// so a value must not pass between the two as an integer.
VELMORA_ENUM(ViewAnimationType, Tip = 0, Window, SpecialTip, Guide);
// Zero is Hide here, not a neutral value, so a zeroed field asks for hiding; indifference has to
// be set as DontCare.
VELMORA_ENUM(CellShowType, Hide = 0, Show, DontCare);
// Zero means no decision, so a zeroed field requests neither Show nor Hide.
VELMORA_ENUM(BannerDealState, NotDeal = 0, Show, Hide);
// Three-valued despite the "Is" name: Hide is 2, so a test for non-zero would take Hide for
// visible.
VELMORA_ENUM(IsNavigationVisible, NotDeal = 0, Show, Hide);
// NotCleanTheme is 2 and NotDeal is 0, so compare with the member meant and not with zero.
VELMORA_ENUM(CleanThemeState, NotDeal = 0, CleanTheme, NotCleanTheme);
// The values rise in the order listed, with Normal (4) between the in states (2 and 3) and the out
// states (5 and 6), so inserting a state renumbers those after it.
VELMORA_ENUM(ViewLifeState, None = 0, Init, ReadyIn, PlayInAnimation, Normal, ReadyOut, PlayOutAnimation, Recycled,
             Die);

} // namespace Velmora
