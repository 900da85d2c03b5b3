#include "PreviewSamples.h"

#include "data/config/TextConfigManager.h"
#include "economy/views/ClaimUIData.h"
#include "economy/views/DailyBonusDialog.h"
#include "economy/views/DailyChallengeUI.h"
#include "engine/core/DateTime.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/TurnTableCtrl.h"
#include "events/views/DailyWheelUI.h"
#include "play/GameCtrl.h"
#include "tools/views/update/UpdateNoticeUIData.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/MiniGamePigUIData.h"
#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/data/ProfileUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/ShopUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/WaitDialogUIData.h"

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
    // The piggy bank: a running bank, full (740 to 2200 shows 197%), opened by a tap; the break window with its
    // coins, and the claim window of a broken bank.
    case GameViewConfigEnum::MiniGamePigUI: {
        if (GameCtrl* game = GameCtrl::Instance(); game && game->MiniGamePig()) {
            MiniGamePigCtrl& pig = *game->MiniGamePig();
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
        if (GameCtrl* game = GameCtrl::Instance(); game && game->LuckWheel()) {
            if (const LuckyWheelConfig* row = game->LuckWheel()->GetWheelConfigs(8)) {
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
    default: return {};
    }
}

} // namespace Velmora
