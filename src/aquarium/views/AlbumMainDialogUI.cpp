#include "aquarium/views/AlbumMainDialogUI.h"

#include <fmt/format.h>

#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "aquarium/views/AlbumRewardBoxItemUI.h"
#include "aquarium/views/AquariumViewLog.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

namespace {

AquariumController* Store() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->Aquarium() : nullptr;
}

} // namespace

void AlbumMainDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound && closeBtn) {
        bound = true;
        closeBtn->SetListener({this, &AlbumMainDialogUI::OnClickClose});
        if (questionBtn) {
            questionBtn->SetListener({this, &AlbumMainDialogUI::OnClickQuestion});
        }
    }
    FillPage();
}

void AlbumMainDialogUI::FillPage() {
    AquariumController* store = Store();
    if (!store) {
        return;
    }
    const int aquariumId = store->CurrentAquariumID();
    int collected = 0;
    entries = store->GetAlbumExclusiveList(aquariumId, collected);
    cellsReady = false;
    boxesPaid = false;
    FillBoxes(aquariumId, collected, static_cast<int>(entries.size()));
    // Seen now: the store forgets the marks, the cards keep them until the next opening.
    store->RemoveAlbumNew(entries);
    const int total = static_cast<int>(entries.size());
    if (const AquariumsConfig* row = store->GetAquariumConfig(aquariumId); row && titleTxt) {
        titleTxt->SetText(TextConfigManager::Instance().GetText(row->AquariumsName));
    }
    if (countTxt) {
        countTxt->SetText(fmt::format("{}/{}", collected, total));
    }
    if (progress) {
        progress->SetValue(Progress(collected, total), false);
    }
    if (!cellParent) {
        CellsReady();
        return;
    }
    for (AlbumFishItemUICtrl* cell : cells) {
        cell->Clear();
    }
    cells.clear();
    AASceneObjectPool::RecycleAllChildren(cellParent.Get());
    requested = total;
    if (total == 0) {
        CellsReady();
        return;
    }
    for (int i = 0; i < total; ++i) {
        AASceneObjectPool::GetSceneObjectByKey("AlbumFishItemUICtrl",
                                               {this, [this](Node* made) {
                                                    if (!made || !cellParent) {
                                                        return;
                                                    }
                                                    made->SetParent(cellParent.Get());
                                                    made->SetLocalPosition({0, 0});
                                                    made->SetRotation(0);
                                                    made->SetScale(1);
                                                    made->SetActive(true);
                                                    if (auto* cell = made->GetComponent<AlbumFishItemUICtrl>()) {
                                                        cells.push_back(cell);
                                                    }
                                                    if (static_cast<int>(cells.size()) == requested) {
                                                        CellsReady();
                                                    }
                                                }});
    }
}

void AlbumMainDialogUI::CellsReady() {
    for (int i = 0; i < static_cast<int>(cells.size()) && i < static_cast<int>(entries.size()); ++i) {
        cells[i]->Init(entries[i]);
    }
    cellsReady = true;
    FreeInput();
}

void AlbumMainDialogUI::BeforeOpen() {
    if (AquariumController* store = Store()) {
        LogAquariumViewEvent("AlbumMainDialog", "ClickEntrance",
                             fmt::format("AquariumId : {}", store->CurrentAquariumID()));
    }
    DelayCall(kBoxCheckDelay, {this, &AlbumMainDialogUI::CheckBoxReward});
}

void AlbumMainDialogUI::FillBoxes(int aquariumId, int collected, int total) {
    for (const Handle<AlbumRewardBoxItemUI>& view : boxObjs) {
        if (view) {
            view->HideTips();
            view->GetNode().SetActive(false);
        }
    }
    boxes.clear();
    AquariumController* store = Store();
    const std::vector<AquariumBox>* rows = store ? store->GetAquariumBox(aquariumId, collected) : nullptr;
    if (!rows) {
        return;
    }
    if (rows->size() > boxObjs.size()) {
        Log::Warning(fmt::format("[AlbumMainDialogUI]: aquarium {} has {} boxes, the bar shows {}", aquariumId,
                                 rows->size(), boxObjs.size()));
    }
    for (std::size_t i = 0; i < rows->size() && i < boxObjs.size(); ++i) {
        AlbumRewardBoxItemUI* box = boxObjs[i].Get();
        if (!box) {
            continue;
        }
        box->GetNode().SetActive(true);
        box->UpdateData((*rows)[i], total, collected, {this, &AlbumMainDialogUI::TipShown},
                        {this, &AlbumMainDialogUI::CheckBoxReward});
        boxes.push_back(box);
    }
}

void AlbumMainDialogUI::TipShown(AlbumRewardBoxItemUI* shown) {
    for (AlbumRewardBoxItemUI* box : boxes) {
        if (box != shown) {
            box->HideTips();
        }
    }
}

void AlbumMainDialogUI::CheckBoxReward() {
    if (IsClosing()) {
        return;
    }
    for (AlbumRewardBoxItemUI* box : boxes) {
        if (box->CheckBoxReward()) {
            return;
        }
    }
    boxesPaid = true;
    FreeInput();
}

void AlbumMainDialogUI::FreeInput() {
    if (inputMask && cellsReady && boxesPaid) {
        inputMask->SetActive(false);
    }
}

void AlbumMainDialogUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void AlbumMainDialogUI::OnClickQuestion() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    GameViewController::Instance().ShowAlbumFaqUI();
}

void AlbumMainDialogUI::OnRecycle() {
    for (AlbumFishItemUICtrl* cell : cells) {
        cell->Clear();
    }
    cells.clear();
    entries.clear();
    if (cellParent) {
        AASceneObjectPool::RecycleAllChildren(cellParent.Get());
    }
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(AlbumMainDialogUI);

} // namespace Velmora
