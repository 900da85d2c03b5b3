#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class CanvasGroup;
class Label;
class Slider;

/// The detail of one caught fish, opened from its album card with the card's entry (or a fish id): the fish idling on
/// its stage, its name, its rarity label (indexed by colour type), its line of description, its copies in the bag and
/// in the current aquarium, the aquarium's fill, and the two moves: one copy to the bag, one copy back into the
/// aquarium, each move shown by the window's "Back" or "Enter" unless one of them is playing. However the window
/// closes, its "Close" plays first, and then the card hears whether the aquarium's copies changed.
class AlbumDetailDialogUI : public UIWindowBase {
public:
    /// By colour type: unique, common, rare, epic.
    std::vector<Handle<Node>> rarityObjs;
    Handle<Node> fishObj;
    Handle<Label> nameTxt;
    Handle<Label> descTxt;
    Handle<Button> closeBtn;
    Handle<Button> storageBtn;
    Handle<Button> aquariumBtn;
    /// The buttons' labels, fully shown while their button can act and hidden while not.
    Handle<CanvasGroup> storageLabel;
    Handle<CanvasGroup> aquariumLabel;
    Handle<Label> boxNumTxt;
    Handle<Label> aquariumNumTxt;
    Handle<Label> fishNumTxt;
    Handle<Slider> fishNumBar;
    VELMORA_FIELDS(rarityObjs, fishObj, nameTxt, descTxt, closeBtn, storageBtn, aquariumBtn, storageLabel,
                   aquariumLabel, boxNumTxt, aquariumNumTxt, fishNumTxt, fishNumBar)

    void InitExternalData(const std::any& data) override;
    void AfterClose() override;
    void OnRecycle() override;

    void ClickStorage();
    void ClickAquarium();

    int BoxNum() const { return boxNum; }
    int CurAquariumNum() const { return cur_aquariumNum; }
    int AquariumNum() const { return aquariumNum; }

private:
    void ChangeFishNum(bool isStorage, int count);
    void SetButtonState();
    void OnClickClose();
    /// Plays the move's clip unless a move's clip plays already.
    void PlayMove(const char* state);

    AlbumMainDialogData entry;
    const AquariumsConfig* aquarium = nullptr;
    int boxNum = 0;
    int init_aquariumNum = 0;
    int cur_aquariumNum = 0;
    int aquariumNum = 0;
    bool bound = false;
    /// Counts fillings, so a fish view that arrives for an older one goes back to the pool.
    int filling = 0;
};

} // namespace Velmora
