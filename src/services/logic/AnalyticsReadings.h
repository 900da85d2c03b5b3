#pragma once

namespace Velmora {

/// The figures the analytics read from controllers that the logic root does not hold yet: the aquarium, the shop,
/// the A/B test, and the level a deal in play belongs to. Each answers 0 until its controller supplies a reading of
/// its own through `GameLogController::SetReadings`; the ad counts come from the ad controller once it is set.
class AnalyticsReadings {
public:
    virtual ~AnalyticsReadings() = default;

    virtual int BoughtFishCount() const { return 0; }
    /// Owned fish, the ones still waiting for a tank included.
    virtual int FishTotalIncludeCache() const { return 0; }
    virtual int OwnAquariumCount() const { return 0; }
    virtual float TotalPaidMoney() const { return 0; }
    virtual int PayTimes() const { return 0; }
    virtual int InterstitialShownCount() const { return 0; }
    virtual int RewardVideoShownCount() const { return 0; }
    virtual bool OwnsRemoveAds() const { return false; }
    virtual int MagicUsedCount() const { return 0; }
    /// The A/B test's device group.
    virtual int DeviceGroupId() const { return 0; }
    /// The card deck, the card back and the aquarium in use.
    virtual int CardDeckId() const { return 0; }
    virtual int CardBackId() const { return 0; }
    virtual int AquariumId() const { return 0; }
    /// The highest main level entered; below 1 means none is known and the next main level stands for it.
    virtual int MaxEnteredLevelId() const { return 0; }
    /// The main mode's current level while a deal is in play, −1 when there is none.
    virtual int PlayingMainLevelId() const { return -1; }
};

} // namespace Velmora
