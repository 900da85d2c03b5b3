#pragma once

#include "economy/logic/DailyChallengeDayData.h"
#include "table/views/level/BaseGameUI.h"

namespace Velmora {

class DailyChallengePlayCtrl;
class MainLevelPlayCtrl;
struct DailyChallengeGameUIData;
struct MainGameUIData;

/// The level screen as the window table knows it: it takes the record of a main level or of a daily-challenge deal,
/// with the mode's play controller, and hands a won deal's result record to the window controller's opener of that
/// mode.
class MainGameUI : public BaseGameUI {
public:
    void InitExternalData(const std::any& data) override;
    void AfterClose() override;
    void ShowLevelComplete(const std::shared_ptr<BaseCompleteData>& baseCompleteData) override;

    /// The level id of a daily-challenge deal: year × 100000 + month × 1000 + day × 10 + the deal of the day.
    static int DailyLevelId(const DailyChallengeDayData& day);

private:
    // The record and its play controller, typed by mode; those of the other mode stay null.
    MainLevelPlayCtrl* mainLevelPlayCtrl = nullptr;
    DailyChallengePlayCtrl* dailyChallengePlayCtrl = nullptr;
    MainGameUIData* mainGameUIData = nullptr;
    DailyChallengeGameUIData* dailyChallengeGameUIData = nullptr;
};

} // namespace Velmora
