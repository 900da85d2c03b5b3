/*
 * Shows the list of aquariums, switches to the one tapped and bridges the change with a short
 * loading window. Opening the list asks the pool for one row per entry; the rows are placed
 * together once the last has arrived, and the guide marker follows a frame later. A tap goes from
 * the row through its bound action to SwitchTo, which changes the store first, then loads the
 * scene and refreshes the open rows. The list window and its rows share the same entry objects, so
 * a state that a row updates is seen by the window too. A fill counter tells rows of the present
 * fill from late ones.
 */
#include "aquarium/views/SelectAquariumDialogUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "aquarium/views/AquariumViewLog.h"
#include "aquarium/views/CommonBgRoot.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/config/TimeTexts.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"
#include "utils/TimeSpan.h"
#include "utils/ToolDateTime.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace {

AquariumController* Store() {
    GameCtrl* game = GameCtrl::Instance();
    // Null while there is no game, so callers check the result before use.
    return game ? game->Aquarium() : nullptr;
}

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

// ---- A row ----

void SelectAquariumItem::Bind(Action<std::shared_ptr<AquariumListItemData>> onSwitch) {
    // The picture and the switch button share one handler. It sends the entry held at the time of
    // the tap, so a row that is given another entry needs no new binding.
    switchAction = std::move(onSwitch);
    if (LevelImage_btn) {
        LevelImage_btn->SetListener({this, &SelectAquariumItem::Clicked});
    }
    if (Switch_btn) {
        Switch_btn->SetListener({this, &SelectAquariumItem::Clicked});
    }
}

void SelectAquariumItem::Clicked() {
    if (switchAction) {
        switchAction(data);
    }
}

void SelectAquariumItem::UpdateDate(std::shared_ptr<AquariumListItemData> entry) {
    // A row is filled again when it comes back from the pool and after a switch; the old countdown
    // must not go on ticking against the new entry.
    repeat.Stop();
    updateTimer = false;
    data = std::move(entry);
    SetShown(specialCountDownNode, false);
    // An entry without a config stands for an aquarium still to come: it shows only the ComingSoon
    // part.
    const bool filler = !data || !data->config;
    SetShown(ComingSoon, filler);
    SetShown(Body, !filler);
    // Everything optional goes off first, so neither early return below leaves a badge from the
    // row's previous entry.
    for (const Handle<Node>& part : {On, Locked, InUse, Switch, NewTips, red}) {
        SetShown(part, false);
    }
    if (filler) {
        return;
    }
    AquariumController* store = Store();
    if (!store) {
        return;
    }
    const AquariumsConfig& row = *data->config;
    if (store->ShouldDisplayCountDown(row.ID)) {
        SetShown(specialCountDownNode, true);
        endTime = store->GetAquariumEndTime(row.ID);
        // The flag and the end time are set before the first call because UpdateCountDown returns
        // at once without the flag. That call fills the text now instead of leaving it to the
        // repeat.
        updateTimer = true;
        UpdateCountDown();
        repeat = Every(1, 1, {this, &SelectAquariumItem::UpdateCountDown});
    }
    // The selected state is kept as the entry brings it; any other is asked of the store again, so
    // an aquarium unlocked since the list was made now offers the switch.
    if (data->state != AquariumState::eCurrentSelected) {
        data->state = store->AquariumIsUnLock(row.ID) ? AquariumState::eUnlocked : AquariumState::eLocked;
    }
    const bool current = data->state == AquariumState::eCurrentSelected;
    const bool owned = data->state == AquariumState::eUnlocked;
    // The selected aquarium shows On and InUse, an unlocked one On and Switch, and a locked one
    // just Locked.
    SetShown(On, current || owned);
    SetShown(Locked, !current && !owned);
    SetShown(InUse, current);
    SetShown(Switch, owned);
    UiUtils::SetImage(LevelImage.Get(), row.Thumbnail);
    UiUtils::SetImage(AlbumBowlUI_Level.Get(), row.FishTankImg);
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (NameText) {
        NameText->SetText(texts.GetText(row.AquariumsName));
    }
    if (LockedText) {
        LockedText->SetText(
            texts.GetText("aquarium_unlock_level_notice_01", {std::to_string(row.AquariumUnlockLevel)}));
    }
    // The album call comes first, as the count text, the bar and the boxes below all use the
    // collected number. With 3 of 12 the text is "3/12" and the bar stands at 0.25; an empty album
    // gives a bar of 0 without dividing by zero.
    int collected = 0;
    const int total = static_cast<int>(store->GetAlbumExclusiveList(row.ID, collected).size());
    if (Num) {
        Num->SetText(fmt::format("{}/{}", collected, total));
    }
    if (ProgressBody) {
        ProgressBody->SetValue(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f, false);
    }
    bool claimable = false;
    // No box list means nothing to claim, and the red dot stays off.
    if (const std::vector<AquariumBox>* boxes = store->GetAquariumBox(row.ID, collected)) {
        claimable = std::ranges::any_of(*boxes, [](const AquariumBox& box) { return box.isCan; });
    }
    SetShown(red, claimable);
}

