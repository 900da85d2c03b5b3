/*
 * Builds the records for the claim, lucky wheel, coin conversion and fish unlock windows and opens
 * most of those windows. The windows do not start flights, play videos or pay rewards on their
 * own: their records carry callbacks that lead back to this controller and the player's store. For
 * the lucky wheel and the fish unlock, rewards are added inside those callbacks, so nothing is
 * paid just by opening the window. The claim openers also log the opening once the view has been
 * requested.
 */
#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishUnlockClaimUI.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/LuckyWheelClaimUI.h"
#include "framework/Components.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ClaimUIData.h"
#include "ui/data/GetUIData.h"
#include "utils/Debugger.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// The base record comes from GetUIData, and this adds the claim callback and the flights for
// coins, diamonds and card looks. Both claim windows start from this record, so a change here
// reaches the two of them.
ClaimUIData GameViewController::MakeClaimUIData(ItemGotSourceType source,
                                                const std::vector<CommonRewardItemData>& rewards, Action<> claim) {
    ClaimUIData record = GetUIData::GetClaimUIData(source, rewards);
    record.ClaimClickCallBack = std::move(claim);
    record.FlyCoinAction = {
        this, [this](Node* start, int amount, Action<> finish) { FlyCoins(start, amount, std::move(finish)); }};
    record.FlyDiamondAction = {this, [this](Node* start, Node* end, int amount, Action<> finish, float delay) {
                                   FlyDiamond(start, end, amount, std::move(finish), delay);
                               }};
    record.FlyCardBackOrFaceAction = {this, [this](int itemId, Node* start, FlyItemType kind, Action<> finish) {
                                          FlyCardBackOrFace(itemId, start, kind, std::move(finish));
                                      }};
    return record;
}

void GameViewController::ShowClaimUI(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards,
                                     Action<> claim, Action<> /*close*/) {
    ShowView(GameViewConfigEnum::ClaimUI, MakeClaimUIData(source, rewards, std::move(claim)));
    // Only source and rewards are used from here on, since claim was moved into the record above.
    ClaimUIOpenLog(source, rewards);
}

void GameViewController::ShowClaimWithOpenChestUI(ItemGotSourceType source,
                                                  const std::vector<CommonRewardItemData>& rewards, int chestId,
                                                  Action<> claim, Action<> /*close*/) {
    ClaimUIData record = MakeClaimUIData(source, rewards, std::move(claim));
    record.withOpenChestAni = true;
    // The chest id picks the effect by name: id 3 gives "Effect_StarRewardChest_3", so a template
    // with exactly that name has to exist for each id passed in.
    record.chestTemplateName = fmt::format("Effect_StarRewardChest_{}", chestId);
    ShowView(GameViewConfigEnum::ClaimWithOpenChestUI, std::move(record));
    ClaimUIOpenLog(source, rewards);
}

RVLuckyWheelClaimUIData GameViewController::MakeLuckyWheelClaimUIData(const LuckyWheelConfig& config, bool hasRv,
                                                                      Action<bool> claim) {
    RVLuckyWheelClaimUIData record;
    record.wheelConfig = config;
    record.hasRv = hasRv;
    record.ClaimClickCallBack = std::move(claim);
    record.FlyCoinAction = {
        this, [this](Node* start, int amount, Action<> finish) { FlyCoins(start, amount, std::move(finish)); }};
    record.FlyDiamondAction = {this, [this](Node* start, Node* end, int amount, Action<> finish, float delay) {
                                   FlyDiamond(start, end, amount, std::move(finish), delay);
                               }};
    record.showRewardVideoAd = {this,
                                [this](RVAdsSourceType source, Action<RewardVideoStatus> finish, Action<bool> shown) {
                                    ShowRewardVideoAd(source, std::move(finish), std::move(shown));
                                }};
    // The wheel row is captured by value because the video ends long after this method has
    // returned, when the caller's reference may no longer be valid.
    record.onRewardVideoSucess = {this, [this, config] {
                                      const int extra = LuckyWheelClaimUI::VideoExtra(config);
                                      PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
                                      // An extra of 0 or less adds nothing, which keeps the store
                                      // from getting an empty or negative grant. The item is the
                                      // wheel row's own reward item, booked under the video source
                                      // so it can be told apart from the normal spin.
                                      if (extra > 0 && store) {
                                          store->AddItem(config.Reward_ItemID, extra,
                                                         ItemGotSourceType::wheel_reward_video, true);
                                      }
                                  }};
    record.logRvAction = {this, [this](RvAdsSpecialPos position, RvAdsAction action) {
                              if (gameCtrl) {
                                  gameCtrl->LogController().OnRvActionInSpecialPos(position, action);
                              }
                          }};
    return record;
}

