/*
 * Translates the game's event names into the attribution service's tokens and sends events,
 * purchases and ad revenue to it. Start hands over the app token and the parsed secret, and
 * InitDataAboutEventAnalytics adds the two ids as callback parameters. Plain events and purchases
 * take the same path: look up the token, stop if there is none, then call the service if one is
 * present. Ad revenue needs no token and is built from a JSON object instead. Without a service
 * the calls do no harm, and the event methods still write their log line.
 */
#include "services/logic/AttributionEventTracking.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/logic/Attribution.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformManager.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

// Built once, on the first call, and shared afterwards. Each name maps to a pair of tokens, one
// for each store channel, so a new event needs both before it can be reported on either.
const std::map<std::string, ChannelToken, std::less<>>& AttributionEventsRef::Table() {
    static const std::map<std::string, ChannelToken, std::less<>> table{
        {"First_Loading_Complete", {"jwfrxf", "yoc73r"}},
        {"NewRegister", {"qqmv2h", "beuawc"}},
        {"PurchaseCount", {"33ksmz", "0cv553"}},
        {"Purchase", {"1987jr", "ocijg0"}},
        {"Purchase_New_User_For_Count", {"c1zzhy", "jv0ll4"}},
        {"Purchase_Today_For_Count", {"m0uu9p", "m3dr3e"}},
        {"Payer_New_Cohort", {"gtn78g", "yruvy8"}},
        {"Ad_Click_Count", {"tgi1dm", "vqeqlt"}},
        {"Ad_Impression_Count", {"6pyds2", "0wf9j4"}},
        {"Rv_Click_Count", {"4q5o5g", "5v2wkk"}},
        {"Rv_Impression_Count", {"39fqou", "ft5da0"}},
        {"Rv_Rewards_Count", {"5hgmtt", "ti3xxk"}},
        {"User_Level", {"8t38hm", "bu1ruw"}},
        {"Level_1_Achieved", {"2o3bn0", "p7b3jr"}},
        {"Level_3_Achieved", {"opa726", "dehgkj"}},
        {"Level_10_Achieved", {"pzuelo", "843sjl"}},
        {"Level_20_Achieved", {"uu72s7", "9hn2w9"}},
        {"Level_30_Achieved", {"y4ha91", "9hn2w9"}},
        {"Level_40_Achieved", {"jnt2kc", "9hn2w9"}},
        {"Level_45_Achieved", {"1ya0td", "9hn2w9"}},
        {"Level_50_Achieved", {"70sm8c", "mwf720"}},
        {"Level_100_Achieved", {"up1mrn", "5w6494"}},
        {"Level_200_Achieved", {"urmm9r", "r8vnqe"}},
        {"Level_300_Achieved", {"6lsdjt", "5w6494"}},
        {"Level_400_Achieved", {"gd1g05", "r8vnqe"}},
        {"Login_Count", {"vyxzdr", "stzjfb"}},
        {"Login_Day", {"66mulm", "l05oqd"}},
        {"Login_Day2", {"hthg9q", "4um8yw"}},
        {"Login_Day3", {"p3d661", "0t6qsf"}},
        {"Login_Day4", {"97jbf7", "5yd8z7"}},
        {"Login_Day5", {"wdawer", "4teu4c"}},
        {"Login_Day6", {"n5wd6z", "6lpypr"}},
        {"Login_Day7", {"omocge", "9markx"}},
        {"Login_Day14", {"f3263k", "2w9ufu"}},
        {"Login_Day30", {"0kp9ss", "dsy7rx"}},
        {"Coin_Expended", {"oi30p3", "ge14n6"}},
        {"Booster_Use_Magic", {"dpbrx0", "ge14n6"}},
        {"Rv_Magic", {"xn32cq", "ge14n6"}},
        {"Rv_Pass", {"z00ak2", "ge14n6"}},
        {"Rv_DailyReward", {"ivrokv", "ge14n6"}},
        {"Rv_Home", {"6ptv2c", "ge14n6"}},
        {"Rv_LuckyWheel", {"ovr0hs", "ge14n6"}},
        {"Rv_Pointer", {"maw1l2", "ge14n6"}},
        {"Rv_PassSys", {"qfcw3e", "ge14n6"}},
        {"AdWatchCount2", {"ii6svi", "ge14n6"}},
        {"AdWatchCount3", {"zmrla0", "ge14n6"}},
        {"AdWatchCount4", {"fvg6o3", "ge14n6"}},
        {"AdWatchCount5", {"2xbnei", "ge14n6"}},
        {"RVWatchCount2", {"ei5yhw", "ge14n6"}},
        {"RVWatchCount3", {"8ai2kw", "ge14n6"}},
        {"RVWatchCount4", {"06z7xm", "ge14n6"}},
        {"RVWatchCount5", {"b9626j", "ge14n6"}},
        {"Ad_Impression_Revenue", {"itkl4q", "ge14n6"}},
    };
    return table;
}

