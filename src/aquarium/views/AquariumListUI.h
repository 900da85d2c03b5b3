#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"
#include "ui/data/AquariumUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CanvasGroup;
class FlyCoinBar;
class FlyDiamondBar;
class Label;
class ScrollView;
class Slider;
class SpriteImage;

/// One aquarium of the first aquarium list: its tank, name and fish count, whether it is the current one or locked,
/// a button that opens its fish and one that switches to it. A cell without a row is the coming-soon filler.
class AquariumListItemCellView : public Component {
public:
    Handle<Node> normalLayer;
    Handle<Node> commingSone;
    Handle<Label> nameText;
    Handle<Label> countText;
    Handle<Node> countGroup;
    Handle<Button> openBtn;
    Handle<Button> switchBtn;
    Handle<SpriteImage> tankImg;
    Handle<SpriteImage> lockedTankImg;
    Handle<Node> currentMark;
    Handle<SpriteImage> lockFrame;
    Handle<Node> lockLayer;
    Handle<Node> unlockedLayer;
    Handle<Node> newMark;
    Handle<Node> newDecoMark;
    Handle<SpriteImage> newDecoImg;
    Handle<Node> unlockEffect;
    VELMORA_FIELDS(normalLayer, commingSone, nameText, countText, countGroup, openBtn, switchBtn, tankImg,
                   lockedTankImg, currentMark, lockFrame, lockLayer, unlockedLayer, newMark, newDecoMark, newDecoImg,
                   unlockEffect)

    void SetData(std::shared_ptr<AquariumListItemData> entry, Action<AquariumListItemCellView*> onClick,
                 Callback<int(const AquariumListItemData&, bool)> getCurrentFish,
                 Action<std::shared_ptr<AquariumListItemData>> onSwitch);
    void Refresh();
    /// The unlock of an aquarium that has just become owned; the callback runs at its end (at once when none is due).
    void PlayStressAnim(float duration, Action<> callBack);
    const std::shared_ptr<AquariumListItemData>& Entry() const { return entry; }

private:
    void OnClick();
    void OnSwitch();

    std::shared_ptr<AquariumListItemData> entry;
    Action<AquariumListItemCellView*> clickAction;
    Callback<int(const AquariumListItemData&, bool)> currentFish;
    Action<std::shared_ptr<AquariumListItemData>> switchAction;
    bool bound = false;
};

/// A row of two aquariums.
class AquariumListRowView : public Component {
public:
    std::vector<Handle<AquariumListItemCellView>> cells;
    VELMORA_FIELDS(cells)

    static constexpr int ROW_COUNT = 2;

    void SetData(const std::vector<std::shared_ptr<AquariumListItemData>>& row,
                 Action<AquariumListItemCellView*> onClick,
                 Callback<int(const AquariumListItemData&, bool)> getCurrentFish,
                 Action<std::shared_ptr<AquariumListItemData>> onSwitch);
    void RefreshCells();
};

/// The first aquarium list (69): every aquarium in rows of two, ending in a coming-soon filler. It opens scrolled to
/// the current aquarium when that sits in the third row or later, and pauses the live aquarium behind it.
class AquariumListMainUI : public UIWindowBase {
public:
    Handle<Node> listContent;
    Handle<ScrollView> scroll;
    Handle<Node> rowTemplate;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(listContent, scroll, rowTemplate, closeBtn)

    static constexpr float height = 500;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterClose() override;
    void OnReveal() override;
    void OnFocus(bool focused) override;

    int GetCurrentFishNum(const AquariumListItemData& entry, bool includeCache) const;
    AquariumListRowView* Row(int index) const;

private:
    void Refresh();
    void OnClick(AquariumListItemCellView* cell);
    void AfterStress();
    void ScrollToRow(int row, float seconds, Action<> done);
    void ClickClose();

    AquariumListUIData data;
    std::vector<std::vector<std::shared_ptr<AquariumListItemData>>> dataList;
    std::vector<Node*> rows;
    /// Held while the list scrolls to an aquarium and plays its unlock.
    std::optional<Input::Lock> inputLock;
    bool inited = false;
};

/// The notice shown in place of the list while the player has owned too few fish (70).
class AquariumListLockUI : public UIWindowBase {
public:
    Handle<Label> tipText;
    VELMORA_FIELDS(tipText)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void AfterClose() override;

    int LeftTimes() const { return leftTimes; }

private:
    void ClickClose();

    int leftTimes = 1;
    VELMORA_ACTIONS(ClickClose)
};

/// One fish of an aquarium's fish list: the fish idling, and the net over it while it is selected.
class AquariumListFishItemCellView : public Component {
public:
    Handle<Button> button;
    Handle<Node> fishHolder;
    Handle<Node> net;
    /// The fish's name on the card's plate.
    Handle<Label> nameText;
    VELMORA_FIELDS(button, fishHolder, net, nameText)