void SelectAquariumItem::UpdateCountDown() {
    // A hidden row skips the work but keeps its repeat, so the text catches up at the next tick
    // after it is visible again.
    if (!updateTimer || !specialCountDownNode || !specialCountDownNode->IsActiveInHierarchy()) {
        return;
    }
    const TimeSpan left = TimeSpan::Between(endTime, Clock::LocalNow());
    // At the end the countdown stops its own repeat and hides itself; the rest of the row stays as
    // it was.
    if (left.TotalSeconds() <= 0) {
        updateTimer = false;
        repeat.Stop();
        SetShown(specialCountDownNode, false);
        return;
    }
    if (specialCountDownText) {
        specialCountDownText->SetText(
            TextConfigManager::Instance().GetText("Aquariums_Special_Timer", {TimeTexts::DaysHoursOrClock(left)}));
    }
}

VELMORA_COMPONENT(SelectAquariumItem);

// ---- The selection window ----

float SelectAquariumDialogUI::ScrollOffsetFor(int p) {
    // The first row needs no scrolling, so the header stays in view. Further rows stop 15 units
    // short of their top edge: with a header of 100, a gap of 10 and rows of 200, position 2 would
    // give 100 + 10 + 420 - 15 = 515.
    if (p <= 0) {
        return 0;
    }
    // Item p + 1 is the row of data position p; item 0 is the header.
    return kHeaderHeight + kRowGap + static_cast<float>(p) * (kRowHeight + kRowGap) - 15.0f;
}

void SelectAquariumDialogUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // Fetched at each opening, before BeforeOpen builds the rows from it; the listeners below are
    // set only the first time.
    if (AquariumController* store = Store()) {
        data = store->GetAquariumDatasSpecial();
    }
    if (!isInit) {
        isInit = true;
        if (CloseBtn) {
            CloseBtn->SetListener({this, &SelectAquariumDialogUI::OnClickClose});
        }
        if (FaqBtn) {
            FaqBtn->SetListener({this, [] { Log::Info("SelectAquariumDialog: the help of the list"); }});
            FaqBtn->GetNode().SetActive(false);
        }
    }
}

void SelectAquariumDialogUI::BeforeOpen() {
    LogAquariumViewEvent("SelectAquariumDialog", "ClickEntrance");
    ShowList();
}

