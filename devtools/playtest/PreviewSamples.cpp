#include "PreviewSamples.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishUnlockClaimUI.h"
#include "aquarium/views/SelectAquariumDialogUI.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/CardDeckDetailUI.h"
#include "economy/views/CollectionInGameUI.h"
#include "economy/views/CollectionUI.h"
#include "economy/views/DailyBonusDialog.h"
#include "economy/views/DailyChallengeUI.h"
#include "economy/views/LuckyWheelClaimUI.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/StarRankCtrl.h"
#include "events/logic/TurnTableCtrl.h"
#include "events/views/DailyWheelUI.h"
#include "events/views/MiniGameBingoUI.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "home/views/FlyItemType.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/AquariumUIData.h"
#include "ui/data/BackgroundUnlockUIData.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BaseGameUIData.h"
#include "ui/data/BetUIData.h"
#include "ui/data/ChapterUIData.h"
#include "ui/data/ClaimUIData.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/data/DailyUIData.h"
#include "ui/data/DrawCardUIData.h"
#include "ui/data/EconomyUIData.h"
#include "ui/data/FreeCoinsUIData.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/MiniGamePigUIData.h"
#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/data/MiniGameRaceUIData.h"
#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/data/OceanTourUIData.h"
#include "ui/data/PlayerLevelRewardUIData.h"
#include "ui/data/ProfileUIData.h"
#include "ui/data/PromotionUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/ShopUIData.h"
#include "ui/data/StarRankUIData.h"
#include "ui/data/StarRewardCycleUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/TurnTableUIData.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/data/WaitDialogUIData.h"
// Star box and navigation bar
#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/NavigationUI.h"
#include "ui/data/BoxRewardDialogUIData.h"
#include "ui/data/NavigationUIData.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The older wheel's spin as its record runs it: four turns and the wedge's angle, easing out over four seconds,
/// through the braking states by time.
struct SampleTurnTableSpin {
    static constexpr float kLength = 4;
    TURN_TABLE_STATE state = TURN_TABLE_STATE::NONE;
    float time = 0;
    float target = 0;
    float rotation = 0;
    int retain = 3;

    int Start() {
        const int wedge = Random::Range(0, 8);
        --retain;
        time = 0;
        // A wedge sits at -45 degrees per index; the wheel turns it back under the pointer.
        target = 360 * 4 + 45 * wedge;
        state = TURN_TABLE_STATE::ROTATION_BEGIN;
        return wedge;
    }

    void Advance(float dt) {
        time = std::min(time + dt, kLength);
        const float left = 1 - time / kLength;
        rotation = target * (1 - left * left * left);
        state = time >= kLength ? TURN_TABLE_STATE::ROTATION_STOP
                : time >= 3.2f  ? TURN_TABLE_STATE::ROTATION_SLOWTOSTOP
                : time >= 2.4f  ? TURN_TABLE_STATE::ROTATION_SLOWDOWN
                : time >= 1.6f  ? TURN_TABLE_STATE::ROTATION_SLOWDOWN_TO_FIXSPEED
                : time >= 0.4f  ? TURN_TABLE_STATE::ROTATION_HIGH
                                : TURN_TABLE_STATE::ROTATION_BEGIN;
    }
};

} // namespace

