#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class AlbumRewardBoxItemUI;
class Label;
class SpriteImage;
class RecyclingList;
class Slider;
class Toggle;

/// The album of the current aquarium: its name, the count "caught/all" of its own fish and decorations and the bar
/// that fills with it, and two tabs of cards: the aquarium's own entries, and the unique fish that belong to no
/// aquarium. Each tab is cut into rows of cards, as many to a row as the entry area's width gives
/// (`AlbumRowLayout`), shown by a recycled list of `AlbumFishItemUICtrl` rows. Showing a tab clears its entries' new
/// marks in the store, while the cards keep showing them until the next opening. When a fish was moved between bag and
/// aquarium in a detail window, closing the album restarts the live aquarium. Home's Album button opens it; the window
/// is destroyed on close.
class AlbumMainDialogUI : public UIWindowBase {
public:
    /// The recycled list of rows, and the span of the card centres across a row.
    Handle<RecyclingList> list;
    Handle<Node> entryArea;
    Handle<Label> titleTxt;
    /// The aquarium's banner behind the title; it fits itself above the panel as it is shown.
    Handle<SpriteImage> banner;
    Handle<Label> countTxt;
    Handle<Slider> progress;
    Handle<Button> closeBtn;
    Handle<Button> questionBtn;
    Handle<Toggle> exclusiveTab;
    Handle<Toggle> uniqueTab;
    /// Shown by the template while the cards are made and the boxes pay; hidden once both are done.
    Handle<Node> inputMask;
    /// The window's box views along the bar, one for each box an aquarium can have.
    std::vector<Handle<AlbumRewardBoxItemUI>> boxObjs;
    VELMORA_FIELDS(list, entryArea, titleTxt, banner, countTxt, progress, closeBtn, questionBtn, exclusiveTab,
                   uniqueTab, inputMask, boxObjs)

    /// Seconds after the opening before the first claimable box plays.
    static constexpr float kBoxCheckDelay = 0.533f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void OnRecycle() override;

    /// The tabs: the aquarium's own entries, and the fish of no aquarium. Turning one on shows its cards and clears
    /// its new marks in the store; the unique tab always clicks, the own tab only once the window is open.
    void ChangeExclusive(bool on);
    void ChangeUnique(bool on);
    bool ShowsExclusive() const { return currList == &exclusiveList_view; }
    /// The rows of the tab shown, and the row layout of this opening.
    const std::vector<std::vector<AlbumMainDialogData>>& ShownRows() const;
    const AlbumRowLayout& RowLayout() const { return layout; }

    /// Asks the boxes in order; the first claimable one starts its claim. With none, the input mask goes.
    void CheckBoxReward();

    /// The page's fill: 0 for an aquarium without entries.
    static float Progress(int collected, int total) {
        return total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f;
    }

private:
    void FillPage();
    void ShowBanner(int aquariumId);
    void ShowRows(const std::vector<AlbumMainDialogData>& entries,
                  const std::vector<std::vector<AlbumMainDialogData>>& rows);
    void OnGetItemByIndex(Node& row, int index);
    void DetailClosed(bool changed);
    void FillBoxes(int aquariumId, int collected, int total);
    void TipShown(AlbumRewardBoxItemUI* box);
    void FreeInput();
    void OnClickClose();
    void OnClickQuestion();

    std::vector<AlbumMainDialogData> exclusiveList;
    std::vector<AlbumMainDialogData> uniqueList;
    std::vector<std::vector<AlbumMainDialogData>> exclusiveList_view;
    std::vector<std::vector<AlbumMainDialogData>> uniqueList_view;
    const std::vector<std::vector<AlbumMainDialogData>>* currList = nullptr;
    AlbumRowLayout layout;
    bool listReady = false;
    /// A fish was moved between bag and aquarium in a detail window of this opening.
    bool isChangeNum = false;
    bool isPalyAudio = false;
    std::vector<AlbumRewardBoxItemUI*> Boxs;
    bool bound = false;
    bool cellsReady = false;
    bool boxesPaid = false;
};

} // namespace Velmora
