#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class AlbumFishItemUICtrl;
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
    /// Shown by the template while the cards are made; hidden once the page is filled.
    Handle<Node> inputMask;
    VELMORA_FIELDS(cellParent, titleTxt, countTxt, progress, closeBtn, questionBtn, inputMask)

    void InitExternalData(const std::any& data) override;
    void OnRecycle() override;

    /// The page's fill: 0 for an aquarium without entries.
    static float Progress(int collected, int total) {
        return total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f;
    }

private:
    void FillPage();
    void CellsReady();
    void OnClickClose();
    void OnClickQuestion();

    std::vector<AlbumMainDialogData> entries;
    std::vector<AlbumFishItemUICtrl*> cells;
    int requested = 0;
    bool bound = false;
};

} // namespace Velmora