std::any PreviewSample(GameViewConfigEnum viewID) {
    switch (viewID) {
    case GameViewConfigEnum::RateUsUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_RateUs_Title");
        record.ContentInfo = Text("Message_RateUs_Content");
        record.ButtonInfo = {{Text("Message_RateUs_Rate_Button"), nullptr}};
        return record;
    }
    // The main deal's dead end as the level opens it: the stick's price from the feature table and the player's coins.
    case GameViewConfigEnum::CardGameStuckDialog: {
        const GetUIData builder(GameCtrl::Instance());
        return std::make_shared<GameStuckUIData>(builder.GetGameStuckUIData(SolitaireMode::Main, false));
    }
    case GameViewConfigEnum::GameStuckOnlyRvUI: {
        // Owned sticks, a new deal and a replay: three rows, one beyond the two the panel is drawn for.
        auto record = std::make_shared<GameStuckUIData>();
        record->isByInventory = true;
        record->isOnlyRvOption = true;
        record->isShowNewDeal = true;
        record->isShowReplay = true;
        record->goldCost = 90;
        record->GetItemCount = [](int itemId, bool) { return itemId == ItemConst::MagicStick ? 3 : 0; };
        return record;
    }
    case GameViewConfigEnum::RvLoadingUI: {
        RvLoadingUIData record;
        // A purchase wait: it stays until its limit, where a video wait would play the stand-in's ready ad at once.
        record.WaitType = WaitType::WAIT_Purchase;
        record.MAX_WAIT_TIME = 8;
        record.HasContent = true;
        record.Content = Text("RV_loading");
        // As the video wait does: past its limit the failure tip.
        record.OverTimeAction = [] { GameViewController::Instance().ShowRVFail(); };
        return record;
    }
    // Without a record the wait dialog closes at once; its preview component then gives it the sample text.
    case GameViewConfigEnum::WaitDialogUI: return WaitDialogUIData{};
    // The bingo help, the window's one opener, with its pages' pictures.
    case GameViewConfigEnum::CommonSystemFlowUI: return MiniGameBingoUI::HelpRecord();
    // The fishing window opens without a record: it fishes the current aquarium.
    case GameViewConfigEnum::BallRewardDialog: {
        // A rare fish, as a catch of the first aquarium shows it.
        BallRewardDialogUIData record;
        record.fishId = 40104;
        record.fromDailyBonus = true;
        return record;
    }
    // An epic fish of the first aquarium.
    case GameViewConfigEnum::AlbumDetailDialog: return 40104;
    case GameViewConfigEnum::ClaimUI: {
        // A finished puzzle's rewards: coins, diamonds, a card back and a deck; the button closes the window.
        ClaimUIData record = GameViewController::Instance().MakeClaimUIData(
            ItemGotSourceType::minigame_puzzle, {{20001, 250}, {20004, 5}, {11003, 1}, {12002, 1}},
            [] { GameViewController::Instance().CloseView(GameViewConfigEnum::ClaimUI); });
        return record;
    }
    // The player's own bonus: what the day offers now.
    case GameViewConfigEnum::DailyBonusDialog: return GameViewController::Instance().MakeDailyBonusDialogData();
    case GameViewConfigEnum::DailyChallengeUI: return GameViewController::Instance().MakeDailyChallengeUIData();
    case GameViewConfigEnum::MiniGamePuzzleEnableUI: {
        MiniGamePuzzleEnableUIData record;
        record.isShowCloseBtn = true;
        return record;
    }
    // A picture under way: ten pieces placed and four new ones to drop in, which reach the first chest.
    case GameViewConfigEnum::MiniGamePuzzleUI: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->MiniGamePuzzle()) {
            MiniGamePuzzleCtrl& puzzle = *game->MiniGamePuzzle();
            if (puzzle.GetRecord().currentPuzzleId == 0) {
                puzzle.StartNewMiniGameCycle();
            }
            if (puzzle.GetFragmentCount(true) == 0) {
                puzzle.BD_AddFragment(10, false);
                puzzle.BD_AddFragment(4, true);
            }
        }
        return GameViewController::Instance().GetMiniGamePuzzleUIData();
    }
    // The piggy bank: a running bank, full (740 to 2200 shows 197%), opened by a tap; the break window with its
    // coins, and the claim window of a broken bank.
    case GameViewConfigEnum::MiniGamePigUI: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->GetPigCtrl()) {
            MiniGamePigCtrl& pig = *game->GetPigCtrl();
            if (!pig.CheckInActivity(false)) {
                pig.StartNewMiniGameCycle();
            }
            pig.SetCoin(pig.GetCoinLimit());
        }
        MiniGamePigUIData record = GameViewController::Instance().GetMiniGamePigUIData();
        record.isAuto = false;
        return record;
    }
    case GameViewConfigEnum::MiniGamePigBreakUI: return 2200;
    case GameViewConfigEnum::MiniGamePigRewardUI:
        return GameViewController::Instance().MakeClaimUIData(ItemGotSourceType::iap, {{20001, 2200}}, [] {
            GameViewController::Instance().CloseView(GameViewConfigEnum::MiniGamePigRewardUI);
        });
    // The daily wheel as the player's own wheel stands; its reward window with the top rung's coins.
    case GameViewConfigEnum::DailyWheelDialog: return Action<>([] {});
    case GameViewConfigEnum::DailyWheelRewardDialog: {
        DailyWheelRewardDialogData record;
        if (GameCtrl* game = GameCtrl::Instance(); game && game->LuckWheelCtrl()) {
            if (const LuckyWheelConfig* row = game->LuckWheelCtrl()->GetWheelConfigs(8)) {
                record.conf = *row;
            }
        }
        record.closeAction = [] {};
        return record;
    }
    // The season pass under way: a season started and level 4 reached, so claims and locks both show.
    case GameViewConfigEnum::PassDialog: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->Pass()) {
            PassController& pass = *game->Pass();
            if (pass.CurSeason() == 0) {
                pass.RefreshSeasonData(true);
            }
            if (pass.CurLevel() < 4) {
                pass.BackDoorSetPassLevel(4);
            }
        }
        return false;
    }
    case GameViewConfigEnum::ShopUI:
    case GameViewConfigEnum::ShopSaleUI:
        return std::make_shared<ShopUIData>(GameViewController::Instance().GetShopUIData());
    case GameViewConfigEnum::ShopRewardDialog: {
        auto record = std::make_shared<ShopRewardUIData>();
        record->rewards = {CommonRewardItemData(ItemHelper::Coin, 6000), CommonRewardItemData(20004, 40)};
        return record;
    }
    case GameViewConfigEnum::HighScoreUI: {
        auto record = std::make_shared<HighScoreUIData>();
        record->GetHighScoreRank = [](bool draw1) {
            std::vector<HighScoreRankData> ranks;
            const int count = draw1 ? 10 : 3;
            for (int i = 0; i < count; ++i) {
                const auto at = DateTime::FromParts(2027, 3 + i % 9, 1 + i * 2, 8 + i, 5 * i, 7);
                ranks.push_back({at ? at->Ticks() : 0, 5200 + 731 * ((i * 7) % count)});
            }
            return ranks;
        };
        return record;
    }
    case GameViewConfigEnum::PersonalCenterUI: {
        auto record = std::make_shared<PersonalUIData>();
        record->getGamePlayedTimes = [](bool draw1) { return draw1 ? 7 : 8; };
        record->getGameWinTimes = [](bool draw1) { return draw1 ? 3 : 1; };
        record->getGameFailTimes = [](bool draw1) { return draw1 ? 4 : 7; };
        record->getHighScore = [](bool draw1) { return draw1 ? 11779 : 6662; };
        record->getBestTime = [](bool draw1) { return draw1 ? 3725 : 1000000000; };
        record->getFewestSteps = [](bool draw1) { return draw1 ? 96 : 1000000000; };
        record->getLongestWinSteak = [] { return 3; };
        record->getUserLevel = [] { return 12; };
        record->getNickName = [] { return std::string("Player48213"); };
        record->getHeadID = [] { return 31004; };
        return record;
    }
    case GameViewConfigEnum::EditPlayerInfoUI: {
        auto record = std::make_shared<EditProfileUIData>();
        record->getNickName = [] { return std::string("Player48213"); };
        record->getCurrentHeadID = [] { return 31004; };
        return record;
    }
    // Star box: the preview of the player's own chain, and the third box opening with its card back.
    case GameViewConfigEnum::BoxPop: return Handle<Node>();
    case GameViewConfigEnum::BoxRewardDialog: {
        auto record = std::make_shared<BoxRewardDialogUIData>();
        record->curBoxID = 3;
        record->CoinsNum = 112;
        record->OtherID = 11002;
        return record;
    }
    // The navigation bar on the home tab, the calendar open, a red point on the fish shop.
    case GameViewConfigEnum::NavigationUI: {
        auto record = std::make_shared<NavigationUIData>();
        record->IsDailyChallengeUnlocked = [] { return true; };
        record->GetCurrentDayData = [](int year, int month, int day) -> const DailyChallengeDayData* {
            GameCtrl* game = GameCtrl::Instance();
            return game && game->DailyChallenge() ? game->DailyChallenge()->GetDayData(year, month, day) : nullptr;
        };
        record->isFishShopTabNeedRedPoint = [] { return true; };
        record->CheckOneOffEventTrigger = [](OneOffEventType) { return true; };
        return record;
    }
    // Level select: a player at level 23, so that two chapters carry medals and the third opens at its fifth level.
    case GameViewConfigEnum::ChapterUI: {
        GameCtrl* game = GameCtrl::Instance();
        if (!game) {
            return {};
        }
        auto record = std::make_shared<ChapterUIData>(GetSelectLevelUIData(*game));
        constexpr int kLevel = 23;
        record->LocationLevelId = kLevel;
        record->CurrentMaxLevel = kLevel;
        record->MaxFinishedLevel = kLevel - 1;
        for (MainChapterDataForUI& chapter : record->MainChapterDatas) {
            for (MainLevelDataForUI& level : chapter.LevelDatasForUI) {
                level.CanPlayLevel = level.LevelId <= kLevel;
                level.IsFinishLevel = level.LevelId < kLevel;
                level.CurChooseLevel = level.LevelId == kLevel;
            }
        }
        record->JumpLevelCallback = {
            game, [](int) { GameViewController::Instance().CloseView(GameViewConfigEnum::ChapterUI); }};
        return record;
    }
    // The bet map four levels into a cycle, its first chest open, with the player's own tickets and gold.
    case GameViewConfigEnum::BetMapUI: {
        GameCtrl* game = GameCtrl::Instance();
        if (!game || !game->BetProgress()) {
            return {};
        }
        auto record = std::make_shared<BetMapUIData>(GetBetMapUIData(*game));
        record->finishedLevelCount = 4;
        record->isFinishJustNow = true;
        record->isCurTheFirstLevelInAllCycle = false;
        if (!record->mapRewardDatas.empty()) {
            record->GotRewardLevelIds = {record->mapRewardDatas.front().levelPos};
        }
        PlayerPropertyCtrl* property = game->PlayerProperty();
        record->GetItemCount = {game, [property](int item, bool withTemp) {
                                    return property ? property->GetItemCount(item, withTemp) : 0;
                                }};
        BetProgressCtrl* bet = game->BetProgress();
        record->NextBetTimes = {game, [bet] { return bet->SetNextBetTimes(); }};
        record->ClaimMapReward = {game, [bet](int level) { bet->ClaimMapReward(level); }};
        record->ShowSettingUI = {game, [] { GameViewController::Instance().ShowSettingUI(); }};
        return record;
    }
    case GameViewConfigEnum::BetEnableTipUI: return std::make_shared<BetEnableTipUIData>();
    case GameViewConfigEnum::BetQuitConfirmUI: {
        auto record = std::make_shared<BetQuitConfirmUIData>();
        record->goldValue = 600;
        record->starValue = 3;
        record->resumeAction = [] { GameViewController::Instance().CloseView(GameViewConfigEnum::BetQuitConfirmUI); };
        record->quitAction = record->resumeAction;
        return record;
    }
    // The summary of a first-level win that beat the best time and moves of all time, with three rewards; the result
    // window shows the same win with its video offering three times the coins.
    case GameViewConfigEnum::LevelSummaryUI:
    case GameViewConfigEnum::RoundRewardDialog: {
        auto record = std::make_shared<MainCompleteUIData>();
        record->CurLevelId = 1;
        record->curLevelSummary = {3120, 95, 88, 0};
        record->bestLevelSummary = {4000, 120, 90, 0};
        record->bestLevelSummaryToday = {4000, 120, 90, 0};
        record->addExpCount = 10;
        record->addGoldCount = 300;
        record->addBingoBallCount = 2;
        record->NeedShowRvBtn = true;
        record->rewardTimesByRv = 3;
        record->OnClickBackHome = [viewID](BaseCompleteData*) { GameViewController::Instance().CloseView(viewID); };
        return std::static_pointer_cast<BaseCompleteData>(record);
    }
    // ---- Bingo, race and star tournament ----
    // A bingo card under way: a round started when none runs, a few balls drawn and twelve held.
    case GameViewConfigEnum::MiniGameBingoUI: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->MiniGameBingo()) {
            MiniGameBingoCtrl& bingo = *game->MiniGameBingo();
            if (!bingo.CheckInActivity()) {
                bingo.StartNewMiniGameCycle();
            }
            if (bingo.GetRecord().bingoBallList.empty()) {
                bingo.BD_AddBall(4);
                for (int i = 0; i < 4; ++i) {
                    bingo.NextBall();
                }
            }
            if (bingo.GetRecord().bingoBallCount < 12) {
                bingo.BD_AddBall(12 - bingo.GetRecord().bingoBallCount);
            }
        }
        return {};
    }
    case GameViewConfigEnum::MiniGameBingo_RewardUI: {
        NewBingoBallData record;
        record.finalCoin = 150;
        record.finalDiamond = 3;
        record.nextMap = true;
        return record;
    }
    // A race under way: started when none runs, the player two wins in and the racers where the clock puts them.
    case GameViewConfigEnum::FishRacePublicity:
    case GameViewConfigEnum::FishRaceMain: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->GetRaceCtrl()) {
            MiniGameRaceCtrl& race = *game->GetRaceCtrl();
            if (!race.CheckInActivity(false)) {
                race.StartNewMiniGameCycle();
                race.IncreasePorcess();
                race.IncreasePorcess();
            }
        }
        if (viewID == GameViewConfigEnum::FishRaceMain) {
            return {};
        }
        MiniGameRaceEnableUIData record;
        record.isShowCloseBtn = true;
        return record;
    }
    case GameViewConfigEnum::FishRaceRewardUI: return 1;
    case GameViewConfigEnum::FishRaceRewardUI2: return 4;
    // A round under way: fifty rows, the player fifth with 14 stars.
    case GameViewConfigEnum::RankListUI: {
        auto record = std::make_shared<RankListUIData>();
        StarRankCtrl* rank = GameCtrl::Instance() ? GameCtrl::Instance()->StarRank() : nullptr;
        record->GetRankListUIData = [rank] {
            static const char* const names[] = {"Marina", "Finn",  "Coral", "Nemo",
                                                "Shelly", "Pearl", "Reef",  "Skipper"};
            std::vector<UserRankData> rows;
            for (int place = 1; place <= StarRankCtrl::kRows; ++place) {
                UserRankData row;
                row.rank = place;
                row.isAI = place != 5;
                row.userName = row.isAI ? std::string(names[(place - 1) % 8]) + (place > 8 ? std::to_string(place) : "")
                                        : std::string("Player48213");
                row.score = std::max(1, 30 - place * 3 / 2);
                row.rewardNum = rank ? rank->GetRankReward(place) : 0;
                row.headID = 31001 + place % 9;
                rows.push_back(row);
            }
            return rows;
        };
        record->endTimePoint = Clock::LocalNow().AddSeconds(5 * 3600 + 1260);
        // The player's stars are those of the player's row, place 5.
        record->starNum = 23;
        // Last shown at place 12: the list opens there and carries the player up to place 5, which the end of the
        // climb stores, as the tournament's record does.
        auto old = std::make_shared<std::pair<int, int>>(12, 9);
        record->getMyOldRankDataForRankList = [old] { return *old; };
        record->onChangeAnimComplete = [old] { *old = {5, 23}; };
        return record;
    }
    case GameViewConfigEnum::StarRankStartUI: return RankListStartUIData{};
    case GameViewConfigEnum::StarRankRewardUI: {
        RankListRewardUIData record;
        record.finalRank = 3;
        record.finalRewards = 500;
        record.finalStarNum = 26;
        return record;
    }
    // Ad offers and system messages: the records their openers build, bound to the running game.
    case GameViewConfigEnum::FreeCoinsUI: {
        auto record = std::make_shared<FreeCoinsUIData>();
        record->CoinCount = 50;
        record->clickWatchAd = [](std::shared_ptr<FreeCoinsUIData> offer) {
            GameViewController::Instance().ClickWatchAd(offer);
        };
        record->FlyCoinAction = [](Node* start, int amount, Action<> landed) {
            GameViewController::Instance().FlyCoins(start, amount, std::move(landed));
        };
        return record;
    }
    case GameViewConfigEnum::RemoveAdsUI: {
        auto record = std::make_shared<RemoveAdsUIData>();
        ShopCtrl* shop = GameCtrl::Instance() ? GameCtrl::Instance()->Shop() : nullptr;
        if (shop) {
            shop->GetAllShopItemData();
            record->shopItemData = shop->GetNoAdsItem();
        }
        if (record->shopItemData) {
            record->OnPurchaseAction = [item = *record->shopItemData](std::string key, PurchaseLocationType,
                                                                      Action<bool, std::string> result) {
                GameViewController::Instance().StartPurchaseNoShop(
                    item, [result, key](bool success) { result ? result(success, key) : void(); });
            };
        }
        return record;
    }
    // The starter pack as the time-limited offer, bought through the running store.
    case GameViewConfigEnum::PromotionTimeLimePackUI: {
        ShopCtrl* shop = GameCtrl::Instance() ? GameCtrl::Instance()->Shop() : nullptr;
        if (shop) {
            shop->GetAllShopItemData();
        }
        const std::optional<ShopItemData> starter = shop ? shop->GetShopItemData(2) : std::nullopt;
        if (!starter) {
            return {};
        }
        return GameViewController::Instance().MakePromotionTimeLimitPackUIData(*starter, IAPType::Starter);
    }
    case GameViewConfigEnum::NotEnoughCoinsUI: return GameViewController::Instance().MakeNotEnoughCoinUIData();
    // The second background of the table, won.
    case GameViewConfigEnum::BackgroundUnlockUI:
        return GameViewController::Instance().MakeBackgroundUnlockUIData(10002);
    case GameViewConfigEnum::RvLoadFailUI: return RvLoadFailUIData{};
    case GameViewConfigEnum::ScoreDescUI: return ScoreDescUIData{};
    case GameViewConfigEnum::NotificationTutorialUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_NotificationTutorial_Title");
        record.ContentInfo = Text("Message_NotificationTutorial_Content");
        record.ButtonInfo = {{Text("Message_NotificationTutorial_Button"), nullptr}};
        return record;
    }
    // Card cosmetics: the player's own collection, and the third deck's cards.
    case GameViewConfigEnum::CollectionInGameUI: return GameViewController::Instance().MakeCollectionInGameUIData();
    case GameViewConfigEnum::CollectionUI: return GameViewController::Instance().MakeCollectionUIData();
    case GameViewConfigEnum::CardDeckDetailUI: return GameViewController::Instance().MakeCardDeckDetailUIData(12003);
    // The wheel's 100 coins, tripled by a video; five shuffles made into coins.
    case GameViewConfigEnum::LuckyWheelClaimUI: {
        LuckyWheelConfig prize;
        prize.Reward_ItemID = 20001;
        prize.Reward_ItemNum = 100;
        prize.Reward_Times = 3;
        return GameViewController::Instance().MakeLuckyWheelClaimUIData(prize, true, nullptr);
    }
    case GameViewConfigEnum::ConvertUI: return GameViewController::Instance().MakeConvertUIData(5, 500);
    // The first fish of the fish table, unlocked.
    case GameViewConfigEnum::FishUnlockClaimUI:
        if (!ConfigManager::GetFishConfig().empty()) {
            return GameViewController::Instance().MakeFishUnlockFishUIData(ConfigManager::GetFishConfig().front());
        }
        return {};
    // A star chest that opens before its coins, diamonds and card back.
    case GameViewConfigEnum::ClaimWithOpenChestUI: {
        ClaimUIData record = GameViewController::Instance().MakeClaimUIData(
            ItemGotSourceType::star_chest, {{20001, 150}, {20004, 5}, {11003, 1}},
            [] { GameViewController::Instance().CloseView(GameViewConfigEnum::ClaimWithOpenChestUI); });
        record.withOpenChestAni = true;
        record.chestTemplateName = "Effect_StarRewardChest_2";
        return record;
    }
    // The aquarium selection's loading window, the album's box reward and a decoration's detail.
    case GameViewConfigEnum::AlbumDecoDetailDialog: return 42111;
    case GameViewConfigEnum::SelectAquariumLoading: {
        AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
        SelectAquariumLoadingData record;
        if (store) {
            record.oldAquarium = store->GetAquariumConfig(41101);
            record.target = std::make_shared<AquariumListItemData>();
            record.target->config = store->GetAquariumConfig(41102);
            record.target->state = AquariumState::eCurrentSelected;
        }
        return record;
    }
    case GameViewConfigEnum::AlbumRewardDialog: {
        AlbumRewradDialogData record;
        for (const AquariumsRewardConfig& row : ConfigManager::GetAquariumsRewardConfig()) {
            if (row.ID == 11) {
                record.config = &row;
            }
        }
        return record;
    }
    // Ball machine: the window reads the machine of the current aquarium; the sample tops the coins up for six spins.
    case GameViewConfigEnum::BallMainDialog: {
        GameCtrl* game = GameCtrl::Instance();
        const AquariumsConfig* aquarium =
            game && game->Aquarium() ? game->Aquarium()->GetCurrentAquariumConfig() : nullptr;
        if (aquarium && game->PlayerProperty()) {
            const int want = aquarium->UnlockCoin * 6 - game->PlayerProperty()->GetItemCount(20001, true);
            if (want > 0) {
                game->PlayerProperty()->AddItem(20001, want, ItemGotSourceType::coin, false);
            }
        }
        return {};
    }
    // The ocean tour's route runs through the aquariums in order; the boat is at the third.
    case GameViewConfigEnum::OceanTourMainUI: {
        OceanTourMainUIData record;
        for (const AquariumsConfig& row : ConfigManager::GetAquariumConfig()) {
            record.stops.push_back({row.AquariumsName, row.Thumbnail});
        }
        record.currentStop = 2;
        return record;
    }
    // Closed: the fish the tour wants, and two of them collected.
    case GameViewConfigEnum::OceanTourLockUI: {
        OceanTourLockUIData record;
        record.needFishes = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::OceanTour_UnlockFishesNeed);
        record.ownedFishes = 2;
        return record;
    }
    // The second stop reached: coins, diamonds and a card back.
    case GameViewConfigEnum::OceanTourClaimUI: {
        OceanTourClaimUIData record;
        const std::vector<AquariumsConfig>& aquariums = ConfigManager::GetAquariumConfig();
        record.stopNameKey = aquariums.size() > 1 ? aquariums[1].AquariumsName : "";
        record.rewards = {{ItemConst::GoldID, 300}, {20004, 5}, {11003, 1}};
        return record;
    }
    // The star box's own chain, with the first chest open and four stars in the second.
    case GameViewConfigEnum::StarRewardCycleUI: {
        StarRewardCycleUIData record;
        StarBoxCtrl* box = GameCtrl::Instance() ? GameCtrl::Instance()->StarBox() : nullptr;
        for (const StarBoxOneBoxUIData* one = box ? box->GetBox(1) : nullptr;
             one && record.boxes.size() < 4 && (record.boxes.empty() || one->boxId != record.boxes.back().boxId);
             one = box->GetBox(one->nextId)) {
            record.boxes.push_back(*one);
        }
        record.curBoxId = record.boxes.size() > 1 ? record.boxes[1].boxId : 0;
        record.curStarNum = 4;
        return record;
    }
    // The roulette as a diamond offer would open it: five multipliers, the real video and the offer's controller.
    case GameViewConfigEnum::MultiTimesRewardRvInLevelUI: {
        MultiTimesRewardRvInLevelUIData record;
        record.rewardList = {2, 3, 5, 3, 2};
        record.speed = 180;
        GameCtrl* game = GameCtrl::Instance();
        MultiTimesRvInLevelController* offer = game ? game->MultiTimesRvInLevelCtrl() : nullptr;
        record.rvInLevelCtrl = offer;
        record.showRewardVideoAd = [](RVAdsSourceType source, Action<RewardVideoStatus> finish, Action<bool> shown) {
            GameViewController::Instance().ShowRewardVideoAd(source, std::move(finish), std::move(shown));
        };
        record.onFinishRv = [offer, list = record.rewardList](RewardVideoStatus status, int sector) {
            if (offer && status == RewardVideoStatus::Successful && sector >= 0 &&
                sector < static_cast<int>(list.size())) {
                offer->SetRewardTimes(list[sector]);
            }
        };
        return record;
    }
    // The older wheel over the shipped wheel's eight rows, with three spins; a prize opens the prize window.
    case GameViewConfigEnum::TurnTableUI: {
        GameCtrl* game = GameCtrl::Instance();
        TurnTableCtrl* wheel = game ? game->LuckWheelCtrl() : nullptr;
        auto spin = std::make_shared<SampleTurnTableSpin>();
        TurnTableUIData record;
        record.GetState = [spin] { return spin->state; };
        record.GetRotation = [spin] { return spin->rotation; };
        record.Update = [spin](float dt) { spin->Advance(dt); };
        record.StartRoll = [spin] { return spin->Start(); };
        record.GetRetainTimes = [spin] { return spin->retain; };
        record.GetWheelConfigs = [wheel] {
            std::vector<const LuckyWheelConfig*> rows;
            for (int id = 1; wheel && id <= 8; ++id) {
                rows.push_back(wheel->GetWheelConfigs(id));
            }
            return rows;
        };
        record.WheelReward = [wheel, spin](int wedge) {
            const LuckyWheelConfig* prize = wheel ? wheel->GetWheelConfigs(wedge + 1) : nullptr;
            if (!prize) {
                return;
            }
            wheel->GrantReward(*prize, false);
            GameViewController::Instance().ShowLuckyWheelClaimUI(ItemGotSourceType::coin, *prize, false, [](bool) {
                GameViewController::Instance().CloseView(GameViewConfigEnum::LuckyWheelClaimUI);
                GameViewController::Instance().CloseView(GameViewConfigEnum::TurnTableUI);
            });
        };
        return record;
    }
    // The old seven-day reward over the player's own daily bonus: its round, its days and today's claim.
    case GameViewConfigEnum::DailyRewardUI: {
        GameCtrl* game = GameCtrl::Instance();
        DailyBonusCtrl* bonus = game ? game->DailyBonus() : nullptr;
        auto record = std::make_shared<DailyRewardUIData>();
        record->getDailyRewardData = [bonus] {
            const std::vector<DailyRewardConfig>* rows = bonus ? bonus->GetCurrentRoundData() : nullptr;
            return rows ? *rows : std::vector<DailyRewardConfig>{};
        };
        record->getState = [bonus](int day) {
            return bonus ? static_cast<DailyRewardDayState>(bonus->GetDayState(day)) : DailyRewardDayState::eFuture;
        };
        record->isToday = [bonus](int day) { return bonus && bonus->DailyRewardIsToday(day); };
        record->dailyRewardClaimState = [bonus] {
            return bonus ? static_cast<DailyRewardClaimProgress>(bonus->TodayClaimState())
                         : DailyRewardClaimProgress::Both;
        };
        record->isVideoOpen = [] { return true; };
        record->isVideoReady = [game] { return game && game->Ads() && game->Ads()->IsRewardVideoAvailable(); };
        record->recieveDailyReward = [bonus](bool byVideo) {
            if (bonus) {
                bonus->ClaimToday(byVideo);
            }
        };
        record->onFlyCoin = [](Node* start, Node* end, int amount, Action<> finish, float delay, int kind) {
            GameViewController::Instance().FlyCoins(start, end, amount, std::move(finish), delay,
                                                    static_cast<FlyItemType>(kind), 1);
        };
        record->onFlyDiamond = [](Node* start, Node* end, int amount, Action<> finish, float delay) {
            GameViewController::Instance().FlyDiamond(start, end, amount, std::move(finish), delay);
        };
        record->showFishUI = [](std::shared_ptr<DailyRewardFishUIData> fish) {
            GameViewController::Instance().ShowFishDetailUI(fish);
        };
        return record;
    }
    // A fish the player did not have, as a reward window hands it over.
    case GameViewConfigEnum::DailyRewardFishUI: {
        auto record = std::make_shared<DailyRewardFishUIData>();
        record->strTitle = Text("DailyRewardFish_Title");
        record->fishId = 40104;
        record->isGetNewFish = true;
        return record;
    }
    // The player's own level and the next level's row.
    case GameViewConfigEnum::PlayerLevelRewardUI: {
        PlayerLevelRewardUIData record;
        if (PlayerInfoCtrl* info = GameCtrl::Instance() ? GameCtrl::Instance()->PlayerInfo() : nullptr) {
            record.level = info->GetPlayerLevel();
            record.exp = info->GetPlayerExp(false);
            record.expCost = info->GetExpCost(record.level + 1);
            record.nextLevel = info->GetPlayerLevelConfig(record.level + 1);
        }
        return record;
    }
    case GameViewConfigEnum::BallFaqUI: return {};
    // The fish shop with its first three fish for sale, which nothing in play makes buyable, so that a purchase
    // can be seen; the buy window for the first fish, and the diamond fish's notice.
    case GameViewConfigEnum::FishShopUI: {
        std::optional<FishShopMainUIData> record = GameViewController::Instance().MakeFishShopMainUIData();
        if (!record) {
            return {};
        }
        for (std::size_t i = 0; i < record->dataList.size() && i < 3; ++i) {
            record->dataList[i] = std::make_shared<FishShopItemData>(*record->dataList[i]);
            record->dataList[i]->state = FishState::eUnlocked;
        }
        return *record;
    }
    case GameViewConfigEnum::FishShopBuyUI: {
        AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
        if (!store || store->GetFishDatas().empty()) {
            return {};
        }
        auto offer = std::make_shared<FishShopItemData>(*store->GetFishDatas().front());
        offer->state = FishState::eUnlocked;
        FishShopBuyUIData record;
        record.fishData = offer;
        record.price = store->GetCurrentBoughtPrice(offer->config->ID);
        record.onBuyClick = [](std::shared_ptr<FishShopItemData> item) {
            return item && GameViewController::Instance().OnBuyFishClick(*item);
        };
        record.onClickCoinBar = [] { GameViewController::Instance().ShowShopUI(); };
        return record;
    }
    case GameViewConfigEnum::DiamondFishUnlockUI: {
        DiamondFishUnlockUIData record;
        record.OnClose = [] { GameViewController::Instance().ShowFishShopUI(); };
        return record;
    }
    // The first aquarium list and its lock, the current aquarium's fish, and the sale, move and switch of its fish.
    case GameViewConfigEnum::AquariumListUI: return GameViewController::Instance().MakeAquariumListUIData();
    case GameViewConfigEnum::AquariumListLockUI: return 3;
    case GameViewConfigEnum::AquariumListFishListUI: {
        AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
        if (!store) {
            return {};
        }
        return GameViewController::Instance().MakeAquariumListFishListUIData(store->GetCurrentAquariumConfig());
    }
    case GameViewConfigEnum::AquariumSellFishConfirmUI: {
        AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
        const AquariumsConfig* aquarium = store ? store->GetCurrentAquariumConfig() : nullptr;
        if (!aquarium) {
            return {};
        }
        AquariumSellFishUIData record;
        record.fishConfig = GameViewController::Instance().GetFishList(*aquarium);
        if (record.fishConfig.empty()) {
            record.fishConfig = {store->GetFishConfig(40101), store->GetFishConfig(40104)};
        }
        record.aquariumsConfig = aquarium;
        record.afterCloseConfirmSellFish = [](int coins, int diamonds) {
            GameViewController::Instance().AfterCloseConfirmSellFish(coins, diamonds);
        };
        return record;
    }
    case GameViewConfigEnum::AquariumMoveFishConfirmUI: return AquariumMoveFishUIData{};
    case GameViewConfigEnum::AquariumSwitchUI: {
        AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
        AquariumSwitchUIData record;
        if (store) {
            record.aquariumCtrl = store;
            record.oldAquarium = store->GetAquariumConfig(41101);
            record.target = std::make_shared<AquariumListItemData>();
            record.target->config = store->GetAquariumConfig(41102);
            record.target->state = AquariumState::eUnlocked;
        }
        return record;
    }
    default: return {};
    }
}