void SelectAquariumDialogUI::ShowList() {
    // Each fill takes its own number, and the row callbacks carry it. If fill 4 is still waiting
    // when the window is recycled, the counter moves to 5, and rows that arrive with 4 go back to
    // the pool.
    const int expected = ++filling;
    for (Node* row : made) {
        AASceneObjectPool::RecycleSceneObject(row);
    }
    made.clear();
    rows.clear();
    if (!listContent) {
        return;
    }
    // One empty slot per entry, made before the first request so that every callback finds its
    // place; a null slot means a row still awaited.
    made.assign(data.size(), nullptr);
    // With no entries no callback would come to finish the fill, so it is finished here.
    if (data.empty()) {
        RowsReady();
        return;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        AASceneObjectPool::GetSceneObjectByKey("SelectAquariumItem",
                                               {this, [this, expected, i](Node* row) {
                                                    if (!row) {
                                                        return;
                                                    }
                                                    if (expected != filling || !listContent || i >= made.size()) {
                                                        AASceneObjectPool::RecycleSceneObject(row);
                                                        return;
                                                    }
                                                    // Stored by data position, not by arrival: rows
                                                    // coming in the order 2, 0, 1 still stand as 0, 1,
                                                    // 2.
                                                    made[i] = row;
                                                    if (std::ranges::all_of(made, [](Node* n) { return n; })) {
                                                        RowsReady();
                                                    }
                                                }});
    }
}

void SelectAquariumDialogUI::RowsReady() {
    rows.clear();
    // Stays 0, the top of the list, when no entry is marked as selected.
    int current = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        Node* row = made[i];
        row->SetParent(listContent.Get());
        row->SetLocalPosition({0, 0});
        row->SetScale(1);
        row->SetActive(true);
        // Going through the data in order and moving each row to the end leaves the siblings in
        // data order, even for rows reused from the pool.
        row->SetAsLastSibling();
        auto* item = row->GetComponent<SelectAquariumItem>();
        // A row skipped here is missing from `rows`, so positions in `rows` need not match those
        // in `data` and `made`.
        if (!item) {
            continue;
        }
        item->Bind({this, &SelectAquariumDialogUI::SwitchTo});
        // Comes after the row has its parent and is active: UpdateCountDown returns early for a
        // node that is not active in the hierarchy, and the first countdown text would be left
        // out.
        item->UpdateDate(data[i]);
        rows.push_back(item);
        if (data[i] && data[i]->state == AquariumState::eCurrentSelected) {
            current = static_cast<int>(i);
        }
    }
    if (scroll) {
        // Movement left from an earlier scroll would otherwise carry the content away from the
        // position set next.
        scroll->StopMovement();
        scroll->SetContentPosition({0, ScrollOffsetFor(current)});
    }
    // The layout places the rows in the next frame; the marker and the guide wait for it.
    DelayCallFrames(1, {this, &SelectAquariumDialogUI::PlaceGuideTank});
}

void SelectAquariumDialogUI::PlaceGuideTank() {
    if (guideTank) {
        guideTank->SetActive(false);
        // Both sizes are checked because this runs a frame after it was asked for, and a recycle
        // in between empties `made`. The marker stays hidden if no entry has the unlock level
        // sought.
        for (std::size_t i = 0; i < data.size() && i < made.size(); ++i) {
            if (made[i] && data[i] && data[i]->config && data[i]->config->AquariumUnlockLevel == 21) {
                guideTank->SetActive(true);
                guideTank->SetWorldPosition(made[i]->WorldRect().Center());
            }
        }
    }
    GuideCtrl& guide = GuideCtrl::Instance();
    if (guide.CurrentEventType() == GuideEventType::ChangeTank) {
        LogAquariumViewEvent("Guide", "GuideStep_6");
        // The guide opens only if the current step has data; the log line above is written either
        // way.
        if (const auto step = guide.GetGuideStepData(guide.CurrentStepID())) {
            GameViewController::Instance().ShowGuide(*step);
        }
    }
}

