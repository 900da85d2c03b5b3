/*
 * Declares one plain record per configuration table, holding values and no behaviour.
 * ConfigManager uses each table's type in three ways: its name forms the asset name, its typeid
 * guards reads, and its field list steers the conversion from text. Renaming a struct therefore
 * also changes which asset is asked for. Numeric and bool members start at zero or false, so a
 * record that has not been filled holds no indeterminate values. Some columns become typed
 * vectors, while others stay strings that their users must interpret.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The rows of the packaged configuration tables: plain records whose field names are the column names of
// content/tables/<Record>.csv (and the JSON keys of the encrypted feature text). The loader reads them through the
// field lists, so a column only needs to be declared here.
namespace Velmora {

// The one record here that GetFeatureData reads from decrypted JSON instead of a comma-separated
// table, so its member names must match the JSON keys.
struct FeatureConfig {
    std::string Key;
    // Text whatever the feature holds; turning it into a number or flag is left to the user of the
    // row.
    std::string Value;
    VELMORA_FIELDS(Key, Value)
};

// The same pair as FeatureConfig plus Curve, but loaded as an ordinary table and so cached as
// rows.
struct SolitaireArtConfig {
    std::string Key;
    std::string Value;
    int Curve = 0;
    VELMORA_FIELDS(Key, Value, Curve)
};

// One row holds a key and eight text columns. Another column needs both a member and an entry in
// the field list; a member alone would stay empty.
struct TextConfig {
    std::string TextKey;
    std::string en, de, kr, fr, es, pt, it, jp;
    VELMORA_FIELDS(TextKey, en, de, kr, fr, es, pt, it, jp)
};

// A single-column table, still wrapped in a record because the loader works on field lists.
struct SoundConfig {
    // The name of a sound; the sound manager turns it into its enumeration.
    std::string AudioName;
    VELMORA_FIELDS(AudioName)
};

// The Draw1 and Draw3 columns form two parallel sets, each with its own seeds and count.
struct HardLevelConfig {
    int Id = 0;
    // Seeds stay in one string per draw mode; the record does not split them or check their
    // format.
    std::string SeedsForDraw1, SeedsForDraw3;
    int NoRepeatCountDraw1 = 0, NoRepeatCountDraw3 = 0;
    VELMORA_FIELDS(Id, SeedsForDraw1, SeedsForDraw3, NoRepeatCountDraw1, NoRepeatCountDraw3)
};

// Shares its seed columns with HardLevelConfig but has no repeat counts. It is a table of its own,
// so the two are loaded and cached apart.
struct HardLevelSeedConfig {
    int Id = 0;
    std::string SeedsForDraw1, SeedsForDraw3;
    VELMORA_FIELDS(Id, SeedsForDraw1, SeedsForDraw3)
};

struct SeedConfig {
    // IsDraw3 is an int, not a bool, so code that tests it should compare with 0.
    int Id = 0, IsDraw3 = 0, PassRate = 0;
    VELMORA_FIELDS(Id, IsDraw3, PassRate)
};

// Has the same fields as BetLevelConfig, yet must remain a distinct type: the typeid check is what
// stops the rows of one table from being read as the other's.
struct MainLevelConfig {
    int Id = 0, Difficulty = 0, Draw1 = 0, Draw3 = 0;
    VELMORA_FIELDS(Id, Difficulty, Draw1, Draw3)
};

// Not to be replaced by an alias of MainLevelConfig, since an alias has the same typeid and the
// guard on reads could no longer tell the tables apart.
struct BetLevelConfig {
    int Id = 0, Difficulty = 0, Draw1 = 0, Draw3 = 0;
    VELMORA_FIELDS(Id, Difficulty, Draw1, Draw3)
};

struct GameViewConfig {
    // The window's identifier by name; the window layer turns it into its enumeration.
    std::string UIId;
    int UIType = 0;
    std::string UIPath;
    // The switches are ints that start at 0, so a view that has not been filled has all of them
    // off.
    int UIAnimType = 0, IsBannerAdapt = 0, WithBlackMask = 0, IsShowLogo = 0, IsShowLimitGift = 0, HasFlyCoinBar = 0,
        HasFlyExpBar = 0, HasFlyDiamondBar = 0, IsBannerVisible = 0, AndroidBack = 0, IsRecycleAfterClose = 0,
        IsNavigationVisible = 0;
    VELMORA_FIELDS(UIId, UIType, UIPath, UIAnimType, IsBannerAdapt, WithBlackMask, IsShowLogo, IsShowLimitGift,
                   HasFlyCoinBar, HasFlyExpBar, HasFlyDiamondBar, IsBannerVisible, AndroidBack, IsRecycleAfterClose,
                   IsNavigationVisible)
};

// Start and end values do not all share a type, so check the member before doing arithmetic
// between them.
struct UIAnimConfig {
    std::string ActionName;
    std::string InAndOut;
    float BrightnessStart = 0, BrightnessEnd = 0;
    std::string BrightnessCurve;
    // A string although AlphaEnd is a float, so it can carry text that is not a number; making it
    // a float would lose that. SizeStart and SizeEnd differ in the same way.
    std::string AlphaStart;
    float AlphaEnd = 0;
    std::string AlphaCurve;
    std::string SizeStart;
    float SizeEnd = 0;
    std::string SizeCurve, PosCurve;
    float Duration = 0;
    VELMORA_FIELDS(ActionName, InAndOut, BrightnessStart, BrightnessEnd, BrightnessCurve, AlphaStart, AlphaEnd,
                   AlphaCurve, SizeStart, SizeEnd, SizeCurve, PosCurve, Duration)
};

// The Res members hold names or name prefixes as text; nothing is loaded when the row is read.
struct CardDeckConfig {
    int Id = 0;
    std::string NameKey;
    int Cost = 0, UnlockOrder = 0;
    std::string ResCover, ResBg, ResRedNumPrefix, ResBlackNumPrefix, ResSmallSuitPrefix, ResSuitPrefix, ResSuits;
    VELMORA_FIELDS(Id, NameKey, Cost, UnlockOrder, ResCover, ResBg, ResRedNumPrefix, ResBlackNumPrefix,
                   ResSmallSuitPrefix, ResSuitPrefix, ResSuits)
};

// Served by GetCardAniConfigData, whose name differs from the table's.
struct WinAniPathConfig {
    // DispalyOrder is spelled as the column is; correcting it here alone would break the match
    // with the table.
    int Id = 0, Cost = 0, DispalyOrder = 0;
    std::string picture;
    VELMORA_FIELDS(Id, Cost, DispalyOrder, picture)
};

// Each Min and Max is a separate column taken as it stands, so the record itself does not ensure
// that Min is the smaller.
struct StarBoxConfig {
    int ID = 0, NeedStarNum = 0, NextID = 0, RewardCoinsMinValue = 0, RewardCoinsMaxValue = 0;
    std::string RewardItemID;
    int OtherCoinsMinValue = 0, OtherCoinsMaxValue = 0;
    VELMORA_FIELDS(ID, NeedStarNum, NextID, RewardCoinsMinValue, RewardCoinsMaxValue, RewardItemID, OtherCoinsMinValue,
                   OtherCoinsMaxValue)
};

// Keeps DisplayPrice as text beside the whole-number Price, so a change to one does not carry over
// to the other.
struct ShopConfig {
    int SortId = 0;
    std::string IAPKey, DisplayPrice;
    int Price = 0, IAP_Type = 0;
    std::string Bouns;
    int ItemTag = 0;
    std::string ItemList;
    int IsOnce = 0, FoldShowIndex = 0, NormalShowIndex = 0;
    // The store ids are three separate columns, and choosing the one for the running platform is
    // left to the caller.
    std::string AppIconName, AppDisplayTitleKey, AppDisplayDescKey, iap_id_apple, iap_id_google, iap_id_amazon;
    int BuyFromShop = 0;
    VELMORA_FIELDS(SortId, IAPKey, DisplayPrice, Price, IAP_Type, Bouns, ItemTag, ItemList, IsOnce, FoldShowIndex,
                   NormalShowIndex, AppIconName, AppDisplayTitleKey, AppDisplayDescKey, iap_id_apple, iap_id_google,
                   iap_id_amazon, BuyFromShop)
};

// Coins, FishID and Diamond are independent columns, so one row can carry more than one of them.
struct DailyRewardConfig {
    int ID = 0, Days = 0, Round = 0, Coins = 0, FishID = 0, Diamond = 0;
    VELMORA_FIELDS(ID, Days, Round, Coins, FishID, Diamond)
};

// The seeds are numbered columns, not a list; a fourth would need a new member and a new entry in
// the field list.
struct DailyChallengeLevelConfig {
    int Id = 0, Seed1 = 0, Seed2 = 0, Seed3 = 0;
    VELMORA_FIELDS(Id, Seed1, Seed2, Seed3)
};

// The Bg names are plain strings, so a wrong one is not noticed until something uses it.
struct BackgroundSourceConfig {
    int Id = 0;
    std::string BgTitle;
    int UnlockLv = 0, DisplayOrder = 0;
    std::string BgName, BgSmallName, BgBlurName, BgSuffix, BgStack, BgReset;
    VELMORA_FIELDS(Id, BgTitle, UnlockLv, DisplayOrder, BgName, BgSmallName, BgBlurName, BgSuffix, BgStack, BgReset)
};

struct CardBackSourceConfig {
    int Id = 0, DisplayOrder = 0;
    std::string CardBackName;
    int InitUnlock = 0;
    VELMORA_FIELDS(Id, DisplayOrder, CardBackName, InitUnlock)
};

// MissionTarget and MissionTargetNum are separate numbers and must not be swapped: both are ints,
// so the compiler would not object.
struct DailyMissionConfig {
    int MissionID = 0;
    std::string MissionDesc;
    int MissionPointNum = 0, MissionTarget = 0, MissionTargetNum = 0;
    VELMORA_FIELDS(MissionID, MissionDesc, MissionPointNum, MissionTarget, MissionTargetNum)
};

struct ItemConfig {
    int ID = 0, ItemClass = 0;
    std::string IconName, SingleIconName, ItemName, ItemDescription;
    VELMORA_FIELDS(ID, ItemClass, IconName, SingleIconName, ItemName, ItemDescription)
};

// Has no entry in LoadList, so asking GetConfigData for it logs and returns an empty list unless a
// Table entry is added.
struct LevelRewardConfig {
    int LevelId = 0;
    std::string RewardItems;
    VELMORA_FIELDS(LevelId, RewardItems)
};

struct FishConfig {
    int ID = 0, Order = 0, UnlockCoinReward = 0, FishType = 0, SwimType = 0;
    bool NeedRotate = false;
    std::string FishImg, FishSkeleton;
    // The times and scales are ints and cannot hold a fraction: a scale of 1.5 does not fit this
    // type.
    int TimeMin = 0, TimeMax = 0, AccTime = 0, AccSpeedScale = 0, RotateRangeInit = 0;
    std::string NameKey, DescKey;
    // Cost arrives as a list of ints, whereas CostCheap is a single string, so code written for
    // one does not work on the other.
    std::vector<int> Cost;
    std::string CostCheap;
    int SellPrice = 0, SellPriceCheap = 0, MaxNum = 0, FishSceneScale = 0, GetFrom = 0, ColorType = 0,
        UnlockAquarium = 0, WeightValue = 0;
    // A vector has no fixed length, so check its size before indexing.
    std::vector<float> FishPos;
    std::string FrameType;
    int StockType = 0;
    std::string UnlockNotice, HookedPivot;
    VELMORA_FIELDS(ID, Order, UnlockCoinReward, FishType, SwimType, NeedRotate, FishImg, FishSkeleton, TimeMin, TimeMax,
                   AccTime, AccSpeedScale, RotateRangeInit, NameKey, DescKey, Cost, CostCheap, SellPrice,
                   SellPriceCheap, MaxNum, FishSceneScale, GetFrom, ColorType, UnlockAquarium, WeightValue, FishPos,
                   FrameType, StockType, UnlockNotice, HookedPivot)
};

// FishScale and FishSpeedScale are strings here and need converting before any arithmetic.
struct AquariumsConfig {
    int ID = 0;
    std::string SceneTemplateName, AquariumsName, BannerThumbnail, Thumbnail, FishTankImg, AquariumsBg;
    int MaxFishNum = 0, MaxScreenFishNum = 0;
    std::string FishScale, FishSpeedScale;
    int BallNewFish = 0, UnlockCoin = 0;
    std::vector<int> AquariumBoxId;
    int AquariumUnlockLevel = 0, UnLockType = 0;
    std::string Period;
    int LimitLevel = 0;
    std::string NpcSkinName;
    VELMORA_FIELDS(ID, SceneTemplateName, AquariumsName, BannerThumbnail, Thumbnail, FishTankImg, AquariumsBg,
                   MaxFishNum, MaxScreenFishNum, FishScale, FishSpeedScale, BallNewFish, UnlockCoin, AquariumBoxId,
                   AquariumUnlockLevel, UnLockType, Period, LimitLevel, NpcSkinName)
};

// RewardType and RewardValue belong together; a value means little without the type beside it.
struct AquariumsRewardConfig {
    int ID = 0, NodeID = 0, NeedFish = 0, RewardType = 0, RewardValue = 0;
    std::string AlbumBoxNotice, AlbumBoxImg, AlbumBoxImgOpened, AlbumBoxSpecialNotice;
    VELMORA_FIELDS(ID, NodeID, NeedFish, RewardType, RewardValue, AlbumBoxNotice, AlbumBoxImg, AlbumBoxImgOpened,
                   AlbumBoxSpecialNotice)
};

struct DecoConfig {
    int ID = 0, RewardID = 0;
    std::string Des, Thumbnail, DecoSkeleton;
    // AQuariumID keeps the column's unusual capitals; the field list and the table must agree with
    // it letter for letter.
    int AQuariumID = 0, GetType = 0, ColorType = 0, WeightValue = 0;
    std::string FrameType, DecoImage, UnlockNotice, DescKey;
    int AlbumImageScale = 0;
    VELMORA_FIELDS(ID, RewardID, Des, Thumbnail, DecoSkeleton, AQuariumID, GetType, ColorType, WeightValue, FrameType,
                   DecoImage, UnlockNotice, DescKey, AlbumImageScale)
};

// Coordinates come in two forms, strings for the layers and a float list for
// HookedFishNewCoordinate.
struct FishingConfig {
    int ID = 0;
    std::string SceneUpBgName, SceneDownBgName;
    int MaxScreenFishNum = 0;
    std::string FishScale, FishSpeedScale, Layer1FishCoordinate, Layer2FishCoordinate, Layer3FishCoordinate,
        Layer4FishCoordinate, HookedFishCoordinate;
    std::vector<float> HookedFishNewCoordinate;
    std::string NewFishArray, UnderwaterEffect;
    VELMORA_FIELDS(ID, SceneUpBgName, SceneDownBgName, MaxScreenFishNum, FishScale, FishSpeedScale,
                   Layer1FishCoordinate, Layer2FishCoordinate, Layer3FishCoordinate, Layer4FishCoordinate,
                   HookedFishCoordinate, HookedFishNewCoordinate, NewFishArray, UnderwaterEffect)
};

// Loaded as a Dictionary, so GetConfigData refuses it; read it through GetCharacterConfigs.
// CharacterID becomes the key there while also staying in the record.
struct CharacterConfig {
    int CharacterID = 0;
    std::string SkeletonName, IconName, LevelIconName;
    // Each is a list of lines and may be empty, so test before picking one.
    std::vector<std::string> EpicFishText, NewFishText, GetFishText;
    std::string NoCoinsText;
    int UnlockLevel = 0;
    std::string ClickAudio;
    VELMORA_FIELDS(CharacterID, SkeletonName, IconName, LevelIconName, EpicFishText, NewFishText, GetFishText,
                   NoCoinsText, UnlockLevel, ClickAudio)
};

struct StarRankAIConfig {
    int ID = 0;
    // A range packed into one string, left unparsed.
    std::string WinTimeRange;
    VELMORA_FIELDS(ID, WinTimeRange)
};

struct LuckyWheelConfig {
    // Reward_ID is the sort key of GetWheelData. Wedge_Position plays no part in that order.
    int Reward_ID = 0, Reward_ItemID = 0;
    std::string Reward_ItemUI;
    int Wedge_Position = 0, Reward_ItemNum = 0, Reward_Times = 0;
    VELMORA_FIELDS(Reward_ID, Reward_ItemID, Reward_ItemUI, Wedge_Position, Reward_ItemNum, Reward_Times)
};

// Holds three type and value pairs side by side; the numbers match them up, so RewardValue2 goes
// with RewardType2.
struct PassConfig {
    int SeasonId = 0, Level = 0, Exp = 0, Type = 0, RewardType1 = 0, RewardValue1 = 0, RewardType2 = 0,
        RewardValue2 = 0, RewardType3 = 0, RewardValue3 = 0;
    VELMORA_FIELDS(SeasonId, Level, Exp, Type, RewardType1, RewardValue1, RewardType2, RewardValue2, RewardType3,
                   RewardValue3)
};

// Costs, rewards and key areas stay as text, while FishRewardId is a plain int.
struct MiniGamePuzzleConfig {
    int Id = 0;
    std::string CostInfo, Reward1, Reward2;
    int FishRewardId = 0;
    std::string KeyAreaInfo, FishSimpleIcon, FinishedBigImage;
    VELMORA_FIELDS(Id, CostInfo, Reward1, Reward2, FishRewardId, KeyAreaInfo, FishSimpleIcon, FinishedBigImage)
};

struct MiniGameBingoConfig {
    int Id = 0;
    // The index lists and the Num members are independent columns; CoinNum is not computed from
    // the length of CoinIndex.
    std::vector<int> CompleteIndex, CoinIndex;
    int CoinNum = 0;
    std::vector<int> DiamondIndex;
    int DiamondNum = 0;
    std::vector<int> BallOrder;
    int RewardId1 = 0, RewardNum1 = 0, RewardId2 = 0, RewardNum2 = 0;
    VELMORA_FIELDS(Id, CompleteIndex, CoinIndex, CoinNum, DiamondIndex, DiamondNum, BallOrder, RewardId1, RewardNum1,
                   RewardId2, RewardNum2)
};

// Two columns only; RobotNameConfig is a separate table that adds Gender.
struct RacingNameConfig {
    int ID = 0;
    std::string Name;
    VELMORA_FIELDS(ID, Name)
};

struct RacingProgressConfig {
    int ID = 0;
    // Kept as raw text, so a malformed value shows up where it is parsed, not at load.
    std::string ProgressControl;
    int FinalRank = 0;
    VELMORA_FIELDS(ID, ProgressControl, FinalRank)
};

// Two reward pairs in fixed columns; an unfilled pair is 0 and 0.
struct RacingRewardConfig {
    int ID = 0, RewardID1 = 0, RewardCount1 = 0, RewardID2 = 0, RewardCount2 = 0;
    VELMORA_FIELDS(ID, RewardID1, RewardCount1, RewardID2, RewardCount2)
};

struct GuideConfig {
    int ID = 0, UnlockLevelId = 0, EventType = 0, CloseType = 0, FinishResultType = 0;
    float StartDelay = 0, EndDelay = 0;
    std::string TemplateName, MoveLayerCellId, MoveLayerShowCellId;
    // HandRotate is an int whereas ArrowRotate is a float, so only the arrow can hold a fractional
    // angle.
    int IsShowHand = 0, HandTargetCellId = 0, HandRotate = 0, IsShowArrow = 0;
    float ArrowRotate = 0;
    // Starts as false, so a guide counts as enabled unless its row says otherwise. Loading does
    // not filter on it, and disabled rows still appear in GetGuideData.
    bool Disabled = false;
    std::string VFXCell;
    int MaskTransparency = 0;
    VELMORA_FIELDS(ID, UnlockLevelId, EventType, CloseType, FinishResultType, StartDelay, EndDelay, TemplateName,
                   MoveLayerCellId, MoveLayerShowCellId, IsShowHand, HandTargetCellId, HandRotate, IsShowArrow,
                   ArrowRotate, Disabled, VFXCell, MaskTransparency)
};

struct RobotNameConfig {
    int ID = 0;
    std::string Name;
    int Gender = 0;
    VELMORA_FIELDS(ID, Name, Gender)
};

// ExtraReward is text next to the numeric RewardType and RewardValue, so the two kinds of reward
// need different handling.
struct PlayerLevelConfig {
    int LevelId = 0, ExpCost = 0, RewardType = 0, RewardValue = 0;
    std::string ExtraReward;
    VELMORA_FIELDS(LevelId, ExpCost, RewardType, RewardValue, ExtraReward)
};

// SortId is only data here: GetHeadPictureConfigData returns rows in table order, unsorted.
struct PlayerHeadImgConfig {
    int ID = 0, SortId = 0, Gender = 0;
    VELMORA_FIELDS(ID, SortId, Gender)
};

struct CollectMissionConfig {
    int ID = 0, Duration = 0;
    std::string ItemIcon, Title, Description;
    // Costs per segment are a list of ints, but SegmentRewardInfo is one string, so the two cannot
    // be indexed alike.
    std::vector<int> CountInLevelInfo, SegmentCostInfo;
    std::string SegmentRewardInfo;
    VELMORA_FIELDS(ID, Duration, ItemIcon, Title, Description, CountInLevelInfo, SegmentCostInfo, SegmentRewardInfo)
};

} // namespace Velmora
