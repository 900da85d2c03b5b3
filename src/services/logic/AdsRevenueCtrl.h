#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Velmora {

/// The saved record "AdsRevenueSave", in US dollars. It stays on this device.
struct AdsRevenueSaveData {
    float countFor001 = 0;
    float countFor01 = 0;
    float countToday = 0;
    float countTotalInHistory = 0;
    VELMORA_FIELDS(countFor001, countFor01, countToday, countTotalInHistory)
};

/// Adds up the ad revenue of every impression and turns it into marketing signals through the analytics facade: a
/// report each time 0.01 or 0.1 US dollars have gathered, and one when today's total first passes each of the five
/// thresholds of the configuration text "ads_revenue_segment". The ad controller makes it and owns it; its new-day
/// listener ends with it.
class AdsRevenueCtrl : public RecordSaveCtrl<AdsRevenueSaveData>, public Object {
public:
    static constexpr const char* kRecordKey = "AdsRevenueSave";
    static constexpr const char* kSegmentConfig = "ads_revenue_segment";
    static constexpr int PERCENT_STAGE_COUNT = 5;

    /// Reads the thresholds, restores the record and starts today again at each new local day.
    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override { return kRecordKey; }

    /// The five thresholds of the text's first data line (fields 3 to 7); empty, logged, when the line is not
    /// exactly eight non-empty numeric fields.
    static std::vector<float> ParseSegments(std::string_view text);
    void SetSegments(std::vector<float> values) { segmentValue = std::move(values); }
    const std::vector<float>& Segments() const { return segmentValue; }

    void AddRevenue(double revenueValue);
    /// A new local day: today's total starts again, and the record is saved with it.
    void OnEnterNewDay();

private:
    std::vector<float> segmentValue;
};

} // namespace Velmora
