#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class AlbumFishItemUICtrl;
class AlbumRewardBoxItemUI;
class Label;
class Slider;

/// The album page of the current aquarium: its name, a card for each of its fish (caught, new, not yet), the count
/// "caught/all" and the bar that fills with it. Opening it clears the aquarium's new marks in the store, while the
/// cards keep showing them until the next opening. Home's Album button opens it; the window is destroyed on close.
class AlbumMainDialogUI : public UIWindowBase {
public:
    Handle<Node> cellParent;
    Handle<Label> titleTxt;
    Handle<Label> countTxt;
    Handle<Slider> progress;
    Handle<Button> closeBtn;
    Handle<Button> questionBtn;
    /// Shown by the template while the cards are made and the boxes pay; hidden once both are done.
    Handle<Node> inputMask;
    /// The window's box views along the bar, one for each box an aquarium can have.
    std::vector<Handle<AlbumRewardBoxItemUI>> boxObjs;
    VELMORA_FIELDS(cellParent, titleTxt, countTxt, progress, closeBtn, questionBtn, inputMask, boxObjs)

    /// Seconds after the opening before the first claimable box plays.
    static constexpr float kBoxCheckDelay = 0.533f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void OnRecycle() override;

    /// Asks the boxes in order; the first claimable one starts its claim. With none, the input mask goes.
    void CheckBoxReward();

    /// The page's fill: 0 for an aquarium without entries.
    static float Progress(int collected, int total) {
        return total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f;
    }

private:
    void FillPage();
    void FillBoxes(int aquariumId, int collected, int total);
    void TipShown(AlbumRewardBoxItemUI* box);
    void FreeInput();
    void CellsReady();
    void OnClickClose();
    void OnClickQuestion();

    std::vector<AlbumMainDialogData> entries;
    std::vector<AlbumFishItemUICtrl*> cells;
    std::vector<AlbumRewardBoxItemUI*> boxes;
    int requested = 0;
    bool bound = false;
    bool cellsReady = false;
    bool boxesPaid = false;
};

} // namespace Velmora
