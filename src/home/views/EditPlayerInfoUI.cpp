/*
 * Runs the profile editor, from the record passed on opening to the name and avatar handed back on
 * confirming. `InitExternalData` takes the record, binds the controls once and calls `Refresh`,
 * which marks the current avatar and loads the nickname. Taps on the grid change only the
 * `selected` flags in `cells`, and `Confirm` reads the choice from them through `SelectedHeadID`.
 * Views and `cells` are paired by index, so both must keep the same order.
 */
#include "home/views/EditPlayerInfoUI.h"

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/NameLibrary.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void SetHeadPortrait(SpriteImage* image, int headID) {
    if (!image || headID <= 0) {
        return;
    }
    // The avatar id is looked up as an item id. A row that comes back with a different `ID` counts
    // as missing.
    const ItemConfig row = ItemConfigMgr::GetItemConfig(headID);
    if (row.ID == headID && !row.IconName.empty()) {
        UIUtil::SetSpriteByKey(image, row.IconName);
    }
}

// ---- A cell ----

void ProfileIconCellView::SetData(const ProfileIconCellViewData& cell, Action<int> click) {
    headID = cell.headID;
    onClick = std::move(click);
    SetHeadPortrait(icon.Get(), headID);
    Refresh(cell.selected);
}

// Touches only the mark, so a change of selection does not load the portrait again.
void ProfileIconCellView::Refresh(bool selected) {
    if (selectMark) {
        selectMark->SetActive(selected);
    }
}

void ProfileIconCellView::OnClick() {
    if (onClick) {
        onClick(headID);
    }
}

// ---- The window ----

bool EditPlayerInfoUI::Drawable(char32_t c) const {
    const auto* label = nameField ? dynamic_cast<const Label*>(nameField->display.Get()) : nullptr;
    // One font with the glyph is enough, and null entries are passed over. If the chain has no
    // usable font, the character is refused.
    for (const FontRef& font : Font::Chain(label ? label->font : std::string())) {
        if (font && font->HasGlyph(c)) {
            return true;
        }
    }
    return false;
}

void EditPlayerInfoUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    // The pointer form of `any_cast` gives null for another type instead of throwing, so
    // unexpected data leaves the earlier record in place.
    if (const auto* record = std::any_cast<std::shared_ptr<EditProfileUIData>>(&data)) {
        uiData = *record;
    }
    // Opening the window again skips this block; otherwise `onValueChanged` would gain another
    // subscription each time.
    if (!bound) {
        bound = true;
        if (confirmBtn) {
            confirmBtn->SetListener({this, &EditPlayerInfoUI::Confirm});
        }
        if (nameField) {
            nameField->characterLimit = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Profile_Name_CharLimit);
            // A character that no font can draw would show as an empty box: it is refused as it is typed.
            nameField->characterFilter = [this](char32_t c) { return OnValidateInput(c) && Drawable(c); };
            nameField->onValueChanged.Add(this, &EditPlayerInfoUI::OnValueChanged);
        }
        if (cellTemplate) {
            cellTemplate->SetActive(false);
        }
    }
    Refresh();
}

void EditPlayerInfoUI::Refresh() {
    // The avatar table is read while the list is empty; later refreshes reuse the list and only
    // reset its flags.
    if (cells.empty()) {
        for (const PlayerHeadImgConfig& row : HeadLibraryMgr::GetAllConfigs()) {
            cells.push_back({row.ID});
        }
    }
    const int current = uiData && uiData->getCurrentHeadID ? uiData->getCurrentHeadID() : 0;
    for (ProfileIconCellViewData& cell : cells) {
        // Drops any unconfirmed pick from an earlier opening. With ids 1, 2, 3 and current 2, only
        // the second cell is marked; with no record, `current` is 0.
        cell.selected = cell.isCurrent = cell.headID == current;
    }
    for (std::size_t i = 0; i < cells.size() && cellTemplate; ++i) {
        ProfileIconCellView* view = cellViews.Show(i, *cellTemplate, cellContainer ? *cellContainer : GetNode());
        if (!view) {
            break;
        }
        view->SetData(cells[i], {this, &EditPlayerInfoUI::OnSelect});
    }
    const std::string name = uiData && uiData->getNickName ? uiData->getNickName() : std::string();
    if (nameField) {
        nameField->SetText(name, false);
    }
    // Called directly so the confirm button follows the loaded name. The text is read back from
    // the field because that is what `Confirm` will use.
    OnValueChanged(nameField ? nameField->Text() : name);
}

void EditPlayerInfoUI::OnSelect(int headID) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Every cell is rewritten, so the previous pick loses its mark: going from 2 to 3 clears
        // the second cell and marks the third. The stored avatar stays unchanged until `Confirm`.
        cells[i].selected = cells[i].isCurrent = cells[i].headID == headID;
        // There can be fewer views than cells, as `Refresh` stops at the first view it cannot get.
        if (i < cellViews.Rows().size() && cellViews.Rows()[i]) {
            cellViews.Rows()[i]->Refresh(cells[i].selected);
        }
    }
    UIUtil::PlayClickSound();
}

void EditPlayerInfoUI::OnValueChanged(const std::string& text) {
    if (confirmBtn) {
        confirmBtn->interactable = !text.empty();
    }
}

int EditPlayerInfoUI::SelectedHeadID() const {
    for (const ProfileIconCellViewData& cell : cells) {
        if (cell.selected) {
            return cell.headID;
        }
    }
    // No cell matches the stored avatar: keep it.
    return uiData && uiData->getCurrentHeadID ? uiData->getCurrentHeadID() : 0;
}

void EditPlayerInfoUI::Confirm() {
    const std::string name = nameField ? nameField->Text() : std::string();
    // Checked here as well as on the button, so an empty name is refused however this method is
    // reached, and the window stays open.
    if (name.empty()) {
        return;
    }
    if (uiData && uiData->onConfirm) {
        // Runs before the broadcast, so that listeners rereading the profile can find the new
        // values. Without a callback the window still closes and broadcasts.
        uiData->onConfirm(name, SelectedHeadID());
    }
    CloseView();
    UIUtil::Broadcast("user_info_refresh");
}

VELMORA_COMPONENT(ProfileIconCellView);
VELMORA_COMPONENT(EditPlayerInfoUI);

} // namespace Velmora
