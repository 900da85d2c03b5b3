/*
 * Chooses and opens the star ranking's windows from the state of the rank controller: the start
 * window, the ranking and the reward at a round's end. The methods that offer a window unasked
 * return whether they showed one, while TryShowRanklistUI responds with a tip or a window. The
 * windows call back when they appear, and the controller's record of that feeds the later checks.
 * A reward is ranked against the stored standings before it is shown, and again before it is paid.
 */
#include "data/app/AppServiceHelper.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/StarRankCtrl.h"
#include "home/views/FlyItemType.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/StarRankUIData.h"

namespace Velmora {

bool GameViewController::CheckShowRankListEndUI() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    // A rank that is not null proves gameCtrl is set, since it was reached through it; that is why
    // gameCtrl is used unchecked after this test.
    if (!rank || !AppServiceHelper::CheckInternetConnect() ||
        gameCtrl->CurGameMode() != KlondikeSolitaireSDK::SolitaireMode::None || !rank->CanPopStarRankEndReward()) {
        return false;
    }
    ShowRankListEndRewardUI();
    return true;
}

void GameViewController::ShowRankListEndRewardUI() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    // Tested here as well, because the ranking window's onOver calls this method without going
    // through CheckShowRankListEndUI.
    if (!rank || !rank->CanPopStarRankEndReward()) {
        return;
    }
    RankListRewardUIData record;
    // Has to run before the reward, rank and star count are read below, so that they belong to the
    // stored standings.
    rank->RankAgainstStoredStandings();
    record.onClaim = {this, &GameViewController::ClaimRankListReward};
    record.GetPlayerRankReward = {this, [rank] { return rank->GetSelfRankReward(); }};
    record.finalRewards = rank->GetSelfRankReward();
    record.finalRank = rank->GetSelfRank();
    record.finalStarNum = rank->GetSelfStarNum();
    ShowView(GameViewConfigEnum::StarRankRewardUI, record);
}

// Pays out the round in the order amount, claim, coins, save, log, flight. The claim mark and the
// coins are both set before the save, so one save covers the two.
void GameViewController::ClaimRankListReward() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    // Paid once: a second tap, or a reward already taken, finds nothing to pay.
    if (!rank || !rank->CanPopStarRankEndReward()) {
        return;
    }
    rank->RankAgainstStoredStandings();
    // Read before the claim is marked, so the amount does not depend on what claiming does to the
    // round.
    const int coins = rank->GetSelfRankReward();
    rank->ClaimActivityEndReward();
    if (PlayerPropertyCtrl* property = gameCtrl->PlayerProperty(); property && coins > 0) {
        // Added as temporary coins, which the flight at the end of this method is there to commit.
        // A reward of 0 adds nothing but still marks the round as claimed.
        property->AddItem(ItemHelper::Coin, coins, ItemGotSourceType::star_rank, true);
    }
    SaveLoadMgr::Instance().HighPrioritySave();
    gameCtrl->LogController().LogStarRankEnd(rank->CurrentRoundID(), rank->GetSelfRank(), rank->GetSelfStarNum(),
                                             rank->GetRankTop1StarNum());
    FlyCoins(nullptr, nullptr, coins, nullptr, 0, FlyItemType::Fly_Coin, 0);
}

void GameViewController::ShowRankListCommon() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    if (!rank) {
        return;
    }
    // The activity's state is brought up to date before the record is built from it.
    rank->CheckRankListActivity();
    RankListUIData record = Records().GetDRankListUIData();
    record.onShow = {this, &GameViewController::OnShowRankList};
    record.onOver = {this, &GameViewController::ShowRankListEndRewardUI};
    record.onClick = {this, &GameViewController::ShowEditPlayerInfoUI};
    record.clickHelp = {this, &GameViewController::ShowRankListHTP};
    record.getMyOldRankDataForRankList = {this, &GameViewController::GetMyOldRankForRankList};
    ShowView(GameViewConfigEnum::RankListUI, record);
}

// The old rank comes first and the old star count second; both are 0 without a rank controller.
std::pair<int, int> GameViewController::GetMyOldRankForRankList() const {
    const StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    return rank ? std::pair(rank->GetOldRankForRankList(), rank->GetOldStar()) : std::pair(0, 0);
}