const std::vector<std::shared_ptr<TvUIBaseData>>& IdlessWindows() {
    static const std::vector<std::shared_ptr<TvUIBaseData>> windows = [] {
        // The update prompt: a pop-up over the black mask, which the back key does not close.
        auto prompt = std::make_shared<TvUIBaseData>();
        prompt->TemplateName = "VersionUpgradeUI";
        prompt->ViewType = ViewType::SecondPopupView;
        prompt->WithBlackMask = true;
        // The make-up gift: a pop-up over the black mask, which the back key does not close.
        auto gift = std::make_shared<TvUIBaseData>();
        gift->TemplateName = "CompensationUI";
        gift->ViewType = ViewType::SecondPopupView;
        gift->WithBlackMask = true;
        // The draw-card window: a stand-still window over the black mask with the coin bar, closed by the back key.
        auto draw = std::make_shared<TvUIBaseData>();
        draw->TemplateName = "DrawCardUI";
        draw->ViewType = ViewType::SecondStandStillView;
        draw->WithBlackMask = true;
        draw->HasFlyCoinBar = true;
        draw->canResponseToAndroidBack = true;
        // The older help pages: a stand-still window over the black mask, closed by the back key.
        auto help = std::make_shared<TvUIBaseData>();
        help->TemplateName = "HelpContentUIOld";
        help->ViewType = ViewType::SecondStandStillView;
        help->WithBlackMask = true;
        help->canResponseToAndroidBack = true;
        // The no-connection notice: a pop-up over the black mask, closed by the back key.
        auto offline = std::make_shared<TvUIBaseData>();
        offline->TemplateName = "NoNetworkUI";
        offline->ViewType = ViewType::SecondPopupView;
        offline->WithBlackMask = true;
        offline->canResponseToAndroidBack = true;
        return std::vector<std::shared_ptr<TvUIBaseData>>{prompt, gift, draw, help, offline};
    }();
    return windows;
}

