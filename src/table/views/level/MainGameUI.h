#pragma once

#include "economy/logic/DailyChallengeDayData.h"
#include "table/views/level/BaseGameUI.h"

namespace Velmora {

/// The level screen as the window table knows it: it takes the record of a main level or of a daily-challenge deal,
/// with the mode's play controller, and hands a won deal's result record to the window controller's opener of that
/// mode.
class MainGameUI : public BaseGameUI {
public:
    void InitExternalData(const std::any& data) override;
    void AfterClose() override;
    void ShowLevelComplete(const std::shared_ptr<BaseCompleteData>& completeData) override;

    /// The level id of a daily-challenge deal: year × 100000 + month × 1000 + day × 10 + the deal of the day.
    static int DailyLevelId(const DailyChallengeDayData& day);
};

} // namespace Velmora
