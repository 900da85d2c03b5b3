#pragma once

#include "economy/views/CollectionBackgroundItem.h"
#include "economy/views/CollectionInGameUI.h"

namespace Velmora {

class Button;
class FlyCoinBar;
class Label;
class Node;

/// The three-tab collection (31): card faces in a list, card backs in a grid, and table backgrounds, under a coin bar
/// and a settings button. A deck or back chosen is stored and announced at once; a background only as the window
/// closes, and when the table has finished changing ("theme_bg_changed_finished") its cells take taps again. The
/// backgrounds tab makes cells only from a cell template, which the shipped window leaves empty, so it shows none.
/// The first opening shows the help once.
class CollectionUI : public UIWindowBase {
public:
    static constexpr float COLLECTION_GRID_PADDING_BOTTOM_OUTGAME = 0.11f;

    Handle<FlyCoinBar> coinBar;
    Handle<Button> settingBtn;
    Handle<Button> cardFaceBtn;
    Handle<Button> cardBackBtn;
    Handle<Button> backgroundBtn;
    std::vector<Handle<Node>> highlights;
    std::vector<Handle<Label>> tabLabels;
    std::vector<Handle<Node>> grids;
    Handle<Node> faceParent;
    Handle<Node> backParent;
    Handle<Node> gridArea;
    Handle<Node> guidePos;
    Handle<Button> closeBtn;
    std::string deckCellTemplate = "economy/CollectionCardFaceItem";
    std::string backCellTemplate = "economy/CollectionCardBackItem";
    Handle<Node> backgroundParent;
    std::string backgroundCellTemplate;
    VELMORA_FIELDS(coinBar, settingBtn, cardFaceBtn, cardBackBtn, backgroundBtn, highlights, tabLabels, grids,
                   faceParent, backParent, gridArea, guidePos, closeBtn, deckCellTemplate, backCellTemplate,
                   backgroundParent, backgroundCellTemplate)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& event) override;

    /// 0 faces, 1 backs, 2 backgrounds.
    void ShowTab(int index);
    int ShownTab() const { return shownTab; }
    /// The background the window will announce at its close, if it differs from the one at opening.
    void ChooseBackground(int backgroundId);
    const std::vector<Handle<CollectionCardFaceItem>>& DeckCells() const { return deckCells; }
    const std::vector<Handle<CollectionBackgroundItem>>& BackgroundCells() const { return backgroundCells; }

private:
    void FillFaceCells();
    void FillBackCells();
    void FillBackgroundCells();
    void OnUseBackground(CollectionBackgroundItem* cell);
    void OnUseDeck(const OwnCardDeckData& deck);
    void OnUnuseDeck(const OwnCardDeckData& deck);
    void OnUseBack(const CardBackData& back);

    CollectionUIData uiData;
    std::vector<Handle<CollectionCardFaceItem>> deckCells;
    std::vector<Handle<CollectionCardBackItem>> backCells;
    std::vector<Handle<CollectionBackgroundItem>> backgroundCells;
    int backgroundAtOpening = 0;
    int chosenBackground = 0;
    int shownTab = 0;
    bool bound = false;
};

} // namespace Velmora
