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
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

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
        if (exclusiveTab) {
            exclusiveTab->Subscribe({this, [this](bool on) {
                                         if (on) {
                                             ChangeExclusive(true);
                                         }
                                     }});
        }
        if (uniqueTab) {
            uniqueTab->Subscribe({this, [this](bool on) {
                                      if (on) {
                                          ChangeUnique(true);
                                      }
                                  }});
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
    exclusiveList = store->GetAlbumExclusiveList(aquariumId, collected);
    uniqueList = store->GetAlbumUniqueList();
    shownList = nullptr;
    isChangeNum = false;
    cellsReady = false;
    boxesPaid = false;
    const int total = static_cast<int>(exclusiveList.size());
    FillBoxes(aquariumId, collected, total);
    if (const AquariumsConfig* row = store->GetAquariumConfig(aquariumId); row && titleTxt) {
        titleTxt->SetText(TextConfigManager::Instance().GetText(row->AquariumsName));
    }
    if (countTxt) {
        countTxt->SetText(fmt::format("{}/{}", collected, total));
    }
    if (progress) {
        progress->SetValue(Progress(collected, total), false);
    }
    // The own tab opens without its click.
    isPalyAudio = false;
    if (exclusiveTab) {
        exclusiveTab->SetIsOnWithoutNotify(true);
    }
    if (uniqueTab) {
        uniqueTab->SetIsOnWithoutNotify(false);
    }
    ChangeUnique(false);
    ChangeExclusive(true);
    isPalyAudio = true;
}

void AlbumMainDialogUI::ChangeExclusive(bool on) {
    if (!on || shownList == &exclusiveList) {
        return;
    }
    if (isPalyAudio) {
        SoundConfigManager::PlayAudio("au_common_click");
    }
    if (exclusiveTab) {
        exclusiveTab->GetNode().SetAsLastSibling();
    }
    FillCards(exclusiveList);
}

void AlbumMainDialogUI::ChangeUnique(bool on) {
    if (!on || shownList == &uniqueList) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uniqueTab) {
        uniqueTab->GetNode().SetAsLastSibling();
    }
    FillCards(uniqueList);
}

void AlbumMainDialogUI::FillCards(const std::vector<AlbumMainDialogData>& list) {
    shownList = &list;
    // Seen now: the store forgets the marks, the cards keep them until the next opening.
    if (AquariumController* store = Store()) {
        store->RemoveAlbumNew(list);
    }
    const int filling = ++cardFilling;
    for (AlbumFishItemUICtrl* cell : cells) {
        cell->Clear();
    }
    cells.clear();
    if (!cellParent) {
        CellsReady();
        return;
    }
    AASceneObjectPool::RecycleAllChildren(cellParent.Get());
    // A tab starts at its first row.
    cellParent->SetAnchoredPosition({0, 0});
    requested = static_cast<int>(list.size());
    if (requested == 0) {
        CellsReady();
        return;
    }
    for (int i = 0; i < requested; ++i) {
        AASceneObjectPool::GetSceneObjectByKey("AlbumFishItemUICtrl",
                                               {this, [this, filling](Node* made) {
                                                    if (!made) {
                                                        return;
                                                    }
                                                    if (!cellParent || filling != cardFilling) {
                                                        AASceneObjectPool::RecycleSceneObject(made);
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
    const std::vector<AlbumMainDialogData>& list = shownList ? *shownList : exclusiveList;
    for (int i = 0; i < static_cast<int>(cells.size()) && i < static_cast<int>(list.size()); ++i) {
        cells[i]->Init(list[i], {this, &AlbumMainDialogUI::DetailClosed});
    }
    // Cards the pool hands back sit where the grid last put them for the other tab: the grid places them anew.
    if (cellParent) {
        if (auto* grid = cellParent->GetComponent<GridLayout>()) {
            grid->ApplyLayout(true);
        }
    }
    cellsReady = true;
    FreeInput();
}

void AlbumMainDialogUI::DetailClosed(bool changed) {
    if (changed) {
        isChangeNum = true;
    }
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

void AlbumMainDialogUI::BeforeClose() {
    UIWindowBase::BeforeClose();
    // The live aquarium takes up the moves of the detail windows only now.
    if (isChangeNum) {
        isChangeNum = false;
        if (AquariumController* store = Store()) {
            UIUtil::Broadcast("aquarium_restart", store->CurrentAquariumID());
        }
    }
}

void AlbumMainDialogUI::OnRecycle() {
    ++cardFilling;
    for (AlbumFishItemUICtrl* cell : cells) {
        cell->Clear();
    }
    cells.clear();
    exclusiveList.clear();
    uniqueList.clear();
    shownList = nullptr;
    if (cellParent) {
        AASceneObjectPool::RecycleAllChildren(cellParent.Get());
    }
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(AlbumMainDialogUI);

} // namespace Velmora