std::shared_ptr<TvUIBaseData> IdlessWindow(const std::string& name) {
    for (const std::shared_ptr<TvUIBaseData>& window : IdlessWindows()) {
        if (window->TemplateName == name) {
            return window;
        }
    }
    return nullptr;
}

std::any PrepareIdlessSample(const TvUIBaseData& window) {
    // The draw-card window over the player's deck in use, its queen of hearts next, since the store's draw-card
    // answers are retired and would leave the window unfilled.
    if (window.TemplateName == "DrawCardUI") {
        DrawCardUIData record = GameViewController::Instance().MakeDrawCardUIData();
        PlayerPropertyCtrl* store = GameCtrl::Instance() ? GameCtrl::Instance()->PlayerProperty() : nullptr;
        if (store) {
            record.GetCurrentDrawCardData = [store] {
                return std::optional<OwnCardDeckData>(store->GetOwnCardDeckDataById(store->GetCurrentUseCardDeckId()));
            };
            record.GetCurrentDrawCardId = [] { return PokerCardId::Heart_Q; };
            record.CanDrawCard = [] { return true; };
        }
        return record;
    }
    if (window.TemplateName == "CompensationUI") {
        CompensationUIData record;
        record.strMessage = Text("Compensation_Message_Sample");
        record.ItemDic = {{ItemConst::GoldID, 500}};
        return record;
    }
    if (window.TemplateName == "HelpContentUIOld") {
        // The how-to-play pages, opened on the second so that the strip shows its move.
        return GetUIData::GetHelpContentUIData(HelpContentType::HowToPlay, 1, ShowHelpContentType::Normal);
    }
    if (window.TemplateName == "VersionUpgradeUI") {
        // The prompt reads the tip for itself: a first button that updates and a second that puts it off.
        UserSystemSettingsCtrl* settings =
            GameCtrl::Instance() ? GameCtrl::Instance()->GetUserSystemSettingsCtrl() : nullptr;
        if (settings) {
            settings->SetTipTable({{"title", Text("UpdateNotice_Title")},
                                   {"content", Text("UpdateNotice_Content")},
                                   {"button1_title", Text("UpdateNotice_Update_Button")},
                                   {"button2_title", Text("UpdateNotice_Later_Button")},
                                   {"button1_app", "1"},
                                   {"button2_app", "0"}});
        }
    }
    return {};
}

} // namespace Velmora
