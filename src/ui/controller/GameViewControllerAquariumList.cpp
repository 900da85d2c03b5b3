/*
 * Runs the aquarium lists, from opening them to switching the current aquarium and reacting to
 * fish and decorations in the scene. List records carry callbacks into this controller, so a click
 * in a window comes back here to be checked against the item's state. A switch changes the store
 * first, then loads the new scene, and opens the switch window from the load callback. The fish
 * cache is cleaned before a list opens and after a fish drops in.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/controller/GuideStepClose.h"
#include "ui/data/AquariumUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// ---- Aquarium lists ----

void GameViewController::ClickShowAquaiumListUI() {
    ShowAquariumListUI_New();
}

// The guide step is closed first, and the cache is cleaned before the view is shown. A missing
// store skips only the cleaning; the window opens anyway.
void GameViewController::ShowAquariumListUI_New() {
    CloseGuideStepOf({GuideEventType::EnterAquarium});
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanFishCache();
    }
    ShowView(GameViewConfigEnum::SelectAquariumDialog);
}

// The result can be zero or negative. If the config asks for 10 fish and the record count is 7, 3
// are left; with 12 it gives -2, which counts as unlocked. Without a store the full requirement is
// returned.
int GameViewController::GetLeftFishCountToUnlockAquariumList() const {
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    const int need = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AquariumList_UnlockFishNeed);
    return need - (store ? store->GetHistoryMaxFishCount() : 0);
}

// Unlike ShowAquariumListUI_New, this opener has a lock: while fish are still missing it shows the
// lock window with the remaining count, and the list opens once that count is 0 or less. Without a
// store no window opens.
void GameViewController::ShowAquariumListUI() {
    CloseGuideStepOf({GuideEventType::EnterAquarium});
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return;
    }
    store->CleanFishCache();
    const int left = GetLeftFishCountToUnlockAquariumList();
    if (left > 0) {
        ShowView(GameViewConfigEnum::AquariumListLockUI, left);
        return;
    }
    ShowView(GameViewConfigEnum::AquariumListUI, MakeAquariumListUIData());
}

// Without a store the data list keeps its default, but the callbacks are set all the same. The
// remaining count is handed over as a callback, so the window gets the current number each time it
// asks.
AquariumListUIData GameViewController::MakeAquariumListUIData() {
    AquariumListUIData record;
    record.aquariumCtrl = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (record.aquariumCtrl) {
        record.dataList = record.aquariumCtrl->GetAquariumDatas();
    }
    record.onClick = {this, &GameViewController::ClickAquarium};
    record.getLeftFishNumToUnlock = {this, [this] { return GetLeftFishCountToUnlockAquariumList(); }};
    record.onSwitch = {this, &GameViewController::SwitchAquarium};
    return record;
}

// The selected aquarium has a state of its own, so testing for eUnlocked alone would lock the
// player out of the one in use.
static bool IsOpenable(const AquariumListItemData& item) {
    return item.state == AquariumState::eUnlocked || item.state == AquariumState::eCurrentSelected;
}

void GameViewController::ClickAquarium(std::shared_ptr<AquariumListItemData> item) {
    if (!item || !IsOpenable(*item)) {
        ShowCommonTip(TextConfigManager::Instance().GetText("Aquariums_Page_unlock_tips"));
        return;
    }
    ShowView(GameViewConfigEnum::AquariumListFishListUI, MakeAquariumListFishListUIData(item->config));
}

// The fish list is passed as a function and not as a finished list, so asking again after a sale
// or a move reads the store afresh.
AquariumListFishListUIData GameViewController::MakeAquariumListFishListUIData(const AquariumsConfig* aquarium) {
    AquariumListFishListUIData record;
    record.getDataList = {this, [this](const AquariumsConfig& row) { return GetFishList(row); }};
    record.config = aquarium;
    record.clickSell = {this, &GameViewController::ShowConfirmSellFish};
    record.clickMove = {this, &GameViewController::ShowConfirmMoveFish};
    record.onClickFlyCoinBar = {this, [this] { ShowShopUI(); }};
    return record;
}

FishList GameViewController::GetFishList(const AquariumsConfig& aquarium) const {
    FishList fish;
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return fish;
    }
    const std::vector<int> owned = store->GetAllOwnedFishes(aquarium.ID);
    for (const int id : owned) {
        // Ids without a config row are left out, so the list can be shorter than the owned ids and
        // holds no null rows.
        if (const FishConfig* row = store->GetFishConfig(id)) {
            fish.push_back(row);
        }
    }
    // Sorting by ID makes the order independent of the store's order. A fish owned twice stays in
    // the list twice: rows with IDs 7, 3, 7 come out as 3, 7, 7.
    std::ranges::stable_sort(fish, {}, [](const FishConfig* row) { return row->ID; });
    return fish;
}

// The click sound plays before any check, so a refused click is heard too. A missing target,
// config or store ends quietly, while a locked aquarium gets a tip.
void GameViewController::SwitchAquarium(std::shared_ptr<AquariumListItemData> target) {
    SoundConfigManager::PlayAudio("au_common_click");
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!target || !target->config || !store) {
        return;
    }
    if (!IsOpenable(*target)) {
        ShowCommonTip(TextConfigManager::Instance().GetText("Aquariums_Page_unlock_tips"));
        return;
    }
    // Read before the switch, because afterwards the store's current aquarium is the new one and
    // the switch window needs the one being left.
    const AquariumsConfig* old = store->GetCurrentAquariumConfig();
    store->SwitchAquarium(target->config->ID);
    UIUtil::Broadcast("FishSceneSwitchReady");
    ShowHomeUI(false);
    ShowAquariumSwitchUI(old, target);
}

void GameViewController::ShowAquariumSwitchUI(const AquariumsConfig* old,
                                              std::shared_ptr<AquariumListItemData> target) {
    if (!target || !target->config) {
        return;
    }
    // The mark that the new scene started loading, which the switch window asks before it lets itself close.
    auto started = std::make_shared<bool>(false);
    UIUtil::Broadcast("FishSceneSwitchStart");
    CommonBgRoot* root = CommonBgRoot::Instance();
    if (!root) {
        return;
    }
    // The callback holds target as a shared pointer, which keeps the item alive until the load
    // reports back, even if the list window has already dropped it. The old config is held only as
    // a raw pointer, so its row must still exist by then.
    root->LoadFishScene(*target->config, {this, [this, started, old, target] {
                                              *started = true;
                                              AquariumSwitchUIData record;
                                              record.aquariumCtrl = gameCtrl ? gameCtrl->Aquarium() : nullptr;
                                              record.oldAquarium = old;
                                              record.target = target;
                                              // The flag is shared and not a local bool because
                                              // this callback is used after ShowAquariumSwitchUI
                                              // has returned.
                                              record.canClose = {this, [started] { return *started; }};
                                              ShowView(GameViewConfigEnum::AquariumSwitchUI, record);
                                              if (gameCtrl) {
                                                  gameCtrl->OneOffTriggerEvent(OneOffEventType::ExchangeNewAquarium,
                                                                               true);
                                              }
                                          }});
}

const AquariumsConfig* GameViewController::GetCurrentSelectedAquariumConfig() const {
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    return store ? store->GetCurrentAquariumConfig() : nullptr;
}

std::shared_ptr<AquariumUIData> GameViewController::GetAquariumUIData(int aquariumId) {
    if (!gameCtrl || !gameCtrl->Aquarium()) {
        return nullptr;
    }
    std::shared_ptr<AquariumUIData> record = AquariumUIData::FromGame(*gameCtrl, aquariumId);
    // This callback and the next one look up the controller when they are called instead of
    // capturing this. Scene events that arrive after the controller is gone are then ignored.
    record->onDropOver = [](FishBehaviour* fish) {
        if (GameViewController::HasInstance()) {
            GameViewController::Instance().OnFishDropInScene(fish);
        }
    };
    record->onDecoretionsAppeared = [](int decorationId) {
        if (GameViewController::HasInstance()) {
            GameViewController::Instance().OnDecoretionAppear(decorationId);
        }
    };
    return record;
}

// The decoration cache is cleaned before the broadcast, so listeners that read decorations in
// response do not get the cached ones from before.
void GameViewController::OnDecoretionAppear(int /*decorationId*/) {
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanCachedDecos();
    }
    UIUtil::Broadcast(std::string(MessageEventName::FISH_AFTER_DECO_APPEAR));
}

void GameViewController::OnFishDropInScene(FishBehaviour* fish) {
    if (!fish) {
        return;
    }
    TvUIMgr* ui = TvUIMgr::Instance();
    // The fish flies only while the home window exists. The cache below is cleaned in either case,
    // so the owned fish are read again even when nothing was animated.
    if (ui && ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI)) {
        FlyFish(&fish->GetNode(), 0, fish->fishId, nullptr, FlyItemType::Fly_FishSimple, 1);
    }
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanFishCache();
    }
}

} // namespace Velmora
