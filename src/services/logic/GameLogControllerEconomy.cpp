/*
 * Translates purchases, item gains and spending, and feature progress into sink events, turning
 * numeric ids into text and enum values into names. Currency and collectible reports run inside
 * Guarded, which turns a thrown std::exception into a debug log entry; the other operations call
 * the sink directly. Spending and purchases also reach the partner SDK rules when
 * thirdLogSDKController is set, after the sink. The puzzle reports read their numbers from the
 * game's puzzle controller and send nothing without one.
 */
#include <exception>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/logic/ItemHelper.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/GameLogImplement.h"
#include "services/logic/PlatformManager.h"
#include "utils/Debugger.h"

// The economy, purchase and feature operations of the analytics facade.

namespace Velmora {
namespace {

// A target without a case gives an empty use type, and CurrencyUse still sends the event with it.
// A new spending target needs its own text here to be told apart in reports.
std::string UseTypeOf(SpendCoinTargetType target) {
    switch (target) {
    case SpendCoinTargetType::MagicStick: return "buy_magic";
    case SpendCoinTargetType::CardDeck: return "buy_card_face";
    case SpendCoinTargetType::Bet: return "buy_bet_level";
    case SpendCoinTargetType::Fish: return "buy_fish";
    case SpendCoinTargetType::WinAni: return "buy_cartoom";
    default: return {};
    }
}

// The economy operations never fail their caller.
template <class Body>
void Guarded(Body body) {
    // The body runs before this function returns, which is why the callers' lambdas may capture
    // their arguments by reference. An exception ends the rest of the body, but what was sent
    // before it stays sent.
    try {
        body();
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
    }
}

} // namespace

void GameLogController::CurrencyAdd(int currencyId, int count, int, ItemGotSourceType source) {
    // Currency sources carry a "from_" prefix, while the fish, decoration and aquarium events
    // below send the bare enum name.
    Guarded([&] { sink.Logresource_got(std::to_string(currencyId), "from_" + EnumName(source), count); });
}

void GameLogController::CurrencyUse(int currencyId, int count, int, SpendCoinTargetType target) {
    Guarded([&] {
        // The sink gets the real currency id, unlike the partner call that follows. Both share one
        // guard, so if this line throws, the partners aren't told of the spending.
        sink.Logresource_use(std::to_string(currencyId), UseTypeOf(target), count);
        if (thirdLogSDKController) {
            // Every currency counts as coins spent for the partners.
            thirdLogSDKController->OnUseItem(ItemConst::GoldID, count);
        }
    });
}

void GameLogController::FishGot(int fishId, ItemGotSourceType source) {
    Guarded([&] { sink.Logfish_got(std::to_string(fishId), EnumName(source)); });
}

void GameLogController::DecoGot(int decoId, ItemGotSourceType source) {
    Guarded([&] { sink.Logdeco_got(std::to_string(decoId), EnumName(source)); });
}

void GameLogController::AquariumGot(int aquariumId, ItemGotSourceType source) {
    Guarded([&] { sink.Logaqua_got(std::to_string(aquariumId), EnumName(source)); });
}

void GameLogController::LogSellFish(int fishID, int aquariumId) {
    sink.Logfish_sell(std::to_string(fishID), aquariumId);
}

// Picks the store's own product id, so one shop item is reported under different ids on different
// channels. Channels other than Amazon and Google use the Apple id.
std::string GameLogController::ProductIdForLog(const ShopItemData& item) {
    switch (PlatformManager::GetSDKType()) {
    case DistChannel::Amazon: return item.iap_id_amazon;
    case DistChannel::Google: return item.iap_id_google;
    default: return item.iap_id_apple;
    }
}

void GameLogController::PurchaseBegin(const ShopItemData& item) {
    sink.Logiap_start(ProductIdForLog(item), item.position, static_cast<float>(item.Price));
    if (thirdLogSDKController) {
        thirdLogSDKController->PurchaseBegin(item);
    }
}

void GameLogController::PurchaseFinished(const ShopItemData& item, const std::string& payOrderId) {
    // The order id goes to the sink only; the partners receive just the item.
    sink.Logiap_success(ProductIdForLog(item), item.position, static_cast<float>(item.Price), payOrderId);
    if (thirdLogSDKController) {
        thirdLogSDKController->PurchaseFinished(item);
    }
}

// Sends no sink event, so there an abandoned purchase shows only as an iap_start with no
// iap_success after it.
void GameLogController::PurchaseFailOrCancel(const ShopItemData& item) {
    if (thirdLogSDKController) {
        thirdLogSDKController->PurchaseFailOrCancel(item);
    }
}

// Features -------------------------------------------------------------------------------------------------------

void GameLogController::MiniGameRaceStart(int round) {
    sink.LogEvent("race", {{"index", round}});
}

void GameLogController::MiniGameRaceProgress(int mineProgress, int mineRank, const std::string& otherProgress) {
    sink.LogEvent("race_progress", {{"player_progress", mineProgress},
                                    {"player_rank", mineRank},
                                    {"other_progress", otherProgress},
                                    {"race_date", Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss")}});
}

void GameLogController::MiniGameRaceEnd(int endType, int playerRank, int rewardId) {
    sink.LogEvent("race_end", {{"end_type", endType}, {"player_rank", playerRank}, {"reward_id", rewardId}});
}

void GameLogController::Logbingo(int index, int round, int card, int ballUsed, const std::string& event,
                                 int ballCount) {
    sink.Logbingo(index, round, card, ballUsed, event, ballCount);
}

void GameLogController::Logpass_levelup(int season, int level) {
    sink.Logpass_levelup(season, level);
}

void GameLogController::LogStarRankStart(int matchIndex) {
    sink.Logmatch_start(matchIndex);
}

void GameLogController::LogStarRankEnd(int matchIndex, int rank, int starNum, int rank1StarNum) {
    sink.Logmatch_over(matchIndex, rank, starNum, rank1StarNum);
}

void GameLogController::DailyWheelCollectReward(int rewardCount) {
    // The count is wrapped in text, so a reward count of 3 is sent as "RewardCount = 3" and not as
    // a number.
    sink.LogEvent(GameLogEvents::DailyWheel, {{"CollectReward", fmt::format("RewardCount = {}", rewardCount)}});
}

void GameLogController::MiniGamePuzzleStart() {
    const MiniGamePuzzleCtrl* puzzle = gameCtrl != nullptr ? gameCtrl->MiniGamePuzzle() : nullptr;
    if (puzzle == nullptr) {
        Debugger::LogDError("error in MiniMergeActivityStart");
        return;
    }
    const MiniGamePuzzleEasyConfig* picture = puzzle->GetCurEasyConfig();
    // Puzzles are numbered from 1: with two already ended, the one starting is reported as 3. A
    // missing picture config leaves the reward id empty and doesn't stop the event.
    sink.Logpuzzle_start(puzzle->GetEndedPuzzleCount() + 1,
                         picture != nullptr ? std::to_string(picture->config.FishRewardId) : std::string());
}

void GameLogController::MiniGamePuzzleEnd() {
    const MiniGamePuzzleCtrl* puzzle = gameCtrl != nullptr ? gameCtrl->MiniGamePuzzle() : nullptr;
    if (puzzle == nullptr) {
        Debugger::LogDError("error in MiniMergeActivityEnd");
        return;
    }
    const MiniGamePuzzleEasyConfig* picture = puzzle->GetCurEasyConfig();
    // Uses the same sum as the start report, so the two numbers match only if this runs before the
    // finished puzzle enters GetEndedPuzzleCount(). If that count had already risen from 2 to 3,
    // the end would say 4 for a puzzle that started as 3.
    sink.Logpuzzle_over(puzzle->GetEndedPuzzleCount() + 1,
                        picture != nullptr ? std::to_string(picture->config.FishRewardId) : std::string(),
                        puzzle->GetFragmentCount(false), static_cast<int>(puzzle->GetActivityDurationTime()),
                        puzzle->GetLevelPassCountDuringActivity());
}

void GameLogController::StartCollectMissionSegment(int missionId, int segmentIndex) {
    // Callers count segments from 0 and reports from 1, so index 0 is sent as 1. The end report
    // shifts the same way, which keeps the pair matched.
    sink.Logmission_start(std::to_string(missionId), segmentIndex + 1);
}

void GameLogController::EndCollectMissionSegment(int missionId, int segmentIndex) {
    sink.Logmission_end(std::to_string(missionId), segmentIndex + 1);
}

} // namespace Velmora