void SelectAquariumDialogUI::SwitchTo(std::shared_ptr<AquariumListItemData> target) {
    // Taps are ignored while the buttons are locked or the window is closing, so one choice cannot
    // start a second switch on the way out.
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    AquariumController* store = Store();
    if (!target || !target->config || !store) {
        return;
    }
    const AquariumsConfig& row = *target->config;
    // Choosing the aquarium already in use just closes the list. The store's id is compared too,
    // in case the entry's state lags behind it.
    if (target->state == AquariumState::eCurrentSelected || row.ID == store->CurrentAquariumID()) {
        CloseView();
        return;
    }
    // A locked aquarium takes the tap and stays as it is: only an owned one can become current.
    if (!store->AquariumIsUnLock(row.ID)) {
        return;
    }
    // Taken before the switch, since afterwards the store's current aquarium is the new one and
    // the loading window could not show where the player came from.
    const AquariumsConfig* old = store->GetCurrentAquariumConfig();
    store->SwitchAquarium(row.ID);
    // Sent after the store has changed, so an observer that asks for the current aquarium gets the
    // new one.
    UIUtil::Broadcast("FishSceneSwitchReady");
    LogAquariumViewEvent("SelectAquariumDialog", "ClickSwitch", fmt::format("targetAquariumId = {}", row.ID));
    UIUtil::Broadcast("FishSceneSwitchStart");
    SelectAquariumLoadingData loading{store, old, target};
    if (CommonBgRoot* root = CommonBgRoot::Instance()) {
        // The lambda keeps its own copy of the loading record, because the callback may run after
        // this method has returned. The loading window and the one-off event both depend on that
        // callback; with no background root, neither happens.
        root->LoadFishScene(row, {this, [loading] {
                                      GameViewController::Instance().ShowView(GameViewConfigEnum::SelectAquariumLoading,
                                                                              loading);
                                      if (GameCtrl* game = GameCtrl::Instance()) {
                                          game->OneOffTriggerEvent(OneOffEventType::ExchangeNewAquarium, true);
                                      }
                                  }});
    }
    // The list stays open under the loading window: it shows the new choice at once.
    for (SelectAquariumItem* item : rows) {
        // Filler rows have no state to refresh and are passed over.
        if (item->Data() && item->Data()->config) {
            item->UpdateDate(item->Data());
        }
    }
}

void SelectAquariumDialogUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    LogAquariumViewEvent("SelectAquariumDialog", "ClickClose");
    CloseView();
}

void SelectAquariumDialogUI::OnRecycle() {
    // Outdates the requests still under way, so their rows return to the pool instead of entering
    // a closed list.
    ++filling;
    for (Node* row : made) {
        // Slots whose row has not arrived are still null.
        if (row) {
            AASceneObjectPool::RecycleSceneObject(row);
        }
    }
    // The pointers must go with the rows: the pool may hand those nodes to someone else, and a
    // marker call still pending then finds nothing to read.
    made.clear();
    rows.clear();
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(SelectAquariumDialogUI);

// ---- The loading window ----

void SelectAquariumLoadingUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    const auto* loading = std::any_cast<SelectAquariumLoadingData>(&record);
    // All parts are checked together, as the lines below read both configs. A record of another
    // type gives a null pointer and leaves the pictures and names untouched.
    hasData = loading && loading->oldAquarium && loading->target && loading->target->config;
    if (!hasData) {
        return;
    }
    const TextConfigManager& texts = TextConfigManager::Instance();
    UIUtil::SetSpriteByKey(Level1.Get(), loading->oldAquarium->FishTankImg);
    UIUtil::SetSpriteByKey(Level2.Get(), loading->target->config->FishTankImg);
    if (NameText1) {
        NameText1->SetText(texts.GetText(loading->oldAquarium->AquariumsName));
    }
    if (NameText2) {
        NameText2->SetText(texts.GetText(loading->target->config->AquariumsName));
    }
}

void SelectAquariumLoadingUI::BeforeOpen() {
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().LogNewbieStep(NewbieStep::guide_exchange_aquarium);
    }
    // A pooled window can be opened again, and a timer left from before would close it too early.
    CancelDelayCall(closing);
    closing = DelayCall(kLifeSeconds, {this, [this] { CloseView(); }});
}

void SelectAquariumLoadingUI::OnRecycle() {
    // Without this, a window recycled before its time was up could be closed by the old timer
    // during its next use.
    CancelDelayCall(closing);
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(SelectAquariumLoadingUI);

} // namespace Velmora
