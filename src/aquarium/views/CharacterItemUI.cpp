/*
 * Draws one picker entry from a config row and the character controller's state, and sends taps on
 * to the fishing window. Init must come first, as it stores the row and window the other methods
 * read. RefreshUI works everything out afresh from the controller, so it can be called after any
 * change, and the unlock routine ends with it.
 */
#include "aquarium/views/CharacterItemUI.h"

#include "aquarium/logic/CharacterCtrl.h"
#include "aquarium/views/FishingMainDialogUI.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/AssetLookup.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

CharacterCtrl* CharacterItemUI::Characters() const {
    return GameCtrl::Instance() ? GameCtrl::Instance()->Character() : nullptr;
}

void CharacterItemUI::Init(const CharacterConfig& row, FishingMainDialogUI* window) {
    CharCfg = row;
    fishingUI = window;
    if (imageIcon) {
        imageIcon->sprite = AssetLookup::FindSprite(row.IconName);
    }
    if (imageIconSelected) {
        // The chosen portrait is found by suffix: an IconName of "cat" uses "cat" and "cat_d".
        // RefreshUI shows one of the two at a time.
        imageIconSelected->sprite = AssetLookup::FindSprite(row.IconName + "_d");
    }
    if (LevelText) {
        LevelText->SetText(
            TextConfigManager::Instance().GetText("Level_Up_Title_C", {std::to_string(row.UnlockLevel)}));
    }
    if (btn) {
        btn->SetListener({this, &CharacterItemUI::OnClicked});
    }
    RefreshUI();
}

void CharacterItemUI::OnClicked() {
    const CharacterCtrl* characters = Characters();
    FishingMainDialogUI* window = fishingUI.Get();
    if (!window) {
        return;
    }
    if (!characters || !characters->HasCharacter(CharCfg.CharacterID)) {
        window->CloseCharacterUI();
        return;
    }
    window->OnSelectCharacter(CharCfg);
    RefreshUI();
}

void CharacterItemUI::RefreshUI() {
    const CharacterCtrl* characters = Characters();
    const bool owned = characters && characters->HasCharacter(CharCfg.CharacterID);
    const bool chosen = characters && characters->CurChar() == CharCfg.CharacterID;
    if (SelectNode) {
        SelectNode->SetActive(chosen);
    }
    if (imageIconSelected) {
        imageIconSelected->GetNode().SetActive(chosen);
    }
    if (imageIcon) {
        imageIcon->GetNode().SetActive(!chosen);
    }
    if (LockRoot) {
        // The lock also covers an owned character that is still new, until UnlockAnim has run. The
        // controller is not null on the right side, because owned is false without it.
        LockRoot->SetActive(!owned || characters->IsNewCharacter(CharCfg.CharacterID));
    }
    // The level that brings it says something only while it is still to come.
    if (LevelText) {
        LevelText->GetNode().SetActive(!owned);
    }
}

void CharacterItemUI::ShowUnlock() {
    if (LockRoot) {
        StartRoutine(UnlockAnim());
    }
}

Routine CharacterItemUI::UnlockAnim() {
    CharacterCtrl* characters = Characters();
    // A character that is not new gets no animation, only a refresh, so ShowUnlock may be called
    // for any entry.
    if (!characters || !characters->IsNewCharacter(CharCfg.CharacterID)) {
        RefreshUI();
        co_return;
    }
    SoundConfigManager::PlayAudio("au_common_unlock");
    LockRoot->SetActive(true);
    if (LockAnim) {
        LockAnim->Play("Open");
    }
    // The new mark must go before the closing RefreshUI, which would otherwise put the lock back.
    // A second ShowUnlock during the wait also finds no mark and plays nothing.
    characters->RemoveNewTip(CharCfg.CharacterID);
    co_await Seconds(kUnlockSeconds);
    // Checked again after the wait, since the node may have gone in the meantime.
    if (LockRoot) {
        LockRoot->SetActive(false);
    }
    RefreshUI();
}

void CharacterItemUI::SetButtonState(bool enable) {
    // A locked character takes taps too, while the window does: its tap closes the picker.
    if (btn) {
        btn->interactable = enable;
    }
}

VELMORA_COMPONENT(CharacterItemUI);

} // namespace Velmora