void GameViewController::ShowLuckyWheelClaimUI(ItemGotSourceType /*source*/, const LuckyWheelConfig& config, bool hasRv,
                                               Action<bool> claim) {
    ShowView(GameViewConfigEnum::LuckyWheelClaimUI, MakeLuckyWheelClaimUIData(config, hasRv, std::move(claim)));
}

// Only carries the two amounts and the coin flight; no balance is changed here.
ConvertUIData GameViewController::MakeConvertUIData(int fromCount, int toCount) {
    ConvertUIData record;
    record.ConvertFromCount = fromCount;
    record.ConvertToCount = toCount;
    record.FlyCoinAction = {
        this, [this](Node* start, int amount, Action<> finish) { FlyCoins(start, amount, std::move(finish)); }};
    return record;
}

// The fish row is copied into the record, so the window does not depend on the caller's reference.
// The claim click does the whole payout in order: guide delay, fish flight, coins, and last the
// closing of the window.
FishUnlockFishUIData GameViewController::MakeFishUnlockFishUIData(const FishConfig& fish) {
    FishUnlockFishUIData record;
    record.fishConfig = fish;
    record.claimClick = {this, [this](const FishConfig& config, Node* icon) {
                             Debugger::LogD("unlock a fish");
                             GuideCtrl& guide = GuideCtrl::Instance();
                             // The delay is set while at least one of the two shop guide steps is
                             // unfinished. Once both are done, the guide is left alone.
                             if (!guide.CheckFinishedByEventType(GuideEventType::EnterFishShop) ||
                                 !guide.CheckFinishedByEventType(GuideEventType::EnterFishShopForSecondTime)) {
                                 guide.DelayBeforeShowGuide(1.4f);
                             }
                             // The id is copied out because the flight's callback runs later, when
                             // the config reference may be gone.
                             const int fishId = config.ID;
                             FlyFish(icon, 0, fishId,
                                     {this,
                                      [fishId] {
                                          // The unlock is announced from the flight's callback and
                                          // not from the click, so listeners react when the fish
                                          // flight reports back.
                                          if (EventComponent* events = GameMain::Event()) {
                                              events->Broadcast("fish_unlock", fishId);
                                          }
                                      }},
                                     FlyItemType::Fly_FishSimple, 0);
                             PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
                             // A reward of 50 adds 50 coins to the store and starts a flight
                             // showing the same 50. With a reward of 0, or without a store,
                             // neither happens, so the animation never shows coins that were not
                             // added.
                             if (config.UnlockCoinReward > 0 && store) {
                                 store->AddItem(ItemHelper::Coin, config.UnlockCoinReward,
                                                ItemGotSourceType::unlock_fish, false);
                                 FlyCoins(icon, config.UnlockCoinReward, nullptr);
                             }
                             // The close comes after both flights have been started, since they
                             // take their start position from the window's icon.
                             CloseView(GameViewConfigEnum::FishUnlockClaimUI);
                         }};
    return record;
}

// An id without a row is logged and no window opens. The row is looked up right away, not after
// the wait, so a bad id is reported at the call.
void GameViewController::ShowFishUnlockClaimUI(int fishId) {
    const AquariumController* aquarium = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    const FishConfig* fish = aquarium ? aquarium->GetFishConfig(fishId) : nullptr;
    if (!fish) {
        Debugger::LogDError("ShowFishUnlockClaimUI: no fish row for " + std::to_string(fishId));
        return;
    }
    FishUnlockFishUIData record = MakeFishUnlockFishUIData(*fish);
    const FlyItemMgr* flights = FlyItemMgr::Instance();
    // If items are still flying, the window waits 1.2 seconds so that it does not cover the
    // running animation; otherwise the wait is 0. The record is captured by value because the
    // local one is gone when the timer fires.
    const bool flying = flights && flights->GetFlyState() != FlyState::None;
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(
        flying ? 1.2f : 0, {this, [this, record] { ShowView(GameViewConfigEnum::FishUnlockClaimUI, record); }});
}

} // namespace Velmora
