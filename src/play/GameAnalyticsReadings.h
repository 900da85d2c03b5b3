#pragma once

#include "services/logic/AnalyticsReadings.h"

namespace Velmora {

class GameCtrl;

/// The analytics' figures of the player, read from the logic root's controllers when an event is sent; each
/// answers 0 while its controller does not exist yet.
class GameAnalyticsReadings final : public AnalyticsReadings {
public:
    explicit GameAnalyticsReadings(const GameCtrl& game) : game(game) {}

    int BoughtFishCount() const override;
    int FishTotalIncludeCache() const override;
    int OwnAquariumCount() const override;
    float TotalPaidMoney() const override;
    int PayTimes() const override;
    bool OwnsRemoveAds() const override;
    int MagicUsedCount() const override;
    int DeviceGroupId() const override;
    int CardDeckId() const override;
    int CardBackId() const override;
    int AquariumId() const override;
    int MaxEnteredLevelId() const override;
    int PlayingMainLevelId() const override;

private:
    const GameCtrl& game;
};

} // namespace Velmora
