#pragma once

#include "data/config/ConfigRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class Animator;
class Button;
class CharacterCtrl;
class FishingMainDialogUI;
class Label;
class SpriteImage;

/// One character of the fishing window's picker: its portrait, the level that brings it, a lock over it until it is
/// owned and seen, and the mark of the one on the boat. A tap on an owned character puts it on the boat; on any
/// other it closes the picker. A character won but not yet seen opens its lock the first time the picker shows it.
class CharacterItemUI : public Component {
public:
    static constexpr float kUnlockSeconds = 1.15f;

    Handle<Button> btn;
    Handle<Label> LevelText;
    Handle<SpriteImage> imageIcon;
    Handle<SpriteImage> imageIconSelected;
    Handle<Node> LockRoot;
    Handle<Animator> LockAnim;
    Handle<Node> SelectNode;
    VELMORA_FIELDS(btn, LevelText, imageIcon, imageIconSelected, LockRoot, LockAnim, SelectNode)

    void Init(const CharacterConfig& row, FishingMainDialogUI* window);
    void RefreshUI();
    void ShowUnlock();
    void SetButtonState(bool enable);
    int CharacterID() const { return CharCfg.CharacterID; }

private:
    void OnClicked();
    Routine UnlockAnim();
    CharacterCtrl* Characters() const;

    CharacterConfig CharCfg;
    Handle<FishingMainDialogUI> fishingUI;
};

} // namespace Velmora
