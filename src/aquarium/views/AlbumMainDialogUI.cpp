/*
 * Runs the album window: two tabs of entries cut into rows for a recycled list, and a bar with
 * reward boxes. FillPage reads the page from the store for one opening; the tabs then just switch
 * which cut list currList points at, and the list asks OnGetItemByIndex to fill the rows it shows.
 * Input is freed once the first rows are set and CheckBoxReward finds no box left to pay. Changes
 * made in the detail windows are gathered in one flag and broadcast when the window closes.
 */
#include "aquarium/views/AlbumMainDialogUI.h"

#include <fmt/format.h>

#include "aquarium/views/AlbumFishItemUI.h"
#include "aquarium/views/AlbumRewardBoxItemUI.h"
#include "aquarium/views/AquariumViewLog.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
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

/// The entries in their order, `count` to a row.
std::vector<std::vector<AlbumMainDialogData>> CutIntoRows(const std::vector<AlbumMainDialogData>& entries, int count) {
    std::vector<std::vector<AlbumMainDialogData>> rows;
    // With 12 entries and 5 to a row this gives rows of 5, 5 and 2; no entries give no rows. The
    // count must be above zero or the loop would not advance; AlbumRowLayout gives at least 2.
    for (size_t i = 0; i < entries.size(); i += static_cast<size_t>(count)) {
        const size_t end = std::min(entries.size(), i + static_cast<size_t>(count));
        rows.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(i),
                          entries.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return rows;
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
    // The row length depends on the width of the area, so the layout comes before the cutting.
    layout = AlbumRowLayout::For(entryArea ? entryArea->Size().x : 0);
    exclusiveList_view = CutIntoRows(exclusiveList, layout.count);
    uniqueList_view = CutIntoRows(uniqueList, layout.count);
    // The pointer is cleared because ChangeExclusive does nothing when its list is already the
    // current one, and a new opening must show its fresh rows.
    currList = nullptr;
    isChangeNum = false;
    cellsReady = false;
    boxesPaid = false;
    const int total = static_cast<int>(exclusiveList.size());
    FillBoxes(aquariumId, collected, total);
    if (const AquariumsConfig* row = store->GetAquariumConfig(aquariumId); row && titleTxt) {
        titleTxt->SetText(TextConfigManager::Instance().GetText(row->AquariumsName));
    }
    ShowBanner(aquariumId);
    if (countTxt) {
        countTxt->SetText(fmt::format("{}/{}", collected, total));
    }
    if (progress) {
        progress->SetValue(Progress(collected, total), false);
    }
    // The own tab opens without its click.
    isPalyAudio = false;
    // Set without notice, so the subscribed handlers stay quiet and the explicit calls below do
    // the switch once.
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

void AlbumMainDialogUI::ShowBanner(int aquariumId) {
    SpriteImage* image = banner.Get();
    const AquariumsConfig* row = Store() ? Store()->GetAquariumConfig(aquariumId) : nullptr;
    if (!image) {
        return;
    }
    // Hidden until the picture arrives, so that a missing row, an empty key or a failed load shows
    // no banner instead of the previous aquarium's.
    image->GetNode().SetActive(false);
    if (!row || row->BannerThumbnail.empty()) {
        return;
    }
    const Handle<SpriteImage> target = image;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(row->BannerThumbnail, {this, [target](SpriteRef sprite, std::string) {
                                                                            // The image is checked again here, since it may be
                                                                            // gone by the time the load answers.
                                                                            if (target && sprite) {
                                                                                target->sprite = std::move(sprite);
                                                                                // Fits itself to the picture.
                                                                                target->GetNode().SetActive(true);
                                                                            }
                                                                        }});
}

void AlbumMainDialogUI::ChangeExclusive(bool on) {
    // A call for the tab already shown is dropped, which spares the click sound and a refill of
    // the list.
    if (!on || currList == &exclusiveList_view) {
        return;
    }
    if (isPalyAudio) {
        SoundConfigManager::PlayAudio("au_common_click");
    }
    if (exclusiveTab) {
        exclusiveTab->GetNode().SetAsLastSibling();
    }
    ShowRows(exclusiveList, exclusiveList_view);
}

void AlbumMainDialogUI::ChangeUnique(bool on) {
    if (!on || currList == &uniqueList_view) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uniqueTab) {
        uniqueTab->GetNode().SetAsLastSibling();
    }
    ShowRows(uniqueList, uniqueList_view);
}

const std::vector<std::vector<AlbumMainDialogData>>& AlbumMainDialogUI::ShownRows() const {
    // A static empty list, so the returned reference stays valid when no tab is shown.
    static const std::vector<std::vector<AlbumMainDialogData>> none;
    return currList ? *currList : none;
}

void AlbumMainDialogUI::ShowRows(const std::vector<AlbumMainDialogData>& entries,
                                 const std::vector<std::vector<AlbumMainDialogData>>& rows) {
    // Set before the list is touched, because OnGetItemByIndex reads it to fill the rows.
    currList = &rows;
    // Seen now: the store forgets the marks, the cards keep them until the next opening.
    if (AquariumController* store = Store()) {
        store->RemoveAlbumNew(entries);
    }
    if (list) {
        if (!listReady) {
            listReady = true;
            list->AddTemplate({this, [](Node& parent) { return Assets::Instantiate("AlbumFishItemUICtrl", &parent); }});
            list->bind = {this, &AlbumMainDialogUI::OnGetItemByIndex};
        }
        // A tab starts at its first row.
        list->SetCount(static_cast<int>(rows.size()));
        list->RefreshShown();
    }
    cellsReady = true;
    FreeInput();
}

void AlbumMainDialogUI::OnGetItemByIndex(Node& row, int index) {
    auto* view = row.GetComponent<AlbumFishItemUICtrl>();
    if (!view || !currList || index < 0 || index >= static_cast<int>(currList->size())) {
        return;
    }
    // Init builds the cards, so it has to precede UpdateDate; a row reused for another index keeps
    // its cards.
    if (!view->IsInit()) {
        view->Init(layout, {this, &AlbumMainDialogUI::DetailClosed});
    }
    row.SetName("Row" + std::to_string(index));
    view->UpdateDate((*currList)[static_cast<size_t>(index)]);
}

void AlbumMainDialogUI::DetailClosed(bool changed) {
    // The flag sticks: a detail closed later without a change does not undo an earlier one.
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
    // All slots are put away first, since this aquarium may have fewer boxes than the last one
    // shown.
    for (const Handle<AlbumRewardBoxItemUI>& view : boxObjs) {
        if (view) {
            view->HideTips();
            view->GetNode().SetActive(false);
        }
    }
    Boxs.clear();
    AquariumController* store = Store();
    const std::vector<AquariumBox>* rows = store ? store->GetAquariumBox(aquariumId, collected) : nullptr;
    if (!rows) {
        return;
    }
    if (rows->size() > boxObjs.size()) {
        Log::Warning(fmt::format("[AlbumMainDialogUI]: aquarium {} has {} boxes, the bar shows {}", aquariumId,
                                 rows->size(), boxObjs.size()));
    }
    // Row i goes to slot i. With 5 rows and 4 slots the fifth is not shown, and a missing slot
    // skips its row without shifting the others.
    for (std::size_t i = 0; i < rows->size() && i < boxObjs.size(); ++i) {
        AlbumRewardBoxItemUI* box = boxObjs[i].Get();
        if (!box) {
            continue;
        }
        box->GetNode().SetActive(true);
        box->UpdateData((*rows)[i], total, collected, {this, &AlbumMainDialogUI::TipShown},
                        {this, &AlbumMainDialogUI::CheckBoxReward});
        // Boxs holds just the slots in use, so the tips and the payout check pass over the hidden
        // ones.
        Boxs.push_back(box);
    }
}

void AlbumMainDialogUI::TipShown(AlbumRewardBoxItemUI* shown) {
    for (AlbumRewardBoxItemUI* box : Boxs) {
        if (box != shown) {
            box->HideTips();
        }
    }
}

// Takes one box at a time: the first to answer true ends the pass, and the box was given this
// method as a callback, so a later pass can go on with the next. A pass with no such box, or with
// no boxes at all, marks them as paid.
void AlbumMainDialogUI::CheckBoxReward() {
    if (IsClosing()) {
        return;
    }
    for (AlbumRewardBoxItemUI* box : Boxs) {
        if (box->CheckBoxReward()) {
            return;
        }
    }
    boxesPaid = true;
    FreeInput();
}

// The two conditions can be met in either order, so both places that set one call this.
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
        // Cleared before the broadcast, so a reused window does not send it again for old moves.
        isChangeNum = false;
        if (AquariumController* store = Store()) {
            UIUtil::Broadcast("aquarium_restart", store->CurrentAquariumID());
        }
    }
}

void AlbumMainDialogUI::OnRecycle() {
    // The cards give back their fish while the list still has its rows, so this walk comes before
    // the count drops to zero.
    if (list) {
        for (const RecyclingList::Row& shown : list->ShownRows()) {
            if (auto* row = shown.node ? shown.node->GetComponent<AlbumFishItemUICtrl>() : nullptr) {
                row->Clear();
            }
        }
        list->SetCount(0);
    }
    exclusiveList.clear();
    uniqueList.clear();
    exclusiveList_view.clear();
    uniqueList_view.clear();
    // It points at one of the lists just cleared, and a null makes a late row request return
    // early.
    currList = nullptr;
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(AlbumMainDialogUI);

} // namespace Velmora
