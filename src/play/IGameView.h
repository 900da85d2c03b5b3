#pragma once

#include "economy/logic/ItemHelper.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

struct BaseCompleteData;

/// What the logic asks of the windows above it. The window controller implements it and hands itself to the logic
/// root before start-up's second wave; without one the logic runs alone, as it does in tests and simulations: the
/// result records get no callbacks, the aquarium scene counts as ready at once and the guide finds no home window.
class AdsCtrl;

class IGameView {
public:
    virtual ~IGameView() = default;

    /// Puts the mode and the window's callbacks into a result record before the logic fills its rewards.
    virtual void FillBaseCompleteData(BaseCompleteData& data, KlondikeSolitaireSDK::SolitaireMode mode) = 0;
    /// Grants an item as the home screen does, with its flight to the bar.
    virtual void AddItem(int itemId, int count, ItemGotSourceType source, bool isAddTemp) = 0;
    /// Shows or lowers the wait mask of a purchase.
    virtual void ShowPurchaseMask(bool show) = 0;
    /// Starts loading the scene of an aquarium behind the windows.
    virtual void LoadFishScene(int aquariumId) = 0;
    /// The aquarium scene started last is loaded and shows its aquarium.
    virtual bool IsAquariumReady() const = 0;
    /// Lets the home window's tank entry be tapped, when the home window is open, for the guide's first step there.
    virtual void EnableHomeTankEntry() = 0;
    /// The ad controller was made: the windows hand it their hooks (and take them back before they go).
    virtual void AttachAds(AdsCtrl& /*ads*/) {}
};

/// What the level result asks of the ad controller: whether the result offers the no-ads button, the video button
/// and an interstitial, and what the in-level multi-reward video multiplied. Without one nothing is offered.
class ILevelAds {
public:
    /// The in-level video's reward kinds.
    enum class InLevelReward { None = 0, Gold = 1, Diamond = 2, PuzzleFragment = 3 };
    /// Interstitial sources of the two results.
    static constexpr int DailyChallengeComplete = 0;
    static constexpr int MainLevelComplete = 2;

    virtual ~ILevelAds() = default;
    virtual bool IsInterstitialAdUnlock(int interstitialSource) const = 0;
    virtual bool IsSummaryUIRVUnlock() const = 0;
    virtual bool CheckLevelPassAdsBlocked(int allFinishedLevelCount) const = 0;
    /// The multiplier the in-level video gave to this kind of reward in the deal just won; 1 when it gave none.
    virtual int InLevelRewardTimes(InLevelReward kind) const = 0;
    /// A won deal, for the in-level video's own count.
    virtual void OnLevelPass() = 0;
};

} // namespace Velmora
