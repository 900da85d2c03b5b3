/*
 * Reports ad activity to two receivers: the event sink and, when thirdLogSDKController is set, the
 * partner SDK rules. Request and impression calls reach the partners first and then the sink,
 * while close calls go to the sink alone. Sink events carry a status word and a placement name
 * built by the two name helpers, and rewarded ones add a number. Paid ads take another path: the
 * three format-specific entry points meet in Paid, which hands the ad to the partners through
 * AdsPaidEvent and then adds its revenue to the ads controller's total.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/app/OneOffEventCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/AdsRevenueCtrl.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/GameLogImplement.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"

// The ad operations of the analytics facade: life-cycle events of interstitials and rewarded videos, special video
// spots, and the forwarding of ad revenue.

namespace Velmora {
namespace {

// These words are the only thing that tells the stages of an ad apart in the sink, since request,
// show, close and reward share one event per ad kind.
constexpr const char* AD_STATUS_REQUEST = "request";
constexpr const char* AD_STATUS_SHOW = "show";
constexpr const char* AD_STATUS_CLOSE = "close";
constexpr const char* AD_STATUS_REWARD = "reward";

} // namespace

// Several placements may share a name: the three level-complete placements all report
// "inv_levelpass", so the event alone can't tell a daily challenge from a main level.
std::string GameLogController::GetInterstitialAdsSourceNameForLog(InterstitialAdsSourceType placement) {
    switch (placement) {
    case InterstitialAdsSourceType::DailyChallengeComplete:
    case InterstitialAdsSourceType::BetLevelComplete:
    case InterstitialAdsSourceType::MainLevelComplete: return "inv_levelpass";
    case InterstitialAdsSourceType::DailyWheelComplete: return "inv_wheel";
    case InterstitialAdsSourceType::MainLevelPause: return "inv_levelpause";
    }
    // Reached only by a placement with no case above. The caller still sends its event, with an
    // empty source name, so a new placement needs its own case.
    Debugger::LogDError("error in GetInterstitialAdsSourceNameForLog");
    return {};
}

// The reported name follows what EnumName returns for the placement, so renaming an enumerator can
// change the value that reports are grouped by.
std::string GameLogController::GetRVAdsSourceNameForLog(RVAdsSourceType placement) {
    return "rv_" + EnumName(placement);
}

// Gives 0 both when the count is 0 and when the game or its ForceRvCtrl is absent, so a report can
// be sent before either exists.
int GameLogController::NoRvLevelCount() const {
    const ForceRvCtrl* force = gameCtrl != nullptr ? gameCtrl->ForceRvCtrl() : nullptr;
    return force != nullptr ? force->NoRvLevelCount() : 0;
}

void GameLogController::SetInterstitialSource(InterstitialAdsSourceType placement) {
    if (logImplement) {
        logImplement->SetInterstitialAdsSourceType(placement);
    }
}

void GameLogController::AdsInterstitialRequest(InterstitialAdsSourceType placement) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsInterstitialRequest();
    }
    sink.Logads_interstitial("", AD_STATUS_REQUEST, GetInterstitialAdsSourceNameForLog(placement));
}

void GameLogController::AdsInterstitialImpression(InterstitialAdsSourceType placement, const std::string&,
                                                  const std::string& networkName) {
    // The check before the trigger keeps the one-off event from being raised again on later
    // interstitials. Without a game controller this step is skipped and the impression is still
    // reported.
    if (gameCtrl != nullptr && !gameCtrl->OneOffCheckTriggered(OneOffEventType::InsertVideoShow)) {
        gameCtrl->OneOffTriggerEvent(OneOffEventType::InsertVideoShow, true);
    }
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsInterstitialImpression();
    }
    sink.Logads_interstitial(networkName, AD_STATUS_SHOW, GetInterstitialAdsSourceNameForLog(placement));
}

void GameLogController::AdsInterstitialClose(InterstitialAdsSourceType placement, const std::string&,
                                             const std::string& networkName) {
    sink.Logads_interstitial(networkName, AD_STATUS_CLOSE, GetInterstitialAdsSourceNameForLog(placement));
}

// The network name is left empty here because the request takes no network argument; the
// impression, close and reward calls receive one.
void GameLogController::AdsRvRequest(RVAdsSourceType placement) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsRVRequest(placement);
    }
    sink.Logads_reward("", AD_STATUS_REQUEST, GetRVAdsSourceNameForLog(placement), NoRvLevelCount());
}

void GameLogController::AdsRVImpression(RVAdsSourceType placement, const std::string&, const std::string& networkName) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsRVImpression(placement);
    }
    sink.Logads_reward(networkName, AD_STATUS_SHOW, GetRVAdsSourceNameForLog(placement), NoRvLevelCount());
}

void GameLogController::AdsRVClose(RVAdsSourceType placement, const std::string&, const std::string& networkName) {
    sink.Logads_reward(networkName, AD_STATUS_CLOSE, GetRVAdsSourceNameForLog(placement), NoRvLevelCount());
}

void GameLogController::AdsRVReward(RVAdsSourceType placement, const std::string&, const std::string& networkName,
                                    int interval) {
    // The general reward call comes first, then at most one call for the group the placement
    // belongs to. A bet_level_pass_summary reward, for example, gives AdsRVReward followed by
    // LogRVLevelPassReward. A placement outside these groups gets the general call alone.
    if (GameLog3rdRules* rules = thirdLogSDKController.get()) {
        rules->AdsRVReward(placement);
        switch (placement) {
        case RVAdsSourceType::game_stuck_main:
        case RVAdsSourceType::game_stuck_daily_challenge:
        case RVAdsSourceType::game_stuck_bet: rules->LogRvUseMagic(); break;
        case RVAdsSourceType::main_level_pass_summary:
        case RVAdsSourceType::daily_challenge_level_pass_summary:
        case RVAdsSourceType::bet_level_pass_summary: rules->LogRVLevelPassReward(); break;
        case RVAdsSourceType::home_free_coin: rules->LogRVHome(); break;
        case RVAdsSourceType::daily_wheel: rules->LogRvLuckWheel(); break;
        case RVAdsSourceType::pass: rules->LogRvPass(); break;
        default: break;
        }
    }
    // The last argument is the caller's interval, where the other rewarded-video events pass
    // NoRvLevelCount().
    sink.Logads_reward(networkName, AD_STATUS_REWARD, GetRVAdsSourceNameForLog(placement), interval);
}

void GameLogController::OnRvActionInSpecialPos(RvAdsSpecialPos position, RvAdsAction action) {
    sink.Logrv_positions(EnumName(position), EnumName(action));
}

// Revenue --------------------------------------------------------------------------------------------------------

Json GameLogController::AdRevenueMap(const std::string& format, const std::string& adapterName, const AdInfo& info) {
    const DateTime today = Clock::UtcNow();
    Json map = Json::object();
    map["AdFormat"] = format;
    map["AdNetWork"] = adapterName;
    // Six fixed decimals: 0.0123 becomes "0.012300", and an amount under half a millionth becomes
    // "0.000000".
    map["AdImpressionRevenue"] = fmt::format("{:.6f}", info.revenue);
    map["Currency"] = "USD";
    map["PrecisionType"] = info.revenuePrecision;
    // The day number is taken from UTC, so the date changes at UTC midnight and not at the
    // player's.
    map["Date"] = std::to_string(ToolDateTime::GetDayID(today));
    map["CountryCode"] = "unknown";
    return map;
}

// The amount goes out as text, not as a JSON number. Narrowing to float first keeps the text
// short: a sum that has drifted to 0.30000000000000004 is written as "0.3".
Json GameLogController::RevenueValueMap(double revenue) {
    Json map = Json::object();
    // Always with ".", whatever the device's language.
    map["value"] = fmt::format("{}", static_cast<float>(revenue));
    map["currency"] = "USD";
    return map;
}

void GameLogController::AdsPaidEvent(const std::string& format, const std::string& adapterName, const AdInfo& info) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsPaidEvent(AdRevenueMap(format, adapterName, info));
    }
    // This already sends the AdImpression report, so a caller that used both AdsPaidEvent and
    // OnAdRevenuePaidEvent for one ad would report the impression twice.
    OnAdRevenuePaidEvent(info);
}

void GameLogController::OnAdRevenuePaidEvent(const AdInfo& info) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdImpression(info);
    }
}

namespace {

// The shared path of the three ad formats; only the format text differs between them. The partners
// are told before the revenue is added, and a missing ads controller skips only the adding.
void Paid(GameLogController& log, AdsCtrl* ads, const char* format, const std::string& adapterName,
          const AdInfo& info) {
    Debugger::Log(LogTag::Ads, fmt::format("HandleAdPaidEvent received with ad value :{}, precision: {}, "
                                           "currency:USD from ad network adapter{}",
                                           info.revenue, info.revenuePrecision, adapterName));
    log.AdsPaidEvent(format, adapterName, info);
    if (ads != nullptr) {
        ads->Revenue().AddRevenue(info.revenue);
    }
}

} // namespace

void GameLogController::AdsInterstitialPaid(const std::string& adapterName, const AdInfo& info) {
    Paid(*this, ads, "Interstitial", adapterName, info);
}

void GameLogController::AdsRvPaid(const std::string& adapterName, const AdInfo& info) {
    Paid(*this, ads, "Rewarded", adapterName, info);
}

void GameLogController::AdsBannerPaid(const std::string& adapterName, const AdInfo& info) {
    Paid(*this, ads, "Banner", adapterName, info);
}

// Goes to the partners only and leaves the revenue total untouched, as do the two calls below. The
// amount is whatever the caller passes; no threshold is checked here.
void GameLogController::AdsPaidEvent001(double revenue) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsPaidEvent001(RevenueValueMap(revenue));
    }
}

void GameLogController::AdsPaidEvent01(double revenue) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsPaidEvent01(RevenueValueMap(revenue));
    }
}

// The level id travels beside the value map, not inside it, so the partner rules can choose the
// event by id.
void GameLogController::AdsPaidNewPercentLevel(int percentLevelId, double stageValue) {
    if (thirdLogSDKController) {
        thirdLogSDKController->AdsPaidEventNewPercentLevel(percentLevelId, RevenueValueMap(stageValue));
    }
}

} // namespace Velmora
