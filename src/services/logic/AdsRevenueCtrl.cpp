/*
 * Keeps running sums of ad revenue in the saved record and reports when they cross set limits.
 * Each AddRevenue call adds one amount to all four sums, empties the two small ones once they are
 * reported, and compares today's total before and after the addition with the configured
 * thresholds. Init supplies those thresholds; without all five of them the sums and the two small
 * reports still work, but no threshold is checked.
 */
#include "services/logic/AdsRevenueCtrl.h"

#include <fmt/format.h>

#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

constexpr const char* kConfigError = "error in AdsRevenueCtrl LoadConfig";

} // namespace

std::vector<float> AdsRevenueCtrl::ParseSegments(std::string_view text) {
    std::vector<float> values;
    const auto rows = ToolString::GetCsvData(text);
    if (!rows.empty() && rows.front().size() == 8) {
        for (int i = 2; i <= 6; ++i) {
            // An unreadable field comes back as -1, so the one test below rejects it together with
            // real negatives.
            const float value = ToolString::GetFloat(rows.front()[i], -1);
            if (value < 0) {
                // A threshold that is no number makes the whole line unusable.
                values.clear();
                break;
            }
            values.push_back(value);
        }
    }
    if (values.size() != PERCENT_STAGE_COUNT) {
        Debugger::LogDError(kConfigError);
        values.clear();
    }
    return values;
}

void AdsRevenueCtrl::Init(GameCtrl* gameController) {
    segmentValue = ParseSegments(ConfigManager::GetConfigStr(kSegmentConfig));
    RecordSaveCtrl::Init(gameController);
    if (gameCtrl != nullptr && gameCtrl->AppService() != nullptr) {
        gameCtrl->AppService()->newLocalDay.Add(this, [this] { OnEnterNewDay(); });
    }
}

void AdsRevenueCtrl::AddRevenue(double revenueValue) {
    const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    // A multiplier below 2 leaves the amount as it came; 3 turns 0.004 into 0.012.
    const int multiplier = backDoor != nullptr ? backDoor->AdsRevenueTimes() : 1;
    if (multiplier >= 2) {
        revenueValue *= multiplier;
    }
    const float previous = record.countToday;
    const auto value = static_cast<float>(revenueValue);
    record.countFor001 += value;
    record.countFor01 += value;
    record.countToday += value;
    record.countTotalInHistory += value;
    Debugger::Log(LogTag::Ads, fmt::format("valueToday:{}; valueFor001:{}; valueFor01:{}", record.countToday,
                                           record.countFor001, record.countFor01));
    GameLogController* log = gameCtrl != nullptr ? &gameCtrl->LogController() : nullptr;
    // The whole sum is reported and no remainder is kept: after three amounts of 0.004 the report
    // says 0.012 and counting restarts at 0.
    if (record.countFor001 >= 0.01f) {
        if (log != nullptr) {
            log->AdsPaidEvent001(record.countFor001);
        }
        record.countFor001 = 0;
    }
    if (record.countFor01 >= 0.1f) {
        if (log != nullptr) {
            log->AdsPaidEvent01(record.countFor01);
        }
        record.countFor01 = 0;
    }
    if (segmentValue.size() != PERCENT_STAGE_COUNT) {
        Debugger::LogDError(kConfigError);
    } else if (log != nullptr) {
        for (int i = 0; i < PERCENT_STAGE_COUNT; ++i) {
            const float threshold = segmentValue[i];
            // One amount can pass several thresholds: with 0.5 and 1.0 set, going from 0.4 to 1.2
            // reports levels 1 and 2. Reaching a threshold exactly counts, and the strict test on
            // the earlier total keeps the next call from reporting it again.
            if (previous < threshold && threshold <= record.countToday) {
                log->AdsPaidNewPercentLevel(i + 1, threshold);
            }
        }
    }
    SetIsNeedSave(true);
}

void AdsRevenueCtrl::OnEnterNewDay() {
    record.countToday = 0;
    SetIsNeedSave(true);
}

} // namespace Velmora
