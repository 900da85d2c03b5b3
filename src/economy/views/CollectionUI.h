#pragma once

#include "economy/views/CollectionInGameUI.h"

namespace Velmora {

class Button;
class FlyCoinBar;
class Label;
class Node;

/// The three-tab collection (31): card faces in a list, card backs in a grid, and table backgrounds (a tab without
/// cells, as no background can be chosen yet), under a coin bar and a settings button. A deck or back chosen is
/// stored and announced at once; a background only as the window closes. The first opening shows the help once.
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
    VELMORA_FIELDS(coinBar, settingBtn, cardFaceBtn, cardBackBtn, backgroundBtn, highlights, tabLabels, grids,
                   faceParent, backParent, gridArea, guidePos, closeBtn, deckCellTemplate, backCellTemplate)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// 0 faces, 1 backs, 2 backgrounds.
    void ShowTab(int index);
    int ShownTab() const { return shownTab; }
    /// The background the window will announce at its close, if it differs from the one at opening.
    void ChooseBackground(int backgroundId);
    const std::vector<Handle<CollectionCardFaceItem>>& DeckCells() const { return deckCells; }

private:
    void FillFaceCells();
    void FillBackCells();
    void OnUseDeck(const OwnCardDeckData& deck);
    void OnUnuseDeck(const OwnCardDeckData& deck);
    void OnUseBack(const CardBackData& back);

    CollectionUIData uiData;
    std::vector<Handle<CollectionCardFaceItem>> deckCells;
    std::vector<Handle<CollectionCardBackItem>> backCells;
    int backgroundAtOpening = 0;
    int chosenBackground = 0;
    int shownTab = 0;
    bool bound = false;
};

} // namespace Velmora