    void SetData(const FishConfig* fish, Callback<Node*(int)> getMySkeletonFish, Action<Node*> pullBackFish,
                 int position, Action<AquariumListFishItemCellView*> onClick, Callback<bool(int)> isSelected);
    void OnSelect();
    void OnDeselect();
    /// Drops the held view without giving it back, for a list whose views went back to the pool already.
    void Forget();
    int Position() const { return position; }
    const FishConfig* Fish() const { return fish; }
    Node* HeldFish() const { return held; }

private:
    void Clicked();

    const FishConfig* fish = nullptr;
    int position = -1;
    Node* held = nullptr;
    int heldId = 0;
    Action<Node*> giveBack;
    Action<AquariumListFishItemCellView*> clickAction;
    bool bound = false;
};

/// A row of up to four fish.
class AquariumListFishRowView : public Component {
public:
    std::vector<Handle<AquariumListFishItemCellView>> cells;
    VELMORA_FIELDS(cells)

    static constexpr int ROW_COUNT = 4;

    void SetData(const std::vector<const FishConfig*>& row, Callback<Node*(int)> getMySkeletonFish,
                 Action<Node*> pullBackFish, int rowIndex, Action<AquariumListFishItemCellView*> onClick,
                 Callback<bool(int)> isSelected);
};

/// One aquarium's fish (75), four a row, with the tank's capacity bar. Tapping fish selects them for sale or for the
/// bag; the totals they would sell for show under the list, and Sell is free only with something selected. The rows
/// show once every fish view has loaded. The views it loads go back to the pool however it closes.
class AquariumListFishListUI : public UIWindowBase {
public:
    Handle<Node> listContent;
    Handle<ScrollView> scroll;
    Handle<CanvasGroup> content;
    Handle<Node> fishStore;
    Handle<Slider> capacityBar;
    Handle<Label> capacityText;
    Handle<SpriteImage> tankImg;
    Handle<Label> selectedCount;
    Handle<Node> selectedLook;
    Handle<Node> unselectedLook;
    /// Shown in the list's place while the aquarium has no fish.
    Handle<Node> emptyLook;
    Handle<Label> coinTotal;
    Handle<Node> coinIcon;
    Handle<Label> diamondTotal;
    Handle<Node> diamondIcon;
    Handle<Button> sellBtn;
    Handle<Button> moveBtn;
    Handle<Button> backBtn;
    Handle<FlyCoinBar> coinBar;
    Handle<FlyDiamondBar> diamondBar;
    VELMORA_FIELDS(listContent, scroll, content, fishStore, capacityBar, capacityText, tankImg, selectedCount,
                   selectedLook, unselectedLook, emptyLook, coinTotal, coinIcon, diamondTotal, diamondIcon, sellBtn,
                   moveBtn, backBtn, coinBar, diamondBar)

    static constexpr float height = 200;

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void OnRecycle() override;
    std::vector<std::string> ListEventInterests() override { return {"aquarium_restart"}; }
    void HandleEvent(EventData& e) override;

    void ClickFish(AquariumListFishItemCellView* cell);
    void ConfirmSellFish();
    void MoveFish();
    void OnClose();
    Node* GetSkeletonFish(int position);
    void PullBackFish(Node* view);
    bool IsSelectedFish(int position) const;

    const std::vector<int>& SellList() const { return sellList; }
    bool LoadResourceOver() const { return loadResourceOver; }
    int LoadedViewCount() const { return static_cast<int>(allFishes.size()); }
    AquariumListFishRowView* Row(int index) const;

private:
    void BuildRows();
    void Refresh();
    void RefreshSelection();
    void LoadResources();
    void ShowRows();
    void ReturnAllFish();
    void ForgetHeldViews();
    FishList Selected() const;

    AquariumListFishListUIData uiData;
    FishList rawDataList;
    std::vector<std::vector<const FishConfig*>> dataList;
    std::vector<int> sellList;
    std::map<int, Node*> indexFishCache;
    std::vector<Node*> allFishes;
    std::vector<Node*> rows;
    bool recycled = false;
    bool loadResourceOver = false;
    bool inited = false;
    /// Counts the openings, so a view that arrives for an earlier one goes back to the pool.
    int loading = 0;
};

/// The confirmation of a move to the bag (91): Confirm closes it and moves; close and cancel only close.
class AquariumMoveFishConfirmUI : public UIWindowBase {
public:
    Handle<Button> confirmBtn;
    Handle<Button> closeBtn;
    Handle<Button> cancelBtn;
    VELMORA_FIELDS(confirmBtn, closeBtn, cancelBtn)

    void InitExternalData(const std::any& data) override;
    void Confirm();

private:
    AquariumMoveFishUIData data;
};

} // namespace Velmora
