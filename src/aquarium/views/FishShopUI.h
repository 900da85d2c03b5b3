#pragma once

#include <any>
#include <memory>
#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"
#include "ui/data/AquariumUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class CanvasGroup;
class FlyCoinBar;
class FlyDiamondBar;
class Label;
class RecyclingList;
class ScrollView;
class SpriteImage;
class Toggle;

/// One fish of the fish shop: its frame by currency, the fish idling (buyable or waiting in the bag) or its still
/// picture (locked), and the marks that say what a tap does: the price, the unlock level or aquarium, the copies in
/// the bag, sold out. The row fills it with `SetData`; a tap on a buyable or stored fish calls the shared `onClick`,
/// on a locked one the window's lock tip.
class FishShopItemCellView : public Component {
public:
    Handle<Button> button;
    Handle<Button> priceBtn;
    Handle<Node> goalMark;
    Handle<Node> buyable;
    Handle<Node> lockLook;
    Handle<Node> lockImage;
    Handle<Label> lockText;
    Handle<Node> diamondLock;
    Handle<SpriteImage> diamondLockTank;
    Handle<Node> storedMark;
    Handle<Label> storedText;
    Handle<Node> soldOut;
    Handle<Label> priceText;
    Handle<SpriteImage> priceIcon;
    Handle<Node> newMark;
    Handle<Node> coinFrame;
    Handle<Node> diamondFrame;
    Handle<Node> fishHolder;
    Handle<SpriteImage> stillPicture;
    VELMORA_FIELDS(button, priceBtn, goalMark, buyable, lockLook, lockImage, lockText, diamondLock, diamondLockTank,
                   storedMark, storedText, soldOut, priceText, priceIcon, newMark, coinFrame, diamondFrame, fishHolder,
                   stillPicture)

    void SetData(std::shared_ptr<FishShopItemData> entry, std::shared_ptr<FishShopItemDelegates> delegates,
                 Action<Node*> onPullBackFish, Action<FishShopItemCellView*> showBubble,
                 Action<FishShopItemCellView*> refreshGuide);
    void Refresh();
    /// Shows the new mark when the fish's new-fish animation is due; answers whether it played.
    bool PlayNewAnim();
    void Click();
    const std::shared_ptr<FishShopItemData>& Entry() const { return entry; }
    Node* HeldFish() const { return fish; }

    void OnDisable() override;

private:
    void RefreshFish();
    void GiveBackFish();

    std::shared_ptr<FishShopItemData> entry;
    std::shared_ptr<FishShopItemDelegates> delegates;
    Action<Node*> pullBackFish;
    Action<FishShopItemCellView*> onShowBubble;
    Action<FishShopItemCellView*> onRefreshGuide;
    Node* fish = nullptr;
    int fishId = 0;
    /// Counts the requests for a fish view or a still picture, so one that arrives for an older entry is dropped.
    int request = 0;
    bool bound = false;
};

/// A row of up to three fish of the shop.
class FishShopItemRowView : public Component {
public:
    std::vector<Handle<FishShopItemCellView>> cells;
    VELMORA_FIELDS(cells)

    static constexpr int ROW_COUNT = 3;

    void SetData(std::vector<std::shared_ptr<FishShopItemData>> row, std::shared_ptr<FishShopItemDelegates> delegates,
                 Action<FishShopItemCellView*> onShowBubble, Action<Node*> onPullBackFish,
                 Action<FishShopItemCellView*> refreshGuide, Callback<bool()> isNewAnimPlayed);
    void Refresh();
    bool PlayNewFishAnim();
    FishShopItemCellView* Cell(int index) const;
    /// Marks the row's first cell as the target of the first-purchase tutorial step.
    void SetGuideView();
    void ClearGuideView();

    static constexpr int kBuyGuideItemId = 12;

private:
    std::vector<std::shared_ptr<FishShopItemData>> entries;
    Callback<bool()> newAnimPlayed;
};

/// The fish shop (71): the fish it stocks in rows of three on two tabs, coin fish and diamond fish, with the bag's
/// fish that it does not stock on the coin tab. A tab fades in on its first showing per opening. The diamond tab
/// shows a lock panel until diamond fish are on sale. A tap on a buyable or stored fish opens its buy window (73);
/// on a locked one a tip says what unlocks it.
class FishShopMainUI : public UIWindowBase {
public:
    Handle<Node> listContent;
    Handle<ScrollView> scroll;
    Handle<RecyclingList> list;
    Handle<CanvasGroup> content;
    Handle<Toggle> coinTab;
    Handle<Toggle> diamondTab;
    Handle<FlyCoinBar> coinBar;
    Handle<FlyDiamondBar> diamondBar;
    Handle<Button> helpBtn;
    Handle<Button> closeBtn;
    Handle<Node> lockPanel;
    Handle<Label> lockText;
    Handle<Node> diamondRedDot;
    Handle<Node> guideHand;
    VELMORA_FIELDS(listContent, scroll, list, content, coinTab, diamondTab, coinBar, diamondBar, helpBtn, closeBtn,
                   lockPanel, lockText, diamondRedDot, guideHand)

