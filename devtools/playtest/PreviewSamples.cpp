#include "PreviewSamples.h"

#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/ClaimUIData.h"
#include "economy/views/DailyBonusDialog.h"
#include "economy/views/DailyChallengeUI.h"
#include "engine/core/DateTime.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "play/GameCtrl.h"
#include "tools/views/update/UpdateNoticeUIData.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BetUIData.h"
#include "ui/data/ChapterUIData.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/data/ProfileUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/ShopUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/WaitDialogUIData.h"
// Star box and navigation bar
#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/NavigationUI.h"
#include "ui/data/BoxRewardDialogUIData.h"
#include "ui/data/NavigationUIData.h"
// Ball machine
#include "aquarium/logic/AquariumController.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

} // namespace

std::any PreviewSample(GameViewConfigEnum viewID) {
    switch (viewID) {
    case GameViewConfigEnum::MessageUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_QuitGame_Title");
        record.ContentInfo = Text("Message_QuitGame_Content");
        record.ButtonInfo = {{Text("Message_Cancel_Button"), nullptr}, {Text("Message_QuitGame_Quit_Button"), nullptr}};
        return record;
    }
    case GameViewConfigEnum::UpdateNoticeUI: {
        UpdateNoticeUIData record;
        record.TitleInfo = Text("UpdateNotice_Title");
        record.ContentInfo = Text("UpdateNotice_Content");
        record.ButtonInfo = {{Text("UpdateNotice_Later_Button"), nullptr},
                             {Text("UpdateNotice_Update_Button"), nullptr}};
        return record;
    }
    case GameViewConfigEnum::RateUsUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_RateUs_Title");
        record.ContentInfo = Text("Message_RateUs_Content");
        record.ButtonInfo = {{Text("Message_RateUs_Rate_Button"), nullptr}};
        return record;
    }
    case GameViewConfigEnum::RvLoadingUI: {
        RvLoadingUIData record;
        record.MAX_WAIT_TIME = 8;
        record.HasContent = true;
        record.Content = Text("RV_loading");
        // As the video wait does: past its limit the failure tip.
        record.OverTimeAction = [] { GameViewController::Instance().ShowRVFail(); };
        return record;
    }
    case GameViewConfigEnum::WaitDialogUI: {
        WaitDialogUIData record;
        record.Content = Text("RV_loading");
        return record;
    }
    case GameViewConfigEnum::CommonSystemFlowUI: return CommonSystemFlowUIData{};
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
    case GameViewConfigEnum::TermsNotice: {
        TermsNoticeUIData record;
        record.PrivateUrl = "https://privacy.example/velmora";
        return record;
    }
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
    case GameViewConfigEnum::ShopUI:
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
    // The summary of a first-level win that beat the best time and moves of all time, with three rewards.
    case GameViewConfigEnum::LevelSummaryUI: {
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
        record->OnClickBackHome = [](BaseCompleteData*) {
            GameViewController::Instance().CloseView(GameViewConfigEnum::LevelSummaryUI);
        };
        return std::static_pointer_cast<BaseCompleteData>(record);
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
    case GameViewConfigEnum::BallFaqUI: return {};
    default: return {};
    }
}

} // namespace Velmora
