#include <fmt/format.h>

#include "economy/views/ClaimUIData.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

ClaimUIData GameViewController::MakeClaimUIData(ItemGotSourceType source,
                                                const std::vector<CommonRewardItemData>& rewards, Action<> claim) {
    ClaimUIData record;
    record.ClaimSourceType = source;
    record.RewardItems = rewards;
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
    ClaimUIOpenLog(source, rewards);
}

void GameViewController::ShowClaimWithOpenChestUI(ItemGotSourceType source,
                                                  const std::vector<CommonRewardItemData>& rewards, int chestId,
                                                  Action<> claim, Action<> /*close*/) {
    ClaimUIData record = MakeClaimUIData(source, rewards, std::move(claim));
    record.withOpenChestAni = true;
    record.chestTemplateName = fmt::format("Effect_StarRewardChest_{}", chestId);
    ShowView(GameViewConfigEnum::ClaimWithOpenChestUI, std::move(record));
    ClaimUIOpenLog(source, rewards);
}

} // namespace Velmora
