#include "aquarium/views/AlbumMainDialogUI.h"

#include <fmt/format.h>

#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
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
    if (inputMask) {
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