// Shows the ranking unasked, at most once a round: the player must be online and have a star in a
// round that has not ended. True means the window was opened.
bool GameViewController::TryActivelyShowRankList() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    if (!rank || !AppServiceHelper::CheckInternetConnect() || rank->IsRanklistEverPopedThisRound() ||
        rank->CurrentActivityEnd() || rank->GetSelfStarNum() <= 0) {
        return false;
    }
    ShowRankListCommon();
    return true;
}

void GameViewController::ShowRankListStartUI() {
    RankListStartUIData record;
    record.playLevelId = gameCtrl ? gameCtrl->MainMaxLevel() : 0;
    record.onPlay = {this, [this](GameStartType type, bool replay) { StartMainGame(type, replay); }};
    record.onShow = {this, &GameViewController::OnShowStarRankStartUI};
    ShowView(GameViewConfigEnum::StarRankStartUI, record);
}

// Runs when the start window appears, not when it is requested, so a window that never came up
// does not count as shown.
void GameViewController::OnShowStarRankStartUI() {
    if (StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr) {
        rank->CheckRankListActivity();
        rank->SetStartHintPopState(1);
    }
}

bool GameViewController::CheckShowRankListStartUI() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    if (!rank || !AppServiceHelper::CheckInternetConnect() ||
        gameCtrl->CurGameMode() != KlondikeSolitaireSDK::SolitaireMode::None) {
        return false;
    }
    // A running round offers its start window once a day; otherwise only a round that may start now does.
    const bool running = rank->IsActivityStarted() && !rank->CurrentActivityEnd();
    // For a running round whose start tip has been shown the answer is false, even if
    // CanStartNewActivity would say otherwise.
    const bool show = running ? !rank->StarRankStartTipPoped() : rank->CanStartNewActivity();
    if (show) {
        ShowRankListStartUI();
    }
    return show;
}

// Handles a request to open the ranking. The checks run from the broadest obstacle to the
// narrowest, connection, unlock level, starting time, and the first that fails gives its tip and
// ends the call, so the player sees one reason at a time.
void GameViewController::TryShowRanklistUI() {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    if (!rank) {
        return;
    }
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (!AppServiceHelper::CheckInternetConnect()) {
        ShowCommonTip(texts.GetText("StarTournament_NoInternet_Tips"));
        return;
    }
    if (!rank->IsActivityUnlocked()) {
        const int level = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_EnableLevel);
        ShowCommonTip(texts.GetText("StarTournament_Unlock_Condition", {std::to_string(level)}));
        return;
    }
    // The hour matters only for starting: a round already begun passes even at a time when no new
    // one may start.
    if (!rank->IsOnGoodTimeToStartNew(Clock::LocalNow()) && !rank->IsActivityStarted()) {
        ShowCommonTip(texts.GetText("StarTournament_Bad_Time_Start"));
        return;
    }
    // An ended round without stars gives a tip, and a round without stars that has not ended leads
    // to the start window. With at least one star the ranking opens, even after the end, where its
    // onOver can lead on to the reward.
    if (rank->CurrentActivityEnd() && rank->GetSelfStarNum() <= 0) {
        ShowCommonTip(texts.GetText("StarTournament_End_Tips_2"));
    } else if (rank->GetSelfStarNum() <= 0) {
        ShowRankListStartUI();
    } else {
        ShowRankListCommon();
    }
}

void GameViewController::OnShowRankList() {
    if (StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr) {
        rank->OnThisRoundFirstPopedRankList();
    }
}

// A smaller number is a better rank, so moving from 10 to 7 plays the animation and 7 to 10 does
// not. A present rank of 0 or below never plays it, nor does an old rank of 0, as no positive rank
// is smaller.
bool GameViewController::CheckPlayRankUpAnim() const {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    if (!rank) {
        return false;
    }
    const int now = rank->GetSelfRank();
    return now > 0 && now < rank->GetOldRanks().first;
}

bool GameViewController::GetRankIsWhiteDayTime() const {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    return rank && rank->IsWhiteDayTime();
}

// Without a rank controller both ends of the section are 0.
std::pair<int, int> GameViewController::GetRankWhiteTimeSection() const {
    StarRankCtrl* rank = gameCtrl ? gameCtrl->StarRank() : nullptr;
    return rank ? rank->GetWhiteDayTimeSection() : std::pair(0, 0);
}

void GameViewController::ShowRankListHTP() {
    ShowView(GameViewConfigEnum::RankListHTP);
}

} // namespace Velmora
