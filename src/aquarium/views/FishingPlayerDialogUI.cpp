/*
 * Plays the angler's animations and runs its speech bubble. The idle flag gates the tap: SetIdle
 * raises it, a cast or the move out lowers it, and OnTouch answers while it is up and no earlier
 * touch is still playing. Timed steps are kept as handles in one list, so that CloseAllTips and
 * ShowTips can stop what is still pending. A catch's line leads on to the special line that Init
 * or the latest cast fetched.
 */
#include "aquarium/views/FishingPlayerDialogUI.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

std::string FishingPlayerDialogUI::SkinFor(const AquariumsConfig* aquarium) {
    if (aquarium && aquarium->UnLockType == 1) {
        const std::string& own = aquarium->NpcSkinName;
        // A name of blanks alone counts as none and falls through to the default. Otherwise both
        // ends are trimmed: with two leading blanks, "abc" and a line break, first is 2, the last
        // kept index is 4, and substr(2, 3) gives "abc".
        const size_t first = own.find_first_not_of(" \t\r\n");
        if (first != std::string::npos) {
            return own.substr(first, own.find_last_not_of(" \t\r\n") - first + 1);
        }
    }
    return kDefaultSkin;
}

void FishingPlayerDialogUI::Init(AquariumFishingController* fishing, int aquarium, const CharacterConfig& row) {
    controller = fishing;
    aquariumsID = aquarium;
    charConfig = row;
    const AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    if (skeleton) {
        // Without a store the config is null, and SkinFor answers the default skin.
        skeleton->SetSkin(SkinFor(store ? store->GetAquariumConfig(aquarium) : nullptr));
    }
    if (skeletonBtn) {
        skeletonBtn->SetListener({this, &FishingPlayerDialogUI::OnTouch});
    }
    specialKey = controller ? controller->GetFishEpicOrNewSpeekKey(aquariumsID) : std::string{};
}

void FishingPlayerDialogUI::Play(const std::string& animation, bool loop) {
    if (skeleton) {
        skeleton->SetAnimation(0, animation, loop);
    }
}

void FishingPlayerDialogUI::Later(float seconds, Action<> call) {
    // Finished handles are dropped before each new one, so the list does not grow with every tap.
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    routines.push_back(After(seconds, std::move(call)));
}

void FishingPlayerDialogUI::HideTips() {
    // The bubble node goes off in this same call, so no fade is waited for, unlike in
    // CloseAllTips.
    if (tipsAnim) {
        tipsAnim->PlayAtEnd("Close");
    }
    if (Tips) {
        Tips->SetActive(false);
    }
}

void FishingPlayerDialogUI::PlayMoveIn() {
    HideTips();
    if (playerAnim) {
        playerAnim->Play("Start");
    }
    Play("Corv4_Ruhua", false);
}

void FishingPlayerDialogUI::PlayMoveOut() {
    CloseAllTips();
    isIdle = false;
    if (playerAnim) {
        playerAnim->Play("Close");
    }
    Play("Corv4_Ruhua", false);
}

void FishingPlayerDialogUI::SetIdle() {
    isTouching = false;
    Play("Corv4_Idle", true);
    isIdle = true;
}

void FishingPlayerDialogUI::OnTouch() {
    if (!isIdle || isTouching) {
        return;
    }
    SoundConfigManager::PlayAudio(charConfig.ClickAudio);
    isTouching = true;
    Play("Corv4_Touch", false);
    // SetIdle ends the touch: it clears isTouching and starts the idle loop again, which lets the
    // next tap through.
    Later(kTouchSeconds, {this, &FishingPlayerDialogUI::SetIdle});
}

float FishingPlayerDialogUI::Fishing(bool isNorl) {
    // Asked again at each cast, because ShowNextTips says this key after the catch's own line.
    specialKey = controller ? controller->GetFishEpicOrNewSpeekKey(aquariumsID) : std::string{};
    isIdle = false;
    isTouching = false;
    SoundConfigManager::PlayAudio(isNorl ? "au_fishing_short" : "au_fishing_long");
    Play(isNorl ? "Corv4_Start" : "Corv4_Start2", false);
    return isNorl ? normWaitTime : specialWaitTime;
}

void FishingPlayerDialogUI::FishingEnd() {
    Play("Corv4_Over", false);
}

void FishingPlayerDialogUI::ShowBubble(const std::string& key, bool animated) {
    if (!Tips) {
        return;
    }
    if (text) {
        text->SetText(TextConfigManager::Instance().GetText(key));
    }
    Tips->SetActive(true);
    // Counts bubbles put up, so a call that returned above for want of a Tips node adds nothing.
    ++linesShown;
    if (animated && tipsAnim) {
        tipsAnim->Play("Open");
    }
}

void FishingPlayerDialogUI::ShowTips(const std::string& key) {
    if (Tips && Tips->IsActiveSelf()) {
        // The pending steps belong to the line being replaced; left running, they would close the
        // new bubble or put the special line over it.
        for (RoutineHandle& routine : routines) {
            routine.Stop();
        }
        routines.clear();
        Tips->SetActive(false);
    }
    ShowBubble(key, false);
    if (tipsAnim) {
        tipsAnim->PlayAtEnd("Open");
    }
}

void FishingPlayerDialogUI::ShowGetTips() {
    const std::string key = controller ? controller->GetFishSpeekKey() : std::string{};
    if (!key.empty()) {
        std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
        routines.push_back(StartRoutine(ShowGetTip(key)));
    }
}

Routine FishingPlayerDialogUI::ShowGetTip(std::string key) {
    ShowBubble(key, true);
    co_await Seconds(3.0f);
    if (tipsAnim) {
        tipsAnim->Play("Close");
    }
    co_await Seconds(kBubbleSeconds);
    if (Tips) {
        Tips->SetActive(false);
    }
    co_await NextFrame();
    ShowNextTips();
}

void FishingPlayerDialogUI::ShowNextTips() {
    if (!specialKey.empty()) {
        ShowBubble(specialKey, true);
    }
}

void FishingPlayerDialogUI::CloseAllTips() {
    // Stopped before the closing step is queued below, so that this step is the one left in the
    // list.
    for (RoutineHandle& routine : routines) {
        routine.Stop();
    }
    routines.clear();
    if (!Tips || !Tips->IsActiveSelf()) {
        return;
    }
    if (tipsAnim) {
        tipsAnim->Play("Close");
    }
    Later(kBubbleSeconds, {this, [this] {
                               if (Tips) {
                                   Tips->SetActive(false);
                               }
                           }});
}

VELMORA_COMPONENT(FishingPlayerDialogUI);

} // namespace Velmora