std::string AttributionEventsRef::GetEventToken(const std::string& eventName) {
    const auto found = Table().find(eventName);
    // An unknown name is logged and gives an empty string, which the callers take as the sign to
    // send nothing.
    if (found == Table().end()) {
        Debugger::LogError(LogTag::Attribution, "no attribution token for the event " + eventName);
        return {};
    }
    // Each channel other than Apple gets the Google token.
    return PlatformManager::GetSDKType() == DistChannel::Apple ? found->second.AppleToken : found->second.GoogleToken;
}

// The service passed in takes precedence over the shared one, which is fetched anew at each call
// and may be null.
Attribution* AttributionEventTracking::Service() const {
    return service != nullptr ? service : Services().attribution.get();
}

void AttributionEventTracking::Start(const std::string& appToken, const std::string& appSecret, bool sandbox) {
    Attribution* attribution = Service();
    if (attribution == nullptr) {
        return;
    }
    std::vector<int> secret;
    for (const std::string& part : ToolString::SplitStringToStringList(appSecret, ",")) {
        // The default of -1 marks a part that is no number, and the test below drops it along with
        // negative values; 0 is kept.
        const int value = ToolString::GetInt(part, -1);
        if (value >= 0) {
            secret.push_back(value);
        }
    }
    // Dropped parts shorten the list, so one bad part spoils a secret of five: "11,22,x,44,55"
    // leaves four numbers, and the list is emptied. The service is then started all the same, with
    // an empty secret.
    if (secret.size() < 5) {
        // The secret is kept by the service alone; only its shape is logged.
        Debugger::LogError(LogTag::Attribution, "the attribution app secret is not five integers; started without it");
        secret.clear();
    }
    attribution->Start({appToken, sandbox, std::move(secret)});
}

void AttributionEventTracking::InitDataAboutEventAnalytics(const std::string& visitorId, const std::string& accountId) {
    if (Attribution* attribution = Service()) {
        attribution->AddCallbackParameter(KEY_DISTINCT_ID, visitorId);
        attribution->AddCallbackParameter(KEY_ACCOUNT_ID, accountId);
    }
    Debugger::Log(LogTag::Attribution, fmt::format("distinct id {}, account id {}", visitorId, accountId));
}

// The parameters are dropped here, since the service is told only the token and the name.
void AttributionEventTracking::LogEvent(const std::string& eventName, const Json&) {
    LogEvent(eventName);
}

void AttributionEventTracking::LogEvent(const std::string& eventName) {
    const std::string token = AttributionEventsRef::GetEventToken(eventName);
    if (token.empty()) {
        return;
    }
    if (Attribution* attribution = Service()) {
        attribution->TrackEvent(token, eventName);
    }
    Debugger::Log(LogTag::Attribution, "eventName:" + eventName);
}

void AttributionEventTracking::LogEventForRevenue(const std::string& eventName, double money,
                                                  const std::string& currency) {
    const std::string token = AttributionEventsRef::GetEventToken(eventName);
    if (token.empty()) {
        return;
    }
    // The amount and currency are passed on as given; nothing is converted or checked here.
    if (Attribution* attribution = Service()) {
        attribution->TrackRevenue(token, money, currency);
    }
    Debugger::Log(LogTag::Attribution, fmt::format("eventName:{}, money:{}, currency:{}", eventName, money, currency));
}

void AttributionEventTracking::LogEventForAdRevenue(const Json& params) {
    // Both keys must be present before they are read below, because indexing a const JSON object
    // with a missing key is not allowed. Their values must also be strings, as get<std::string>
    // throws for a number.
    if (!params.is_object() || !params.contains("AdImpressionRevenue") || !params.contains("Currency")) {
        Debugger::LogError(LogTag::Attribution, "error in LogEventForAdRevenue");
        return;
    }
    AdRevenue revenue;
    revenue.source = kAdRevenueSource;
    // Written with "." by the facade; read the same way whatever the device's language.
    revenue.revenue = ToolString::GetDouble(params["AdImpressionRevenue"].get<std::string>(), 0);
    revenue.currency = params["Currency"].get<std::string>();
    // The network is optional and becomes an empty string when absent. So "0.012" with "USD" and
    // no network is still sent, as 0.012 USD; the unit id and placement stay empty either way.
    revenue.network = params.value("AdNetWork", std::string());
    if (Attribution* attribution = Service()) {
        attribution->TrackAdRevenue(revenue);
    }
    Debugger::Log(LogTag::Attribution, fmt::format("eventName:AdRevenue, money:{}, currency:{}, networkName:{}",
                                                   revenue.revenue, revenue.currency, revenue.network));
}

} // namespace Velmora