    static constexpr float kRowHeight = 310;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void AfterClose() override;
    void OnRecycle() override;
    void OnFocus(bool focused) override;

    FishShopState ShownTab() const { return curState; }
    /// The rows the list shows now, and the coin or diamond rows as built at the opening.
    const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>& ShownRows() const { return *curScrollerList; }
    const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>& CoinRows() const { return normalFishDataList; }
    const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>& DiamondRows() const {
        return diamondFishDataList;
    }
    int ScrollRowOf(FishShopState state) const {
        return state == FishShopState::diamondFish ? currentUnlockDiamondFishIndex : currentUnlockCoinFishIndex;
    }
    void SwitchFishType(FishShopState state);
    /// The row view of a row of the shown tab, while it is in sight.
    FishShopItemRowView* Row(int index) const;

private:
    /// Fills a recycled row view with row `index` of the shown tab.
    void GetCellView(Node& row, int index);
    bool IsNewFishAnimPlayed() const { return newFishAnimPlayed; }
    void BuildCoinRows();
    void BuildDiamondRows();
    void ReloadList();
    void FirstShowReveal();
    void JumpToRow(int row);
    void PlayNewFishAnim();
    void CheckGuide();
    void TryShowDiamondFishDesUI();
    void OnShowBubble(FishShopItemCellView* cell);
    void PullBackFish(Node* fish);
    void RefrshCellGuide(FishShopItemCellView* cell);
    void CloseAllBubbles();
    void ClickClose();
    void OnUpdate() override;

    FishShopMainUIData uiData;
    std::vector<std::shared_ptr<FishShopItemData>> rawDataList;
    std::vector<std::vector<std::shared_ptr<FishShopItemData>>> normalFishDataList;
    std::vector<std::vector<std::shared_ptr<FishShopItemData>>> diamondFishDataList;
    const std::vector<std::vector<std::shared_ptr<FishShopItemData>>>* curScrollerList = &normalFishDataList;
    bool listReady = false;
    FishShopState curState = FishShopState::eNone;
    std::shared_ptr<FishShopItemData> firstUnlock;
    int currentUnlockCoinFishIndex = -1;
    int currentUnlockDiamondFishIndex = -1;
    GuideEventType eventType = GuideEventType::None;
    int fishLoadStep = 0;
    bool newFishAnimPlayed = false;
    bool secndGuideClosed = true;
    bool inited = false;
    bool tabsBound = false;
    VELMORA_ACTIONS(ClickClose)
};

/// The detail and buy confirmation of one fish (73): the fish idling, its name and description, and Buy at its price
/// in coins or diamonds, or Place for a fish waiting in the bag. Buy locks the window's buttons until it closes or
/// is revealed again.
class FishShopBuyUI : public UIWindowBase {
public:
    Handle<Button> buyBtn;
    Handle<Label> buyLabel;
    Handle<Button> cancelBtn;
    Handle<Button> fishBtn;
    Handle<Label> priceText;
    Handle<SpriteImage> priceIcon;
    Handle<Node> newMark;
    Handle<Label> nameText;
    Handle<Label> descText;
    Handle<Node> fishHolder;
    Handle<FlyCoinBar> coinBar;
    Handle<FlyDiamondBar> diamondBar;
    VELMORA_FIELDS(buyBtn, buyLabel, cancelBtn, fishBtn, priceText, priceIcon, newMark, nameText, descText, fishHolder,
                   coinBar, diamondBar)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void AfterClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    void BuyFish();
    void CloseThisView();

private:
    void Refresh();
    void GiveBackFish();

    FishShopBuyUIData uiData;
    GuideEventType guideType = GuideEventType::None;
    Node* fish = nullptr;
    int fishId = 0;
    int request = 0;
    bool inited = false;
};

/// The notice that diamond fish are for sale (81): its claim button closes it and opens the fish shop.
class DiamondFishUnlockUI : public UIWindowBase {
public:
    Handle<Button> claimBtn;
    VELMORA_FIELDS(claimBtn)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void ClickClaim();

private:
    DiamondFishUnlockUIData uiData;
    bool inited = false;
};

} // namespace Velmora
